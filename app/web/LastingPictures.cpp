#include "app/web/LastingPictures.h"

#include <emscripten.h>

#include <utility>

namespace {
// Beyond this many bytes kept (entries of older builds and other screens add up, each
// full-screen picture some 10 MB at a phone's pixels), the folder is emptied before the
// game starts, and holds only what this visit's first frame makes.
constexpr double kMostKeptBytes = 64.0 * 1024 * 1024;

// Mounts the browser's storage at `folder` and reads it in; `Module.pastelleKept` says when,
// and how many pictures were found.
// (No arrow functions here: the preprocessor would part their "=>".)
EM_JS(void, ReadKept, (const char* folder, double mostBytes), {
    const path = UTF8ToString(folder);
    const state = Module.pastelleKept = {ready : false, saved : false, found : 0};
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(
        true, function(error) {
            if (error) console.warn('pastelle: the kept pictures could not be read back: ' + error);
            const names = FS.readdir(path).filter(function(n) { return n != '.' && n != '..'; });
            let bytes = 0;
            for (const n of names) bytes += FS.stat(path + '/' + n).size;
            if (bytes > mostBytes)
                for (const n of names) FS.unlink(path + '/' + n);
            else state.found = names.length;
            state.ready = true;
        });
});

EM_JS(int, KeptRead, (), { return Module.pastelleKept && Module.pastelleKept.ready ? 1 : 0; });

// Writes the folder to the browser's storage, then makes it take no more entries.
EM_JS(void, SaveKept, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.chmod(path, 365);  // 0555: read and search only, so no later picture is written
    FS.syncfs(
        false, function(error) {
            if (error) console.warn('pastelle: the pictures could not be kept: ' + error);
            Module.pastelleKept.saved = true;
        });
});
}  // namespace

namespace pastelle::web {

LastingPictures::LastingPictures(std::string folder) : m_folder(std::move(folder)) {
    ReadKept(m_folder.c_str(), kMostKeptBytes);
}

bool LastingPictures::Ready() const { return KeptRead() != 0; }

void LastingPictures::KeepFirstFrame() {
    if (m_kept) return;
    m_kept = true;
    SaveKept(m_folder.c_str());
}

}  // namespace pastelle::web
