// Headless Chromium driven through its DevTools protocol over a pipe (no packages):
// open a page, evaluate in it, touch it, take screenshots, hear its console.
import { mkdirSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { ProcessGroup } from './ProcessGroup.mjs';

export class Browser {
  static async launch({ width, height }) {
    // One folder holds the profile, the browser's temporary files (its singleton socket, left
    // behind when it is killed) and its configuration (its crash reports' database), and goes
    // when the browser has gone.
    const folder = mkdtempSync(join(tmpdir(), 'pastelle-chromium-'));
    const profile = join(folder, 'profile'), temporary = join(folder, 'tmp'), config = join(folder, 'config');
    mkdirSync(temporary);
    const args = ['--headless=new', '--remote-debugging-pipe', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--no-first-run', '--no-default-browser-check', '--disable-extensions', '--mute-audio',
      `--user-data-dir=${profile}`, `--window-size=${width},${height}`];
    // Chromium's sandbox refuses to run as root.
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    // Its renderers, GPU and zygote processes share its group.
    const group = new ProcessGroup('chromium', args,
      { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], env: { ...process.env, TMPDIR: temporary, XDG_CONFIG_HOME: config } }, [folder]);
    const child = group.child;
    let stderr = '';
    child.stderr.on('data', (d) => { stderr += d; });
    const browser = new Browser(group, () => stderr);
    try {
      const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
      const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
      browser.session = sessionId;
    } catch (e) {
      await browser.close();
      throw e;
    }
    return browser;
  }

  constructor(group, stderr) {
    this.group = group;
    const child = group.child;
    this.child = child;
    this.stderr = stderr;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.session = undefined;
    this.gone = undefined;  // why the browser went, once it has
    let buffer = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      for (let end; (end = buffer.indexOf(0)) >= 0; buffer = buffer.subarray(end + 1)) this.receive(JSON.parse(buffer.subarray(0, end)));
    });
    const ended = (why) => {
      this.gone ??= `chromium ${why}: ` + stderr().slice(-2000);
      for (const { reject, method } of this.pending.values()) reject(new Error(`${method}: ${this.gone}`));
      this.pending.clear();
    };
    child.on('exit', () => ended('ended'));
    child.on('error', (e) => ended(`cannot start (${e.message})`));
    // A write to a browser that has gone fails its command through 'exit', not as an error event.
    child.stdio[3].on('error', () => {});
  }

  receive(message) {
    if (message.id && this.pending.has(message.id)) {
      const { resolve, reject, method } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
    } else if (message.method) {
      for (const listener of this.listeners) listener(message.method, message.params);
    }
  }

  // A protocol command, to the page once one is open.
  send(method, params = {}) {
    const id = this.nextId++;
    if (this.gone) return Promise.reject(new Error(`${method}: ${this.gone}`));
    const message = { id, method, params };
    if (this.session && !method.startsWith('Target.')) message.sessionId = this.session;
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }

  on(listener) { this.listeners.push(listener); }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  // Polls `expression` until it is truthy; its value.
  async waitFor(expression, timeoutMs = 20000, what = expression) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > end) throw new Error('timed out waiting for ' + what);
      await sleep(50);
    }
  }

  // In CSS pixels, with `ratio` device pixels to one.
  async setViewport(width, height, touch, ratio = 1) {
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: ratio, mobile: touch,
      screenOrientation: width > height ? { type: 'landscapePrimary', angle: 90 } : { type: 'portraitPrimary', angle: 0 } });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: touch, maxTouchPoints: 5 });
  }

  // A finger down at a point of the page, in CSS pixels, held 100 ms as a child's is, and up.
  async tap(x, y) {
    const points = [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
    await sleep(100);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // PNG bytes of a rectangle of the page, in CSS pixels ({x, y, width, height}), taken at
  // `scale` picture pixels to a CSS pixel (1 by default); with none, of the whole viewport
  // at the device's pixels.
  async screenshot(rect) {
    const clip = rect && { scale: 1, ...rect };
    const { data } = await this.send('Page.captureScreenshot', { format: 'png', ...(clip && { clip }), captureBeyondViewport: false });
    return Buffer.from(data, 'base64');
  }

  // Asks the browser to close, then ends its whole group and removes its profile. Never throws.
  async close() {
    if (this.child.exitCode === null && this.child.signalCode === null) {
      try { await Promise.race([this.send('Browser.close'), sleep(3000)]); } catch { /* already gone */ }
    }
    await this.group.end();
  }
}

export function sleep(ms) { return new Promise((r) => setTimeout(r, ms)); }
