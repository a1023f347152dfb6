// Firefox ESR over WebDriver BiDi (through puppeteer-core) and WebKitGTK's MiniBrowser through
// WebKitWebDriver (classic WebDriver over HTTP), each started as a process group of its own
// with its own folder, behind one small face: open a page, evaluate in it, tap it, hear its
// errors, close. Where a driver cannot do a thing, `cannot` says what.
import { existsSync, mkdirSync, mkdtempSync, readdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { sleep } from './Browser.mjs';
import { ProcessGroup } from './ProcessGroup.mjs';

// The line a process writes once it listens, matched on its standard error or output.
function announced(child, pattern, what, timeoutMs = 30000) {
  return new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(() => reject(new Error(`${what} said nothing in time: ${seen.slice(-1000)}`)), timeoutMs);
    const hear = (d) => {
      seen += d;
      const m = pattern.exec(seen);
      if (m) { clearTimeout(timer); resolve(m); }
    };
    child.stdout?.on('data', hear);
    child.stderr?.on('data', hear);
    child.on('exit', (code) => { clearTimeout(timer); reject(new Error(`${what} ended (${code}): ${seen.slice(-1000)}`)); });
  });
}

// Firefox with a profile of ours: touch events on, reduced motion (so that the game comes to
// rest, as on the desktop), and its sound through the null sink of `env`.
export class FirefoxDriver {
  static name = 'Firefox';
  cannot = [];

  static async launch({ width, height, env }) {
    const folder = mkdtempSync(join(tmpdir(), 'pastelle-firefox-'));
    const profile = join(folder, 'profile');
    mkdirSync(profile);
    // Sound as a release Firefox allows it: only after a gesture, Web Audio too (and none of
    // the automation's own settings, which let every page sound).
    const prefs = { 'media.autoplay.default': 1, 'media.autoplay.block-webaudio': true, 'remote.prefs.recommended': false,
      'dom.w3c_touch_events.enabled': 1, 'ui.prefersReducedMotion': 1, 'browser.shell.checkDefaultBrowser': false,
      'datareporting.policy.dataSubmissionEnabled': false, 'toolkit.telemetry.reportingpolicy.firstRun': false,
      'browser.startup.homepage_override.mstone': 'ignore', 'browser.aboutwelcome.enabled': false };
    writeFileSync(join(profile, 'user.js'), Object.entries(prefs).map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});\n`).join(''));
    const group = new ProcessGroup('firefox-esr', ['--headless', '--no-remote', '--profile', profile, '--remote-debugging-port=0',
      `--width=${width}`, `--height=${height}`, 'about:blank'],
    { stdio: ['ignore', 'pipe', 'pipe'], env: { ...env, TMPDIR: folder, MOZ_CRASHREPORTER_DISABLE: '1' } }, [folder]);
    const driver = new FirefoxDriver(group);
    try {
      const [, endpoint] = await announced(group.child, /WebDriver BiDi listening on (ws:\/\/\S+)/, 'Firefox');
      const puppeteer = createRequire(import.meta.url)('puppeteer-core');
      driver.browser = await puppeteer.connect({ browserWSEndpoint: endpoint + '/session', protocol: 'webDriverBiDi' });
      driver.page = (await driver.browser.pages())[0] || await driver.browser.newPage();
      await driver.page.setViewport({ width, height, hasTouch: true, isMobile: true }).catch((e) => {
        driver.cannot.push(`emulate a phone (${e.message.split('\n')[0]}): the window is ${width}x${height}`);
        return driver.page.setViewport({ width, height });
      });
      driver.page.on('console', (m) => { if (m.type() === 'error') driver.errors.push(m.text()); });
      driver.page.on('pageerror', (e) => driver.errors.push(String(e && e.message || e)));
    } catch (e) {
      await driver.close();
      throw e;
    }
    return driver;
  }

  constructor(group) { this.group = group; this.errors = []; }
  async open(url) { await this.page.goto(url); }
  async heardErrors() { return this.errors; }
  // Without a user activation, unlike puppeteer's own evaluate, which would let the page
  // sound before any tap; the value goes through JSON.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.browser.connection.send('script.evaluate', {
      expression: `Promise.resolve(${expression}).then((v) => JSON.stringify(v === undefined ? null : v))`,
      target: { context: this.page.mainFrame()._id }, awaitPromise: true, userActivation: false, resultOwnership: 'none' })
      .then((r) => r.result);
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return JSON.parse(result.value);
  }
  async tap(x, y) {
    await this.page.touchscreen.touchStart(x, y);
    await sleep(100);
    await this.page.touchscreen.touchEnd();
  }
  async close() {
    try { await Promise.race([this.browser?.close(), sleep(3000)]); } catch { /* gone already */ }
    await this.group.end();
  }
}

// WebKitGTK's MiniBrowser under its driver; both need a display (`env.DISPLAY`, an Xvfb).
export class WebKitDriver {
  static name = 'WebKitGTK';
  cannot = ['touch: its driver turns a finger into the mouse (the tap is a mouse press held 100 ms)',
    'show a silent first tap: under its driver a press wakes the sound even from the frame after it (a page that wakes none itself passes too), so only that the sound runs is seen',
    'read the console: errors are heard from a hook the test puts in the page once it has loaded',
    'emulate a phone: the window is the viewport'];

  static async launch({ width, height, env }) {
    const folder = mkdtempSync(join(tmpdir(), 'pastelle-webkit-'));
    // Reduced motion, which WebKitGTK takes from GTK's animations setting.
    mkdirSync(join(folder, 'config', 'gtk-3.0'), { recursive: true });
    writeFileSync(join(folder, 'config', 'gtk-3.0', 'settings.ini'), '[Settings]\ngtk-enable-animations=0\n');
    const port = await WebKitDriver.freePort();
    const group = new ProcessGroup('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
      { stdio: ['ignore', 'ignore', 'ignore'], env: { ...env, TMPDIR: folder, XDG_CONFIG_HOME: join(folder, 'config'),
        XDG_CACHE_HOME: join(folder, 'cache'), XDG_DATA_HOME: join(folder, 'data') } }, [folder]);
    const driver = new WebKitDriver(group);
    try {
      driver.base = `http://127.0.0.1:${port}`;
      await driver.waitUntilUp();
      const { value } = await driver.request('POST', '/session', { capabilities: { alwaysMatch: {
        'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation', `--geometry=${width}x${height}`,
          // Sound only after a gesture, as Safari on a phone allows it.
          '--media-playback-requires-user-gesture=true'] } } } });
      driver.session = value.sessionId;
      await driver.request('POST', `/session/${driver.session}/window/rect`, { width, height }).catch(() => {});
    } catch (e) {
      await driver.close();
      throw e;
    }
    return driver;
  }

  static async freePort() {
    const { createServer } = await import('node:net');
    return new Promise((resolve) => { const s = createServer().listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); }); });
  }

  constructor(group) { this.group = group; this.errors = []; }

  async waitUntilUp() {
    for (const until = Date.now() + 20000; Date.now() < until; await sleep(50)) {
      try { await this.request('GET', '/status'); return; } catch { /* not yet */ }
    }
    throw new Error('WebKitWebDriver did not start');
  }

  async request(method, path, body) {
    const r = await fetch(this.base + path, { method, headers: { 'content-type': 'application/json' }, body: body ? JSON.stringify(body) : undefined });
    const json = await r.json();
    if (!r.ok) throw new Error(`${method} ${path}: ${json.value?.message || r.status}`);
    return json;
  }

  async open(url) {
    await this.request('POST', `/session/${this.session}/url`, { url });
    await this.evaluate(`(() => { if (window.pastelleHeard) return; window.pastelleHeard = [];
      const error = console.error.bind(console);
      console.error = (...a) => { window.pastelleHeard.push(a.join(' ')); error(...a); };
      addEventListener('error', (e) => window.pastelleHeard.push(String(e.message)));
      addEventListener('unhandledrejection', (e) => window.pastelleHeard.push(String(e.reason))); })()`);
  }

  async evaluate(expression) {
    const { value } = await this.request('POST', `/session/${this.session}/execute/async`, {
      script: `const done = arguments[arguments.length - 1]; Promise.resolve(${expression}).then((v) => done(v), (e) => done({ thrown: String(e) }));`, args: [] });
    if (value && value.thrown) throw new Error(value.thrown);
    return value;
  }

  async tap(x, y) {
    const actions = [{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions: [
      { type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 }, { type: 'pointerDown', button: 0 },
      { type: 'pause', duration: 100 }, { type: 'pointerUp', button: 0 }] }];
    await this.request('POST', `/session/${this.session}/actions`, { actions });
    await this.request('DELETE', `/session/${this.session}/actions`).catch(() => {});
  }

  async heardErrors() { return this.evaluate('window.pastelleHeard || []').catch(() => []); }

  async close() {
    if (this.session) await this.request('DELETE', `/session/${this.session}`).catch(() => {});
    await this.group.end();
  }
}

// Debian keeps MiniBrowser in the library's own folder, under the machine's multiarch name.
const MINIBROWSER = (() => {
  for (const arch of readdirSync('/usr/lib')) {
    const path = join('/usr/lib', arch, 'webkit2gtk-4.1', 'MiniBrowser');
    if (existsSync(path)) return path;
  }
  return 'MiniBrowser';
})();

// A display of its own (Xvfb picks a free number and says it) and a sound server whose only
// device is a null sink, for the engines' runs; `env` for the browsers that use them.
export async function displayAndSound() {
  const folder = mkdtempSync(join(tmpdir(), 'pastelle-engines-'));
  const x = new ProcessGroup('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1280x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let out = '';
    x.child.stdio[3].on('data', (d) => { out += d; if (out.includes('\n')) resolve(':' + out.trim()); });
    x.child.on('exit', (code) => reject(new Error('Xvfb ended: ' + code)));
  });
  const socket = join(folder, 'pulse.sock');
  const pulse = new ProcessGroup('pulseaudio', ['-n', '--daemonize=no', '--exit-idle-time=-1', '--disable-shm=yes', '--log-target=stderr',
    '-L', 'module-null-sink sink_name=pastelle', '-L', `module-native-protocol-unix socket=${socket} auth-anonymous=1`],
  { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, HOME: folder, XDG_RUNTIME_DIR: folder, XDG_CONFIG_HOME: folder } },
  [folder]);
  for (const until = Date.now() + 10000; !existsSync(socket) && Date.now() < until;) await sleep(20);
  const env = { ...process.env, DISPLAY: display, PULSE_SERVER: `unix:${socket}` };
  return { env, soundServer: existsSync(socket), close: async () => { await pulse.end(); await x.end(); } };
}
