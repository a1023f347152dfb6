// pastelle.js: the game in a web page (web/index.html). The same game and backend as the
// desktop player, run by the browser's per-frame callback instead of a loop of its own,
// and without helper threads (a page has threads only when its server isolates it).
// The packaged files are at /assets, the font cut to the game's characters at
// /fonts/pastelle.ttf. Its one argument is the screen's size, "WxH", which the page chooses
// for its viewport before the game starts: the game fits its cameras to the screen once.
// The game is wired and opens its scene while the pictures kept by earlier visits are still
// being read back (LastingPictures); its first frame waits for them.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "app/GameWiring.h"
#include "app/ScreenSize.h"
#include "app/web/ButtonsForPage.h"
#include "app/web/FirstFrameInSteps.h"
#include "app/web/LastingPictures.h"
#include "app/web/PageHost.h"
#include "app/web/SoundAtFirstTap.h"
#include "engine/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/core/Host.h"
#include "engine/graphics/DrawList.h"
#include "engine/sdl/window/EventPump.h"
#include "engine/sdl/render/FrameRenderer.h"
#include "engine/sdl/system/SdlSystem.h"
#include "engine/sdl/window/Window.h"

namespace pastelle::web {
namespace {
constexpr const char* kKeptPictures = "/kept-pictures";

// Tells the page that the game has ended (it shows its own last view).
EM_JS(void, TellPageGameEnded, (), {
    if (Module.onGameEnded) Module.onGameEnded();
});

// Tells the page that a frame was painted (it counts them; the first ends its loading view).
EM_JS(void, TellPageFramePainted, (), {
    if (Module.onFramePainted) Module.onFramePainted();
});

// Tells the page how far the first frame has got (its loading bar shows it).
EM_JS(void, TellPageFirstFrameSteps, (double done, int steps), {
    if (Module.onFirstFrameSteps) Module.onFirstFrameSteps(done, steps);
});
// Marks on the page's timeline when the game has started, wired and in its scene (its
// benchmarks read the stages of a start from them).
EM_JS(void, MarkGameStarted, (), { performance.mark('pastelle game started'); });
// And when its first frame begins, its kept pictures in place.
EM_JS(void, MarkFirstFrameBegun, (), { performance.mark('pastelle first frame begun'); });

// How long the first frame's making holds the page's thread before the page's next frame.
constexpr double kFirstFrameSlice = 0.1;
// The first frame's pictures take about as long as the game's start (wired, its scene
// read, its first frame's logic) times some multiple of the screen's megapixels. Where
// that comes to more than this, as on a slow phone at its own pixels, the first frame is
// made in steps; elsewhere it comes at once, as the steps cost it some 20 % (bench/README.md).
constexpr double kSlowStartSecondsTimesMegapixels = 0.3;

double Seconds() { return emscripten_get_now() / 1000.0; }

// The browser's reduced-motion setting: nothing moves then, as with the desktop's --no-motion.
EM_JS(int, PageWantsReducedMotion, (),
    { return window.matchMedia && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0; });

// Everything a running game needs, in the order it is made and the reverse of its going.
struct Game {
    ScreenSize size;  // portrait; the game turns it
    eng::sdl::SdlSystem system{false};
    // SDL's software renderer, shown through a 2D canvas: making a WebGL context costs
    // a second where the browser draws WebGL in software, and a game that paints only when
    // something changes needs no GPU. It also paints what the desktop's headless runs paint.
    bool softwareRenderer = SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    eng::sdl::Window window{"Pastelle", size.width, size.height, false};
    LastingPictures& kept;
    eng::sdl::FrameRenderer renderer{window, "/fonts/pastelle.ttf", kept.Folder()};
    SoundAtFirstTap sound;
    eng::EngineWithModules engine{{.assetsDir = "/assets",
        .dataDir = "/data",
        .fixedDelta = 0.0,
        .screenWidth = size.width,
        .screenHeight = size.height,
        .reducedMotion = PageWantsReducedMotion() != 0}};
    PageMessageTarget messages{engine};
    eng::sdl::EventPump pump{engine, window, {.press = [this](eng::Vec2) {
                                 sound.Pressed();
                                 return false;  // every press is the game's
                             }}};
    std::vector<eng::DrawItem> items;
    ButtonsForPage buttons;
    // A first visit on a slow device makes the first frame's pictures in steps; a return
    // visit reads them back at once, which takes no longer than a step would (whether any
    // were kept is known once they are read back, before the first frame).
    FirstFrameInSteps firstFrame;
    bool firstFramePending = true;
    double startedAt;  // seconds, when the game began to start, not counting its wait for the pictures

    Game(ScreenSize screen, LastingPictures& lasting, double since) : size(screen), kept(lasting), startedAt(since) {
        eng::Host::Install(std::make_shared<PageHost>());
        engine.SetRenderStep([this] {
            ListFrame(engine, window, items);
            buttons.Update(engine);
            if (firstFramePending && !kept.Found() && SlowFirstFrame()) {
                firstFrame.Begin(items, engine.GetScreen().Width(), engine.GetScreen().Height());
            } else if (renderer.Present(items)) {
                Painted();
            }
            firstFramePending = false;
        });
    }
    ~Game() { eng::Host::Install(nullptr); }

    bool SlowFirstFrame() const {
        const double megapixels = double(size.width) * size.height / 1e6;
        return (Seconds() - startedAt) * megapixels > kSlowStartSecondsTimesMegapixels;
    }

    void Painted() {
        kept.KeepFirstFrame();
        TellPageFramePainted();
    }

    // One frame; false once the game has asked to quit. While the first frame is being
    // made the game stands still: that frame's items point into the scene.
    bool Frame() {
        if (firstFrame.Making()) {
            auto told = [](double done, std::size_t steps) { TellPageFirstFrameSteps(done, static_cast<int>(steps)); };
            if (firstFrame.Continue(renderer, kFirstFrameSlice, told)) Painted();
            return true;
        }
        pump.Poll();
        if (engine.GetApplication().QuitRequested()) return false;
        engine.Step();
        return !engine.GetApplication().QuitRequested();
    }
};

Game* g_game = nullptr;
LastingPictures* g_kept = nullptr;
ScreenSize g_screen = kPortrait;
bool g_playing = false;     // the first frame has begun: the kept pictures were in place
double g_startSeconds = 0;  // how long wiring the game and opening its scene took

// The game wired, made and in its start scene; false (said why) when it cannot be.
bool StartGame() {
    try {
        const double since = Seconds();
        pastelle::WireGame();
        g_game = new Game(g_screen, *g_kept, since);
        const bool opened = OpenFirstScene(g_game->engine, kStartScene);
        g_startSeconds = Seconds() - since;
        return opened;
    } catch (const std::exception& e) { Say(e.what()); }
    return false;
}

// The game's first frame as soon as its pictures are in place, not at the browser's next frame.
EM_JS(void, PaintFirstFrameOnArrival, (), {
    Module.pastelleKeptArrived = function() { Module._pastelle_frame(); };
});

void OneFrame() {
    if (!g_game) return;
    if (!g_playing) {
        // The first frame reads the kept pictures from the game's file system.
        if (!g_kept->Ready()) return;
        g_playing = true;
        g_game->startedAt = Seconds() - g_startSeconds;
        MarkFirstFrameBegun();
    }
    if (g_game->Frame()) return;
    emscripten_cancel_main_loop();
    delete g_game;
    g_game = nullptr;
    TellPageGameEnded();
}
}  // namespace
}  // namespace pastelle::web

// A frame now, outside the browser's per-frame callback (PaintFirstFrameOnArrival).
extern "C" EMSCRIPTEN_KEEPALIVE void pastelle_frame() { pastelle::web::OneFrame(); }

// The page's way to end the game, as a phone's host does after its leaving advertisement.
extern "C" EMSCRIPTEN_KEEPALIVE void pastelle_quit() {
    if (pastelle::web::g_game) pastelle::web::g_game->engine.GetApplication().Quit();
}

int main(int argc, char** argv) {
    using namespace pastelle::web;
    std::optional<pastelle::ScreenSize> size = argc > 1 ? pastelle::ParseScreenSize(argv[1]) : std::nullopt;
    if (!size)
        std::fprintf(stderr, "pastelle: the page gave no screen size as WxH (%s); 540x960 is used\n",
            argc > 1 ? argv[1] : "none");
    g_screen = size.value_or(pastelle::kPortrait);
    g_kept = new LastingPictures(kKeptPictures, std::to_string(g_screen.width) + "x" + std::to_string(g_screen.height));
    // At once, while the kept pictures may still be on their way; the first frame is painted
    // as soon as they are in place.
    if (!StartGame()) return 1;
    MarkGameStarted();
    PaintFirstFrameOnArrival();
    // The browser calls it before each repaint; main returns and the page lives on.
    emscripten_set_main_loop(OneFrame, 0, false);
    return 0;
}
