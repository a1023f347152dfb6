// The pictures kept by earlier visits (app/web/LastingPictures), read from IndexedDB as soon
// as the page runs, while the program is still being fetched and compiled, rather than once
// the program has started: every entry of the game's store, as the game's file system keeps
// them ({ path, entry }). Null where they cannot be read; the game then reads them itself.
export function readKeptPictures(indexedDB, name, store) {
  return new Promise((done) => {
    if (!indexedDB) return done(null);
    let open;
    try {
      open = indexedDB.open(name);
    } catch (e) {
      return done(null);
    }
    // Nothing kept yet: the game makes the store, at its own version.
    open.onupgradeneeded = () => open.transaction.abort();
    open.onerror = (event) => { event.preventDefault(); done([]); };
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains(store)) { db.close(); return done([]); }
      const kept = db.transaction(store).objectStore(store);
      const keys = kept.getAllKeys(), values = kept.getAll();
      values.onsuccess = () => {
        db.close();
        const kept = keys.result.map((path, i) => ({ path, entry: values.result[i] }));
        performance.mark('kept pictures read by the page');  // for the benchmarks' stages
        done(kept);
      };
      values.onerror = (event) => { event.preventDefault(); db.close(); done(null); };
    };
  });
}
