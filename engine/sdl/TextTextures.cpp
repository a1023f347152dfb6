/*
 * Renders strings to white textures with SDL_ttf and reuses them by text, size, wrap width and
 * alignment. Get opens one font per pixel size on demand and stamps the textures it returns with
 * m_frame; EndFrame, meant to run once per frame, advances that counter and drops textures long
 * unused. Colour is not part of the key, as white can be tinted when drawn.
 */
#include "engine/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::sdl {
namespace {
// Only the horizontal part matters to the pixels, so UpperLeft and LowerLeft share one texture.
int WrappedAlign(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft: case TextAlign::MiddleLeft: case TextAlign::LowerLeft: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::UpperRight: case TextAlign::MiddleRight: case TextAlign::LowerRight: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}
}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::string fontFile) : m_renderer(renderer), m_fontFile(std::move(fontFile)) {}

TextTextures::~TextTextures() {
    for (auto& [key, entry] : m_textures) SDL_DestroyTexture(entry.texture.texture);
    for (auto& [size, font] : m_fonts) TTF_CloseFont(font);
}

TTF_Font* TextTextures::Font(int pixelSize) {
    if (auto it = m_fonts.find(pixelSize); it != m_fonts.end()) return it->second;
    if (m_fontBroken) return nullptr;
    TTF_Font* font = TTF_OpenFont(m_fontFile.c_str(), pixelSize);
    if (!font) {
        m_fontBroken = true;
        Log::Warning("the font " + m_fontFile + " cannot be read, texts are not drawn: " + TTF_GetError());
        return nullptr;
    }
    m_fonts.emplace(pixelSize, font);
    return font;
}

TextTexture TextTextures::Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
    if (text.empty()) return {};
    pixelSize = std::max(pixelSize, 1);
    // A width of 0 breaks lines only at newlines; a negative one would become huge in the cast to
    // Uint32 below.
    wrapWidth = std::max(wrapWidth, 0);
    Key key{text, pixelSize, wrapWidth, WrappedAlign(align)};
    if (auto it = m_textures.find(key); it != m_textures.end()) {
        it->second.lastUsed = m_frame;
        return it->second.texture;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    // The font is shared by all alignments and keeps its last setting, so it is set before each
    // rendering.
    TTF_SetFontWrappedAlign(font, key.align);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth));
    if (!surface) return {};
    TextTexture out{SDL_CreateTextureFromSurface(m_renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!out.texture) return {};
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    m_textures.emplace(std::move(key), Entry{out, m_frame});
    return out;
}

void TextTextures::EndFrame(int frames) {
    ++m_frame;
    if (m_frame % 60 != 0) return;
    // With frames at 120, a text last used in frame 30 stays at the check in frame 120 and goes at
    // 180.
    std::erase_if(m_textures, [&](auto& kv) {
        if (m_frame - kv.second.lastUsed <= frames) return false;
        SDL_DestroyTexture(kv.second.texture.texture);
        return true;
    });
}

}  // namespace eng::sdl
