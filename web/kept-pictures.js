// The pictures kept by earlier visits (app/web/LastingPictures), in the page's IndexedDB: one
// Blob for each file of the game's folder of kept pictures, keyed by its path in that folder
// ("WxH/entry", a folder for each screen size). They are read back on a thread of their own
// (kept-pictures-reader.js), which hands the page their bytes without a copy: on the page's
// thread the reading would compete with the program's start for it. Blobs, as their bytes
// come back in half the time of a store of typed arrays (some 15 against 30 ms for the
// 12 MB of a phone's first frame).
export const KEPT_DATABASE = 'pastelle-kept-pictures';
const STORE = 'pictures';
// Where the game's file system kept them once, in a form of its own: removed when the page keeps.
const FORMER_DATABASE = '/kept-pictures';

function open(indexedDB, name) {
  return new Promise((done, fail) => {
    const request = indexedDB.open(name, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(STORE);
    request.onsuccess = () => done(request.result);
    request.onerror = (event) => { event.preventDefault(); fail(request.error); };
    request.onblocked = () => fail(new Error('the kept pictures are held by another page'));
  });
}

function asked(request) {
  return new Promise((done, fail) => {
    request.onsuccess = () => done(request.result);
    request.onerror = (event) => { event.preventDefault(); fail(request.error); };
  });
}

// What the store holds for every screen: each entry's path and Blob, none of their bytes
// read yet. Null where the store cannot be read.
export async function readKeptStore(indexedDB, name = KEPT_DATABASE) {
  if (!indexedDB) return null;
  try {
    const db = await open(indexedDB, name);
    try {
      const store = db.transaction(STORE).objectStore(STORE);
      const [paths, blobs] = await Promise.all([asked(store.getAllKeys()), asked(store.getAll())]);
      return paths.map((path, i) => ({ path, blob: blobs[i] }));
    } finally {
      db.close();
    }
  } catch (e) {
    return null;
  }
}

// Of what the store holds (`stored`), the pictures of the screen `screen` ("WxH"), each
// { name, bytes } (a Uint8Array of its file), and how many bytes the store holds in all.
export async function picturesOf(stored, screen) {
  const prefix = screen + '/';
  const pictures = await Promise.all(stored.filter((k) => k.path.startsWith(prefix)).map(async ({ path, blob }) =>
    ({ name: path.slice(prefix.length), bytes: new Uint8Array(await blob.arrayBuffer()) })));
  return { pictures, keptBytes: stored.reduce((sum, k) => sum + k.blob.size, 0) };
}

// The one screen ("WxH") whose pictures the store holds (`stored`, as readKeptStore gives
// it), or null where it holds none or several: the screen a page most likely has, before
// it knows.
export function onlyScreen(stored) {
  const screens = new Set((stored || []).map((k) => k.path.slice(0, k.path.indexOf('/'))));
  return screens.size === 1 ? [...screens][0] : null;
}

// The pictures kept for the screen `screen`, as picturesOf gives them, or null where none
// can be read: read by `reader`, the worker the page's head started (kept-pictures-reader.js,
// which began on the store before the page knew its screen), its bytes transferred, not
// copied; read here where the page has no worker.
export function readKeptPictures(indexedDB, screen, reader) {
  const read = (kept) => {
    performance.mark('kept pictures read by the page');  // for the benchmarks' stages
    return kept;
  };
  const here = () => readKeptStore(indexedDB).then((stored) => stored && picturesOf(stored, screen))
    .catch(() => null).then(read);
  if (!reader) return here();
  return new Promise((done) => {
    reader.onmessage = (event) => { reader.terminate(); done(read(event.data)); };
    reader.onerror = (event) => { event.preventDefault(); reader.terminate(); done(here()); };
    reader.postMessage(screen);
  });
}

// Keeps `files` ({ name, bytes }) for the screen `screen`, after emptying the store where
// `emptyFirst`. Resolves once they are written; rejects with why they could not be.
export async function keepPictures(indexedDB, screen, files, emptyFirst, name = KEPT_DATABASE) {
  if (!indexedDB) throw new Error('this browser keeps nothing');
  indexedDB.deleteDatabase(FORMER_DATABASE).onerror = (event) => event.preventDefault();
  const db = await open(indexedDB, name);
  try {
    await new Promise((done, fail) => {
      const transaction = db.transaction(STORE, 'readwrite');
      const store = transaction.objectStore(STORE);
      if (emptyFirst) store.clear();
      for (const { name: file, bytes } of files) store.put(new Blob([bytes]), `${screen}/${file}`);
      transaction.oncomplete = () => done();
      transaction.onabort = () => fail(transaction.error || new Error('the pictures were not kept'));
    });
  } finally {
    db.close();
  }
}
