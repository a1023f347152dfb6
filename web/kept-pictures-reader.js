// The reader of the kept pictures on a thread of its own (kept-pictures.js), started by the
// page's head: it reads what the store holds at once, and once the page has said its screen
// ("WxH") answers with that screen's pictures, their bytes transferred. A classic worker,
// served with kept-pictures.js put before this part by the build (app/web/ClassicWorker.cmake),
// whose readKeptStore and picturesOf it uses: a module worker would wait for its import's
// fetch after its own.
const stored = readKeptStore(self.indexedDB);

self.onmessage = async (event) => {
  const all = await stored;
  const kept = all && await picturesOf(all, event.data).catch(() => null);
  self.postMessage(kept, kept ? kept.pictures.map((p) => p.bytes.buffer) : []);
};
