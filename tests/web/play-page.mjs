// Plays the built web page in headless Chromium as a child would, by touch, and checks it
// against the desktop player: node tests/web/play-page.mjs SITE_DIR PLAYER OUT_DIR
//
// Four runs: the tour (app/tours/tour.script) and the host's views (tests/web/host.script)
// at the desktop's 540 × 960 (fixed by the page's `?size=`), and the start menu
// (tests/web/shapes.script) at the page's own choice of screen on a 20:9 phone and a 3:4
// tablet. The desktop player plays each headless first, at the run's screen size; its
// trace says where each tap landed. The page then gets the same taps as touches on an
// upright device, turned when the game turns to landscape, and at each shot the page's
// picture of the game must match the player's within a small tolerance (both with reduced
// motion, so that the game comes to rest and the pictures are of the same moment). Where
// the page chooses the screen, it is of the viewport's shape and the game fills the
// viewport, with no band of the page's colour at an edge. The start menu must show, the
// turning invitation must show while the phone is held the wrong way, the page's host must
// show its views and answer through the game's send-message entry, and no error may reach
// the browser's console. The browser keeps its own autoplay policy and a finger stays down
// 100 ms: the sound must run after the first tap, stop while the page is hidden and come
// back. At each shot the host's banner covers none of the game's buttons. Then the page as
// a phone's app (tests/web/page-as-app.mjs): installable, turned either way, inside a
// notched phone's safe area, offline after one visit, a new build taking over whole, and a
// failed load saying so with a way to try again.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser, sleep } from './Browser.mjs';
import { servePage } from './PageServer.mjs';
import { bannerClear, bannerOnEveryShape, failedLoads, hiddenIsSilent, installable, offlineAndNewBuild, turnedPhone } from './page-as-app.mjs';
import { crop, difference, differenceOutside, edgesOfColour, readPng } from './Png.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const [siteDir, player, outDir] = process.argv.slice(2);
if (!outDir) { console.error('usage: play-page.mjs SITE_DIR PLAYER OUT_DIR'); process.exit(2); }
// The phone: 540 CSS pixels across, taller than the game, so that the game fills its width.
const PHONE = { across: 540, along: 1100 };
const RUNS = [
  // A phone at its own pixels (412 × 915 CSS pixels, 2.625 device pixels to one), as slow
  // as a phone (its CPU 4 times slower), first, while the browser has compiled nothing of
  // the page yet: its first frame is made in steps.
  { label: 'phone', script: 'tests/web/shapes.script', device: { across: 412, along: 915, ratio: 2.625 }, screen: '1082x2402', query: '', slowCpu: 4 },
  { script: 'app/tours/tour.script', device: PHONE, screen: '540x960', query: '?size=540x960' },
  { script: 'tests/web/host.script', device: PHONE, screen: '540x960', query: '?size=540x960' },
  { label: '20x9', script: 'tests/web/shapes.script', device: { across: 540, along: 1200 }, screen: '540x1200', query: '' },
  { label: '3x4', script: 'tests/web/shapes.script', device: { across: 768, along: 1024 }, screen: '768x1024', query: '' },
  // A large screen fixed by the address: the page's one thread paints it too.
  { label: '1080x1920', script: 'tests/web/shapes.script', device: PHONE, screen: '1080x1920', query: '?size=1080x1920' },
];
const PAGE_COLOUR = [0xff, 0xf6, 0xe5];
// Where the page's host does what the desktop (with no host) cannot: after these taps the
// page shows a host view of its own, which the test closes as a child would, or waits out.
const HOST_VIEWS = { Button_Privacy: { kind: 'privacy', close: true }, Button_Yes: { kind: 'reward', close: false } };
// Shots the desktop cannot take, as only a host opens the lock: the page's picture must
// differ from its earlier one around the lock tapped, and nowhere else.
const UNLOCKED = { '11-unlocked.png': { before: '10-locked.png', around: 'Btn-Item7' } };
// Scaled by the GPU rather than the software renderer, and one frame in time apart: a
// little off everywhere, far off nowhere much.
const MOST_MEAN = 4, MOST_FAR_SHARE = 0.02;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// The desktop's run: its shots, and where its taps landed in the game's screen.
rmSync(outDir, { recursive: true, force: true });
function deskRun(run) {
  const script = join(root, run.script);
  const where = run.label ? [run.label] : [];
  const deskDir = join(outDir, 'desktop', ...where), pageDir = join(outDir, 'page', ...where);
  mkdirSync(deskDir, { recursive: true });
  mkdirSync(pageDir, { recursive: true });
  const trace = join(deskDir, basename(script) + '.jsonl');
  execFileSync(player, ['--headless', '--host', 'none', '--no-motion', '--size', run.screen, '--script', script, '--shot-dir', deskDir,
    '--trace', trace, '--cache-dir', join(outDir, 'cache')], { stdio: ['ignore', 'ignore', 'inherit'] });
  return {
    ...run, deskDir, pageDir,
    name: [basename(script), ...where].join(' at '),
    taps: readFileSync(trace, 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l)).filter((e) => e.ev === 'tap'),
    commands: readFileSync(script, 'utf8').split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#')),
  };
}
const runs = RUNS.map(deskRun);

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
// The host's banner where it covers the game, in the game's pixels; null where it does not.
async function bannerOver(box) {
  const r = await browser.evaluate(`(() => { const b = document.querySelector('.host-banner');
    if (!b || b.hidden) return null; const r = b.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; })()`);
  if (!r || r.x >= box.x + box.width || r.y >= box.y + box.height || r.x + r.width <= box.x || r.y + r.height <= box.y) return null;
  const s = box.pixelsAcross / box.width;
  return { x: (r.x - box.x) * s, y: (r.y - box.y) * s, width: r.width * s, height: r.height * s };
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
async function holdDevice(device, landscape) {
  if (upright === !landscape) return;
  upright = !landscape;
  await browser.setViewport(landscape ? device.along : device.across, landscape ? device.across : device.along, true, device.ratio);
}

// The page's full-screen host view after a tap: there, of its kind; closed by its button or
// waited out (a rewarded one answers by itself when its countdown ends).
async function hostView(target) {
  const expected = HOST_VIEWS[target];
  const view = `document.querySelector('.host-view')`;
  if (!expected) return;
  const kind = await browser.waitFor(`${view} && ${view}.className`, 3000, `the page's host view after ${target}`).catch(() => '');
  check(kind.includes(expected.kind), `${target}: the page's host shows its ${expected.kind} view (${kind || 'none'})`);
  if (expected.close) {
    const at = await browser.evaluate(`(() => { const r = ${view}.querySelector('.close').getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; })()`);
    await browser.tap(at.x, at.y);
  }
  const gone = await browser.waitFor(`!${view}`, 10000, 'the host view to go').catch(() => false);
  check(gone, `${target}: the ${expected.kind} view goes ${expected.close ? 'when closed' : 'when its countdown ends'}`);
}

async function play(run) {
  const { name, taps, commands, device, screen, query, deskDir, pageDir, slowCpu } = run;
  upright = true;
  const ratio = device.ratio || 1;
  await browser.setViewport(device.across, device.along, true, device.ratio);
  // Pictures of the same moment on both sides: with nothing moving, the game comes to rest.
  await browser.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-reduced-motion', value: 'reduce' }] });
  await browser.send('Emulation.setCPUThrottlingRate', { rate: slowCpu || 1 });
  await browser.send('Page.navigate', { url: server.url + query });
  await browser.waitFor('window.pastelle && window.pastelle.firstFrameMs', 60000, 'the first frame');
  if (slowCpu) {
    await browser.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const steps = await browser.evaluate('window.pastelle.firstFrameSteps || 0');
    check(steps > 1, `${name}: on a slow device the first frame is made in steps (${steps})`);
  }
  const started = await canvasBox();
  check(`${started.pixelsAcross}x${started.pixelsDown}` === screen,
    `${name}: the game's screen is ${screen} (${started.pixelsAcross}x${started.pixelsDown})`);
  const sound = `Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'`;
  const silentBefore = (await browser.evaluate(sound)) === 'none';
  let tapIndex = 0;
  for (const line of commands) {
    const [word, ...rest] = line.split(' ');
    if (word === 'tap') {
      const tap = taps[tapIndex++];
      if (!tap || tap.target !== rest.join(' ')) throw new Error(`the desktop's trace has no tap for "${line}"`);
      const box = await canvasBox();
      await browser.tap(box.x + (tap.x + 0.5) * box.width / box.pixelsAcross, box.y + (tap.y + 0.5) * box.height / box.pixelsDown);
      await sleep(120);
      await hostView(tap.target);
      if (tapIndex === 1) {
        const state = await browser.waitFor(`(${sound}) === 'running' && 'running'`, 3000, 'sound').catch(() => 'not running');
        check(silentBefore && state === 'running', `${name}: the sound starts at the first tap, not before (${state})`);
        if (!run.label && run.script.includes('tour')) await hiddenIsSilent(browser, check, name);
      }
    } else if (word === 'host') {
      // What a phone's host sends of its own accord, sent the way the page's host answers.
      const queued = await browser.evaluate(`window.pastelle.host.send('AdEmpty', ${JSON.stringify(rest[0])}, ${JSON.stringify(rest.slice(1).join(' '))})`);
      check(queued, `${name}: the page's host sends ${rest[0]}`);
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
        check(turnShows && Math.round(box.width) === device.across && box.height < device.along,
          `${rest[0]}: a landscape game on an upright phone shows whole and invites turning`);
        await holdDevice(device, true);
        await settle();
        box = await canvasBox();
        const turnGone = await browser.evaluate('document.getElementById("turn").hidden');
        check(turnGone && Math.round(box.height) === device.across, `${rest[0]}: turned, the game fills the phone's height`);
      } else if (!landscape && !upright) {
        await holdDevice(device, false);
        await settle();
        box = await canvasBox();
      }
      if (!query) {
        // The page chose the screen: the game fills the whole viewport, and no band of the
        // page's own colour shows at its edges.
        const viewport = { x: 0, y: 0, width: device.across, height: device.along };
        const fills = ['x', 'y', 'width', 'height'].every((k) => Math.abs(box[k] - viewport[k]) < 1);
        const bands = edgesOfColour(readPng(await browser.screenshot(ratio === 1 ? viewport : undefined)), PAGE_COLOUR);
        check(fills && bands.length === 0, `${rest[0]} at ${device.across}x${device.along}: the game fills the viewport `
          + `(${box.width.toFixed(0)}x${box.height.toFixed(0)} at ${box.x.toFixed(0)},${box.y.toFixed(0)}; bands: ${bands.join(' ') || 'none'})`);
      }
      await bannerClear(browser, check, rest[0]);
      // In the game's own pixels, whatever the page scales it to. On a device of several
      // pixels to a CSS pixel the game shows at those, and a clipped screenshot would be
      // drawn anew at another scale: the whole viewport is taken, and the game cut from it.
      const shot = await browser.screenshot(ratio === 1
        ? { x: box.x, y: box.y, width: box.width, height: box.height, scale: box.pixelsAcross / box.width } : undefined);
      writeFileSync(join(pageDir, rest[0]), shot);
      const page = ratio === 1 ? readPng(shot)
        : crop(readPng(shot), { x: Math.round(box.x * ratio), y: Math.round(box.y * ratio), width: box.pixelsAcross, height: box.pixelsDown });
      const unlocked = UNLOCKED[rest[0]];
      if (unlocked) {
        const tap = taps.find((t) => t.target === unlocked.around);
        const earlier = readPng(readFileSync(join(pageDir, unlocked.before)));
        const lock = { x: tap.x - 70, y: tap.y - 70, width: 140, height: 140 };
        const inside = difference(crop(page, lock), crop(earlier, lock)), outside = differenceOutside(page, earlier, lock);
        check(inside.mean > 10 && outside.farShare === 0,
          `${rest[0]}: the lock tapped opened, nothing else changed (inside ${inside.mean.toFixed(2)}, outside ${(100 * outside.farShare).toFixed(2)} %)`);
      } else {
        // A banner advertisement the page's host shows over the game (where no band is free
        // beside it, as a phone's host does) is not the game's: the desktop has no host.
        const banner = await bannerOver(box);
        const desk = readPng(readFileSync(join(deskDir, rest[0])));
        const d = banner ? differenceOutside(page, desk, banner) : difference(page, desk);
        check(d.sameSize && d.mean <= MOST_MEAN && d.farShare <= MOST_FAR_SHARE,
          `${rest[0]}: the page matches the desktop${banner ? ' beside the host\'s banner' : ''} (mean difference ${d.mean.toFixed(2)}, far off ${(100 * d.farShare).toFixed(2)} %)`);
      }
    }
  }
  check(tapIndex === taps.length, `${name}: all ${taps.length} taps were played`);
  // The first frame's pictures are kept in the browser's storage for the next visit.
  const kept = await browser.waitFor('Module.pastelleKept.saved', 10000, 'the pictures kept').catch(() => false);
  check(kept, `${name}: the first frame's pictures are kept for the next visit`);
  return { found: await browser.evaluate('Module.pastelleKept.found') };
}

try {
  await browser.send('Runtime.enable');
  await browser.send('Log.enable');
  await browser.send('Page.enable');
  const visits = [];
  for (const run of runs) visits.push(await play(run));
  // The host's run comes back to the tour's screen size: its first frame read the tour's
  // kept pictures back (and still matched the desktop's, above).
  const hostRun = visits[runs.findIndex((r) => r.script === 'tests/web/host.script')];
  check(hostRun.found > 0, `a return visit at the same screen reads the kept pictures back (${hostRun.found} found)`);
  // The page reaches only the operations the game declares for its host.
  const before = await browser.evaluate('window.pastelle.painted');
  await browser.evaluate(`window.pastelle.host.send('AdEmpty', 'ADShowQuit', '')`);
  await sleep(500);
  const quit = await browser.evaluate(`window.pastelle.ended || !!document.querySelector('.host-view')`);
  check(!quit && before >= 0, 'an operation the game does not declare for the host reaches nothing');
  await installable(browser, check);
  await turnedPhone(browser, check, server.url);
  await bannerOnEveryShape(browser, check, server.url);
  check(errors.length === 0, 'no error reached the console' + errors.map((e) => '\n     ' + e).join(''));
  errors.length = 0;
  await offlineAndNewBuild(browser, check, root, siteDir, outDir);
  check(errors.length === 0, 'offline and through a new build, no error reached the console' + errors.map((e) => '\n     ' + e).join(''));
  // A failed load's own errors are what it says.
  await failedLoads(browser, check, server.url);
} catch (e) {
  check(false, e.stack || String(e));
} finally {
  await browser.close();
  await server.close();
}
console.log(failures.length ? `${failures.length} failed; pictures in ${outDir}` : `the page plays every run; pictures in ${outDir}`);
process.exit(failures.length ? 1 : 0);
