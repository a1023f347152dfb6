// The game's screen as the page chooses it: node --test tests/web/
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chooseGameScreen } from '../../web/game-screen.js';

test('the viewport\'s shape, held upright, within the shapes the game is laid out for', () => {
  const cases = [
    // [viewport width, height, expected screen]
    [540, 1200, { width: 540, height: 1200 }],  // a 20:9 phone, upright
    [1200, 540, { width: 540, height: 1200 }],  // the same phone turned: still upright
    [768, 1024, { width: 540, height: 720 }],   // a 3:4 tablet
    [800, 800, { width: 540, height: 600 }],    // square: the squarest shape, 10:9
    [400, 1200, { width: 540, height: 1260 }],  // longer than 21:9: the longest shape
    [0, 0, { width: 540, height: 960 }],        // no viewport yet: 16:9
  ];
  for (const [w, h, expected] of cases) assert.deepEqual(chooseGameScreen('', w, h, assert.fail), expected, `${w}x${h}`);
});

test('?size=WxH fixes the screen; a wrong one is said and the viewport used', () => {
  assert.deepEqual(chooseGameScreen('?size=1080x1920', 540, 1200, assert.fail), { width: 1080, height: 1920 });
  assert.deepEqual(chooseGameScreen('?a=1&size=960X540', 540, 1200, assert.fail), { width: 960, height: 540 });
  for (const wrong of ['0x960', '540', 'axb', '9000x540', '540x960x2', '']) {
    const warnings = [];
    const screen = chooseGameScreen(`?size=${wrong}`, 540, 1200, (text) => warnings.push(text));
    assert.deepEqual(screen, { width: 540, height: 1200 }, wrong);
    assert.equal(warnings.length, 1, wrong);
    assert.match(warnings[0], new RegExp(`'${wrong}'`));
  }
});
