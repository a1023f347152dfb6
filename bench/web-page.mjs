// The web page's figures: node bench/web-page.mjs SITE_DIR [LOADS]
// Time from navigation to the first frame the game paints (the start menu), each load in a
// fresh browser with nothing cached, served from 127.0.0.1, on a 20:9 phone (the page gives
// the game a screen of that shape); and the bytes downloaded, as served (compressed where
// the browser accepts it). Prints a Markdown table.
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser } from '../tests/web/Browser.mjs';
import { servePage } from '../tests/web/PageServer.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const [siteDir, loadsArg] = process.argv.slice(2);
if (!siteDir) { console.error('usage: web-page.mjs SITE_DIR [LOADS]'); process.exit(2); }
const LOADS = Number(loadsArg || 7);
const BUDGET_MS = 1500, BUDGET_BYTES = 3 * 1024 * 1024;
const PHONE = { across: 540, along: 1200 };

const server = await servePage(root, siteDir);
const times = [];
let files = [], screen = '';
try {
  for (let i = 0; i < LOADS; ++i) {
    const browser = await Browser.launch({ width: PHONE.across, height: PHONE.along });
    try {
      await browser.send('Page.enable');
      await browser.setViewport(PHONE.across, PHONE.along, true);
      await browser.send('Page.navigate', { url: server.url });
      times.push(await browser.waitFor('window.pastelle && window.pastelle.firstFrameMs', 30000, 'the first frame'));
      screen = await browser.evaluate(`(() => { const c = document.getElementById('canvas'); return c.width + ' × ' + c.height; })()`);
      files = await browser.evaluate(`[performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')]
        .map((e) => ({ name: e.name.split('/').pop() || 'index.html', bytes: e.encodedBodySize, unpacked: e.decodedBodySize }))`);
    } finally {
      await browser.close();
    }
  }
} finally {
  await server.close();
}
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
const bytes = files.reduce((s, f) => s + f.bytes, 0), unpacked = files.reduce((s, f) => s + f.unpacked, 0);
const mb = (n) => (n / 1024 / 1024).toFixed(2) + ' MB';
console.log('| Web page | Figure | Budget |');
console.log('|---|---|---|');
console.log(`| navigation to the start menu's first frame at ${screen} (median of ${LOADS}, fastest–slowest) | ${median.toFixed(0)} ms (${times[0].toFixed(0)}–${times[times.length - 1].toFixed(0)}) | ≤ ${BUDGET_MS} ms${median > BUDGET_MS ? ' **over**' : ''} |`);
console.log(`| downloaded, as served (unpacked) | ${mb(bytes)} (${mb(unpacked)}) | ≤ ${mb(BUDGET_BYTES)}${bytes > BUDGET_BYTES ? ' **over**' : ''} |`);
for (const f of files.sort((a, b) => b.bytes - a.bytes)) console.log(`| · ${f.name} | ${(f.bytes / 1024).toFixed(0)} kB (${(f.unpacked / 1024).toFixed(0)} kB) | |`);
