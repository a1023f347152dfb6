// What the page does as a phone's app, checked in headless Chromium by tests/web/play-page.mjs:
// silent while hidden, the host's banner clear of every button, a game held the wrong way
// either way, the safe area, installable, offline after one visit, a new build taking over
// whole, and a failed load saying so. Each check reports through `check(ok, what)`.
import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { bannerInBand, freeBand } from '../../web/banner-place.js';
import { sleep } from './Browser.mjs';
import { servePage } from './PageServer.mjs';

const SOUND = `Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'`;

// The next protocol event `method` whose parameters pass `test`.
function nextEvent(browser, method, test, timeoutMs, what) {
  return new Promise((resolve, reject) => {
    let waiting = true;
    const timer = setTimeout(() => { waiting = false; reject(new Error('timed out waiting for ' + what)); }, timeoutMs);
    browser.on((m, p) => {
      if (!waiting || m !== method || !test(p)) return;
      waiting = false;
      clearTimeout(timer);
      resolve(p);
    });
  });
}

// `expression` once truthy in the page the browser has just navigated to (evaluations made
// while the old page goes may fail: they are tried again).
async function onNewPage(browser, expression, what) {
  const end = Date.now() + 30000;
  for (;;) {
    const value = await browser.evaluate(expression).catch(() => null);
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(50);
  }
}
const firstFrame = (browser, what) => onNewPage(browser, 'window.pastelle && window.pastelle.firstFrameMs', what);

// Another tab in front hides the page: its sound stops, and the game paints nothing; back in
// front, the sound goes on.
export async function hiddenIsSilent(browser, check, name) {
  const before = await browser.evaluate(SOUND);
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  await browser.send('Target.activateTarget', { targetId });
  await browser.waitFor(`document.hidden`, 5000, 'the page to be hidden');
  const hidden = await browser.waitFor(`(${SOUND}) === 'suspended' && 'suspended'`, 3000, 'silence').catch(() => browser.evaluate(SOUND));
  const painted = await browser.evaluate('window.pastelle.painted');
  await sleep(300);
  const stillPainted = await browser.evaluate('window.pastelle.painted');
  await browser.send('Target.closeTarget', { targetId });
  await browser.waitFor(`!document.hidden`, 5000, 'the page to show again');
  const back = await browser.waitFor(`(${SOUND}) === 'running' && 'running'`, 3000, 'sound again').catch(() => browser.evaluate(SOUND));
  check(before === 'running' && hidden === 'suspended' && painted === stillPainted && back === 'running',
    `${name}: hidden, the page is silent and still (${before} → ${hidden}, ${stillPainted - painted} frames); back, it sounds (${back})`);
}

// Where the game, its buttons and the host's banner are, in CSS pixels.
async function layout(browser) {
  return browser.evaluate(`(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return { left: r.left, top: r.top, width: r.width, height: r.height }; };
    const c = document.getElementById('canvas'), game = box(c), s = game.width / c.width;
    const b = document.querySelector('.host-banner');
    const buttons = window.pastelle.host.buttons.map((r) => ({ left: game.left + r.x * s, top: game.top + r.y * s, width: r.width * s, height: r.height * s }));
    // What a finger at each button's centre touches.
    const reached = buttons.map((r) => document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === c);
    return { game, area: box(document.getElementById('stage')), buttons, reached, banner: b && !b.hidden ? box(b) : null,
      viewport: { width: innerWidth, height: innerHeight } };
  })()`);
}

function overlaps(a, b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}
function inside(a, b) {
  const e = 0.5;
  return a.left >= b.left - e && a.top >= b.top - e && a.left + a.width <= b.left + b.width + e && a.top + a.height <= b.top + b.height + e;
}

// The host's banner, where it shows, covers no visible button: a finger at each button's
// centre reaches the game. Where a band beside the game has room for it, it lies there.
export async function bannerClear(browser, check, name) {
  const l = await layout(browser);
  const covered = l.banner ? l.buttons.filter((b) => overlaps(b, l.banner)).length : 0;
  const unreached = l.reached.filter((r) => !r).length;
  let where = 'no banner';
  let placed = true;
  if (l.banner) {
    const bandFits = bannerInBand(freeBand(l.area, l.game), l.game) !== null;
    placed = bandFits ? !overlaps(l.banner, l.game) : inside(l.banner, l.game);
    where = bandFits ? 'in the band beside the game' : 'over the game';
  }
  check(covered === 0 && unreached === 0 && placed,
    `${name}: the host's banner (${where}) covers none of the game's ${l.buttons.length} buttons (${covered} covered, ${unreached} unreached)`);
}

// The shapes the game is laid out for, as viewports in CSS pixels, upright: phones from 9:16
// to 9:21, tablets of 10:16 and 3:4, and a near-square foldable.
const SHAPES = [[360, 640], [390, 844], [360, 840], [800, 1280], [768, 1024], [720, 800]];

// On every shape, upright and turned, the start menu with a native advertisement shown: the
// banner covers none of the game's buttons.
export async function bannerOnEveryShape(browser, check, url) {
  for (const [across, along] of SHAPES) {
    for (const turned of [false, true]) {
      await browser.setViewport(turned ? along : across, turned ? across : along, true);
      await browser.send('Page.navigate', { url });
      await firstFrame(browser, `the first frame at ${across}x${along}`);
      await browser.evaluate(`window.pastelle.host.call('ADShowNative', [])`);
      await bannerClear(browser, check, `${turned ? along : across}x${turned ? across : along}`);
    }
  }
}

// A portrait game on a turned phone: it shows whole with the invitation to turn back, and the
// banner beside it is smaller than the game; on a notched phone the game, the corner button
// and the host's close buttons stay inside the safe area.
export async function turnedPhone(browser, check, url) {
  await browser.setViewport(1100, 540, true);
  const insets = { top: 0, left: 44, right: 44, bottom: 21 };
  await browser.send('Emulation.setSafeAreaInsetsOverride', { insets });
  await browser.send('Page.navigate', { url: url + '?size=540x960' });
  await firstFrame(browser, 'the first frame, turned');
  const turn = await browser.evaluate(`(() => { const t = document.getElementById('turn'), r = t.getBoundingClientRect();
    return { shown: !t.hidden && r.width > 0, back: t.classList.contains('to-upright'), left: r.left, top: r.top, width: r.width, height: r.height }; })()`);
  let l = await layout(browser);
  check(turn.shown && turn.back && !overlaps(turn, l.game) && inside(turn, l.area),
    'a portrait game on a turned phone shows whole and invites turning back');
  const safe = { left: insets.left, top: insets.top, width: 1100 - insets.left - insets.right, height: 540 - insets.top - insets.bottom };
  check(inside(l.game, safe) && Math.abs(l.game.height - safe.height) < 1, 'turned with a notch, the game fills the safe area\'s height and stays in it');
  await browser.evaluate(`window.pastelle.host.call('ADShowNative', [])`);
  l = await layout(browser);
  const b = l.banner;
  check(b && !overlaps(b, l.game) && b.width * b.height <= l.game.width * l.game.height / 4 && inside(b, safe),
    `beside a portrait game on a turned phone the banner is in the safe area and at most a quarter of the game (${b ? `${b.width.toFixed(0)}x${b.height.toFixed(0)}` : 'none'})`);
  await bannerClear(browser, check, 'turned');
  const corners = await browser.evaluate(`(() => { const box = (s) => { const e = document.querySelector(s); if (!e || e.hidden) return null;
      const r = e.getBoundingClientRect(); return r.width ? { left: r.left, top: r.top, width: r.width, height: r.height } : null; };
    window.pastelle.host.call('YinSiZhengCe', []);
    return { fullscreen: box('#fullscreen'), bannerClose: box('.host-banner .close'), viewClose: box('.host-view .close') }; })()`);
  const outside = Object.entries(corners).filter(([, r]) => r && !inside(r, safe)).map(([k]) => k);
  check(corners.viewClose && outside.length === 0,
    `the corner buttons and the host's close buttons are inside the safe area (${Object.entries(corners).filter(([, r]) => r).map(([k]) => k).join(', ')}${outside.length ? `; outside: ${outside.join(', ')}` : ''})`);
  await browser.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
}

// A manifest of the game's names, icons of 192 and 512 pixels and a maskable one, and a
// service worker: Chromium finds nothing missing to install the page.
export async function installable(browser, check) {
  const { installabilityErrors } = await browser.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, 'the page is installable' + installabilityErrors.map((e) => `\n     ${e.errorId}`).join(''));
  const manifest = await browser.evaluate(`fetch('manifest.webmanifest').then((r) => r.json())`);
  const icons = await browser.evaluate(`Promise.all(${JSON.stringify(manifest.icons)}.concat([{ src: 'apple-touch-icon.png', sizes: '180x180' }])
    .map(async (i) => { const b = await (await fetch(i.src)).blob(); if (i.type === 'image/svg+xml') return i.sizes;
      const p = await createImageBitmap(b); return p.width + 'x' + p.height === i.sizes && (i.purpose || 'any') + ' ' + i.sizes; }))`);
  check(['any 192x192', 'any 512x512', 'maskable 512x512', 'any 180x180'].every((i) => icons.includes(i))
    && manifest.name === 'Pastelle' && manifest.short_name && ['fullscreen', 'standalone'].includes(manifest.display) && manifest.start_url,
    `the manifest names the game, its start and its icons (${icons.join(', ')})`);
}

// Offline after one visit, and a new build taking over as one whole: the page served from a
// copy of the site, which the test then rebuilds (one file changed, the worker remade).
export async function offlineAndNewBuild(browser, check, root, siteDir, outDir) {
  const copy = join(outDir, 'site-copy');
  cpSync(siteDir, copy, { recursive: true });
  const server = await servePage(root, copy);
  const serverUrl = server.url;
  try {
    // Every version of the worker the browser reports, by id: its last status.
    const versions = new Map();
    browser.on((m, p) => { if (m === 'ServiceWorker.workerVersionUpdated') for (const v of p.versions) versions.set(v.versionId, v.status); });
    await browser.send('ServiceWorker.enable');
    await browser.setViewport(540, 1100, true);
    await browser.send('Page.navigate', { url: server.url });
    await firstFrame(browser, 'the first frame of the first visit');
    await browser.waitFor('navigator.serviceWorker.controller !== null', 20000, 'the service worker to take the page');
    // Once the page has asked for a newer build (there is none yet), the site is rebuilt.
    await browser.waitFor(`window.pastelle.offline === 'checked'`, 30000, 'the page to ask for a new build');
    const kept = await browser.evaluate(`caches.keys().then((k) => k.filter((n) => n.startsWith('pastelle-')))`);
    const first = [...versions].filter(([, status]) => status === 'activated').map(([id]) => id);
    // A new build: one file changed, compressed and its worker remade by the build's own steps.
    const marker = '/* a new build */';
    writeFileSync(join(copy, 'page.css'), readFileSync(join(copy, 'page.css'), 'utf8') + marker + '\n');
    execFileSync('node', [join(root, 'tools/compress-web.mjs'), 'page.css'], { cwd: copy });
    execFileSync('node', [join(root, 'tools/make-service-worker.mjs'), copy, join(root, 'web/service-worker.js')]);
    const cssHas = `fetch('page.css').then((r) => r.text()).then((t) => t.includes(${JSON.stringify(marker)}))`;
    await browser.send('Page.navigate', { url: server.url });
    await firstFrame(browser, 'the first frame of the old build');
    // The browser looks for a new build (the page asks too, once it is ready; the browser
    // also does now and then by itself): the new worker installs, and waits.
    await browser.evaluate(`navigator.serviceWorker.getRegistration().then((r) => r.update())`);
    await onNewPage(browser, `navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))`, 'the new build\'s worker');
    const oldPageOld = !(await browser.evaluate(cssHas));
    const activated = nextEvent(browser, 'ServiceWorker.workerVersionUpdated',
      (p) => p.versions.some((v) => v.status === 'activated' && !first.includes(v.versionId)), 30000, 'the new build to take over');
    await browser.send('Page.navigate', { url: 'about:blank' });
    await activated.catch(() => {});
    await browser.send('Page.navigate', { url: server.url });
    await firstFrame(browser, 'the first frame of the new build');
    const newPageNew = await browser.evaluate(cssHas);
    const caches = await browser.evaluate(`caches.keys().then((k) => k.filter((n) => n.startsWith('pastelle-')))`);
    check(kept.length === 1 && oldPageOld && newPageNew && caches.length === 1 && caches[0] !== kept[0],
      `a new build takes over as one whole: the open page keeps its own (${oldPageOld}), the next one is wholly new (${newPageNew}; caches ${kept} → ${caches})`);
  } finally {
    await server.close();
  }
  // The server is gone: the page still plays, from what its worker kept.
  await browser.send('Page.navigate', { url: serverUrl });
  const offline = await firstFrame(browser, 'the first frame offline').catch(() => false);
  check(!!offline, 'offline after one visit, the page plays');
  await browser.send('ServiceWorker.disable');
}

// The program, its data and WebAssembly itself each missing: the page says so in its
// language, with a button that tries again; tried again with it there, the game starts.
export async function failedLoads(browser, check, url) {
  await browser.send('Network.enable');
  await browser.send('Network.setBypassServiceWorker', { bypass: true });
  const failure = `(() => { const f = document.getElementById('failed'), b = document.getElementById('retry');
    return !f.hidden && window.pastelle.failed && { why: window.pastelle.failed, message: f.querySelector('.message').textContent,
      button: b.getAttribute('aria-label'), label: b.textContent.trim(), at: (() => { const r = b.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })() }; })()`;
  for (const missing of ['pastelle.wasm', 'pastelle.data', 'WebAssembly']) {
    let script = null;
    if (missing === 'WebAssembly') ({ identifier: script } = await browser.send('Page.addScriptToEvaluateOnNewDocument', { source: 'delete window.WebAssembly;' }));
    else await browser.send('Network.setBlockedURLs', { urls: [`*${missing}*`] });
    await browser.send('Page.navigate', { url });
    const shown = await onNewPage(browser, failure, `the message for ${missing}`).catch(() => null);
    check(shown && shown.message.length > 10 && shown.button === 'try again' && /[\u4e00-\u9fff]/.test(shown.message + shown.label),
      `without ${missing} the page says so in its language (${shown ? `${shown.why}: "${shown.message}" [${shown.label}]` : 'nothing'})`);
    if (script) await browser.send('Page.removeScriptToEvaluateOnNewDocument', { identifier: script });
    await browser.send('Network.setBlockedURLs', { urls: [] });
    if (!shown) continue;
    await browser.tap(shown.at.x, shown.at.y);
    const again = await firstFrame(browser, 'the game after trying again').catch(() => false);
    check(!!again, `without ${missing}, "try again" starts the game once it is there`);
  }
  await browser.send('Network.setBypassServiceWorker', { bypass: false });
  await browser.send('Network.disable');
}
