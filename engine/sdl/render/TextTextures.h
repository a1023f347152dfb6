#pragma once
// Texts as renderer textures through SDL_ttf: one font face opened per pixel size, one
// white texture per (string, size, wrap width, alignment), tinted when drawn. Kept
// across frames; textures unused for a while are let go.
//
// Setting a text takes about a millisecond, so Render sets a frame's new texts ahead, on
// another thread while the renderer's thread makes the frame's pictures; Get then only
// makes their textures.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/graphics/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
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
    struct Request {
        const std::string* text;  // must live until Render returns
        int pixelSize, wrapWidth;
        TextAlign align;
    };
    // Whether some request has no texture yet.
    bool AnyNew(const std::vector<Request>& requests);
    // Sets the texts of the requests that have no texture yet, for the Get calls that
    // follow. It touches only this object's fonts and set texts, never the renderer: it
    // may run on any thread, as long as nothing else uses this object meanwhile.
    void Render(const std::vector<Request>& requests);
    void EndFrame(int frames = 300);

private:
    struct Key {
        std::string text;
        int size, wrap, align;
        friend bool operator==(const Key&, const Key&) = default;
        // Spelled out: the web's C++ library has no <=> for strings.
        friend bool operator<(const Key& a, const Key& b) {
            auto tie = [](const Key& k) { return std::tie(k.text, k.size, k.wrap, k.align); };
            return tie(a) < tie(b);
        }
    };
    // The key a text is kept under; false for an empty text.
    static bool KeyOf(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, Key& key);
    SDL_Surface* Set(const Key& key);
    struct Entry {
        TextTexture texture;
        long long lastUsed;
    };
    TTF_Font* Font(int pixelSize);

    SDL_Renderer* m_renderer;
    std::string m_fontFile;
    std::map<int, TTF_Font*> m_fonts;
    std::map<Key, Entry> m_textures;
    std::map<Key, SDL_Surface*> m_set;  // set by Render, not yet made textures
    Key m_key;                          // Get's lookups reuse its buffer, so a steady frame allocates nothing
    bool m_fontBroken = false, m_fontReported = false;
    std::string m_fontError;
    long long m_frame = 0;
};

}  // namespace eng::sdl
