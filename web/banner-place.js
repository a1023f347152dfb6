// Where the page's host puts its banner: pure arithmetic on rectangles in CSS pixels
// ({left, top, width, height}), so that the page and its tests share one answer.

// The band beside the game that the game leaves free in the viewport (`viewport` is
// {width, height}, `shown` where the game shows): the one above and below, or the one at
// the sides, whichever is wider; null when the game fills the viewport.
export function freeBand(viewport, shown) {
  const side = (viewport.width - shown.width) / 2, above = (viewport.height - shown.height) / 2;
  if (above >= side) return above > 0 ? { left: 0, top: shown.top + shown.height, width: viewport.width, height: above } : null;
  return { left: shown.left + shown.width, top: 0, width: side, height: viewport.height };
}

// The smallest band a banner fits in.
const SMALLEST_BAND = 48;

// The banner's rectangle in a free band, centred in it, and whether its label and close
// button stack (`column`, in a band taller than wide); null when the band is too small.
export function bannerInBand(band) {
  if (!band || band.height < SMALLEST_BAND || band.width < SMALLEST_BAND) return null;
  const column = band.height > band.width;
  const width = column ? Math.min(band.width - 8, 320) : Math.min(band.width - 16, 480);
  const height = column ? Math.min(band.height - 16, 320) : Math.min(band.height - 8, 90);
  return {
    left: band.left + (band.width - width) / 2,
    top: band.top + (band.height - height) / 2,
    width,
    height,
    column,
  };
}
