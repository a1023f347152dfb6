#pragma once
// Texts as renderer textures through SDL_ttf: one font face opened per pixel size, one
// white texture per (string, size, wrap width, alignment), tinted when drawn. Kept
// across frames; textures unused for a while are let go.
#include <map>
#include <string>

#include "engine/graphics/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

// WenQuanYi Micro Hei (Debian's fonts-wqy-microhei): Latin and Chinese glyphs.
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class TextTextures {
public:
    TextTextures(SDL_Renderer* renderer, std::string fontFile);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Lines longer than `wrapWidth` pixels are wrapped; lines are aligned as `align` says.
    // An empty texture for an empty text or when the font cannot be read (said once).
    TextTexture Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);
    void EndFrame(int frames = 300);

private:
    struct Key {
        std::string text;
        int size, wrap, align;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        TextTexture texture;
        long long lastUsed;
    };
    TTF_Font* Font(int pixelSize);

    SDL_Renderer* m_renderer;
    std::string m_fontFile;
    std::map<int, TTF_Font*> m_fonts;
    std::map<Key, Entry> m_textures;
    bool m_fontBroken = false;
    long long m_frame = 0;
};

}  // namespace eng::sdl
