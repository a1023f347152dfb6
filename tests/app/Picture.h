#pragma once
// A PNG file's pixels, for checking what a screenshot shows.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace pastelle::test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};
inline Rgb Hex(uint32_t v) { return {int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)}; }
// Every channel within `tolerance`.
inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

class Picture {
public:
    // Empty (0 × 0) when the file cannot be read as an image.
    explicit Picture(const std::filesystem::path& file);
    // Pixels already in memory, RGBA rows from the top.
    Picture(int width, int height, std::vector<uint8_t> rgba)
        : m_width(width), m_height(height), m_rgba(std::move(rgba)) {}
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rgb At(int x, int y) const;

private:
    int m_width = 0, m_height = 0;
    std::vector<uint8_t> m_rgba;
};

}  // namespace pastelle::test
