// Where a return visit's time goes on the page's main thread, from a trace of the browser:
//   node bench/web-profile.mjs SITE_DIR [LOADS] [TRACE_OUT.json]
// Each load is a fresh headless Chromium at the phone's own pixels, a first visit and then
// the traced return visit, as bench/web-stages.mjs does. From the trace (the timeline, V8's
// sampling profiler, WebAssembly's events) it gives, from navigation to the first frame
// presented, the median over the loads of the time the trace's events held the main
// thread, its samples by kind of work and by function, the first frame's own samples (from
// the game's mark of its beginning), and the WebAssembly events seen (whether the program
// came from a cache of compiled code). A program linked with `--profiling-funcs` names its
// functions (bench/README.md). Tracing slows the page by half again or more: the shares
// count, not the times. PASTELLE_TRACE_CATEGORIES (comma-separated) traces others instead,
// fewer for a trace nearer the page's own times. The last load's trace goes to
// TRACE_OUT.json when given (DevTools' performance panel opens it).
import { writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { returnVisits } from './phone-visits.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const [siteDir, loadsArg, traceOut] = process.argv.slice(2);
if (!siteDir) { console.error('usage: web-profile.mjs SITE_DIR [LOADS] [TRACE_OUT.json]'); process.exit(2); }
const LOADS = Number(loadsArg || 3);
const CATEGORIES = process.env.PASTELLE_TRACE_CATEGORIES?.split(',') ?? ['devtools.timeline', 'v8.execute', 'v8.wasm',
  'disabled-by-default-v8.cpu_profiler', 'blink.user_timing', 'loading', 'toplevel'];

// A sampled function's kind of work, by its name and script.
function kindOf(frame) {
  const { functionName: name, url } = frame;
  if (name === '(program)' || name === '(idle)' || name === '(root)') return name;
  if (name === '(garbage collector)') return 'garbage collector';
  if (/^(SDL_|SW_|Blit)/.test(name)) return 'wasm: SDL renderer and blits';
  if (/^(memcpy|memset|memmove|_emscripten_memcpy)/.test(name)) return 'wasm: memcpy and memset';
  if (/^(FT_|tt_|ps_|af_|gray_|cff_|ft_)/.test(name)) return 'wasm: freetype';
  if (/nsvg/i.test(name)) return 'wasm: svg reader';
  if (/pugi/.test(name)) return 'wasm: xml';
  if (/^(malloc|free|dlmalloc|dlfree|sbrk|operator new|operator delete)/.test(name)) return 'wasm: allocation';
  if (url && url.endsWith('.wasm')) return 'wasm: other';
  if (url && url.endsWith('pastelle.js')) return 'pastelle.js (runtime, file system)';
  if (url && /\/(page|kept-pictures|host|loading-bar|game-screen|banner-place|offline|page-sound|load-failure)\.js$/.test(url)) return 'page scripts';
  if (!url) return 'browser built-ins';
  return 'other script';
}

const traceOnce = async (browser) => {
  const events = [];
  let done;
  const complete = new Promise((r) => { done = r; });
  browser.on((method, params) => {
    if (method === 'Tracing.dataCollected') events.push(...params.value);
    if (method === 'Tracing.tracingComplete') done();
  });
  // Tracing belongs to the browser, not to the page's session.
  const session = browser.session;
  browser.session = undefined;
  await browser.send('Tracing.start', { traceConfig: { includedCategories: CATEGORIES, recordMode: 'recordAsMuchAsPossible' },
    transferMode: 'ReportEvents' });
  browser.session = session;
  return async () => {
    browser.session = undefined;
    await browser.send('Tracing.end');
    browser.session = session;
    await complete;
    return events;
  };
};

// The renderer's main thread: the one that ran the page's user timing marks.
function analyse(events, { firstFrameMs, pageRanMs }) {
  const mark = (name) => events.find((e) => e.cat.includes('blink.user_timing') && e.name === name);
  const pageRan = mark('page.js ran');
  const pid = pageRan.pid, tid = pageRan.tid;
  // Navigation, on the trace's clock: where the page's mark lies on both.
  const t0 = pageRan.ts - pageRanMs * 1000, t1 = t0 + firstFrameMs * 1000;
  // The first frame's own making, from its mark on.
  const begun = mark('pastelle first frame begun');
  const frameFrom = begun ? begun.ts : t1;
  const main = events.filter((e) => e.pid === pid && e.tid === tid);
  // Top-level work on the main thread by the trace's own names, within the window.
  const byName = new Map();
  const add = (map, key, us) => map.set(key, (map.get(key) || 0) + us);
  for (const e of main) {
    if (e.ph !== 'X' || e.ts + (e.dur || 0) < t0 || e.ts > t1) continue;
    const from = Math.max(e.ts, t0), to = Math.min(e.ts + e.dur, t1);
    if (['FunctionCall', 'EvaluateScript', 'v8.compile', 'v8.compileModule', 'v8.evaluateModule', 'ParseHTML', 'FireAnimationFrame',
      'Paint', 'UpdateLayoutTree', 'Layout', 'PrePaint', 'Layerize', 'UpdateLayer', 'CompositeLayers', 'RunMicrotasks',
      'v8.wasm.streamFromResponseCallback', 'v8.wasm.compiledModule', 'v8.wasm.cachedModule', 'v8.wasm.moduleCacheHit',
      'wasm.SyncInstantiate', 'wasm.AsyncCompile', 'v8.wasm.instantiate', 'MajorGC', 'MinorGC', 'V8.GCScavenger', 'V8.GC_MC',
      'ThreadControllerImpl::RunTask', 'TimerFire', 'EventDispatch', 'XHRReadyStateChange', 'ResourceReceivedData',
      'HandlePostMessage', 'IndexedDB', 'IDBRequest', 'BeginMainThreadFrame', 'Animation Frame Fired', 'RunTask',
      'v8.callFunction', 'V8.Execute', 'ScheduledAction::execute'].includes(e.name) || e.name.startsWith('v8.wasm'))
      add(byName, e.name, to - from);
  }
  const wasmEvents = events.filter((e) => /wasm/i.test(e.name)).map((e) => e.name);
  // The samples: ProfileChunk events carry nodes and time deltas.
  const nodes = new Map();
  const selfTime = new Map();
  const byFunction = new Map();
  const inFrame = new Map();
  // The main thread's profile; its chunks come from the profiler's own thread.
  const profileStart = events.find((e) => e.name === 'Profile' && e.pid === pid && e.tid === tid);
  const profiles = events.filter((e) => e.name === 'ProfileChunk' && e.pid === pid && e.id === profileStart?.id);
  let sampleTs = profileStart ? profileStart.args.data.startTime : null;
  for (const chunk of profiles) {
    const data = chunk.args.data;
    for (const n of data.cpuProfile?.nodes || []) nodes.set(n.id, n);
    const samples = data.cpuProfile?.samples || [];
    const deltas = data.timeDeltas || [];
    for (let i = 0; i < samples.length; ++i) {
      sampleTs += deltas[i];
      const next = deltas[i + 1] ?? 0;
      if (sampleTs < t0 || sampleTs > t1) continue;
      const node = nodes.get(samples[i]);
      if (!node) continue;
      const frame = node.callFrame;
      add(selfTime, kindOf(frame), next > 0 ? next : 0);
      // C++ names without their arguments and templates, which run to hundreds of characters.
      const fn = (frame.functionName || '(anonymous)').replace(/\(.*$/, '').slice(0, 90);
      const name = `${fn} ${frame.url ? frame.url.split('/').pop() : ''}`;
      add(byFunction, name, next > 0 ? next : 0);
      if (sampleTs >= frameFrom) add(inFrame, name, next > 0 ? next : 0);
    }
  }
  return { total: (t1 - t0) / 1000, frame: (t1 - frameFrom) / 1000, byName, selfTime, byFunction, inFrame,
    wasmEvents: [...new Set(wasmEvents)] };
}

const results = await returnVisits(root, siteDir, LOADS, async (browser, url, load) => {
  const end = await traceOnce(browser);
  await browser.send('Page.navigate', { url });
  await browser.waitFor('window.pastelle && window.pastelle.firstFrameMs', 120000, 'the first frame');
  const times = await browser.evaluate(`({ firstFrameMs: window.pastelle.firstFrameMs,
    pageRanMs: performance.getEntriesByName('page.js ran')[0].startTime })`);
  const events = await end();
  if (traceOut && load === LOADS - 1) writeFileSync(traceOut, JSON.stringify({ traceEvents: events, metadata: { pastelle: times } }));
  return analyse(events, times);
});

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const table = (title, key, limit = 40) => {
  const names = new Set(results.flatMap((r) => [...r[key].keys()]));
  const rows = [...names].map((n) => [n, median(results.map((r) => (r[key].get(n) || 0) / 1000))]).sort((a, b) => b[1] - a[1]);
  console.log(`\n| ${title} (median of ${LOADS}) | ms |\n|---|---|`);
  for (const [n, ms] of rows.slice(0, limit)) if (ms >= 0.1) console.log(`| ${n} | ${ms.toFixed(1)} |`);
};
console.log(`Navigation to first frame: ${median(results.map((r) => r.total)).toFixed(1)} ms (${results.map((r) => r.total.toFixed(0)).join(', ')})`);
table('Main thread, by the trace\'s events (nested ones counted in each)', 'byName');
table('Main thread samples, by kind of work', 'selfTime');
table('Main thread samples, by function', 'byFunction', 40);
console.log(`\nThe first frame's making: ${median(results.map((r) => r.frame)).toFixed(1)} ms`);
table('The first frame\'s samples, by function', 'inFrame', 25);
console.log('\nWebAssembly events seen:', results.at(-1).wasmEvents.join(', '));
