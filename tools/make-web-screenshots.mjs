// Remakes the README's pictures of the web page (docs/screenshots/web/): the page on an
// upright phone at the start menu, and in the egg game, which invites turning the phone.
//   node tools/make-web-screenshots.mjs   (after ./play --web or ./test built build/web/site)
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser, sleep } from '../tests/web/Browser.mjs';
import { servePage } from '../tests/web/PageServer.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const out = join(root, 'docs/screenshots/web');
// Where the egg button is on the game's screen of `size` ("WxH"): the desktop player taps it and says where.
function eggButton(size) {
  const work = mkdtempSync(join(tmpdir(), 'pastelle-web-shots-'));
  writeFileSync(join(work, 'egg.script'), 'frames 2\ntap Button_Egg\n');
  execFileSync(join(root, 'build/default/app/pastelle'), ['--headless', '--host', 'none', '--size', size, '--script', join(work, 'egg.script'),
    '--trace', join(work, 'trace.jsonl'), '--cache-dir', join(work, 'cache')], { stdio: 'ignore' });
  const tap = readFileSync(join(work, 'trace.jsonl'), 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l)).find((e) => e.ev === 'tap');
  rmSync(work, { recursive: true, force: true });
  return tap;
}

// A phone of 390 × 844 CSS pixels, 2 device pixels to one.
const server = await servePage(root, join(root, 'build/web/site'));
const browser = await Browser.launch({ width: 390, height: 844 });
try {
  await browser.send('Page.enable');
  await browser.send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 2, mobile: true });
  await browser.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await browser.send('Page.navigate', { url: server.url });
  await browser.waitFor('window.pastelle && window.pastelle.firstFrameMs', 30000);
  await sleep(1000);
  mkdirSync(out, { recursive: true });
  const page = { x: 0, y: 0, width: 390, height: 844 };
  const shot = async (name) => {
    const { data } = await browser.send('Page.captureScreenshot', { format: 'png', clip: { ...page, scale: 1 } });
    writeFileSync(join(out, name), Buffer.from(data, 'base64'));
  };
  await shot('phone-start.png');
  const box = await browser.evaluate(`(() => { const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, s: r.width / c.width, size: c.width + 'x' + c.height }; })()`);
  const egg = eggButton(box.size);
  await browser.tap(box.x + egg.x * box.s, box.y + egg.y * box.s);
  await sleep(2500);
  await shot('phone-egg-upright.png');
} finally {
  await browser.close();
  server.close();
}
console.log(`pictures in ${out}`);
