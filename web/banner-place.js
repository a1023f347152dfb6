// Where the page's host puts its banner: pure arithmetic on rectangles in CSS pixels
// ({left, top, width, height}), so that the page and its tests share one answer.

// The band beside the game that the game leaves free in `area` (the part of the viewport
// the page draws in; `shown` is where the game shows in it): the one above and below, or
// the one at the sides, whichever is wider; null when the game fills the area.
export function freeBand(area, shown) {
  const left = area.left || 0, top = area.top || 0;
  const side = (area.width - shown.width) / 2, above = (area.height - shown.height) / 2;
  if (above >= side) return above > 0 ? { left, top: shown.top + shown.height, width: area.width, height: above } : null;
  return { left: shown.left + shown.width, top, width: side, height: area.height };
}

// The smallest band a banner fits in.
const SMALLEST_BAND = 48;

// The banner's rectangle in a free band, centred in it, and whether its label and close
// button stack (`column`, in a band taller than wide); null when the band is too small.
// Beside a small game it is smaller still: never more than a quarter of the game.
export function bannerInBand(band, game) {
  if (!band || band.height < SMALLEST_BAND || band.width < SMALLEST_BAND) return null;
  const column = band.height > band.width;
  let width = column ? Math.min(band.width - 8, 320) : Math.min(band.width - 16, 480);
  let height = column ? Math.min(band.height - 16, 320) : Math.min(band.height - 8, 90);
  const most = game ? (game.width * game.height) / 4 : Infinity;
  if (width * height > most) {
    const shrink = Math.sqrt(most / (width * height));
    width = Math.floor(width * shrink);
    height = Math.floor(height * shrink);
  }
  if (height < SMALLEST_BAND - 8) return null;
  return { left: band.left + (band.width - width) / 2, top: band.top + (band.height - height) / 2, width, height, column };
}

// A spot over the game that the game has said is clear of its buttons ({x, y, width,
// height} in the game's pixels, of a screen of `screen` {width, height}), where the game
// shows (`shown`); null when the game has no clear spot.
export function bannerOverGame(spot, shown, screen) {
  if (!spot || !screen.width || !screen.height) return null;
  const sx = shown.width / screen.width, sy = shown.height / screen.height;
  return { left: shown.left + spot.x * sx, top: shown.top + spot.y * sy, width: spot.width * sx, height: spot.height * sy, column: false };
}
