#pragma once
// Sprite pictures as renderer textures, loaded on first use and kept across frames.
// SVG files are rasterized at the size they are drawn (one texture per file and pixel
// size), PNG files once at their own size. Textures unused for a while are let go, so
// an animation through many sizes does not pile them up.
#include <map>
#include <set>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture for `file` drawn at width × height pixels; nullptr when it cannot be
    // read (said once on the log).
    SDL_Texture* Get(const std::string& file, int width, int height);
    // A 1 × 1 white texture: flat rectangles are drawn with it, tinted.
    SDL_Texture* White();
    // Lets go of textures not asked for during the last `frames` calls of EndFrame.
    void EndFrame(int frames = 300);
    size_t Count() const { return m_textures.size(); }

private:
    struct Key {
        std::string file;
        int width, height;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        SDL_Texture* texture;
        long long lastUsed;
    };
    SDL_Texture* Load(const std::string& file, int width, int height);

    SDL_Renderer* m_renderer;
    std::map<Key, Entry> m_textures;
    std::set<std::string> m_broken;
    SDL_Texture* m_white = nullptr;
    long long m_frame = 0;
};

}  // namespace eng::sdl
