// The game's screen as the page chooses it: node --test tests/web/
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chooseGameScreen, MOST_PIXELS } from '../../web/game-screen.js';

test('the viewport\'s shape at the device\'s pixels, held upright, within the shapes the game is laid out for', () => {
  const cases = [
    // [viewport width, height, device pixels to a CSS pixel, expected screen]
    [412, 915, 2.625, { width: 1082, height: 2402 }],  // a 20:9 phone at its own pixels
    [915, 412, 2.625, { width: 1082, height: 2402 }],  // the same phone turned: still upright
    [540, 1200, 1, { width: 540, height: 1200 }],
    [768, 1024, 1, { width: 768, height: 1024 }],     // a 3:4 tablet
    [800, 800, 1, { width: 720, height: 800 }],       // square: the squarest shape, 10:9, inside it
    [400, 1200, 1, { width: 400, height: 933 }],      // longer than 21:9: the longest shape, inside it
    [360, 800, 0, { width: 360, height: 800 }],       // no ratio known: one pixel a CSS pixel
    [0, 0, 2, { width: 540, height: 960 }],           // no viewport yet: 16:9
  ];
  for (const [w, h, ratio, expected] of cases)
    assert.deepEqual(chooseGameScreen('', w, h, ratio, assert.fail), expected, `${w}x${h} at ${ratio}`);
});

test('a device of more pixels than the cap gets the largest screen of its shape within it', () => {
  const screen = chooseGameScreen('', 820, 1180, 2, assert.fail);  // a tablet of 1640 × 2360
  assert.ok(screen.width * screen.height <= MOST_PIXELS * 1.001, `${screen.width}x${screen.height}`);
  assert.ok(screen.width * screen.height > MOST_PIXELS * 0.998, `${screen.width}x${screen.height}`);
  assert.ok(Math.abs(screen.height / screen.width - 1180 / 820) < 0.002, `${screen.width}x${screen.height}`);
});

test('?size=WxH fixes the screen; a wrong one is said and the viewport used', () => {
  assert.deepEqual(chooseGameScreen('?size=1080x1920', 540, 1200, 2, assert.fail), { width: 1080, height: 1920 });
  assert.deepEqual(chooseGameScreen('?a=1&size=960X540', 540, 1200, 1, assert.fail), { width: 960, height: 540 });
  for (const wrong of ['0x960', '540', 'axb', '9000x540', '540x960x2', '']) {
    const warnings = [];
    const screen = chooseGameScreen(`?size=${wrong}`, 540, 1200, 1, (text) => warnings.push(text));
    assert.deepEqual(screen, { width: 540, height: 1200 }, wrong);
    assert.equal(warnings.length, 1, wrong);
    assert.match(warnings[0], new RegExp(`'${wrong}'`));
  }
});
