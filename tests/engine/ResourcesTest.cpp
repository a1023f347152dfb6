#include <gtest/gtest.h>

#include "Probe.h"

class ResourceLoading : public ::testing::Test {
protected:
    eng::Engine engine{FixtureConfig()};
    eng::Resources& res = engine.GetResources();
};

TEST_F(ResourceLoading, KindsPickTheirExtensions) {
    auto png = res.Load<eng::Sprite>("Sprites/dot");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 4);
    EXPECT_EQ(png->height, 2);
    EXPECT_EQ(png->Name(), "dot");
    EXPECT_EQ(png->Path(), "Sprites/dot");
    auto svg = res.Load<eng::Sprite>("Sprites/star");
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->height, 80);
    EXPECT_EQ(res.Load<eng::TextAsset>("Text/greeting")->text, "hello 你好");
    // The same path as another kind names no resource.
    EXPECT_EQ(res.Load<eng::AudioClip>("Sprites/dot"), nullptr);
    EXPECT_EQ(res.Load<eng::TextAsset>("Sprites/star"), nullptr);
}

TEST_F(ResourceLoading, MissingIsNoneAndBrokenIsAnError) {
    for (const char* path : {"Sprites/none", "", "../Scenes/First", "/etc/passwd"}) EXPECT_EQ(res.Load<eng::Sprite>(path), nullptr) << path;
    EXPECT_THROW(res.Load<eng::Sprite>("Sprites/broken"), eng::ResourceError);
}

TEST_F(ResourceLoading, SharedWhileHeldAndFreedWhenUnused) {
    auto a = res.Load<eng::Sprite>("Sprites/dot");
    EXPECT_EQ(a, res.Load<eng::Sprite>("Sprites/dot"));
    res.Load<eng::Sprite>("Sprites/star");
    auto op = res.UnloadUnused();
    EXPECT_FALSE(op->IsDone());
    engine.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(res.CachedCount(), 1u);  // only the held sprite stays
}

TEST_F(ResourceLoading, LoadAllGivesEveryResourceOfAKindInAFolder) {
    auto all = res.LoadAll<eng::TextAsset>("Text");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Path(), "Text/greeting");
    EXPECT_THROW(res.LoadAll<eng::Sprite>("Sprites"), eng::ResourceError);  // the broken file spoils the folder
}
