/*
 * Turns strings into white textures in two steps: SDL_ttf sets a text into a surface, and the
 * renderer makes a texture of that surface. Render does the first step ahead and leaves the
 * surfaces in m_set; Get takes one from there, or sets the text itself, and keeps the texture in
 * m_textures. EndFrame counts the frames, frees surfaces no Get took and drops textures long
 * unused. Both steps share the fonts and maps without a lock, so Render must have returned before
 * Get or EndFrame is called.
 */
#include "engine/sdl/render/TextTextures.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sdl/render/FontLibrary.h"

namespace eng::sdl {
namespace {
// Only the horizontal part counts, so UpperLeft and LowerLeft lead to the same key and share one
// texture.
int WrappedAlign(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}
}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::string fontFile)
    : m_renderer(renderer), m_fontFile(std::move(fontFile)) {}

// Destroys textures, so the renderer must still exist at this point.
TextTextures::~TextTextures() {
    for (auto& [key, entry] : m_textures) SDL_DestroyTexture(entry.texture.texture);
    for (auto& [key, surface] : m_set) SDL_FreeSurface(surface);
    // Fonts are only opened once the library is.
    if (const FontLibrary* ttf = m_fonts.empty() ? nullptr : FontLibrary::Get())
        for (auto& [size, font] : m_fonts) ttf->CloseFont(font);
}

// One failed opening stops further tries at every size, while sizes opened earlier are still
// served, since the lookup comes first.
TTF_Font* TextTextures::Font(int pixelSize) {
    if (auto it = m_fonts.find(pixelSize); it != m_fonts.end()) return it->second;
    if (m_fontBroken) return nullptr;
    const FontLibrary* ttf = FontLibrary::Get();
    TTF_Font* font = ttf ? ttf->OpenFont(m_fontFile.c_str(), pixelSize) : nullptr;
    if (!font) {
        // Said by Get, on the renderer's thread.
        m_fontBroken = true;
        // SDL keeps its error text per thread, so it is copied on the thread where the opening
        // failed.
        m_fontError = SDL_GetError();
        return nullptr;
    }
    m_fonts.emplace(pixelSize, font);
    return font;
}

// Clamping makes equal results share a key: sizes 0 and 1 both become 1, and a wrap width of -5
// becomes 0, at which SDL_ttf breaks lines only at newlines.
bool TextTextures::KeyOf(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, Key& key) {
    if (text.empty()) return false;
    key.text.assign(text);
    key.size = std::max(pixelSize, 1);
    key.wrap = std::max(wrapWidth, 0);
    key.align = WrappedAlign(align);
    return true;
}

// The caller owns the surface returned, which is null on failure. The alignment is a state of the
// font, shared by all texts of that size, so it is set before each rendering.
SDL_Surface* TextTextures::Set(const Key& key) {
    TTF_Font* font = Font(key.size);
    if (!font) return nullptr;
    const FontLibrary* ttf = FontLibrary::Get();  // opened: the font is
    ttf->SetFontWrappedAlign(font, key.align);
    return ttf->RenderUTF8_Blended_Wrapped(
        font, key.text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(key.wrap));
}

bool TextTextures::AnyNew(const std::vector<Request>& requests) {
    for (const Request& r : requests)
        if (KeyOf(*r.text, r.pixelSize, r.wrapWidth, r.align, m_key) && !m_textures.contains(m_key) &&
            !m_set.contains(m_key))
            return true;
    return false;
}

void TextTextures::Render(const std::vector<Request>& requests) {
    Key key;
    for (const Request& r : requests) {
        if (!KeyOf(*r.text, r.pixelSize, r.wrapWidth, r.align, key) || m_textures.contains(key) || m_set.contains(key))
            continue;
        // A text requested twice is set once, as the second request finds the first one's surface.
        // A failure is not stored, so Get tries that text again.
        if (SDL_Surface* surface = Set(key)) m_set.emplace(key, surface);
    }
}

TextTexture TextTextures::Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
    if (!KeyOf(text, pixelSize, wrapWidth, align, m_key)) return {};
    if (auto it = m_textures.find(m_key); it != m_textures.end()) {
        it->second.lastUsed = m_frame;
        return it->second.texture;
    }
    SDL_Surface* surface = nullptr;
    if (auto it = m_set.find(m_key); it != m_set.end()) {
        surface = it->second;
        // Taken out of the map because Get frees the surface itself; left in, EndFrame would free
        // it a second time.
        m_set.erase(it);
    } else {
        surface = Set(m_key);
    }
    // Checked on both paths, since the font may have failed earlier, in Render.
    if (m_fontBroken && !m_fontReported) {
        m_fontReported = true;
        Log::Warning("the font " + m_fontFile + " cannot be read, texts are not drawn: " + m_fontError);
    }
    if (!surface) return {};
    TextTexture out{SDL_CreateTextureFromSurface(m_renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!out.texture) return {};
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    m_textures.emplace(m_key, Entry{out, m_frame});
    return out;
}

void TextTextures::EndFrame(int frames) {
    ++m_frame;
    // Texts set ahead for a frame that did not draw them are not kept.
    for (auto& [key, surface] : m_set) SDL_FreeSurface(surface);
    m_set.clear();
    // Textures are swept every 60th frame only. With `frames` at 300, one last used at frame 10
    // survives the sweep at 300 (290 frames old) and goes at 360 (350 old).
    if (m_frame % 60 != 0) return;
    std::erase_if(m_textures, [&](auto& kv) {
        if (m_frame - kv.second.lastUsed <= frames) return false;
        SDL_DestroyTexture(kv.second.texture.texture);
        return true;
    });
}

}  // namespace eng::sdl
