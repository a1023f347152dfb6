#pragma once
// The pictures of the page's first frame, kept between visits in the browser's own
// storage (IndexedDB, through the page: web/kept-pictures.js), so that a return visit reads
// them back instead of rasterizing them: the folder the frame renderer keeps its rasterized
// pictures in (PictureCache) is one whose files the page keeps, a folder for each screen
// size. Its entries are named by their SVG's bytes and size, so a new build finds none of
// an old one's.
//
// Only the first frame's pictures last, as the page starts there: later ones would each
// hold megabytes of the page's memory for the rest of the run (the folder is in memory
// while the page runs), so once the first frame is kept the folder takes no more.
#include <string>

namespace pastelle::web {

class LastingPictures {
public:
    // Puts what earlier visits kept for this screen ("WxH", `screen`) into its folder in
    // `storage`, once the page has read it back.
    LastingPictures(const std::string& storage, const std::string& screen);
    // This screen's.
    const std::string& Folder() const { return m_folder; }
    // Whether the kept pictures have been read back (or there were none to read). The page's
    // `Module.pastelleKeptArrived`, where there is one, is called when they are.
    bool Ready() const;
    // Whether some were for this screen, once Ready.
    bool Found() const;
    // Once the first frame is painted: writes what it made to the browser's storage, and
    // takes nothing more into the folder.
    void KeepFirstFrame();

private:
    std::string m_folder;
    bool m_kept = false;
};

}  // namespace pastelle::web
