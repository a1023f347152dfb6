// The page's host activity in a DOM of its own (Debian's jsdom), on a clock the test drives:
// node --test tests/web/
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { afterEach, beforeEach, test } from 'node:test';

// Debian's node-jsdom, found through NODE_PATH=/usr/share/nodejs as ./test sets it.
const { JSDOM } = createRequire(import.meta.url)('jsdom');

// The page's timers on a clock that moves only when the test says (node's own mock timers
// go on running an interval that clears itself from its callback).
const clock = {
  now: 0, next: 1, timers: new Map(),
  install() {
    this.saved = { setInterval: globalThis.setInterval, clearInterval: globalThis.clearInterval };
    globalThis.setInterval = (fn, ms) => { this.timers.set(this.next, { fn, ms, due: this.now + ms }); return this.next++; };
    globalThis.clearInterval = (id) => { this.timers.delete(id); };
  },
  uninstall() { Object.assign(globalThis, this.saved); this.timers.clear(); this.now = 0; },
  tick(ms) {
    for (const end = this.now + ms; ;) {
      const [id, due] = [...this.timers].reduce((a, [i, t]) => (!a || t.due < a[1] ? [i, t.due] : a), null) || [];
      if (id === undefined || due > end) { this.now = end; return; }
      const timer = this.timers.get(id);
      this.now = due;
      timer.due += timer.ms;
      timer.fn();
    }
  },
};

let host, answers, layer, where;
beforeEach(async () => {
  const dom = new JSDOM('<div id="host"></div>');
  globalThis.window = dom.window;
  globalThis.document = dom.window.document;
  clock.install();
  const { PageHostActivity } = await import('../../web/host.js');
  answers = [];
  layer = document.getElementById('host');
  // A 540 × 960 game on a 540 × 1100 phone: a band of 70 px above it and below it.
  where = { area: { left: 0, top: 0, width: 540, height: 1100 }, shown: { left: 0, top: 70, width: 540, height: 960 },
    screen: { width: 540, height: 960 } };
  host = new PageHostActivity((object, operation, text) => { answers.push([object, operation, text]); return true; },
    layer, () => where);
});
afterEach(() => {
  clock.uninstall();
  delete globalThis.window;
  delete globalThis.document;
});

const view = () => layer.querySelector('.host-view');
const rewardAnswers = () => answers.filter(([object, operation]) => object === 'AdEmpty' && operation === 'ReceiveRewardFromAndroid')
  .map(([, , text]) => text);

test('the rewarded video watched to its end answers its award once and closes', () => {
  host.call('ADShowReward', ['Reward']);
  assert.equal(view().querySelector('.count').textContent, '5');
  clock.tick(4000);
  assert.equal(view().querySelector('.count').textContent, '1');
  assert.deepEqual(rewardAnswers(), []);
  clock.tick(1000);
  assert.deepEqual(rewardAnswers(), ['Reward']);
  assert.equal(view(), null);
  clock.tick(10000);
  assert.deepEqual(rewardAnswers(), ['Reward']);
});

test('the rewarded video gone before its end, closed or replaced, answers a failure and then nothing', () => {
  const endings = [
    ['closed', () => view().querySelector('.close').click(), ['fail']],
    ['replaced by the privacy policy', () => host.call('YinSiZhengCe', []), ['fail']],
    ['replaced by another video, which ends', () => host.call('ADShowReward', ['Reward']), ['fail', 'Reward']],
  ];
  for (const [ending, end, expected] of endings) {
    answers.length = 0;
    host.call('ADShowReward', ['Reward']);
    clock.tick(1000);
    end();
    clock.tick(10000);
    assert.deepEqual(rewardAnswers().map((text) => (/fail/.test(text) ? 'fail' : text)), expected, ending);
    if (view()) view().querySelector('.close').click();
  }
});

test('the banner takes the free band beside the game before a clear spot over it, and hides where it has neither', () => {
  const banner = () => layer.querySelector('.host-banner');
  const box = () => ({ top: parseFloat(banner().style.top), height: parseFloat(banner().style.height) });
  host.visibleButtons([], { x: 0, y: 0, width: 540, height: 100 });
  host.call('ADShowNative', []);
  assert.equal(banner().hidden, false);
  const inBand = box();
  assert.ok(inBand.top >= 1030 && inBand.top + inBand.height <= 1100, `in the band below the game: ${JSON.stringify(inBand)}`);

  // The game fills the phone: the clear spot the game names, over it.
  where = { ...where, shown: { left: 0, top: 0, width: 540, height: 1100 }, screen: { width: 540, height: 1100 } };
  host.placeBanner();
  assert.deepEqual(box(), { top: 0, height: 100 });
  host.visibleButtons([], null);
  assert.equal(banner().hidden, true, 'no band and no clear spot: no banner over the game');
});
