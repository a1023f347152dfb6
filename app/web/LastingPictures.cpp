#include "app/web/LastingPictures.h"

#include <emscripten.h>

#include <utility>

namespace {
// Beyond this many bytes kept (entries of older builds and other screens add up, each
// full-screen picture some 10 MB at a phone's pixels), the storage is emptied when this
// visit keeps its first frame, and holds only this screen's pictures.
constexpr double kMostKeptBytes = 64.0 * 1024 * 1024;

// Makes `folder`, this screen's, and puts in it what the page has read back of it
// (`Module.pastelleKeptStore.read`, web/kept-pictures.js), each file's bytes as they came;
// `Module.pastelleKept` says when, and how many, and `Module.pastelleKeptArrived` is called
// then. A page that keeps nothing gives none.
// (No arrow functions here: the preprocessor would part their "=>".)
EM_JS(void, ReadKept, (const char* folder, double mostBytes), {
    const path = UTF8ToString(folder);
    const state = Module.pastelleKept = {ready : false, saved : false, found : 0, readBack : {}, emptyFirst : false};
    FS.mkdirTree(path);
    const putInPlace = function(kept) {
        if (kept) {
            for (const picture of kept.pictures) {
                FS.writeFile(path + '/' + picture.name, picture.bytes, {canOwn : true});
                state.readBack[picture.name] = true;
            }
            state.found = kept.pictures.length;
            state.emptyFirst = kept.keptBytes > mostBytes;
        }
        state.ready = true;
        state.readyMs = performance.now();
        if (Module.pastelleKeptArrived) Module.pastelleKeptArrived();
    };
    const store = Module.pastelleKeptStore;
    if (store)
        store.read.then(
            putInPlace, function() { putInPlace(null); });
    else putInPlace(null);
});

EM_JS(int, KeptRead, (), { return Module.pastelleKept && Module.pastelleKept.ready ? 1 : 0; });
EM_JS(int, KeptFound, (), { return Module.pastelleKept ? Module.pastelleKept.found : 0; });

// Hands the page what `folder` holds that it has not kept yet (all of it where the storage is
// to be emptied first), then makes `folder` take no more entries.
EM_JS(void, SaveKept, (const char* folder), {
    const path = UTF8ToString(folder);
    const state = Module.pastelleKept;
    const done = function(error) {
        if (error) console.warn('pastelle: the pictures could not be kept: ' + error);
        FS.chmod(path, 365);  // 0555: read and search only
        state.saved = true;
    };
    const store = Module.pastelleKeptStore;
    if (!store) return done(null);
    const files = FS.readdir(path)
                      .filter(function(n) {
                          return n != '.' && n != '..' && FS.isFile(FS.stat(path + '/' + n).mode) &&
                              (state.emptyFirst || !state.readBack[n]);
                      })
                      .map(function(n) { return {name : n, bytes : FS.readFile(path + '/' + n)}; });
    if (!files.length && !state.emptyFirst) return done(null);
    store.keep(files, state.emptyFirst)
        .then(
            function() { done(null); }, done);
});
}  // namespace

namespace pastelle::web {

LastingPictures::LastingPictures(const std::string& storage, const std::string& screen)
    : m_folder(storage + "/" + screen) {
    ReadKept(m_folder.c_str(), kMostKeptBytes);
}

bool LastingPictures::Ready() const { return KeptRead() != 0; }

bool LastingPictures::Found() const { return KeptFound() > 0; }

void LastingPictures::KeepFirstFrame() {
    if (m_kept) return;
    m_kept = true;
    SaveKept(m_folder.c_str());
}

}  // namespace pastelle::web
