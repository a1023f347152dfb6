// Plays the built web page in headless Chromium as a child would, by touch, and checks it
// against the desktop player: node tests/web/play-page.mjs SITE_DIR PLAYER OUT_DIR
//
// The desktop player plays the tour headless first (app/tours/tour.script); its trace says
// where each tap landed. The page then gets the same taps as touches on an upright phone,
// turned when the game turns to landscape, and at each of the tour's shots the page's
// picture of the game must match the player's within a small tolerance. The start menu must
// show, the turning invitation must show while the phone is held the wrong way, and no
// error may reach the browser's console.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser, sleep } from './Browser.mjs';
import { servePage } from './PageServer.mjs';
import { difference, readPng } from './Png.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const [siteDir, player, outDir] = process.argv.slice(2);
if (!outDir) { console.error('usage: play-page.mjs SITE_DIR PLAYER OUT_DIR'); process.exit(2); }
const tour = join(root, 'app/tours/tour.script');
// The phone: 540 CSS pixels across, taller than the game, so that the game fills its width.
const PHONE = { across: 540, along: 1100 };
// Scaled by the GPU rather than the software renderer, and one frame in time apart: a
// little off everywhere, far off nowhere much.
const MOST_MEAN = 4, MOST_FAR_SHARE = 0.02;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// The desktop's run: its shots, and where its taps landed in the game's screen.
const deskDir = join(outDir, 'desktop'), pageDir = join(outDir, 'page');
rmSync(outDir, { recursive: true, force: true });
mkdirSync(deskDir, { recursive: true });
mkdirSync(pageDir, { recursive: true });
execFileSync(player, ['--headless', '--host', 'none', '--script', tour, '--shot-dir', deskDir,
  '--trace', join(deskDir, 'trace.jsonl'), '--cache-dir', join(outDir, 'cache')], { stdio: ['ignore', 'ignore', 'inherit'] });
const taps = readFileSync(join(deskDir, 'trace.jsonl'), 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l))
  .filter((e) => e.ev === 'tap');
const commands = readFileSync(tour, 'utf8').split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'));

const server = await servePage(root, siteDir);
const browser = await Browser.launch({ width: PHONE.across, height: PHONE.along });
const errors = [];
browser.on((method, p) => {
  if (method === 'Runtime.consoleAPICalled' && (p.type === 'error' || p.type === 'assert'))
    errors.push(p.args.map((a) => a.value ?? a.description).join(' '));
  else if (method === 'Runtime.exceptionThrown') errors.push(p.exceptionDetails.exception?.description || p.exceptionDetails.text);
  else if (method === 'Log.entryAdded' && p.entry.level === 'error') errors.push(`${p.entry.text} (${p.entry.url || ''})`);
});

async function canvasBox() {
  return browser.evaluate(`(() => { const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height, pixelsAcross: c.width, pixelsDown: c.height }; })()`);
}
// Until the game has painted nothing new for a while: what moves has come to rest.
async function settle() {
  let last = -1, still = Date.now();
  for (const end = Date.now() + 8000; Date.now() < end; await sleep(50)) {
    const painted = await browser.evaluate('window.pastelle.painted');
    if (painted !== last) { last = painted; still = Date.now(); } else if (Date.now() - still > 400) return;
  }
}
let upright = true;
async function holdPhone(landscape) {
  if (upright === !landscape) return;
  upright = !landscape;
  await browser.setViewport(landscape ? PHONE.along : PHONE.across, landscape ? PHONE.across : PHONE.along, true);
}

try {
  await browser.send('Runtime.enable');
  await browser.send('Log.enable');
  await browser.send('Page.enable');
  await browser.setViewport(PHONE.across, PHONE.along, true);
  await browser.send('Page.navigate', { url: server.url });
  await browser.waitFor('window.pastelle && window.pastelle.firstFrameMs', 30000, 'the first frame');

  let tapIndex = 0;
  for (const line of commands) {
    const [word, ...rest] = line.split(' ');
    if (word === 'tap') {
      const tap = taps[tapIndex++];
      if (!tap || tap.target !== rest.join(' ')) throw new Error(`the desktop's trace has no tap for "${line}"`);
      const box = await canvasBox();
      await browser.tap(box.x + (tap.x + 0.5) * box.width / box.pixelsAcross, box.y + (tap.y + 0.5) * box.height / box.pixelsDown);
      await sleep(120);
    } else if (word === 'wait') {
      await sleep(Number(rest[0]) * 1000);
    } else if (word === 'frames') {
      await sleep(Number(rest[0]) * 17);
    } else if (word === 'shot') {
      await settle();
      let box = await canvasBox();
      const landscape = box.pixelsAcross > box.pixelsDown;
      if (landscape && upright) {
        // Held upright, a landscape game shows whole, across the phone, with the invitation to turn it.
        const turnShows = await browser.evaluate('!document.getElementById("turn").hidden');
        check(turnShows && Math.round(box.width) === PHONE.across && box.height < PHONE.along,
          `${rest[0]}: a landscape game on an upright phone shows whole and invites turning`);
        await holdPhone(true);
        await settle();
        box = await canvasBox();
        const turnGone = await browser.evaluate('document.getElementById("turn").hidden');
        check(turnGone && Math.round(box.height) === PHONE.across, `${rest[0]}: turned, the game fills the phone's height`);
      } else if (!landscape && !upright) {
        await holdPhone(false);
        await settle();
        box = await canvasBox();
      }
      const shot = await browser.screenshot(box);
      writeFileSync(join(pageDir, rest[0]), shot);
      const page = readPng(shot), desk = readPng(readFileSync(join(deskDir, rest[0])));
      const d = difference(page, desk);
      check(d.sameSize && d.mean <= MOST_MEAN && d.farShare <= MOST_FAR_SHARE,
        `${rest[0]}: the page matches the desktop (mean difference ${d.mean.toFixed(2)}, far off ${(100 * d.farShare).toFixed(2)} %)`);
    }
  }
  check(tapIndex === taps.length, `all ${taps.length} taps of the tour were played`);
  check(errors.length === 0, 'no error reached the console' + errors.map((e) => '\n     ' + e).join(''));
} catch (e) {
  check(false, e.stack || String(e));
} finally {
  await browser.close();
  server.close();
}
console.log(failures.length ? `${failures.length} failed; pictures in ${outDir}` : `the page plays the tour; pictures in ${outDir}`);
process.exit(failures.length ? 1 : 0);
