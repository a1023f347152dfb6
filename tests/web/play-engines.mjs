// Plays the built web page in Firefox ESR and WebKitGTK (the engine of Safari), beside
// tests/web/play-page.mjs's Chromium: node tests/web/play-engines.mjs SITE_DIR PLAYER OUT_DIR
//
// In each engine, at the desktop's 540 × 960: the start menu shows, a tap goes into each game
// (the sticker card's backgrounds, the egg game), the sound runs after that first tap and not
// before, the game's pictures equal the desktop player's (the game's canvas, both with
// reduced motion), and no error reaches the console. The browsers run on a display of their
// own with a null sound device. What an engine's driver cannot do is said, and the rest tested.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { sleep } from './Browser.mjs';
import { FirefoxDriver, WebKitDriver, displayAndSound } from './EngineDrivers.mjs';
import { servePage } from './PageServer.mjs';
import { difference, readPng } from './Png.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const [siteDir, player, outDir] = process.argv.slice(2);
if (!outDir) { console.error('usage: play-engines.mjs SITE_DIR PLAYER OUT_DIR'); process.exit(2); }
const SCREEN = '540x960';
// Into each game from the start menu: the tap, and what shows after it.
const GAMES = [{ tap: 'Button_Pastelle', wait: 0.5 }, { tap: 'Button_Egg', wait: 1 }];
const MOST_MEAN = 4, MOST_FAR_SHARE = 0.02;  // as play-page.mjs's

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// The desktop's pictures of the start menu and of each game after its tap, and where it tapped.
rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
const desk = GAMES.map(({ tap, wait }, i) => {
  const dir = join(outDir, 'desktop', String(i));
  mkdirSync(dir, { recursive: true });
  writeFileSync(join(dir, 'run.script'), `frames 2\nshot start.png\ntap ${tap}\nwait ${wait}\nshot game.png\n`);
  execFileSync(player, ['--headless', '--host', 'none', '--no-motion', '--size', SCREEN, '--script', join(dir, 'run.script'),
    '--shot-dir', dir, '--trace', join(dir, 'trace.jsonl'), '--cache-dir', join(outDir, 'cache')], { stdio: ['ignore', 'ignore', 'inherit'] });
  const at = readFileSync(join(dir, 'trace.jsonl'), 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l)).find((e) => e.ev === 'tap');
  return { tap, wait, at, start: readPng(readFileSync(join(dir, 'start.png'))), game: readPng(readFileSync(join(dir, 'game.png'))) };
});

const SOUND = `(Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none')`;
const CANVAS = `(() => { const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
  return { x: r.left, y: r.top, width: r.width, height: r.height, across: c.width, down: c.height, png: c.toDataURL('image/png') }; })()`;

async function settle(driver) {
  let last = -1, still = Date.now();
  for (const end = Date.now() + 8000; Date.now() < end; await sleep(50)) {
    const painted = await driver.evaluate('window.pastelle.painted');
    if (painted !== last) { last = painted; still = Date.now(); } else if (Date.now() - still > 400) return;
  }
}

function samePicture(engine, what, shot, expected, folder) {
  const picture = readPng(Buffer.from(shot.png.split(',')[1], 'base64'));
  writeFileSync(join(folder, what + '.png'), Buffer.from(shot.png.split(',')[1], 'base64'));
  const d = difference(picture, expected);
  check(d.sameSize && d.mean <= MOST_MEAN && d.farShare <= MOST_FAR_SHARE,
    `${engine}: ${what} equals the desktop's (${picture.width}x${picture.height}; mean difference ${d.mean.toFixed(2)}, far off ${(100 * d.farShare).toFixed(2)} %)`);
}

async function playIn(Driver, url, env) {
  const engine = Driver.name;
  let driver;
  try {
    driver = await Driver.launch({ width: 540, height: 960, env });
  } catch (e) {
    check(false, `${engine} starts (${e.message.split('\n')[0]})`);
    return;
  }
  try {
    for (const line of driver.cannot) console.log(`note ${engine} cannot ${line}`);
    const folder = join(outDir, engine);
    mkdirSync(folder, { recursive: true });
    for (const [i, game] of desk.entries()) {
      await driver.open(url + `?size=${SCREEN}`);
      for (const until = Date.now() + 30000; !(await driver.evaluate('!!(window.pastelle && window.pastelle.firstFrameMs)')) && Date.now() < until;) await sleep(50);
      await settle(driver);
      const before = await driver.evaluate(SOUND);
      const start = await driver.evaluate(CANVAS);
      if (i === 0) samePicture(engine, 'the start menu', start, game.start, folder);
      await driver.tap(start.x + (game.at.x + 0.5) * start.width / start.across, start.y + (game.at.y + 0.5) * start.height / start.down);
      let after = await driver.evaluate(SOUND);
      for (const until = Date.now() + 3000; after !== 'running' && Date.now() < until; after = await driver.evaluate(SOUND)) await sleep(50);
      check(before !== 'running' && after === 'running', `${engine}: the sound runs after the first tap, not before (${before} → ${after})`);
      await sleep(game.wait * 1000);
      await settle(driver);
      samePicture(engine, `after ${game.tap}`, await driver.evaluate(CANVAS), game.game, folder);
    }
    const errors = await driver.heardErrors();
    check(errors.length === 0, `${engine}: no error reached the console` + errors.map((e) => '\n     ' + e).join(''));
  } catch (e) {
    check(false, `${engine}: ${e.stack || e}`);
  } finally {
    await driver.close();
  }
}

const server = await servePage(root, siteDir);
const room = await displayAndSound();
try {
  if (!room.soundServer) console.log('note no sound server could start: the browsers play to no device');
  for (const Driver of [FirefoxDriver, WebKitDriver]) await playIn(Driver, server.url, room.env);
} finally {
  await room.close();
  await server.close();
}
console.log(failures.length ? `${failures.length} failed; pictures in ${outDir}` : `Firefox and WebKitGTK play the page; pictures in ${outDir}`);
process.exit(failures.length ? 1 : 0);
