// The phone's host activity misbehaving: throwing on every call, never answering a
// rewarded request, answering twice, and sending messages nothing declares.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "GameSession.h"

namespace reliability {
namespace {

// The egg game's dressing page with real advertisements on, where the locks are.
class HostFault : public ::testing::Test {
protected:
    void StartDressing() {
        game.engine.PostHostMessage("AdEmpty", "SetAdTagToTrue", "");
        ASSERT_TRUE(game.StartHub());
        ASSERT_TRUE(game.EnterEggGame());
        game.engine.StepSeconds(0.5);
        ASSERT_TRUE(game.Tap("Button-StartGame"));
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Tap("Button-Next"));
        ASSERT_TRUE(game.Shows("Button-lock1"));
    }
    // Taps a lock and says yes to watching the advertisement.
    void AskForReward(const char* lock) {
        ASSERT_TRUE(game.Tap(lock));
        ASSERT_TRUE(game.Tap("Button_Yes"));
    }
    void Answer(const std::string& text) {
        game.engine.PostHostMessage("AdEmpty", "ReceiveRewardFromAndroid", text);
        game.engine.Step();
    }
    // Errors other than the game's own fixed texts.
    std::vector<std::string> EngineErrors() const {
        std::vector<std::string> out = game.Errors();
        std::erase_if(out, [](const std::string& m) { return m.find(" is error!") != std::string::npos; });
        return out;
    }

    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
    GameSession game{PASTELLE_ASSETS_DIR, "", host};
};

}  // namespace

// Every request is dropped where it fails; the buttons that made them still do the rest
// of their work, and both games stay playable.
TEST_F(HostFault, AHostThatThrowsIsSwallowedAndTheGameGoesOn) {
    host->onCall = [](const std::string& method) { throw std::runtime_error("the activity is gone: " + method); };
    ASSERT_TRUE(game.StartHub());
    ASSERT_TRUE(game.Tap("Button_Privacy"));
    ASSERT_TRUE(game.Tap("Button_Pastelle"));  // asks for a native advertisement, then opens the game
    EXPECT_TRUE(game.Shows("Panel_Background"));
    ASSERT_TRUE(game.Tap("Button_Back"));
    ASSERT_TRUE(game.EnterEggGame());
    EXPECT_TRUE(game.Shows("Button-StartGame"));
    EXPECT_FALSE(host->calls.empty());
    EXPECT_EQ(EngineErrors(), std::vector<std::string>{});
}

// A rewarded request that is never answered keeps the game's time stopped and the lock
// closed, but the pages still answer taps; a later answer still opens the lock.
TEST_F(HostFault, ARewardNeverAnsweredLeavesTheGameTappable) {
    StartDressing();
    AskForReward("Button-lock1");
    ASSERT_NE(std::find(host->calls.begin(), host->calls.end(), "ADShowReward"), host->calls.end());
    game.engine.StepSeconds(30);
    EXPECT_EQ(game.engine.TimeScale(), 0.0f);
    EXPECT_TRUE(game.Shows("Button-lock1"));
    ASSERT_TRUE(game.Tap("Button-Next"));
    ASSERT_TRUE(game.Tap("Button-Last"));
    Answer("Reward");
    EXPECT_EQ(game.engine.TimeScale(), 1.0f);
    EXPECT_FALSE(game.Shows("Button-lock1"));
    EXPECT_EQ(EngineErrors(), std::vector<std::string>{});
}

// A second answer to one request grants nothing more: the next lock stays closed.
TEST_F(HostFault, ARewardAnsweredTwiceOpensOneLock) {
    StartDressing();
    AskForReward("Button-lock1");
    Answer("Reward");
    Answer("Reward");
    EXPECT_FALSE(game.Shows("Button-lock1"));
    EXPECT_TRUE(game.Shows("Button-lock0"));
    EXPECT_EQ(game.engine.TimeScale(), 1.0f);
    // And a failure after the reward changes nothing either.
    Answer("fail");
    EXPECT_TRUE(game.Shows("Button-lock0"));
    EXPECT_EQ(game.engine.TimeScale(), 1.0f);
    EXPECT_EQ(EngineErrors(), std::vector<std::string>{});
}

// Messages to operations nobody declared, or to objects that are not there, reach
// nothing: no lock opens, no time changes, no error escapes.
TEST_F(HostFault, MessagesToUndeclaredOperationsOrMissingObjectsReachNothing) {
    StartDressing();
    struct Message {
        const char* object;
        const char* method;
    };
    for (const Message& m :
        {Message{"AdEmpty", "Btn_Yes"}, Message{"AdEmpty", "ADShowReward"}, Message{"AdEmpty", "OnDestroy"},
            Message{"AdEmpty", ""}, Message{"NoSuchObject", "ReceiveRewardFromAndroid"},
            Message{"", "ReceiveRewardFromAndroid"}, Message{"GameManager", "ReceiveRewardFromAndroid"}}) {
        SCOPED_TRACE(std::string(m.object) + "." + m.method);
        game.engine.PostHostMessage(m.object, m.method, "Reward");
        game.engine.Step();
        EXPECT_EQ(game.engine.TimeScale(), 1.0f);
        EXPECT_TRUE(game.Shows("Button-lock1"));
    }
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "ADShowReward"), 0);
    EXPECT_EQ(EngineErrors(), std::vector<std::string>{});
}

}  // namespace reliability
