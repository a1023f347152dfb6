// The egg game played from the hub: entry, the colour and part pages, the locks and
// their rewards, the end panel, and the way back to the hub.
#include <gtest/gtest.h>

#include <algorithm>

#include "EggPlay.h"
#include "ads/AdEmpty.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"

namespace egg_play {
namespace {

using Sprite = std::optional<std::string>;

// Folder and file stem are separate because they can differ: PartPath("手臂", "手", 7) gives
// "ORI-Tovarin/Sprite/手臂/手-7", while the face uses the same word for both.
std::string PartPath(const char* folder, const char* name, int k) {
    return std::string("ORI-Tovarin/Sprite/") + folder + "/" + name + "-" + std::to_string(k);
}

// Adds to EggPlay the routes into the two dressing panels and the readings of the recording host.
// StartDressing runs StartColouring itself, so a test calls just one of them, while the hub is on
// show.
class EggGame : public EggPlay {
protected:
    // Into the egg game and past the default dressing, then to the colour panel.
    void StartColouring() {
        // Entering runs only two frames, and the egg is still bare then. The half second gives the
        // default dressing time to appear, so later checks compare against known sprites.
        EnterFromTheHub();
        Wait(0.5);
        Tap("Button-StartGame");
    }
    void StartDressing() {
        StartColouring();
        // The colour panel has three pages: face, body and arms. The third tap leaves the arms
        // page and opens the part panel on its expression page.
        for (int i = 0; i < 3; ++i) Tap("Button-Next");
    }
    std::vector<std::string> TakeHostMethods() {
        // The names are copied before the record is cleared, so each call returns just the
        // requests made since the one before. A test calls it once to drop old requests and again
        // to read the new ones.
        auto methods = world.HostMethods();
        world.host->calls.clear();
        return methods;
    }
    bool Asked(const std::vector<std::string>& methods, std::string_view method) {
        return std::find(methods.begin(), methods.end(), method) != methods.end();
    }
    std::string DialogQuestion() {
        // A missing dialog gives a marker text instead of an empty string, so a failed comparison
        // tells a closed dialog from one without words.
        auto* text = eng::FindVisibleUI(world.engine, "RewardDialog/Text_Dialog");
        return text ? text->GetComponent<eng::Text>()->GetText() : "<no dialog>";
    }
};

TEST_F(EggGame, EntryOpensTheStartPanelInLandscapeWithMusicAndTheEggOutOfSight) {
    EnterFromTheHub();
    EXPECT_EQ(world.engine.ActiveSceneName(), "Game-Tovarin");
    EXPECT_EQ(eng::Screen::Orientation(), eng::ScreenOrientation::LandscapeLeft);
    EXPECT_GT(eng::Screen::Width(), eng::Screen::Height());
    EXPECT_EQ(Music(), "ORI-Tovarin/Audio/Falling In Love");
    EXPECT_TRUE(Shows("Panel-Start"));
    EXPECT_FALSE(MainCameraOn());
    // Part answers "<no egg>" when the Egg object is missing, so an empty optional here also shows
    // that the egg exists and merely has no body sprite yet.
    EXPECT_EQ(Part("BODY"), std::nullopt);

    Wait(0.5);
    EXPECT_EQ(Part("EMOJI"), PartPath("表情", "表情", 0));
    EXPECT_EQ(Part("ARM"), PartPath("手臂", "手", 0));
    EXPECT_EQ(Part("FOOT"), PartPath("鞋", "鞋", 0));
    EXPECT_EQ(Part("BODY"), PartPath("身体", "身体", 0));
    EXPECT_EQ(Part("FACE"), PartPath("脸", "脸", 0));
    EXPECT_EQ(Part("HAT"), std::nullopt);
    EXPECT_EQ(Part("COAT"), std::nullopt);
    EXPECT_TRUE(world.engine.EscapedErrors().empty());
}

TEST_F(EggGame, ColourPagesColourTheFaceTheBodyAndTheArms) {
    EnterFromTheHub();
    Wait(0.5);
    // The trace holds every event since the engine began. Searching from this mark keeps the
    // camera and panel events of the entry from being taken for those of the tap.
    const size_t mark = trace.All().size();
    Tap("Button-StartGame");
    EXPECT_TRUE(MainCameraOn());
    EXPECT_TRUE(Shows("Panel-Game1"));
    EXPECT_FALSE(Shows("Panel-Start"));
    const size_t cameraOn = trace.Find({"\"ev\":\"camera\"", "Main Camera", "\"enabled\":true"}, mark);
    const size_t opened = trace.Find({"\"ev\":\"group\"", "/Panel-Game1\"", "\"alpha\":1"}, mark);
    // Both events must have been found before their positions are compared, since npos is not a
    // position and could satisfy the order check by accident.
    ASSERT_NE(cameraOn, TraceLines::npos);
    ASSERT_NE(opened, TraceLines::npos);
    EXPECT_LT(cameraOn, opened) << "the main camera is on before the colour panel opens";

    struct Page {
        const char* title;
        const char* button;
        const char* part;
        std::string sprite;
    };
    // The number in a button's name is the number of the sprite it puts on, so "Btn-Item (5)" on
    // the body page gives 身体-5. A different number on each page would reveal a colour applied to
    // the wrong part.
    const Page pages[] = {
        {"脸", "Btn-Item (3)", "FACE", PartPath("脸", "脸", 3)},
        {"身体", "Btn-Item (5)", "BODY", PartPath("身体", "身体", 5)},
        {"手臂", "Btn-Item (7)", "ARM", PartPath("手臂", "手", 7)},
    };
    // The tap on Next after the third entry goes past the arms page, which is why the part panel
    // is expected right after the loop.
    for (const Page& page : pages) {
        EXPECT_EQ(Title(), page.title);
        Tap(page.button);
        EXPECT_EQ(Part(page.part), page.sprite) << page.title;
        Tap("Button-Next");
    }
    EXPECT_TRUE(Shows("Panel-Game2"));
    EXPECT_EQ(Title(), "表情");

    // Back from the part panel's first page: the colour panel again, on its face page,
    // the colours kept; back once more: the start panel, the egg out of sight.
    Tap("Button-Last");
    EXPECT_TRUE(Shows("Panel-Game1"));
    EXPECT_EQ(Title(), "脸");
    // The button without a number is picture 0. The face goes from 3 back to 0 while the body
    // keeps 5, so returning to the panel neither resets the colours nor mixes up the parts.
    Tap("Btn-Item");
    EXPECT_EQ(Part("FACE"), PartPath("脸", "脸", 0));
    EXPECT_EQ(Part("BODY"), PartPath("身体", "身体", 5));
    Tap("Button-Last");
    EXPECT_TRUE(Shows("Panel-Start"));
    EXPECT_FALSE(MainCameraOn());
}

TEST_F(EggGame, PartPagesShowTheCatalogueAndDressTheEgg) {
    StartDressing();
    struct Page {
        const char* title;
        const char* folder;
        const char* name;
        const char* button;
        int number;
        const char* part;
    };
    const Page pages[] = {
        {"表情", "表情", "表情", "Btn-Item2", 2, "EMOJI"},
        {"脚", "鞋", "鞋", "Btn-Item4", 4, "FOOT"},
        {"衣服", "衣服", "衣服", "Btn-Item1", 1, "COAT"},
        {"头饰", "头饰", "头饰", "Btn-Item3", 3, "HAT"},
    };
    for (const Page& page : pages) {
        EXPECT_EQ(Title(), page.title);
        EXPECT_FALSE(Shows("Button-Finish"));
        // The visible pictures are the kind's catalogue rows, row i on picture i.
        for (int i = 0; i < 8; ++i) {
            // Each page must fill all eight pictures. The null check ends the test before the
            // sprite is read, and its message names the page and the picture.
            auto* picture = eng::FindVisibleUI(world.engine, "Btn-Item" + std::to_string(i));
            ASSERT_NE(picture, nullptr) << page.title << " " << i;
            EXPECT_EQ(picture->GetComponent<eng::Image>()->GetSprite()->Path(), PartPath(page.folder, page.name, i));
        }
        Tap(page.button);
        EXPECT_EQ(Part(page.part), PartPath(page.folder, page.name, page.number)) << page.title;
        // The hat page is the last one, so the loop stays on it. The next tap on Next is then the
        // one that brings up the finish button, and it is checked on its own.
        if (std::string(page.part) != "HAT") Tap("Button-Next");
    }
    // Past the last page the finish button shows and the hat page stays.
    Tap("Button-Next");
    EXPECT_TRUE(Shows("Button-Finish"));
    EXPECT_EQ(Title(), "头饰");
    // The finish button is a state of the hat page and not a page of its own: one step back from
    // it lands on the coats, not on the hats again.
    Tap("Button-Last");
    EXPECT_EQ(Title(), "衣服");
    EXPECT_FALSE(Shows("Button-Finish"));
}

TEST_F(EggGame, WithoutRealAdsALockOpensAtOnceAndOnlyForItsKind) {
    StartDressing();
    Tap("Button-Next");
    ASSERT_EQ(Title(), "脚");
    EXPECT_TRUE(Shows("Button-lock0"));
    EXPECT_TRUE(Shows("Button-lock1"));

    // No SetAdTagToTrue message was posted in this test, so the tap itself opens the lock: no
    // question appears and the time scale stays at 1.
    Tap("Button-lock0");
    EXPECT_FALSE(Shows("RewardDialog"));
    EXPECT_FALSE(Shows("Button-lock0"));
    EXPECT_TRUE(Shows("Button-lock1"));
    EXPECT_EQ(TimeScale(), 1.0f);
    Tap("Btn-Item6");
    EXPECT_EQ(Part("FOOT"), PartPath("鞋", "鞋", 6));

    // The coat and the expressions keep their own locks; the shoes keep theirs open.
    Tap("Button-Next");
    EXPECT_TRUE(Shows("Button-lock0"));
    EXPECT_TRUE(Shows("Button-lock1"));
    Tap("Button-Last");
    EXPECT_FALSE(Shows("Button-lock0"));
    EXPECT_TRUE(Shows("Button-lock1"));
    // The pages were walked from shoes to coats, back to shoes and now to expressions.
    // Button-lock0 is hidden only on the shoe page, so the open state belongs to the kind and not
    // to the button that the pages share.
    Tap("Button-Last");
    EXPECT_TRUE(Shows("Button-lock0"));
    EXPECT_TRUE(Shows("Button-lock1"));

    // A hat lock stays open for the panel's life.
    for (int i = 0; i < 3; ++i) Tap("Button-Next");
    ASSERT_EQ(Title(), "头饰");
    // The hat page shows its locks on Button-lock2 and Button-lock3, apart from the pair used by
    // the other three kinds.
    Tap("Button-lock2");
    EXPECT_FALSE(Shows("Button-lock2"));
    EXPECT_TRUE(Shows("Button-lock3"));
    Tap("Button-Last");
    Tap("Button-Next");
    EXPECT_FALSE(Shows("Button-lock2"));
    // The host's record has not been cleared since the test began, so this covers both unlocks and
    // everything before them.
    EXPECT_FALSE(Asked(TakeHostMethods(), "ADShowReward"));
}

TEST_F(EggGame, WithRealAdsALockAsksFirstAndOpensOnlyOnTheHostsReward) {
    // A posted message waits for a frame to deliver it. The frames run by StartDressing do that,
    // so real advertisements are on before the first lock is tapped.
    world.engine.PostHostMessage("AdEmpty", "SetAdTagToTrue", "");
    StartDressing();
    TakeHostMethods();

    // The covered picture cannot be picked: the tap reaches the lock, which asks.
    Tap("Btn-Item7");
    EXPECT_EQ(Part("EMOJI"), PartPath("表情", "表情", 0));
    EXPECT_EQ(DialogQuestion(), "观看广告解锁");
    Tap("Button_Yes");
    EXPECT_FALSE(Shows("RewardDialog"));
    // The game stands still from the player's yes until the host answers. Taps are still handled
    // at time scale 0, which the paging further down depends on.
    EXPECT_EQ(TimeScale(), 0.0f);
    // Calling back() on an empty vector is undefined, so the test must stop here if no request
    // went out.
    ASSERT_FALSE(world.host->calls.empty());
    EXPECT_EQ(world.host->calls.back(), (HostCall{"ADShowReward", {"Reward"}}));
    EXPECT_TRUE(Shows("Button-lock1"));
    Answer("Reward");
    EXPECT_FALSE(Shows("Button-lock1"));
    EXPECT_EQ(TimeScale(), 1.0f);
    Tap("Btn-Item7");
    EXPECT_EQ(Part("EMOJI"), PartPath("表情", "表情", 7));

    // A failed advertisement leaves the lock closed and the game running.
    Tap("Button-lock0");
    Tap("Button_Yes");
    Answer("fail");
    EXPECT_TRUE(Shows("Button-lock0"));
    EXPECT_EQ(TimeScale(), 1.0f);

    // Paging on while the advertisement runs: the reward opens the lock that was tapped.
    Tap("Button-Next");
    ASSERT_EQ(Title(), "脚");
    // Shoes and coats share the lock buttons, so the pending request has to remember its kind. The
    // reward arrives on the coat page, where both locks must stay, and shows its effect only after
    // paging back to the shoes.
    Tap("Button-lock0");
    Tap("Button_Yes");
    Tap("Button-Next");
    ASSERT_EQ(Title(), "衣服");
    Answer("Reward");
    EXPECT_TRUE(Shows("Button-lock0"));
    EXPECT_TRUE(Shows("Button-lock1"));
    Tap("Button-Last");
    EXPECT_FALSE(Shows("Button-lock0"));
    EXPECT_TRUE(Shows("Button-lock1"));
}

// The hat locks are paid unlocks as much as the first group's: each stays closed through
// the question, the player's yes and a failed advertisement, and only the host's reward
// opens it.
TEST_F(EggGame, WithRealAdsAHatLockOpensOnlyOnTheHostsReward) {
    world.engine.PostHostMessage("AdEmpty", "SetAdTagToTrue", "");
    StartDressing();
    for (int i = 0; i < 3; ++i) Tap("Button-Next");
    ASSERT_EQ(Title(), "头饰");
    // The hat is read beforehand and not spelled out, so the later check says exactly that the tap
    // on the covered picture changed nothing.
    const Sprite hat = Part("HAT");
    TakeHostMethods();

    Tap("Btn-Item6");  // covered: the tap reaches the lock, which asks
    EXPECT_EQ(Part("HAT"), hat);
    EXPECT_EQ(DialogQuestion(), "观看广告解锁");
    EXPECT_TRUE(Shows("Button-lock2"));
    Tap("Button_Yes");
    EXPECT_EQ(TimeScale(), 0.0f);
    // The record was emptied before the lock was tapped, so equality with a list of one name means
    // that the question and the yes together sent a single request.
    EXPECT_EQ(TakeHostMethods(), std::vector<std::string>{"ADShowReward"});
    EXPECT_TRUE(Shows("Button-lock2"));
    Answer("fail");
    EXPECT_TRUE(Shows("Button-lock2"));
    EXPECT_EQ(TimeScale(), 1.0f);

    // The failed attempt leaves nothing pending: the same lock can be tapped again, asks again and
    // this time opens.
    Tap("Button-lock2");
    Tap("Button_Yes");
    Answer("Reward");
    EXPECT_FALSE(Shows("Button-lock2"));
    EXPECT_TRUE(Shows("Button-lock3"));
    Tap("Btn-Item6");
    EXPECT_EQ(Part("HAT"), PartPath("头饰", "头饰", 6));

    // Declining is the third way out of the question: the lock stays closed and the time scale is
    // 1 afterwards.
    Tap("Button-lock3");
    Tap("Button_No");
    EXPECT_TRUE(Shows("Button-lock3"));
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(EggGame, ARewardThatArrivesAfterTheEggGameWasLeftIsHarmless) {
    world.engine.PostHostMessage("AdEmpty", "SetAdTagToTrue", "");
    StartDressing();
    Tap("Button-lock0");
    Tap("Button_Yes");
    // The player leaves while the advertisement still plays.
    Tap("Button-Last");
    Tap("Button-Last");
    Tap("Button-BackToStart");
    world.engine.StepFrames(2);
    ASSERT_EQ(world.engine.ActiveSceneName(), "Game-Pastelle");
    // The lock that asked went away with its scene. The answer must still set the time scale to 1,
    // or the hub would stay frozen, and no error may escape while it is handled.
    Answer("Reward");
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(world.engine.EscapedErrors().empty());
}

TEST_F(EggGame, ReopeningThePartPanelShowsTheExpressionPageWithItsOwnLocks) {
    StartDressing();
    Tap("Button-Next");
    Tap("Button-Next");
    ASSERT_EQ(Title(), "衣服");
    Tap("Button-lock0");
    // The first Next turns from the coats to the hats. The second stays there and shows the finish
    // button.
    Tap("Button-Next");
    Tap("Button-Next");
    Tap("Button-Finish");
    Tap("Button-BackToStart");
    Tap("Button-StartGame");
    for (int i = 0; i < 3; ++i) Tap("Button-Next");
    // The panel was left on the hat page but opens on the expressions. Both expression locks are
    // closed although a coat lock was opened, so the page shows its own kind's state.
    EXPECT_EQ(Title(), "表情");
    EXPECT_TRUE(Shows("Button-lock0"));
    EXPECT_TRUE(Shows("Button-lock1"));
    EXPECT_FALSE(Shows("Button-Finish"));
    // Two pages on are the coats, whose lock opened before the end panel was shown is still open.
    Tap("Button-Next");
    Tap("Button-Next");
    EXPECT_FALSE(Shows("Button-lock0"));
}

TEST_F(EggGame, FinishingPlaysTheAwardOnEveryOpeningAndKeepsTheDressing) {
    StartColouring();
    Tap("Btn-Item (2)");
    for (int i = 0; i < 3; ++i) Tap("Button-Next");
    Tap("Btn-Item1");
    for (int round = 1; round <= 2; ++round) {
        // From the expressions, three taps reach the hats and the fourth shows the finish button.
        for (int i = 0; i < 4; ++i) Tap("Button-Next");
        TakeHostMethods();
        Tap("Button-Finish");
        EXPECT_TRUE(Shows("Panel-End"));
        // The count runs over the whole test, so it must equal the round number: a sound played
        // only on the first opening would still give 1 in round two.
        EXPECT_EQ(world.Starts("颁奖音效", false), round);
        EXPECT_EQ(TakeHostMethods(), std::vector<std::string>{"ADShowNative"});

        const size_t mark = trace.All().size();
        Tap("Button-BackToStart");
        EXPECT_TRUE(Shows("Panel-Start"));
        EXPECT_FALSE(MainCameraOn());
        EXPECT_EQ(TakeHostMethods(), std::vector<std::string>{"ADShowNative"});
        const size_t ad = trace.Find({"\"ev\":\"host\"", "ADShowNative"}, mark);
        const size_t opened = trace.Find({"\"ev\":\"group\"", "/Panel-Start\"", "\"alpha\":1"}, mark);
        ASSERT_NE(ad, TraceLines::npos);
        ASSERT_NE(opened, TraceLines::npos);
        EXPECT_LT(ad, opened) << "the advertisement is asked for before the start panel opens";
        EXPECT_EQ(Part("FACE"), PartPath("脸", "脸", 2));
        EXPECT_EQ(Part("EMOJI"), PartPath("表情", "表情", 1));

        // Returns to the expression page, where the next round's four taps have to begin.
        Tap("Button-StartGame");
        for (int i = 0; i < 3; ++i) Tap("Button-Next");
    }
    EXPECT_EQ(Music(), "ORI-Tovarin/Audio/Falling In Love");
}

TEST_F(EggGame, BackToTheHubInPortraitAndASecondVisitStartsFromTheDefaults) {
    StartDressing();
    for (int i = 0; i < 3; ++i) Tap("Button-Next");
    // Picture 0 is a real hat and differs from no hat at all. Putting it on here gives the second
    // visit something to have forgotten.
    Tap("Btn-Item0");
    ASSERT_EQ(Part("HAT"), PartPath("头饰", "头饰", 0));
    Tap("Button-Next");
    Tap("Button-Finish");
    Tap("Button-BackToStart");
    TakeHostMethods();

    // On the end panel this button led to the start panel; on the start panel the button of the
    // same name leaves for the hub. The banner request must come before the advertisement, as the
    // list is compared in order.
    Tap("Button-BackToStart");
    EXPECT_EQ(TakeHostMethods(), (std::vector<std::string>{"ChangedBannerOrientationToPortrait", "ADShowNative"}));
    world.engine.StepFrames(2);
    EXPECT_EQ(world.engine.ActiveSceneName(), "Game-Pastelle");
    EXPECT_EQ(eng::Screen::Orientation(), eng::ScreenOrientation::Portrait);
    EXPECT_GT(eng::Screen::Height(), eng::Screen::Width());
    EXPECT_TRUE(Shows("Button_Egg"));

    EnterFromTheHub();
    EXPECT_TRUE(Shows("Panel-Start"));
    EXPECT_EQ(Music(), "ORI-Tovarin/Audio/Falling In Love");
    Wait(0.5);
    EXPECT_EQ(Part("HAT"), std::nullopt);
    EXPECT_EQ(Part("FACE"), PartPath("脸", "脸", 0));
    Tap("Button-StartGame");
    // Three taps pass the colour pages and three more go from the expressions to the hats.
    for (int i = 0; i < 6; ++i) Tap("Button-Next");
    EXPECT_EQ(Title(), "头饰");
    EXPECT_TRUE(Shows("Button-lock2"));
    EXPECT_TRUE(world.engine.EscapedErrors().empty());
}

}  // namespace
}  // namespace egg_play
