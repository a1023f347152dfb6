// Where the page's host puts its banner: node --test tests/web/
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { bannerInBand, freeBand } from '../../web/banner-place.js';

test('the free band beside the game is the wider of the two the game leaves', () => {
  const cases = [
    // [viewport, where the game shows, expected band]
    [{ width: 540, height: 1100 }, { left: 0, top: 70, width: 540, height: 960 }, { left: 0, top: 1030, width: 540, height: 70 }],
    [{ width: 1100, height: 540 }, { left: 398, top: 0, width: 304, height: 540 }, { left: 702, top: 0, width: 398, height: 540 }],
    [{ width: 540, height: 1200 }, { left: 0, top: 0, width: 540, height: 1200 }, null],
  ];
  for (const [viewport, shown, expected] of cases) assert.deepEqual(freeBand(viewport, shown), expected);
});

test('the banner lies centred in a band it fits, along the band, and nowhere in one too small', () => {
  assert.deepEqual(bannerInBand({ left: 0, top: 1030, width: 540, height: 70 }),
    { left: 30, top: 1034, width: 480, height: 62, column: false });
  assert.deepEqual(bannerInBand({ left: 0, top: 1000, width: 1000, height: 200 }),
    { left: 260, top: 1055, width: 480, height: 90, column: false });
  assert.deepEqual(bannerInBand({ left: 702, top: 0, width: 398, height: 540 }),
    { left: 741, top: 110, width: 320, height: 320, column: true });
  for (const small of [null, { left: 0, top: 0, width: 540, height: 47 }, { left: 0, top: 0, width: 47, height: 900 }])
    assert.equal(bannerInBand(small), null);
});
