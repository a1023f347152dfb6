/*
 * Draws a text on a rounded box in the lower part of the screen. Draw sizes the box from the
 * screen's shorter side, gets its picture from Box and its label from `texts`, and copies both.
 * Box keeps one texture, made again from an SVG when the size changes or the last attempt failed.
 */
#include "engine/sdl/NoticeBox.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/sdl/TextTextures.h"

namespace eng::sdl {

NoticeBox::~NoticeBox() {
    if (m_box) SDL_DestroyTexture(m_box);
}

SDL_Texture* NoticeBox::Box(int width, int height) {
    if (m_box && width == m_boxWidth && height == m_boxHeight) return m_box;
    if (m_box) SDL_DestroyTexture(m_box);
    m_box = nullptr;
    // The stroke is centred on the rectangle's edge, so the inset of one rim keeps its outer half
    // inside the picture.
    int rim = std::max(2, height / 16);
    std::string w = std::to_string(width), h = std::to_string(height), r = std::to_string(rim);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
                      " " + h + "\"><rect x=\"" + r + "\" y=\"" + r + "\" width=\"" + std::to_string(width - 2 * rim) +
                      "\" height=\"" + std::to_string(height - 2 * rim) + "\" rx=\"" + std::to_string(height / 3) +
                      "\" fill=\"#FFF6E5\" stroke=\"#5B4B6B\" stroke-width=\"" + r + "\"/></svg>";
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    // The loader leaves the stream open, and the stream reads `svg` in place.
    if (rw) SDL_RWclose(rw);
    if (!surface) return nullptr;
    m_box = SDL_CreateTextureFromSurface(m_renderer, surface);
    SDL_FreeSurface(surface);
    if (m_box) SDL_SetTextureBlendMode(m_box, SDL_BLENDMODE_BLEND);
    m_boxWidth = width;
    m_boxHeight = height;
    return m_box;
}

void NoticeBox::Draw(const std::string& text, int screenWidth, int screenHeight, TextTextures& texts) {
    int shortSide = std::min(screenWidth, screenHeight);
    // On 1080 × 1920 this gives 648 × 180, with its top left at (216, 1350).
    int width = std::max(shortSide * 3 / 5, 40), height = std::max(shortSide / 6, 20);
    SDL_FRect box{(screenWidth - width) * 0.5f, screenHeight * 0.75f - height * 0.5f, float(width), float(height)};
    if (SDL_Texture* t = Box(width, height)) SDL_RenderCopyF(m_renderer, t, nullptr, &box);
    TextTexture label = texts.Get(text, height * 2 / 5, width, TextAlign::MiddleCenter);
    if (!label.texture) return;
    // Modulation stays with a texture, so both are set before each copy; the colour matches the
    // rim.
    SDL_SetTextureColorMod(label.texture, 0x5B, 0x4B, 0x6B);
    SDL_SetTextureAlphaMod(label.texture, 255);
    SDL_FRect at{box.x + (box.w - label.width) * 0.5f, box.y + (box.h - label.height) * 0.5f, float(label.width),
                 float(label.height)};
    SDL_RenderCopyF(m_renderer, label.texture, nullptr, &at);
}

}  // namespace eng::sdl
