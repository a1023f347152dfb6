// Where the page's host puts its banner: node --test tests/web/
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { bannerInBand, bannerOverGame, freeBand } from '../../web/banner-place.js';

test('the free band beside the game is the wider of the two the game leaves', () => {
  const cases = [
    // [safe area, where the game shows, expected band]
    [{ left: 0, top: 0, width: 540, height: 1100 }, { left: 0, top: 70, width: 540, height: 960 }, { left: 0, top: 1030, width: 540, height: 70 }],
    [{ left: 0, top: 0, width: 1100, height: 540 }, { left: 398, top: 0, width: 304, height: 540 }, { left: 702, top: 0, width: 398, height: 540 }],
    // a notch at the left and a bar at the bottom: the band stays in the safe area
    [{ left: 44, top: 0, width: 1012, height: 519 }, { left: 404, top: 0, width: 292, height: 519 }, { left: 696, top: 0, width: 360, height: 519 }],
    [{ left: 0, top: 0, width: 540, height: 1200 }, { left: 0, top: 0, width: 540, height: 1200 }, null],
  ];
  for (const [area, shown, expected] of cases) assert.deepEqual(freeBand(area, shown), expected);
});

test('the banner lies centred in a band it fits, along the band, and nowhere in one too small', () => {
  const game = { left: 0, top: 70, width: 540, height: 960 };
  assert.deepEqual(bannerInBand({ left: 0, top: 1030, width: 540, height: 70 }, game),
    { left: 30, top: 1034, width: 480, height: 62, column: false });
  assert.deepEqual(bannerInBand({ left: 0, top: 1000, width: 1000, height: 200 }, { left: 0, top: 0, width: 1000, height: 1000 }),
    { left: 260, top: 1055, width: 480, height: 90, column: false });
  for (const small of [null, { left: 0, top: 0, width: 540, height: 47 }, { left: 0, top: 0, width: 47, height: 900 }])
    assert.equal(bannerInBand(small, game), null);
});

test('beside a small game the banner is never more than a quarter of it', () => {
  const game = { left: 398, top: 0, width: 304, height: 540 };
  const banner = bannerInBand({ left: 702, top: 0, width: 398, height: 540 }, game);
  assert.ok(banner.column);
  assert.ok(banner.width * banner.height <= (game.width * game.height) / 4, JSON.stringify(banner));
  assert.ok(banner.width <= game.width && banner.height <= game.height);
  // Centred in its band still.
  assert.equal(banner.left + banner.width / 2, 702 + 398 / 2);
  // A game so small that its quarter holds no banner: none in the band.
  assert.equal(bannerInBand({ left: 100, top: 0, width: 300, height: 100 }, { left: 0, top: 0, width: 100, height: 60 }), null);
});

test('over the game, the banner takes the clear spot the game gave, scaled to where it shows', () => {
  const shown = { left: 10, top: 20, width: 270, height: 480 };
  assert.deepEqual(bannerOverGame({ x: 100, y: 900, width: 340, height: 60 }, shown, { width: 540, height: 960 }),
    { left: 60, top: 470, width: 170, height: 30, column: false });
  assert.equal(bannerOverGame(null, shown, { width: 540, height: 960 }), null);
});
