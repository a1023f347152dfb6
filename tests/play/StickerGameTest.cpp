// The sticker-card game played from the start menu: backgrounds, the four groups,
// stickers into slots, taking them back, saving, the end screen, back and a new card;
// and the native advertisements it asks for on the way.
#include <algorithm>
#include <iterator>

#include "HubPlay.h"
#include "base/UISystem.h"
#include "hub_sticker/GlobalBusiness.h"

namespace hub_play {
namespace {

using StickerGame = HubPlay;

class StickerCard : public StickerGame {
protected:
    // Which of the four group areas of the sticker page are shown.
    std::vector<bool> Areas() const {
        std::vector<bool> out;
        for (int g = 1; g <= 4; ++g) out.push_back(Showing("Image_Bg/Empty_Number" + std::to_string(g)));
        return out;
    }
};

TEST_F(StickerCard, FromTheMenuToAFinishedCardAndANewOne) {
    ASSERT_TRUE(Tap("Button_Pastelle"));
    EXPECT_TRUE(TakesTaps("Panel_Background"));
    EXPECT_FALSE(Showing("Panel_Start"));
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(Slot(k), "") << "slot " << k;

    ASSERT_TRUE(Tap("Item_Background3"));
    EXPECT_EQ(CardBackground(), "Card-2");
    ASSERT_TRUE(Tap("Item_Background6"));
    EXPECT_EQ(CardBackground(), "Card-5");

    ASSERT_TRUE(Tap("Button_Sticker"));
    EXPECT_TRUE(TakesTaps("Panel_Sticker"));
    EXPECT_EQ(Areas(), (std::vector<bool>{true, false, false, false}));

    // Group 1 fills slots 1 to 6 in item order; group 2 starts at slot 2.
    ASSERT_TRUE(Tap("Item_Animal1"));
    ASSERT_TRUE(Tap("Item_Animal3"));
    EXPECT_EQ(Slot(1), "Animal-0");
    EXPECT_EQ(Slot(3), "Animal-2");
    ASSERT_TRUE(Tap("Button_Select2"));
    EXPECT_EQ(Areas(), (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(Showing("Item_Animal1"));
    ASSERT_TRUE(Tap("Item_Fruit4"));
    EXPECT_EQ(Slot(5), "Fruit-3");
    ASSERT_TRUE(Tap("Item_Fruit2"));
    EXPECT_EQ(Slot(3), "Fruit-1") << "a sticker replaces the one in its slot";

    // Taken back last first: slot 3 shows its earlier sticker again, then slot 5 empties.
    ASSERT_TRUE(Tap("Button_Withdraw"));
    EXPECT_EQ(Slot(3), "Animal-2");
    ASSERT_TRUE(Tap("Button_Withdraw"));
    EXPECT_EQ(Slot(5), "");
    EXPECT_EQ(Slot(1), "Animal-0");

    ASSERT_TRUE(Tap("Button_Save"));
    EXPECT_TRUE(TakesTaps("Panel_End"));
    EXPECT_FALSE(Showing("Panel_Sticker"));
    EXPECT_EQ(Slot(1), "Animal-0") << "the saved card stays in view";

    // Back to the stickers: they stay, the group last chosen shows, nothing to take back.
    ASSERT_TRUE(Tap("Button_Back"));
    EXPECT_TRUE(TakesTaps("Panel_Sticker"));
    EXPECT_EQ(Areas(), (std::vector<bool>{false, true, false, false}));
    ASSERT_TRUE(Tap("Button_Withdraw"));
    EXPECT_EQ(Slot(1), "Animal-0");
    EXPECT_EQ(Slot(3), "Animal-2");

    ASSERT_TRUE(Tap("Button_Save"));
    ASSERT_TRUE(Tap("Button_RestartGame"));
    EXPECT_TRUE(TakesTaps("Panel_Background"));
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(Slot(k), "") << "slot " << k;
    EXPECT_EQ(CardBackground(), "Card-5") << "a new card keeps the background";

    ASSERT_TRUE(Tap("Button_Back"));
    EXPECT_TRUE(TakesTaps("Panel_Start"));
    EXPECT_EQ(Heard("Falling In Love"), 1);
}

TEST_F(StickerCard, EveryTapClicksOnce) {
    const std::vector<std::string> taps{"Button_Pastelle", "Item_Background2", "Button_Background", "Button_Sticker",
        "Item_Animal2", "Button_Select4", "Item_Vehicle1", "Button_Withdraw", "Button_Sticker", "Button_Save",
        "Button_Back", "Button_Back"};
    int expected = 0;
    for (const auto& name : taps) {
        ASSERT_TRUE(Tap(name));
        EXPECT_EQ(Heard("Button"), ++expected) << name;
    }
}

// A button name that no panel knows, or one that is only nearly a known one, clicks and
// does nothing else: no page changes, no request, the card and its undo records stay.
TEST_F(StickerGame, UnknownButtonNamesOnlyClick) {
    namespace base = Vantrel::Base_Pastelle;
    ASSERT_TRUE(Tap("Button_Pastelle"));
    ASSERT_TRUE(Tap("Button_Sticker"));
    ASSERT_TRUE(Tap("Item_Animal1"));
    ASSERT_TRUE(Tap("Button_Select2"));
    TakeHostCalls();
    const int clicksBefore = Heard("Button");
    const std::string slot1 = Slot(1);
    ASSERT_NE(slot1, "");
    const size_t undoBefore = base::LevelMgr::Instance()->UndoCount();

    struct Case {
        const char* panel;
        const char* button;
    };
    const Case cases[] = {
        {base::GLOBAL_BUSINESS::PANEL_START, "Button_Other"},
        {base::GLOBAL_BUSINESS::PANEL_START, "button_egg"},
        {base::GLOBAL_BUSINESS::PANEL_SETTING, "Button_Closed"},
        {base::GLOBAL_BUSINESS::PANEL_BACKGROUND, "Button_Save"},
        {base::GLOBAL_BUSINESS::PANEL_BACKGROUND, "Button_Withdraw"},
        {base::GLOBAL_BUSINESS::PANEL_STICKER, "Button_Select0"},
        {base::GLOBAL_BUSINESS::PANEL_STICKER, "Button_Select5"},
        {base::GLOBAL_BUSINESS::PANEL_STICKER, "Button_RestartGame"},
        {base::GLOBAL_BUSINESS::PANEL_END, "Button_Sticker"},
        {base::GLOBAL_BUSINESS::PANEL_END, ""},
    };
    int clicks = clicksBefore;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.button);
        auto panel = base::UISystem::FindPanel(c.panel);
        ASSERT_TRUE(panel);
        panel->AddCallbackToBtn(c.button);
        engine.Step();
        EXPECT_EQ(Heard("Button"), ++clicks);
        EXPECT_TRUE(TakeHostCalls().empty());
        EXPECT_TRUE(TakesTaps("Panel_Sticker"));
        EXPECT_FALSE(
            Showing("Panel_Start") || Showing("Panel_Setting") || Showing("Panel_Background") || Showing("Panel_End"));
        EXPECT_TRUE(Showing("Image_Bg/Empty_Number2"));
        EXPECT_EQ(Slot(1), slot1);
        EXPECT_EQ(base::LevelMgr::Instance()->UndoCount(), undoBefore);
    }
}

// Where the game asks for a native advertisement: none, or one before or after the page
// that the tap opens.
enum class Ad { None, One, BeforeOpening, AfterOpening };

// Writes the pages' "Show:" lines into the host's record while it lives, so that the
// record tells whether a page was shown before or after an advertisement was asked for,
// also for a page pushed again while on top, which changes no canvas group.
class ShowLinesInTheHostRecord {
public:
    explicit ShowLinesInTheHostRecord(RecordingHost& host)
        : m_sink(eng::Log::AddSink([&host](eng::LogLevel, std::string_view text) {
              if (text.rfind("Show:", 0) == 0) host.calls.emplace_back(text);
          })) {
        eng::Log::ForceEnabled(true);  // the ad component switches the log off
    }
    ~ShowLinesInTheHostRecord() {
        eng::Log::ForceEnabled(false);
        eng::Log::RemoveSink(m_sink);
    }

private:
    int m_sink;
};

// The Show line of the page on the template "Panel_Background": "Show:BackgroundPanel".
std::string ShowLineOf(const std::string& page) { return "Show:" + page.substr(page.find('_') + 1) + "Panel"; }

TEST_F(StickerGame, AsksForNativeAdsAtTheirPointsAndInTheirOrder) {
    struct Step {
        const char* tap;
        const char* opens;  // the page on top afterwards
        Ad ad;
    };
    const std::vector<Step> steps{
        {"Button_Pastelle", "Panel_Background", Ad::BeforeOpening},
        {"Item_Background2", "Panel_Background", Ad::None},
        {"Button_Background", "Panel_Background", Ad::AfterOpening},  // pushed again
        {"Button_Sticker", "Panel_Sticker", Ad::BeforeOpening},
        {"Item_Animal1", "Panel_Sticker", Ad::None},
        {"Button_Select3", "Panel_Sticker", Ad::One},
        {"Item_Shape1", "Panel_Sticker", Ad::None},
        {"Button_Withdraw", "Panel_Sticker", Ad::None},
        {"Button_Sticker", "Panel_Sticker", Ad::One},
        {"Button_Background", "Panel_Background", Ad::AfterOpening},
        {"Button_Sticker", "Panel_Sticker", Ad::BeforeOpening},
        {"Button_Save", "Panel_End", Ad::AfterOpening},
        {"Button_Back", "Panel_Sticker", Ad::None},
        {"Button_Back", "Panel_Background", Ad::None},
        {"Button_Sticker", "Panel_Sticker", Ad::BeforeOpening},
        {"Button_Save", "Panel_End", Ad::AfterOpening},
        {"Button_RestartGame", "Panel_Background", Ad::None},
        {"Button_Back", "Panel_Start", Ad::None},
    };
    ShowLinesInTheHostRecord showLines(*host);
    TakeHostCalls();
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(std::to_string(i) + ": " + s.tap);
        ASSERT_TRUE(Tap(s.tap));
        EXPECT_TRUE(TakesTaps(s.opens));

        const std::vector<std::string> record = TakeHostCalls();
        std::vector<std::string> calls;
        std::copy_if(record.begin(), record.end(), std::back_inserter(calls),
            [](const std::string& c) { return c.rfind("Show:", 0) != 0; });
        if (s.ad == Ad::None) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        EXPECT_EQ(calls, std::vector<std::string>{"ADShowNative"});
        if (s.ad == Ad::One) continue;
        auto ad = std::find(record.begin(), record.end(), "ADShowNative");
        auto shown = std::find(record.begin(), record.end(), ShowLineOf(s.opens));
        ASSERT_NE(shown, record.end()) << ::testing::PrintToString(record);
        if (s.ad == Ad::BeforeOpening) EXPECT_LT(ad, shown);
        else EXPECT_GT(ad, shown);
    }
    EXPECT_EQ(Heard("Button"), static_cast<int>(steps.size()));
}

}  // namespace
}  // namespace hub_play
