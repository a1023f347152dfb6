// The level manager's rules for the card: sticker picks and their undo, clearing, the
// background, ignored picks and the group areas.
#include <vector>

#include "CardWorld.h"
#include "engine/core/SceneObject.h"

namespace hub_tests {
namespace {

using hub::ChangeType;
using hub::StickerPartType;

using CardRules = CardWorld;

// Undo works as a stack: slot 3 and then slot 5 are filled, so slot 5 empties first and slot 3
// keeps its star until the second withdrawal.
TEST_F(CardRules, WithdrawTakesStickersBackLastFirst) {
    Stick(StickerPartType::THREE, "Star");
    Stick(StickerPartType::FIVE, "Moon");

    Mgr().WithdrawSticker();
    EXPECT_EQ(Slot(5), "");
    EXPECT_EQ(Slot(3), "Star");
    Mgr().WithdrawSticker();
    EXPECT_EQ(Slot(3), "");
    // Nothing left to take back: a further withdrawal changes nothing.
    Mgr().WithdrawSticker();
    EXPECT_EQ(Mgr().UndoCount(), 0u);
}

// An undo record holds the picture that was replaced, not just the slot. Star and then Moon in
// slot 1 leave the records "empty" and "Star", so one withdrawal brings Star back.
TEST_F(CardRules, WithdrawRestoresWhatTheSlotShowedBefore) {
    Stick(StickerPartType::ONE, "Star");
    Stick(StickerPartType::ONE, "Moon");
    Mgr().WithdrawSticker();
    EXPECT_EQ(Slot(1), "Star");
}

// A repeated pick is recorded even though the card looks the same. The second record holds Leaf
// over Leaf, so the first withdrawal changes nothing visible and the next one empties the slot.
TEST_F(CardRules, TheSameStickerTwiceTakesTwoWithdrawalsToEmptyTheSlot) {
    Stick(StickerPartType::TWO, "Leaf");
    Stick(StickerPartType::TWO, "Leaf");
    Mgr().WithdrawSticker();
    EXPECT_EQ(Slot(2), "Leaf");
    Mgr().WithdrawSticker();
    EXPECT_EQ(Slot(2), "");
}

TEST_F(CardRules, StartAndRestartEmptyEverySlotAndKeepTheBackground) {
    // Both methods must pass the same checks, so they are called through a member pointer. The
    // second round runs on the card the first one left, which is why the picks are made again
    // inside the loop.
    for (void (hub::LevelMgr::*start)() : {&hub::LevelMgr::StartGame, &hub::LevelMgr::RestartGame}) {
        Mgr().ClickItem(ChangeType::BACKGROND, StickerPartType::NONE, Picture("Leaf"));
        for (auto slot : {StickerPartType::ONE, StickerPartType::THREE, StickerPartType::FIVE}) Stick(slot, "Star");

        (Mgr().*start)();

        for (int k = 1; k <= 5; ++k) EXPECT_EQ(Slot(k), "") << "slot " << k;
        EXPECT_EQ(Background(), "Leaf");
        EXPECT_EQ(Mgr().UndoCount(), 0u);
    }
}

// If the record survived the opening of the page, the withdrawal would empty slot 4; Moon staying
// there shows it is gone.
TEST_F(CardRules, OpeningTheStickerPageForgetsTheUndoRecordsButKeepsTheStickers) {
    Stick(StickerPartType::FOUR, "Moon");
    Mgr().OpenStickerPanel();
    Mgr().WithdrawSticker();
    EXPECT_EQ(Slot(4), "Moon");
}

TEST_F(CardRules, ABackgroundPickChangesTheBackgroundLogsItAndIsNotUndone) {
    Stick(StickerPartType::ONE, "Star");
    // Drops what the sticker pick may have logged, so the line looked for below must come from the
    // background pick.
    log.Clear();

    Mgr().ClickItem(ChangeType::BACKGROND, StickerPartType::NONE, Picture("Moon"));
    EXPECT_EQ(Background(), "Moon");
    EXPECT_TRUE(log.Contains("更换背景图片:Moon"));

    // The sticker is older than the background pick, yet it is what gets taken back. Had the
    // background left a record of its own, slot 1 would still show Star.
    Mgr().WithdrawSticker();
    EXPECT_EQ(Background(), "Moon");
    EXPECT_EQ(Slot(1), "");
}

TEST_F(CardRules, PicksThatNameNothingAreIgnored) {
    struct Case {
        const char* what;
        ChangeType change;
        StickerPartType slot;
        bool withPicture;
    };
    // The cases share one card, so each relies on the earlier ones having changed nothing. SEVEN
    // is a real slot value, but the fixture card has only five slots.
    const std::vector<Case> cases{
        {"no change and no slot", ChangeType::NONE, StickerPartType::NONE, true},
        {"a slot but no change", ChangeType::NONE, StickerPartType::TWO, true},
        {"a background without a picture", ChangeType::BACKGROND, StickerPartType::NONE, false},
        {"a sticker without a picture", ChangeType::STICKER, StickerPartType::ONE, false},
        {"a sticker for no slot", ChangeType::STICKER, StickerPartType::NONE, true},
        {"a sticker for a slot the card lacks", ChangeType::STICKER, StickerPartType::SEVEN, true},
    };
    for (const Case& c : cases) {
        log.Clear();
        Mgr().ClickItem(c.change, c.slot, c.withPicture ? Picture("Moon") : nullptr);

        // Sun is the background the fixture card starts with.
        EXPECT_EQ(Background(), "Sun") << c.what;
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(Slot(k), "") << c.what << ", slot " << k;
        EXPECT_EQ(Mgr().UndoCount(), 0u) << c.what;
        EXPECT_TRUE(log.Lines().empty()) << c.what;
        EXPECT_TRUE(engine.EscapedErrors().empty()) << c.what;
    }
}

TEST_F(CardRules, OnlyTheChosenAreaShows) {
    std::vector<eng::Ref<eng::RectTransform>> areas;
    for (int i = 0; i < 4; ++i) {
        auto& o = engine.CreateObject("Area" + std::to_string(i + 1));
        areas.push_back(o.AddComponent<eng::RectTransform>().SelfRef<eng::RectTransform>());
    }
    auto shown = [&] {
        std::vector<bool> out;
        for (auto& a : areas) out.push_back(a->Owner().ActiveSelf());
        return out;
    };
    struct Case {
        int number;
        std::vector<bool> expected;
    };
    // Numbers count from 1 while the list counts from 0, so number 2 shows areas[1]. The order
    // matters too: going from 2 to 1 proves the former area is hidden again, and 0, 5 and -1 match
    // no area and hide all four.
    const std::vector<Case> cases{
        {2, {false, true, false, false}},
        {1, {true, false, false, false}},
        {4, {false, false, false, true}},
        {0, {false, false, false, false}},
        {5, {false, false, false, false}},
        {-1, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        Mgr().ChangedToStickerArea(c.number, areas);
        EXPECT_EQ(shown(), c.expected) << "number " << c.number;
    }
}

}  // namespace
}  // namespace hub_tests
