#include "app/web/LastingPictures.h"

#include <emscripten.h>

#include <utility>

namespace {
// Beyond this many bytes kept (entries of older builds and other screens add up, each
// full-screen picture some 10 MB at a phone's pixels), the storage is emptied before the
// game starts, and holds only what this visit's first frame makes.
constexpr double kMostKeptBytes = 64.0 * 1024 * 1024;

// Mounts the browser's storage at `storage` and reads it in; `Module.pastelleKept` says
// when, and how many pictures `folder`, this screen's, holds. The page has mostly read the
// storage already, while the program came (`Module.pastelleKeptRead`: its entries); they
// are put in place as the file system's own read would put them, with their times, so
// that writing back later sends only what changed. Without them it reads for itself.
// (No arrow functions here: the preprocessor would part their "=>".)
EM_JS(void, ReadKept, (const char* storage, const char* folder, double mostBytes), {
    const root = UTF8ToString(storage), path = UTF8ToString(folder);
    const state = Module.pastelleKept = {ready : false, saved : false, found : 0};
    FS.mkdirTree(root);
    FS.mount(IDBFS, {}, root);
    const entries = function(dir) {
        return FS.readdir(dir).filter(function(n) { return n != '.' && n != '..'; }).map(function(n) {
            return dir + '/' + n;
        });
    };
    const read = function(error) {
        if (error) console.warn('pastelle: the kept pictures could not be read back: ' + error);
        const folders = entries(root).filter(function(p) { return FS.isDir(FS.stat(p).mode); });
        let bytes = 0;
        for (const f of folders)
            for (const p of entries(f)) bytes += FS.stat(p).size;
        if (bytes > mostBytes)
            for (const f of folders) {
                for (const p of entries(f)) FS.unlink(p);
                FS.rmdir(f);
            }
        FS.mkdirTree(path);
        state.found = entries(path).length;
        state.ready = true;
        state.readyMs = performance.now();
    };
    const putInPlace = function(kept) {
        if (!kept) return FS.syncfs(true, read);
        let failed = null;
        // Folders before the files in them.
        kept.sort(function(a, b) { return a.path < b.path ? -1 : a.path > b.path ? 1 : 0; });
        for (const k of kept)
            if (!failed)
                IDBFS.storeLocalEntry(
                    k.path, k.entry, function(error) { failed = error; });
        read(failed);
    };
    if (Module.pastelleKeptRead)
        Module.pastelleKeptRead.then(
            putInPlace, function() { putInPlace(null); });
    else FS.syncfs(true, read);
});

EM_JS(int, KeptRead, (), { return Module.pastelleKept && Module.pastelleKept.ready ? 1 : 0; });
EM_JS(int, KeptFound, (), { return Module.pastelleKept ? Module.pastelleKept.found : 0; });

// Writes the storage to the browser's, then makes `folder` take no more entries (only
// then: a folder kept closed to writing could not be read back into).
EM_JS(void, SaveKept, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.syncfs(
        false, function(error) {
            if (error) console.warn('pastelle: the pictures could not be kept: ' + error);
            FS.chmod(path, 365);  // 0555: read and search only
            Module.pastelleKept.saved = true;
        });
});
}  // namespace

namespace pastelle::web {

LastingPictures::LastingPictures(const std::string& storage, const std::string& screen)
    : m_folder(storage + "/" + screen) {
    ReadKept(storage.c_str(), m_folder.c_str(), kMostKeptBytes);
}

bool LastingPictures::Ready() const { return KeptRead() != 0; }

bool LastingPictures::Found() const { return KeptFound() > 0; }

void LastingPictures::KeepFirstFrame() {
    if (m_kept) return;
    m_kept = true;
    SaveKept(m_folder.c_str());
}

}  // namespace pastelle::web
