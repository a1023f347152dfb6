// Motion where the game answers, played from the hub: a sticker pick pops its slot, a
// colour or part change makes the egg hop and the new part pop, an opened lock leaves a
// burst; and none of it changes where the game placed things.
#include <gtest/gtest.h>

#include "EggPlay.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Motion.h"

namespace egg_play {
namespace {

class GameMotion : public EggPlay {
protected:
    // The motion of the object at that path, its scene root's name first.
    eng::Motion& MotionOf(std::string_view path) {
        std::string_view rootName = path.substr(0, path.find('/'));
        std::string_view below = rootName.size() < path.size() ? path.substr(rootName.size() + 1) : "";
        for (eng::SceneObject* root : world.engine.Roots()) {
            if (root->Name() != rootName) continue;
            if (eng::SceneObject* o = root->FindDescendant(below))
                if (auto* m = o->GetComponent<eng::Motion>()) return *m;
        }
        throw std::runtime_error("no motion at " + std::string(path));
    }
    static const eng::MotionPose& Pose(const eng::Motion& m) { return m.GetTransform().motion; }
};

}  // namespace

TEST_F(GameMotion, AStickerPickPopsItsSlotAndABackgroundBouncesTheCard) {
    Tap("Button_Pastelle");
    eng::Motion& card = MotionOf("Card");
    Tap("Item_Background3");
    EXPECT_TRUE(card.IsPlaying());
    Wait(0.1);
    EXPECT_GT(Pose(card).scale.x, 1.0f);

    Tap("Button_Sticker");
    eng::Motion& slot = MotionOf("Card/Slot1");
    EXPECT_FALSE(slot.IsPlaying());
    Tap("Item_Animal1");
    EXPECT_TRUE(slot.IsPlaying());
    EXPECT_FLOAT_EQ(Pose(slot).scale.x, 0.6f) << "it starts small in the frame of the pick";
    Wait(0.15);
    EXPECT_GT(Pose(slot).scale.x, 1.0f) << "and overshoots";
    Wait(0.2);
    EXPECT_FALSE(slot.IsPlaying());
    EXPECT_EQ(Pose(slot).scale, (eng::Vec2{1, 1}));
    EXPECT_EQ(slot.GetTransform().localScale, (eng::Vec3{0.8f, 0.8f, 1})) << "the slot's own scale is the scene's";
}

TEST_F(GameMotion, AnEggChangeHopsTheEggAndPopsTheNewPart) {
    EnterFromTheHub();
    Wait(0.5);
    Tap("Button-StartGame");
    eng::Motion& egg = MotionOf("Egg");
    Wait(0.5);  // the default dressing's hop is over
    ASSERT_FALSE(egg.IsPlaying());

    Tap("Btn-Item (4)");  // a colour
    EXPECT_TRUE(egg.IsPlaying());
    Wait(0.1);
    EXPECT_GT(Pose(egg).offset.y, 0.1f) << "up in the air";
    const eng::Vec3 place = egg.GetTransform().Position();
    Wait(0.3);
    EXPECT_EQ(Pose(egg).offset, (eng::Vec3{}));
    EXPECT_EQ(egg.GetTransform().Position(), place);

    for (int i = 0; i < 3; ++i) Tap("Button-Next");
    eng::Motion& expression = MotionOf("Egg/EMOJI");
    Tap("Btn-Item2");  // an expression
    EXPECT_TRUE(egg.IsPlaying());
    EXPECT_TRUE(expression.IsPlaying());
    EXPECT_LT(Pose(expression).scale.x, 1.0f);
}

TEST_F(GameMotion, AnOpenedLockLeavesABurstAndPagingLeavesNone) {
    EnterFromTheHub();
    Wait(0.5);
    Tap("Button-StartGame");
    for (int i = 0; i < 4; ++i) Tap("Button-Next");  // the shoes, with their locks
    const std::string slot = "UIRoot/BOTTOM/Panel-Game2/Image-BG/Image-SelectItems/Empty-Items/Slot-6/Burst";
    eng::Motion& burst = MotionOf(slot);
    EXPECT_EQ(Pose(burst).scale, (eng::Vec2{0, 0})) << "unseen while the lock is there";
    Tap("Button-lock0");
    ASSERT_FALSE(Shows("Button-lock0"));
    EXPECT_TRUE(burst.IsPlaying());
    Wait(0.3);
    EXPECT_GT(Pose(burst).scale.x, 0.5f);
    Wait(0.5);
    EXPECT_EQ(Pose(burst).scale, (eng::Vec2{0, 0}));

    // To the coats, whose locks are closed, and back: the shoes' lock hides again, quietly.
    Tap("Button-Next");
    Tap("Button-Last");
    ASSERT_FALSE(Shows("Button-lock0"));
    EXPECT_FALSE(burst.IsPlaying());
}

}  // namespace egg_play
