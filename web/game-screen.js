// The size of the game's screen, chosen once before the game starts, as the game fits its
// cameras to its screen once: the viewport's own shape held upright, at the device's own
// pixels, so that the game fills the viewport with no band beside it and every picture
// is drawn at the size it shows, as sharp as on the desktop (a landscape game turns that
// screen, as a phone would). `?size=WxH` in the page's address fixes the size instead.

// The shapes the game is laid out for, long side over short: from near-square tablets
// (10:9) to the longest phones (21:9). A viewport beyond them gets the largest of the
// nearest shape that fits inside it.
const GAME_SHAPES = { squarest: 10 / 9, longest: 21 / 9 };
// The most pixels a screen has: those of the largest phones (1080 × 2400 and their like),
// the size the page's first frame is measured at (bench/README.md). Each full-screen
// picture is drawn for every pixel on the page's one thread and held as 4 bytes a pixel;
// a tablet beyond it gets the largest screen of its shape within it, which the browser
// scales up a little (1.2 times on a 1640 × 2360 tablet).
export const MOST_PIXELS = 2.6e6;
const LARGEST_SIDE = 8192;

// {width, height} for the page's address query (`location.search`), its viewport in CSS
// pixels and the device's pixels to a CSS pixel (`devicePixelRatio`); `warn(text)` hears
// a size in the address that is not one.
export function chooseGameScreen(search, viewportWidth, viewportHeight, pixelRatio, warn) {
  const asked = new URLSearchParams(search).get('size');
  if (asked !== null) {
    const m = /^(\d+)[xX](\d+)$/.exec(asked);
    const width = m ? Number(m[1]) : 0, height = m ? Number(m[2]) : 0;
    if (width >= 1 && height >= 1 && width <= LARGEST_SIDE && height <= LARGEST_SIDE) return { width, height };
    warn(`the size '${asked}' is not WxH with sides from 1 to ${LARGEST_SIDE}: the viewport's shape is used`);
  }
  const ratio = pixelRatio > 0 ? pixelRatio : 1;
  const short = Math.min(viewportWidth, viewportHeight) * ratio, long = Math.max(viewportWidth, viewportHeight) * ratio;
  if (!(short > 0)) return { width: 540, height: 960 };  // no viewport yet: 16:9
  // The largest screen of an allowed shape inside the viewport, then no more pixels than allowed.
  const shape = Math.min(Math.max(long / short, GAME_SHAPES.squarest), GAME_SHAPES.longest);
  let across = Math.min(short, long / shape);
  across = Math.min(across, Math.sqrt(MOST_PIXELS / shape));
  return { width: Math.max(1, Math.round(across)), height: Math.max(1, Math.round(across * shape)) };
}
