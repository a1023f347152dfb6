// The size of the game's screen, chosen once before the game starts, as the game fits its
// cameras to its screen once: the viewport's own shape held upright, so that the game
// fills the viewport with no band beside it (a landscape game turns that screen, as a
// phone would). `?size=WxH` in the page's address fixes the size instead.

// The shapes the game is laid out for, long side over short: from near-square tablets
// (10:9) to the longest phones (21:9). A viewport beyond them gets the nearest one.
const GAME_SHAPES = { squarest: 10 / 9, longest: 21 / 9 };
// The short side in pixels, whatever the device's: every picture is rasterized for the
// size it is drawn at, on the page's one thread, and already 720 across makes the first
// frame about a third of a second slower. The browser scales the canvas to the device.
const SHORT_SIDE = 540;
const LARGEST_SIDE = 8192;

// {width, height} for the page's address query (`location.search`) and its viewport in
// CSS pixels; `warn(text)` hears a size in the address that is not one.
export function chooseGameScreen(search, viewportWidth, viewportHeight, warn) {
  const asked = new URLSearchParams(search).get('size');
  if (asked !== null) {
    const m = /^(\d+)[xX](\d+)$/.exec(asked);
    const width = m ? Number(m[1]) : 0, height = m ? Number(m[2]) : 0;
    if (width >= 1 && height >= 1 && width <= LARGEST_SIDE && height <= LARGEST_SIDE) return { width, height };
    warn(`the size '${asked}' is not WxH with sides from 1 to ${LARGEST_SIDE}: the viewport's shape is used`);
  }
  const short = Math.min(viewportWidth, viewportHeight), long = Math.max(viewportWidth, viewportHeight);
  const shape = short > 0 ? Math.min(Math.max(long / short, GAME_SHAPES.squarest), GAME_SHAPES.longest) : 16 / 9;
  return { width: SHORT_SIDE, height: Math.round(SHORT_SIDE * shape) };
}
