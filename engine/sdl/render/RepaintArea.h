#pragma once
// What of a frame is painted again where its target still holds the last frame painted:
// the box around what the items that changed covered in the last frame and cover in this
// one. An item painted scaled or turned, or a text, is painted again all of it or none of
// it (the box grows to take it in): clipped, its picture could be sampled otherwise.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/sdl/render/PixelArea.h"

namespace eng::sdl {

// Where an item's pixels go on the frame: empty where it paints none.
struct ItemPlace {
    PixelArea area;
    bool whole = false;  // painted again only all of it
    friend bool operator==(const ItemPlace&, const ItemPlace&) = default;
};

// The items of the last frame and of this one, in the order they are painted; `alike(k, j)`
// says whether the last frame's item k and this one's item j are the same item, the same
// picture at the same place. The area lies within `screen`; it is empty where nothing
// that shows has changed.
PixelArea RepaintArea(const std::vector<ItemPlace>& last, const std::vector<ItemPlace>& now,
    const std::function<bool(std::size_t, std::size_t)>& alike, const PixelArea& screen);

}  // namespace eng::sdl
