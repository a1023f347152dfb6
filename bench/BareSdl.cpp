// The floors of the whole-program figures: a bare SDL program of ours, linked to SDL alone,
// that starts as the player does before its first frame (the same hints and subsystems,
// a hidden window and the software renderer) and does nothing else. The player opens its
// sound only after its first frame, so the floor opens none.
//
//   bare-sdl start WxH          opens the window and renderer, clears and presents one
//                               frame; prints when each stage ended ("STAGE NS" a line,
//                               monotonic nanoseconds), "presented" last
//   bare-sdl quads STATS        for each painted frame of a player's --stats file, draws
//                               as many textured quads covering as many pixels at the
//                               frame's size; prints one drawing time in ns a frame
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace {

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int Fail(const char* what) {
    std::fprintf(stderr, "bare-sdl: %s: %s\n", what, SDL_GetError());
    return 1;
}

struct Bare {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    int width = 0, height = 0;
};

void Mark(bool shown, const char* stage) {
    if (shown) std::printf("%s %lld\n", stage, NowNs());
}

// The player's headless start: the same hints, subsystems (no audio: the player starts
// it after its first frame), window and renderer; `marks` prints each stage's end.
bool Open(Bare& b, int width, int height, bool marks = false) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    Mark(marks, "sdl");
    b.window =
        SDL_CreateWindow("Pastelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_HIDDEN);
    if (!b.window) return false;
    b.renderer = SDL_CreateRenderer(b.window, -1, SDL_RENDERER_SOFTWARE);
    if (!b.renderer) return false;
    SDL_SetRenderDrawBlendMode(b.renderer, SDL_BLENDMODE_BLEND);
    Mark(marks, "renderer");
    b.width = width;
    b.height = height;
    return true;
}

void Resize(Bare& b, int width, int height) {
    if (width == b.width && height == b.height) return;
    SDL_SetWindowSize(b.window, width, height);
    b.width = width;
    b.height = height;
}

int Start(int width, int height) {
    Mark(true, "main");
    Bare b;
    if (!Open(b, width, height, true)) return Fail("cannot open");
    SDL_SetRenderDrawColor(b.renderer, 255, 246, 229, 255);
    SDL_RenderClear(b.renderer);
    SDL_RenderPresent(b.renderer);
    Mark(true, "presented");
    return 0;
}

// An opaque-edged, see-through-cornered texture of one size, as a rasterized sprite is.
SDL_Texture* QuadTexture(SDL_Renderer* r, int side) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    const float c = (side - 1) * 0.5f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            bool inside = std::hypot(x - c, y - c) <= c + 0.5f;
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 143, 171, inside ? 255 : 0);
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

int Quads(const char* statsFile) {
    std::ifstream in(statsFile);
    if (!in) {
        std::fprintf(stderr, "bare-sdl: cannot read %s\n", statsFile);
        return 1;
    }
    Bare b;
    if (!Open(b, 540, 960)) return Fail("cannot open");
    std::map<int, SDL_Texture*> textures;  // by side, made before the frame that uses it
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        long long frame, start, end, draw;
        int painted, items, width, height;
        double pixels;
        fields >> frame >> start >> end >> draw >> painted >> items >> pixels >> width >> height;
        if (!fields || !painted || items <= 0) continue;
        Resize(b, width, height);
        const int side = std::max(1, static_cast<int>(std::lround(std::sqrt(pixels / items))));
        auto& texture = textures[side];
        if (!texture) texture = QuadTexture(b.renderer, side);
        if (!texture) return Fail("no texture");
        // The quads are spread over the screen, each wholly on it where it fits.
        const int spanX = std::max(1, width - side), spanY = std::max(1, height - side);
        long long t0 = NowNs();
        SDL_SetRenderDrawColor(b.renderer, 0, 0, 0, 255);
        SDL_RenderClear(b.renderer);
        for (int i = 0; i < items; ++i) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            SDL_FRect dst{float((i * 97) % spanX), float((i * 61) % spanY), float(side), float(side)};
            SDL_RenderCopyExF(b.renderer, texture, nullptr, &dst, 0.0, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(b.renderer);
        std::printf("%lld %lld\n", frame, NowNs() - t0);
    }
    for (auto& [side, t] : textures) SDL_DestroyTexture(t);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "start") == 0) {
        int w = 0, h = 0;
        if (std::sscanf(argv[2], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return 2;
        return Start(w, h);
    }
    if (argc == 3 && std::strcmp(argv[1], "quads") == 0) return Quads(argv[2]);
    std::fputs("usage: bare-sdl start WxH | bare-sdl quads STATS\n", stderr);
    return 2;
}
