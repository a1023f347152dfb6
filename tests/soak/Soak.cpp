/*
 * Plays the whole game at random for a set number of frames and collects whatever breaks a rule.
 * RunSoak wires the game and hands a Monkey the report to fill. Its loop steps the engine, checks
 * the frame, lets the host post answers and now and then acts by a tap, a pause or a host message.
 * The checks cover panel stacks, the time scale, escaped errors and growth in objects, tasks and
 * heap. The monkey and its host draw from one seeded generator, so a new draw in either shifts the
 * choices that follow in both.
 */
#include "Soak.h"

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string_view>

#include "MonkeyHost.h"
#include "PanelStackCheck.h"
#include "app/GameWiring.h"
#include "base/UISystem.h"
#include "basic/UISystem.h"
#include "engine/core/Host.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectables.h"
#include "tests/support/TestEngine.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro tested above, while Clang answers through __has_feature, so both routes
// lead to the same switch.
#define SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif
#ifdef SOAK_ASAN
// From the sanitizer runtime (its header does not come with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace soak {
namespace {

namespace base = Vantrel::Base_Pastelle;
namespace basic = Vantrel::Basic_Tovarin;

// The two branches measure different allocators, so compare readings only within one build, as
// CheckHeapTrend does.
long long HeapInUse() {
#ifdef SOAK_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    // Large blocks are mapped on their own and counted apart from the arena's.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

// The fixed texts the game's frameworks raise; any other escaping error is a fault.
bool IsGameError(std::string_view message) {
    static const std::string_view kTexts[] = {"PopUIPanel() is error!", "FindChild() error!", "GetManager() is error!",
        "PlayAudioNormal() error!", "GetPoolOjb() is error!", "GetObj() is error!", "GetPartDatas() is error!",
        "PartDataFile is error!", "AddManagerBase() is error!", "RemoveManager() is error!", "LoadAsset() is error!",
        "LoadAssetAsync() is error!", "Instantiate() is error!", "LoadScene() is error!", "LoadSceneAsync() is error!"};
    // Matches the start of the message only, so a known text followed by details still counts as
    // the game's own.
    return std::any_of(
        std::begin(kTexts), std::end(kTexts), [&](std::string_view t) { return message.starts_with(t); });
}

eng::EngineConfig RealGame() {
    eng::EngineConfig config;
    config.assetsDir = PASTELLE_ASSETS_DIR;
    config.screenWidth = 540;
    config.screenHeight = 960;
    return config;
}

struct VisibleTarget {
    eng::SceneObject* object;
    eng::Rect rect;
};

// Buttons and toggles a finger could see: active, a combined alpha above 0, on screen.
std::vector<VisibleTarget> VisibleTargets(TestEngine& engine) {
    std::vector<VisibleTarget> out;
    const float w = static_cast<float>(engine.GetScreen().Width()), h = static_cast<float>(engine.GetScreen().Height());
    for (eng::Selectable* s : engine.FindObjectsOfType<eng::Selectable>()) {
        eng::SceneObject& o = s->Owner();
        if (eng::CombinedGroupState(o).alpha <= 0) continue;
        eng::Rect r = eng::ScreenRectOf(o);
        // Drops empty rectangles and those wholly off screen; one that is partly visible stays. At
        // x = -50 a width of 60 is kept, since its right edge is at 10, and a width of 50 is not.
        // Whether the target is interactable is not asked, so disabled buttons get tapped too.
        if (r.width <= 0 || r.height <= 0 || r.x + r.width <= 0 || r.y + r.height <= 0 || r.x >= w || r.y >= h)
            continue;
        out.push_back({&o, r});
    }
    return out;
}

class Monkey {
public:
    Monkey(const SoakOptions& options, SoakReport& report)
        : m_options(options), m_report(report), m_random(options.seed), m_engine(RealGame()),
          m_host(std::make_shared<MonkeyHost>(m_engine, m_random)) {
        // The engine is already built here, and the destructor takes the host out again before the
        // members go.
        eng::Host::Install(m_host);
        // Builds the draw list as a real frame would, so that code is exercised too; the items go
        // into one reused vector and are not looked at.
        m_engine.SetRenderStep([this] { eng::BuildDrawList(m_engine, m_drawItems); });
    }
    ~Monkey() { eng::Host::Install(nullptr); }

    void Run() {
        // The entry is noted after the scene's first frame, as for every later switch.
        if (!m_engine.SwitchSceneNow("Game-Pastelle")) return Problem("the hub scene did not load");
        while (m_report.frames < m_options.frames && !(m_options.stopAtFirstProblem && !m_report.problems.empty())) {
            // The order matters. Answers posted by Update lower the pending count at once but
            // reach the game in the next Step, so CheckFrame must come after that Step; checking
            // straight after Update would find time still stopped with no request waiting.
            m_engine.Step();
            ++m_report.frames;
            CheckFrame();
            m_host->Update();
            // Starts at 30, so the first action follows the 30th frame.
            if (--m_framesToNextAction <= 0) Act();
        }
        m_report.seconds = m_engine.RealTime();
        m_report.rewardRequests = m_host->Requests();
        m_report.rewardAnswers = m_host->Answers();
        m_report.secondAnswers = m_host->SecondAnswers();
        m_report.hostCalls = m_host->Calls();
        CheckHeapTrend();
    }

private:
    void Problem(const std::string& what) {
        m_report.problems.push_back(
            "frame " + std::to_string(m_report.frames) + " in " + m_engine.ActiveSceneName() + ": " + what);
    }

    void CheckFrame() {
        // m_scene starts empty, so the first frame at the hub counts as an entry as well. Only a
        // change of name is noticed.
        if (m_engine.ActiveSceneName() != m_scene) {
            m_scene = m_engine.ActiveSceneName();
            NoteSceneEntry();
        }
        if (base::UISystem::IsStarted()) {
            // Without a panel registry the list is empty, and only the order of the layers is
            // checked.
            std::vector<base::UISystem::PanelPtr> all =
                base::UISystem::Panels().value_or(std::vector<base::UISystem::PanelPtr>{});
            if (auto p = PanelStackProblem(base::UISystem::Stack(), all); !p.empty()) Problem("hub panels: " + p);
        }
        if (basic::UISystem::IsInit()) {
            // The stack also stands in for the list of all panels here, so an interactable panel
            // outside it is not looked for.
            const auto& stack = basic::UISystem::Stack();
            if (auto p = PanelStackProblem(stack, stack.value_or(std::vector<std::shared_ptr<basic::UIPanel>>{}));
                !p.empty())
                Problem("egg panels: " + p);
        }
        // While a request waits, either time scale is accepted. Once its first answer is delivered
        // the scale must be exactly 1.
        if (m_host->Pending() == 0 && m_engine.TimeScale() != 1.0f)
            Problem("the time scale is " + std::to_string(m_engine.TimeScale()) + " with no rewarded request waiting");
        for (const auto& e : m_engine.EscapedErrors()) {
            if (IsGameError(e.message)) ++m_report.gameErrors[e.message];
            else Problem("an error escaped " + e.where + ": " + e.message);
        }
        // Without this the same errors would be counted again in the next frame.
        m_engine.ClearEscapedErrors();
    }

    // The first frame of a scene: what it holds then must not grow from visit to visit.
    void NoteSceneEntry() {
        ++m_report.sceneEntries[m_scene];
        const size_t objects = m_engine.ObjectCount(), tasks = m_engine.RunningTaskCount();
        // The first visit sets the baseline and later ones never replace it, so slow growth adds
        // up until it shows. After a first visit with 120 objects, 120 or fewer pass and 121 is a
        // problem; tasks are judged the same way.
        auto [first, isFirst] = m_firstVisit.try_emplace(m_scene, objects, tasks);
        if (!isFirst && (objects > first->second.first || tasks > first->second.second))
            Problem("entered with " + std::to_string(objects) + " objects and " + std::to_string(tasks) +
                " tasks, the first visit had " + std::to_string(first->second.first) + " and " +
                std::to_string(first->second.second));
        if (m_scene == "Game-Pastelle") m_report.heapAtHub.push_back(HeapInUse());
    }

    // Caches fill on the first visits; after that the heap at the hub must level out.
    void CheckHeapTrend() {
        const auto& heap = m_report.heapAtHub;
        constexpr long long kSlack = 2 << 20;
        // The third reading is the baseline, so at least one more is needed to compare with it.
        m_report.heapTrendChecked = heap.size() >= 4;
        // The slack is 2 MiB. Readings of 10, 14, 15 and 16.5 MiB pass, since only the 1.5 after
        // the third count; a last reading of 17.5 would be reported.
        if (m_report.heapTrendChecked && heap.back() - heap[2] > kSlack)
            Problem("the heap at the hub grew from " + std::to_string(heap[2]) + " to " + std::to_string(heap.back()) +
                " bytes over " + std::to_string(heap.size() - 3) + " returns");
    }

    // Both ends are included.
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }

    void Act() {
        enum { TapTarget, TapPoint, Pause, LongPause, RealAdsOn, StrayAnswer };
        // The weights follow the order of the enum and add up to 100, so they read as percentages:
        // 60 for a visible target, 14 for a random point. A new action needs its place in both
        // lists.
        std::discrete_distribution<int> pick({60, 14, 18, 3, 2, 3});
        // Set before the switch so that the two pauses can replace it with a longer wait.
        m_framesToNextAction = Uniform(1, 12);
        switch (pick(m_random)) {
            case TapTarget: {
                auto targets = VisibleTargets(m_engine);
                if (targets.empty()) break;
                // Buttons tapped less so far are likelier, so that rare ones (a finish
                // button among many item buttons) are reached and the scenes change.
                std::vector<double> weights;
                // An untapped button weighs 1 and one tapped nine times 0.1, so the first is ten
                // times as likely.
                for (const auto& c : targets) weights.push_back(1.0 / (1 + m_report.buttonTaps[c.object->Path()]));
                const VisibleTarget& t =
                    targets[std::discrete_distribution<size_t>(weights.begin(), weights.end())(m_random)];
                // Keeps to the middle 80 percent each way, clear of the edges: x = 100 and width
                // 50 give 105 to 145.
                std::uniform_real_distribution<float> fx(
                    t.rect.x + t.rect.width * 0.1f, t.rect.x + t.rect.width * 0.9f),
                    fy(t.rect.y + t.rect.height * 0.1f, t.rect.y + t.rect.height * 0.9f);
                eng::PointerInput::Tap({fx(m_random), fy(m_random)});
                // Counts the target aimed at, even if something lying over it takes the tap.
                ++m_report.buttonTaps[t.object->Path()];
                break;
            }
            case TapPoint: {
                std::uniform_real_distribution<float> fx(0, static_cast<float>(m_engine.GetScreen().Width())),
                    fy(0, static_cast<float>(m_engine.GetScreen().Height()));
                eng::PointerInput::Tap({fx(m_random), fy(m_random)});
                ++m_report.pointTaps;
                break;
            }
            case Pause: m_framesToNextAction = Uniform(1, 120); break;
            case LongPause: m_framesToNextAction = Uniform(120, 300); break;
            case RealAdsOn:
                m_engine.PostHostMessage("AdEmpty", "SetAdTagToTrue", "");
                ++m_report.adFlagSwitches;
                break;
            // Goes straight to the engine, not through m_host, so the pending and answer counts
            // stay as they are.
            case StrayAnswer:
                // An answer nobody asked for, as a host that answers twice sends.
                m_engine.PostHostMessage("AdEmpty", "ReceiveRewardFromAndroid", Uniform(0, 1) ? "Reward" : "fail");
                break;
        }
    }

    const SoakOptions& m_options;
    SoakReport& m_report;
    // The host is built from references to the generator and the engine, so both must stay
    // declared before it.
    std::mt19937 m_random;
    TestEngine m_engine;
    std::shared_ptr<MonkeyHost> m_host;
    std::vector<eng::DrawItem> m_drawItems;
    std::string m_scene;
    // Object and task counts at the first visit, by scene name.
    std::map<std::string, std::pair<size_t, size_t>> m_firstVisit;
    int m_framesToNextAction = 30;
};

}  // namespace

SoakReport RunSoak(const SoakOptions& options) {
    pastelle::WireGame();
    SoakReport report;
    // The monkey is a temporary: its engine is gone and the host uninstalled before the report is
    // returned.
    Monkey(options, report).Run();
    return report;
}

std::string SoakReport::Summary() const {
    std::ostringstream out;
    out << frames << " frames (" << seconds << " s of play)\n";
    out << "scenes entered:";
    for (const auto& [name, n] : sceneEntries) out << " " << name << " x" << n;
    out << "\n"
        << pointTaps << " taps at random points; " << buttonTaps.size() << " different buttons and toggles tapped:\n";
    std::vector<std::pair<int, std::string>> byCount;
    for (const auto& [path, n] : buttonTaps) byCount.emplace_back(n, path);
    // Sorting through reverse iterators puts the largest count first, and equal counts in reverse
    // order of path: 5 C, 3 B, 3 A.
    std::sort(byCount.rbegin(), byCount.rend());
    for (const auto& [n, path] : byCount) out << "  " << n << "  " << path << "\n";
    out << "host: " << hostCalls << " calls, " << rewardRequests << " rewarded requests, " << rewardAnswers
        << " answered, " << secondAnswers << " answered twice; real advertisements switched on " << adFlagSwitches
        << " times\n";
    out << "game errors that escaped:";
    if (gameErrors.empty()) out << " none";
    for (const auto& [msg, n] : gameErrors) out << "\n  " << n << "  " << msg;
    out << "\nheap at the hub (bytes):";
    for (long long h : heapAtHub) out << " " << h;
    if (!heapTrendChecked) out << " (too few returns to judge)";
    out << "\nproblems:";
    if (problems.empty()) out << " none";
    for (const auto& p : problems) out << "\n  " << p;
    out << "\n";
    return out.str();
}

}  // namespace soak
