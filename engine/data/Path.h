#pragma once
// The two ways data code joins a folder and a relative path, and the check that keeps a
// path from outside (a file name in a call from the game's data) inside its folder.
#include <string>
#include <string_view>

namespace eng {

class Path {
public:
    // The platform join ('/' on this desktop): one separator between the two; a relative
    // path that is itself absolute replaces the folder; an empty one gives the folder.
    static std::string Combine(std::string_view folder, std::string_view relative);

    // The folder, "/", then the relative path, as text, whatever they hold.
    static std::string PlainJoin(std::string_view folder, std::string_view relative);

    // Whether `relative`, joined to any folder either way, names a place inside that
    // folder: it is not absolute, has no root, and no part of it is "..".
    static bool StaysInside(std::string_view relative);
};

}  // namespace eng
