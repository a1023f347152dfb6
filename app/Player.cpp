#include "app/Player.h"

#include <SDL.h>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "app/AdComponentPlacement.h"
#include "app/FrameStats.h"
#include "app/GameStart.h"
#include "app/GameWiring.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/SimulatedHost.h"
#include "app/TraceFile.h"
#include "app/WindowIcon.h"
#include "engine/EngineModules.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/StandInMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/core/ScenePath.h"
#include "engine/sdl/window/EventPump.h"
#include "engine/sdl/render/FontLibrary.h"
#include "engine/sdl/render/FrameRenderer.h"
#include "engine/sdl/sound/MixerLibrary.h"
#include "engine/sdl/sound/SdlMixer.h"
#include "engine/sdl/system/SdlSystem.h"
#include "engine/sdl/window/Window.h"
#include "host_jni/DesktopJavaHost.h"

namespace pastelle {
namespace {
namespace fs = std::filesystem;
using namespace eng;

constexpr double kWindowFrameSeconds = 1.0 / 60.0;
constexpr int kExitCannotStart = 3;

// The sound device and the host are process-wide services: they go when the run ends,
// after the engine (whose sources still stop their voices on the way out).
struct InstalledServices {
    ~InstalledServices() {
        Host::Install(nullptr);
        AudioMixer::Install(nullptr);
    }
};

// SDL_mixer's library is loaded on a helper thread once the first frame is shown, and the
// sound device opened on the main thread when it is in; until then a stand-in keeps what
// the game plays. Not earlier: while a library is being loaded no thread can be started,
// and the first frame starts some to rasterize its pictures.
class LateMixer {
public:
    LateMixer() { AudioMixer::Install(m_standIn); }

    // After each frame; never waits, unless no helper thread could be started.
    void AfterFrame() {
        if (m_standIn->Attached()) return;
        if (!m_loadStarted) {
            m_loadStarted = true;
            if (StartLoading()) return;
        } else if (!sdl::MixerLibrary::LoadEnded()) {
            return;
        }
        std::string whyNot;
        m_real = sdl::SdlMixer::Open(whyNot);
        if (!m_real) Say("no sound (" + whyNot + "): playing silently");
        if (m_real) m_real->SetSilenced(m_silenced);
        m_standIn->Attach(m_real);
    }

    // The player's pause: every voice stands still where it is, and goes on after.
    void SetSilenced(bool silenced) {
        m_silenced = silenced;
        if (m_real) m_real->SetSilenced(silenced);
    }

private:
    bool StartLoading() {
        try {
            m_loading = std::jthread([] {
                std::string whyNot;  // told when the device is opened
                sdl::MixerLibrary::Load(whyNot);
            });
            return true;
        } catch (const std::system_error&) { return false; }
    }

    std::shared_ptr<StandInMixer> m_standIn = std::make_shared<StandInMixer>();
    std::shared_ptr<sdl::SdlMixer> m_real;
    bool m_silenced = false;
    bool m_loadStarted = false;
    std::jthread m_loading;  // joined when the run ends
};

// Every first frame sets texts: SDL_ttf is opened on a helper thread from when the window
// is made, while the main thread makes the rest ready (opened by the first text, it held
// up the first frame by one or two milliseconds; opened before the window, it slowed the
// window's making). Not so SDL_image, which a start with every picture kept needs for
// none: the first picture to rasterize opens it.
class FontsOpenedAside {
public:
    FontsOpenedAside() {
        try {
            m_opening = std::jthread([] { sdl::FontLibrary::Get(); });
        } catch (const std::system_error&) {
            // The first text opens it.
        }
    }

private:
    std::jthread m_opening;  // joined when the run ends
};

std::shared_ptr<SimulatedHost> InstallHost(HostChoice choice, Engine& engine) {
    switch (choice) {
        case HostChoice::None: return nullptr;
        case HostChoice::Simulated: {
            auto host = std::make_shared<SimulatedHost>(engine);
            Host::Install(host);
            return host;
        }
        case HostChoice::Java: return nullptr;  // Play keeps a DesktopJavaHost for the run
    }
    return nullptr;
}

// Keeps a window at about 60 frames a second, even when frames are not presented.
void Pace(Uint64& frameStart) {
    double elapsed = double(SDL_GetPerformanceCounter() - frameStart) / double(SDL_GetPerformanceFrequency());
    if (elapsed < kWindowFrameSeconds) SDL_Delay(static_cast<Uint32>((kWindowFrameSeconds - elapsed) * 1000.0));
    frameStart = SDL_GetPerformanceCounter();
}

// The screen area of what a frame draws, for the benchmarks' bare drawing loop.
double DrawnArea(const std::vector<DrawItem>& items) {
    double area = 0;
    for (const DrawItem& d : items) area += double(d.screen.width) * double(d.screen.height);
    return area;
}

int Play(const PlayerOptions& o, std::vector<ScriptCommand> commands, const std::string& scene, FrameStats* stats) {
    ScreenSize size = o.size.value_or(kPortrait);
    auto mark = [&](const char* stage) {
        if (stats) stats->Mark(stage);
    };
    sdl::SdlSystem system(o.headless);
    mark("sdl");
    sdl::Window window("Pastelle", size.width, size.height, o.headless);
    mark("window");  // and its renderer
    FontsOpenedAside fonts;
    if (!fs::exists(sdl::kDefaultFontFile))
        Say(std::string("the font ") + sdl::kDefaultFontFile +
            " is missing (Debian package fonts-wqy-microhei): texts will not show");
    std::string cacheDir = o.cacheDir.empty() ? DefaultCacheDir() : o.cacheDir;
    sdl::FrameRenderer renderer(
        window, sdl::kDefaultFontFile, cacheDir.empty() ? cacheDir : (fs::path(cacheDir) / "pictures").string());
    mark("makers");  // of pictures and texts
    InstalledServices services;
    LateMixer mixer;

    const std::string dataDir = o.EffectiveDataDir();
    if (std::error_code made; !dataDir.empty() && !fs::create_directories(dataDir, made) && made)
        Say("cannot make the data folder " + dataDir + " (" + made.message() + "): what the game saves is lost");
    EngineWithModules engine({.assetsDir = o.assetsDir,
        .dataDir = dataDir,
        .fixedDelta = o.headless ? 1.0 / 60.0 : 0.0,
        .screenWidth = size.width,
        .screenHeight = size.height,
        .reducedMotion = o.noMotion});
    std::shared_ptr<SimulatedHost> host = InstallHost(o.EffectiveHost(), engine);
    // Made after the engine and so gone before it: Java can never queue an answer for an engine that is gone.
    std::optional<jni::DesktopJavaHost> javaHost;
    if (o.EffectiveHost() == HostChoice::Java) javaHost.emplace(engine);
    // The host's views over the frame take the presses that land on them.
    auto hostTakes = [&](Vec2 at) -> const char* { return host ? host->TakePress(at) : nullptr; };

    std::vector<DrawItem> items;
    engine.SetRenderStep([&] {
        ListFrame(engine, window, items);
        if (host) host->Draw(items, engine.GetScreen().Width(), engine.GetScreen().Height());
        // Summed while the items are fresh in the cache: painting leaves it cold.
        double area = stats ? DrawnArea(items) : 0;
        if (stats) stats->BeginDraw();
        bool painted = renderer.Present(items);
        if (stats) {
            const sdl::FrameRenderer::PresentTimes& t = renderer.LastPresentTimes();
            stats->EndDraw(
                painted, static_cast<int>(items.size()), area, painted ? t.prepareNs : 0, painted ? t.paintNs : 0);
        }
    });
    sdl::EventPump pump(engine, window,
        {.press = [&](Vec2 at) { return hostTakes(at) != nullptr; }, .exposed = [&] { renderer.Expose(); }});

    std::optional<ScriptRunner> runner;
    bool tapped = false;
    if (!o.script.empty()) {
        ScriptStage stage;
        stage.shot = [&](const std::string& name) {
            fs::path file(name);
            if (file.is_relative() && !o.shotDir.empty()) file = fs::path(o.shotDir) / file;
            if (file.has_parent_path()) fs::create_directories(file.parent_path());
            renderer.SaveScreenshot(file.string());
        };
        stage.tapped = [&](Vec2 at) {
            tapped = true;
            return hostTakes(at);
        };
        stage.ownViews = [&] { return host ? host->Tappable() : std::vector<std::pair<const char*, Rect>>{}; };
        runner.emplace(engine, std::move(commands), std::move(stage));
    } else if (o.headless) {
        Say("headless without a script: playing until the game quits");
    }

    mark("engine");
    if (!OpenFirstScene(engine, scene)) return kExitCannotStart;
    PlaceAdComponentIfMissing(engine);
    mark("scene");
    auto quitting = [&] { return engine.GetApplication().QuitRequested(); };
    // One frame of the game and what follows it; an exit status when the run is over.
    // Drawing the icon opens SDL_image, which a start with every picture kept needs for
    // nothing else: after the first frame.
    bool iconToSet = !o.headless;
    auto playFrame = [&]() -> std::optional<int> {
        if (stats) stats->BeginFrame(std::exchange(tapped, false));
        engine.Step();
        if (std::exchange(iconToSet, false)) window.SetIcon(WindowIconSvg());
        if (stats) stats->EndFrame(engine.ActiveSceneName(), engine.GetScreen().Width(), engine.GetScreen().Height());
        mixer.AfterFrame();
        if (host) host->Update();
        if (quitting()) return kExitOk;
        if (runner) {
            ScriptRunner::State state = runner->Advance();
            if (state == ScriptRunner::State::Failed) {
                Say(runner->Failure());
                return kExitScriptFailed;
            }
            if (state == ScriptRunner::State::Finished) return kExitOk;
        }
        return std::nullopt;
    };
    Uint64 frameStart = SDL_GetPerformanceCounter();
    bool background = false;
    for (;;) {
        pump.Poll();
        if (quitting()) break;
        // A window in the background stands the game still and silent, as a phone does
        // with an app it does not show; it goes on where it was.
        if (pump.InBackground() != background) {
            background = pump.InBackground();
            mixer.SetSilenced(background);
            if (!background) engine.SkipClockTime();
        }
        if (background) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        if (std::optional<int> exit = playFrame()) return *exit;
        if (!o.headless) Pace(frameStart);
    }
    return kExitOk;
}
}  // namespace

std::string DefaultStartScene(const std::string& assetsDir) {
    std::error_code ec;
    return fs::is_regular_file(SceneFilePath(assetsDir, kStartScene), ec) ? kStartScene : "Demo";
}

namespace {
// Pictures come and go with the screens, from kilobytes to megabytes. Those of a
// megabyte or more are kept mapped, so that each goes back to the system when freed
// (past the first ones glibc would raise its threshold above them and keep them resident
// in the heap). Smaller ones stay in the heaps, where the next pictures drawn or read on
// the same threads reuse their pages: a fresh page costs its first touch, several
// microseconds on some machines.
void KeepLargeBlocksMapped() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}
}  // namespace

int RunPlayer(const PlayerOptions& o) {
    const std::int64_t started = FrameStats::Now();
    KeepLargeBlocksMapped();
    if (o.log) Log::ForceEnabled(true);
    std::vector<ScriptCommand> commands;
    std::string scene = o.scene.empty() ? DefaultStartScene(o.assetsDir) : o.scene;
    std::optional<TraceFile> trace;
    std::optional<FrameStats> stats;
    try {
        if (!o.script.empty()) commands = ReadScriptFile(o.script);
        std::error_code ec;
        if (!fs::is_regular_file(SceneFilePath(o.assetsDir, scene), ec))
            throw UsageError(
                "there is no scene '" + scene + "' (no file " + SceneFilePath(o.assetsDir, scene).string() + ")");
        if (!o.trace.empty()) trace.emplace(o.trace);
        if (!o.stats.empty()) {
            stats.emplace(o.stats);
            stats->Mark("main", started);
        }
    } catch (const std::exception& e) {
        Say(e.what());
        return kExitUsage;
    }
    WireGame();
    if (stats) stats->Mark("wired");
    try {
        return Play(o, std::move(commands), scene, stats ? &*stats : nullptr);
    } catch (const std::exception& e) {
        Say(e.what());
        return kExitCannotStart;
    }
}

}  // namespace pastelle
