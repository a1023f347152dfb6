// Where a return visit's time goes, stage by stage:
//   node bench/web-stages.mjs SITE_DIR [LOADS]
// Each load is a fresh headless Chromium at the phone's own pixels (412 × 915 CSS pixels at
// 2.625): a first visit, then a return visit in the same browser, as bench/web-page.mjs
// does. Of the return visit it gives, from navigation: the page's script run, the program's
// response, the program compiled and instantiated, the data's response, the runtime started,
// the kept pictures read back from IndexedDB (and how many, how many MB), the game started
// (wired, its scene open), its first frame begun and presented. Prints a Markdown table.
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { returnVisits } from './phone-visits.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const [siteDir, loadsArg] = process.argv.slice(2);
if (!siteDir) { console.error('usage: web-stages.mjs SITE_DIR [LOADS]'); process.exit(2); }
const LOADS = Number(loadsArg || 5);

// The program's compiling timed where the page asks for it.
const WATCH = `(() => {
  const streaming = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = function(...args) {
    performance.mark('instantiate asked');
    return streaming.apply(this, args).then((made) => { performance.mark('instantiated'); return made; });
  };
  const whole = WebAssembly.instantiate;
  WebAssembly.instantiate = function(...args) {
    performance.mark('instantiate asked');
    return whole.apply(this, args).then((made) => { performance.mark('instantiated'); return made; });
  };
})();`;

// What IndexedDB holds for the kept pictures (web/kept-pictures.js): entries and bytes.
const KEPT = `new Promise((done) => {
  const open = indexedDB.open('pastelle-kept-pictures');
  open.onerror = () => done({ files: 0, bytes: 0 });
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.length) return done({ files: 0, bytes: 0 });
    const all = db.transaction(db.objectStoreNames[0]).objectStore(db.objectStoreNames[0]).getAll();
    all.onsuccess = () => done({ files: all.result.length, bytes: all.result.reduce((s, b) => s + b.size, 0) });
  };
})`;

const STAGES = `(() => {
  const at = (name) => { const m = performance.getEntriesByName(name)[0]; return m ? m.startTime : null; };
  const res = (file) => performance.getEntriesByType('resource').find((e) => e.name.endsWith('/' + file));
  const nav = performance.getEntriesByType('navigation')[0];
  const page = res('page.js'), js = res('pastelle.js'), wasm = res('pastelle.wasm'), data = res('pastelle.data');
  return {
    'page answered': nav.responseEnd,
    'page.js received': page && page.responseEnd,
    'pastelle.js received (preloaded)': js && js.responseEnd,
    'wasm answered (headers)': wasm && wasm.responseStart,
    'wasm received': wasm && wasm.responseEnd,
    'data received': data && data.responseEnd,
    'page.js ran (its imports in)': at('page.js ran'),
    'instantiate asked': at('instantiate asked'),
    'instantiated': at('instantiated'),
    'kept pictures read by the page': at('kept pictures read by the page'),
    'runtime started (main)': window.pastelle.startedMs,
    'kept pictures read back': Module.pastelleKept && Module.pastelleKept.readyMs,
    'game started': at('pastelle game started'),
    'first frame begun': at('pastelle first frame begun'),
    'first frame presented': window.pastelle.firstFrameMs,
  };
})()`;

const runs = await returnVisits(root, siteDir, LOADS, async (browser, url) => {
  await browser.send('Page.navigate', { url });
  await browser.waitFor('window.pastelle && window.pastelle.firstFrameMs', 120000, 'the first frame');
  return { stages: await browser.evaluate(STAGES), kept: await browser.evaluate(KEPT) };
}, (browser) => browser.send('Page.addScriptToEvaluateOnNewDocument', { source: WATCH }));

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
console.log(`| Return visit at 1082 × 2402, stage (median of ${LOADS}) | since navigation | since the stage before |`);
console.log('|---|---|---|');
// In the order they came (the downloads overlap), each with the time since the one before.
const stages = Object.keys(runs[0].stages).map((name) => {
  const xs = runs.map((r) => r.stages[name]).filter((x) => x !== null && x !== undefined);
  return { name, t: xs.length ? median(xs) : null };
});
let before = 0;
for (const { name, t } of stages.sort((a, b) => (a.t ?? Infinity) - (b.t ?? Infinity))) {
  if (t === null) { console.log(`| ${name} | – | – |`); continue; }
  console.log(`| ${name} | ${t.toFixed(1)} ms | ${(t - before).toFixed(1)} ms |`);
  before = t;
}
const kept = runs[0].kept;
console.log(`\nKept in IndexedDB: ${kept.files} pictures, ${(kept.bytes / 1024 / 1024).toFixed(1)} MB`);
