// The web page's figures, side by side with its floor:
//   node bench/web-page.mjs SITE_DIR FLOOR_DIR [LOADS] [EARLIER_SITE_DIR]
// Each load is a fresh headless Chromium with nothing cached: a first visit, then a return
// visit in the same browser (its caches and storage warm, as the first visit left them).
// Timed from navigation to the first frame painted (the game's start menu; the floor's one
// cleared frame), at the phone's own pixels (412 × 915 CSS pixels at 2.625: a screen of
// 1082 × 2402) and at 540 × 1200, and at the phone's pixels again under a phone's slow
// network and CPU (Lighthouse's mobile throttling: 150 ms round trips, 1.6 Mbit/s down,
// the CPU 4 times slower). The floor (bench/web-floor) is bare SDL built with the game's
// toolchain and flags and served the same way, opening a canvas of the game's size and
// presenting one cleared frame. EARLIER_SITE_DIR, a build of an earlier page, is measured
// beside them at 540 × 1200. Also: the bytes a first visit downloads as served and those a
// return visit downloads, and under the throttling the longest the loading bar stood still
// before the first frame. Prints Markdown tables.
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser } from '../tests/web/Browser.mjs';
import { servePage } from '../tests/web/PageServer.mjs';
import { settleFirstVisit } from './phone-visits.mjs';
import { chooseGameScreen } from '../web/game-screen.js';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const [siteDir, floorDir, loadsArg, earlierDir] = process.argv.slice(2);
if (!floorDir) { console.error('usage: web-page.mjs SITE_DIR FLOOR_DIR [LOADS] [EARLIER_SITE_DIR]'); process.exit(2); }
const LOADS = Number(loadsArg || 5);
const THROTTLED_LOADS = Math.max(3, Math.ceil(LOADS / 2));
// Budgets, against the floor's figure of the same run.
const FIRST_VISIT_TIMES = 3, RETURN_VISIT_TIMES = 1.5, BUDGET_BYTES = 0.8 * 1024 * 1024, BAR_STILL_MS = 1000;
const PHONE = { name: 'phone', across: 412, along: 915, ratio: 2.625 };
const TODAY = { name: '540 × 1200', across: 540, along: 1200, ratio: 1 };
const SLOW = { latency: 150, downloadThroughput: (1.6 * 1024 * 1024) / 8, uploadThroughput: (750 * 1024) / 8, cpu: 4 };

// The loading bar as the page shows it: its fill's width at each frame the browser renders
// (a frame it cannot render, its thread busy, shows nothing new), until the first frame.
const WATCH_BAR = `(() => {
  window.barSeen = [];
  const look = () => {
    const fill = document.querySelector('#loading .fill'), shown = fill && !document.getElementById('loading').hidden;
    const width = shown ? fill.style.width || '0%' : 'gone';
    const last = window.barSeen[window.barSeen.length - 1];
    if (!last || last.width !== width) window.barSeen.push({ t: performance.now(), width });
    if (!(window.pastelle && window.pastelle.firstFrameMs)) requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();`;

const sites = { game: await servePage(root, siteDir), floor: await servePage(root, floorDir) };
if (earlierDir) sites.earlier = await servePage(root, earlierDir);

// One load of `page` on `device`: a first visit and a return visit, in one fresh browser.
async function load(page, device, slow) {
  const screen = chooseGameScreen('', device.across, device.along, device.ratio, () => {});
  const url = sites[page].url + (page === 'floor' ? `?size=${screen.width}x${screen.height}` : '');
  const browser = await Browser.launch({ width: device.across, height: device.along });
  try {
    await browser.send('Page.enable');
    await browser.send('Network.enable');
    await browser.setViewport(device.across, device.along, true, device.ratio);
    if (slow) {
      await browser.send('Network.emulateNetworkConditions', { offline: false, latency: slow.latency,
        downloadThroughput: slow.downloadThroughput, uploadThroughput: slow.uploadThroughput });
      await browser.send('Emulation.setCPUThrottlingRate', { rate: slow.cpu });
    }
    await browser.send('Page.addScriptToEvaluateOnNewDocument', { source: WATCH_BAR });
    const visits = [];
    for (const visit of ['first', 'return']) {
      await browser.send('Page.navigate', { url });
      const ms = await browser.waitFor('window.pastelle && window.pastelle.firstFrameMs', 120000, `${page}'s first frame`);
      const figures = await browser.evaluate(`(() => {
        const entries = [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')];
        const c = document.getElementById('canvas');
        let still = 0, last = 0;
        for (const seen of window.barSeen || []) { still = Math.max(still, seen.t - last); last = seen.t; }
        return { served: entries.reduce((s, e) => s + e.encodedBodySize, 0), moved: entries.reduce((s, e) => s + e.transferSize, 0),
          screen: c.width + ' × ' + c.height, barStill: Math.max(still, window.pastelle.firstFrameMs - last) };
      })()`);
      visits.push({ visit, ms, ...figures });
      // What a first visit keeps for the next is kept once it has painted (its pictures, and
      // the page's files for offline): the return visit waits for it, and for quiet.
      if (visit === 'first') await settleFirstVisit(browser);
    }
    return visits;
  } finally {
    await browser.close();
  }
}

// Loads side by side, the pages taking turns, so that the machine's load falls on them alike.
async function measure(pages, device, slow, loads) {
  const runs = Object.fromEntries(pages.map((p) => [p, []]));
  for (let i = 0; i < loads; ++i) for (const page of pages) runs[page].push(await load(page, device, slow));
  return runs;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (xs) => `${median(xs).toFixed(0)} ms (${Math.min(...xs).toFixed(0)}–${Math.max(...xs).toFixed(0)})`;
const mb = (n) => (n / 1024 / 1024).toFixed(2) + ' MB';
const of = (runs, visit, key) => runs.map((r) => r.find((v) => v.visit === visit)[key]);

const rows = [];
const budgets = [];
try {
  const cases = [
    { device: PHONE, slow: null, loads: LOADS, pages: ['game', 'floor'] },
    { device: TODAY, slow: null, loads: LOADS, pages: ['game', 'floor', ...(earlierDir ? ['earlier'] : [])] },
    { device: PHONE, slow: SLOW, loads: THROTTLED_LOADS, pages: ['game', 'floor'] },
  ];
  for (const c of cases) {
    const runs = await measure(c.pages, c.device, c.slow, c.loads);
    const at = `${c.device.name}${c.slow ? ', throttled' : ''}`;
    const first = Object.fromEntries(c.pages.map((p) => [p, median(of(runs[p], 'first', 'ms'))]));
    const back = Object.fromEntries(c.pages.map((p) => [p, median(of(runs[p], 'return', 'ms'))]));
    for (const page of c.pages) {
      const r = runs[page];
      rows.push(`| ${at} (${r[0][0].screen}) | ${page} | ${ms(of(r, 'first', 'ms'))} | ${ms(of(r, 'return', 'ms'))} `
        + `| ${mb(median(of(r, 'first', 'served')))} | ${mb(median(of(r, 'return', 'moved')))} |`
        + ` ${c.slow && page === 'game' ? median(of(r, 'first', 'barStill')).toFixed(0) + ' ms' : ''} |`);
    }
    if (c.slow) {
      const still = median(of(runs.game, 'first', 'barStill'));
      budgets.push([`${at}: the loading bar stands still at most`, `${still.toFixed(0)} ms`, `≤ ${BAR_STILL_MS} ms`, still <= BAR_STILL_MS]);
      continue;
    }
    // At the phone's pixels against the floor; at 540 × 1200 against the earlier page.
    const f = first.game / first.floor, b = back.game / back.floor;
    if (c.device === PHONE) {
      budgets.push([`${at}: first visit, against the floor's ${first.floor.toFixed(0)} ms`, `${f.toFixed(2)}×`, `≤ ${FIRST_VISIT_TIMES}×`, f <= FIRST_VISIT_TIMES]);
      budgets.push([`${at}: return visit, against the floor's ${back.floor.toFixed(0)} ms`, `${b.toFixed(2)}×`, `≤ ${RETURN_VISIT_TIMES}×`, b <= RETURN_VISIT_TIMES]);
    }
    if (first.earlier)
      budgets.push([`${at}: first visit, against the earlier page's ${first.earlier.toFixed(0)} ms`, `${(first.game / first.earlier).toFixed(2)}×`, '≤ 1×', first.game <= first.earlier]);
    if (c.device === PHONE) {
      const served = median(of(runs.game, 'first', 'served'));
      budgets.push([`${at}: served for a first visit`, mb(served), `≤ ${mb(BUDGET_BYTES)}`, served <= BUDGET_BYTES]);
    }
  }
} finally {
  for (const s of Object.values(sites)) await s.close();
}
console.log('| At (screen) | Page | First visit: first frame, median (fastest–slowest) | Return visit | Served, first visit | Downloaded, return visit | Loading bar still, longest |');
console.log('|---|---|---|---|---|---|---|');
for (const row of rows) console.log(row);
console.log('');
console.log('| Budget | Figure | Budget |');
console.log('|---|---|---|');
for (const [what, figure, budget, met] of budgets) console.log(`| ${what} | ${figure} | ${budget}${met ? '' : ' **over**'} |`);
