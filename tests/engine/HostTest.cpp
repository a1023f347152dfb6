/*
 * Checks both directions between the game and its host: calls that go out through the installed
 * activity, and messages that come in and are handed to components by object name and operation.
 * The outgoing side uses one installed activity for the whole process, so its test installs and
 * removes it. Incoming messages wait until the engine steps, and the tests read what arrived from
 * the Probe journal.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Host.h"

namespace {
struct RecordingHost : eng::HostActivity {
    std::vector<std::string> calls;
    void Call(const std::string& method, const std::vector<std::string>& args) override {
        // Lets a test see that an exception from the activity itself reaches the caller of
        // Host::Call.
        if (method == "Throws") throw std::runtime_error("host failed");
        // Keeps only the first argument, so a call reads like "ADShowReward Reward".
        calls.push_back(method + (args.empty() ? "" : " " + args[0]));
    }
};
}  // namespace

TEST(Host, CallsFailWithoutAnActivity) {
    // Removes an activity that may be left from before, so that the first call really finds none.
    eng::Host::Install(nullptr);
    EXPECT_THROW(eng::Host::Call("ADShowNative"), eng::HostError);
    auto host = std::make_shared<RecordingHost>();
    eng::Host::Install(host);
    eng::Host::Call("ADShowReward", {"Reward"});
    EXPECT_EQ(host->calls, (std::vector<std::string>{"ADShowReward Reward"}));
    EXPECT_THROW(eng::Host::Call("Throws"), std::runtime_error);
    eng::Host::Install(nullptr);
}

TEST(Host, MessagesReachOnlyDeclaredOperationsBetweenFrames) {
    Probe::Register();
    TestEngine engine{TestEngine::CoreOnly{}, FixtureConfig()};
    auto& o = engine.CreateObject("AdEmpty");
    o.AddComponent<Probe>().label = "ad";
    // Cleared after the component is added, so that front() below is the first entry of the step.
    Probe::Journal().clear();
    engine.PostHostMessage("AdEmpty", "Receive", "Reward");
    engine.PostHostMessage("AdEmpty", "Secret", "x");       // not declared
    engine.PostHostMessage("Nobody", "Receive", "Reward");  // no such object
    // Still empty after posting: the message is queued and not delivered on the spot.
    EXPECT_TRUE(Probe::Journal().empty());
    engine.Step();
    EXPECT_EQ(Probe::Journal().front(), "receive ad Reward");
    // Counts both kinds of entry together, so the total of 1 proves that the good message came
    // once and the undeclared one not at all.
    EXPECT_EQ(std::count_if(Probe::Journal().begin(), Probe::Journal().end(),
                  [](auto& s) { return s.rfind("secret", 0) == 0 || s.rfind("receive", 0) == 0; }),
        1);
}

// Every component of the object whose kind declares the operation gets the message, in
// the order of the components; one that declares nothing is passed over.
TEST(Host, AMessageReachesEveryComponentThatDeclaresTheOperation) {
    struct Silent : eng::Component {};
    Probe::Register();
    TestEngine engine{TestEngine::CoreOnly{}, FixtureConfig()};
    auto& o = engine.CreateObject("AdEmpty");
    o.AddComponent<Probe>().label = "first";
    // Placed between the two probes, so that delivery stopping at a component without the
    // operation would lose "second".
    o.AddComponent<Silent>();
    o.AddComponent<Probe>().label = "second";
    Probe::Journal().clear();
    engine.PostHostMessage("AdEmpty", "Receive", "Reward");
    engine.Step();
    std::vector<std::string> received;
    for (const auto& line : Probe::Journal())
        if (line.starts_with("receive")) received.push_back(line);
    EXPECT_EQ(received, (std::vector<std::string>{"receive first Reward", "receive second Reward"}));
    EXPECT_TRUE(engine.EscapedErrors().empty());
}
