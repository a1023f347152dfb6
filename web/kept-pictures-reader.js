// The reader of the kept pictures on a thread of its own (kept-pictures.js), started by the
// page's head: it reads what the store holds at once, and once the page has said its screen
// ("WxH") answers with that screen's pictures, their bytes transferred. A classic worker,
// served with kept-pictures.js put before this part by the build (app/web/ClassicWorker.cmake),
// whose functions it uses: a module worker would wait for its import's fetch after its own.
const stored = readKeptStore(self.indexedDB);
// Where the store holds one screen's pictures only, as it mostly does, their bytes are read
// at once: most likely the page's, which the page knows only once its scripts have run.
const guessed = stored.then((all) => {
  const screen = onlyScreen(all);
  return screen && { screen, kept: picturesOf(all, screen).catch(() => null) };
});

self.onmessage = async (event) => {
  const all = await stored;
  const guess = await guessed;
  const kept = guess && guess.screen === event.data ? await guess.kept
    : all && await picturesOf(all, event.data).catch(() => null);
  self.postMessage(kept, kept ? kept.pictures.map((p) => p.bytes.buffer) : []);
};
