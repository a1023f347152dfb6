#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::sdl {
namespace {
bool IsSvg(const std::string& file) {
    return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}
}  // namespace

SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : m_textures) SDL_DestroyTexture(entry.texture);
    if (m_white) SDL_DestroyTexture(m_white);
}

SDL_Texture* SpriteTextures::Get(const std::string& file, int width, int height) {
    // A PNG is one texture whatever its drawn size; the renderer scales it.
    Key key{file, IsSvg(file) ? std::max(width, 1) : 0, IsSvg(file) ? std::max(height, 1) : 0};
    if (auto it = m_textures.find(key); it != m_textures.end()) {
        it->second.lastUsed = m_frame;
        return it->second.texture;
    }
    if (m_broken.contains(file)) return nullptr;
    SDL_Texture* texture = Load(file, key.width, key.height);
    if (!texture) {
        m_broken.insert(file);
        Log::Warning("the picture " + file + " cannot be drawn: " + SDL_GetError());
        return nullptr;
    }
    m_textures.emplace(std::move(key), Entry{texture, m_frame});
    return texture;
}

SDL_Texture* SpriteTextures::Load(const std::string& file, int width, int height) {
    SDL_Surface* surface = nullptr;
    if (width > 0) {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (!rw) return nullptr;
        surface = IMG_LoadSizedSVG_RW(rw, width, height);
        SDL_RWclose(rw);
    } else {
        surface = IMG_Load(file.c_str());
    }
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* SpriteTextures::White() {
    if (m_white) return m_white;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    m_white = SDL_CreateTextureFromSurface(m_renderer, surface);
    SDL_FreeSurface(surface);
    if (m_white) SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
    return m_white;
}

void SpriteTextures::EndFrame(int frames) {
    ++m_frame;
    if (m_frame % 60 != 0) return;
    std::erase_if(m_textures, [&](auto& kv) {
        if (m_frame - kv.second.lastUsed <= frames) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace eng::sdl
