#include "engine/sdl/render/RepaintArea.h"

#include <algorithm>

namespace eng::sdl {

PixelArea RepaintArea(const std::vector<ItemPlace>& last, const std::vector<ItemPlace>& now,
    const std::function<bool(std::size_t, std::size_t)>& alike, const PixelArea& screen) {
    auto same = [&](std::size_t k, std::size_t j) { return last[k] == now[j] && alike(k, j); };
    // The items alike at the start and at the end of both frames; those between changed,
    // were added or were taken away.
    const std::size_t shorter = std::min(last.size(), now.size());
    std::size_t head = 0, tail = 0;
    while (head < shorter && same(head, head)) ++head;
    while (tail < shorter - head && same(last.size() - 1 - tail, now.size() - 1 - tail)) ++tail;
    const std::size_t lastEnd = last.size() - tail, nowEnd = now.size() - tail;
    PixelArea area;
    if (lastEnd == nowEnd) {
        // As many as before, as when things move: each one that differs.
        for (std::size_t k = head; k < lastEnd; ++k)
            if (!same(k, k)) area = area.With(last[k].area).With(now[k].area);
    } else {
        for (std::size_t k = head; k < lastEnd; ++k) area = area.With(last[k].area);
        for (std::size_t j = head; j < nowEnd; ++j) area = area.With(now[j].area);
    }
    area = area.Within(screen);
    for (bool grew = !area.Empty(); grew;) {
        grew = false;
        for (const ItemPlace& item : now) {
            const PixelArea shown = item.area.Within(screen);
            if (item.whole && area.Meets(shown) && !area.Contains(shown)) {
                area = area.With(shown);
                grew = true;
            }
        }
    }
    return area;
}

}  // namespace eng::sdl
