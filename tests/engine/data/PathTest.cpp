/*
 * Pins down, as tables of inputs and results, how a folder and a relative path are joined and when
 * a relative path counts as staying below its folder. Combine follows the platform's path rules,
 * PlainJoin only puts strings together, and StaysInside judges the relative path without being
 * given a folder.
 */
#include "engine/data/Path.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(PathTest, CombineIsThePlatformJoin) {
    // An absolute second part replaces the folder, and an empty one leaves the folder as it was,
    // with or without its final slash.
    const struct {
        const char* folder;
        const char* relative;
        const char* joined;
    } cases[] = {
        {"/data", "save.xml", "/data/save.xml"},
        {"/data/", "save.xml", "/data/save.xml"},
        {"/data", "sub/save.xml", "/data/sub/save.xml"},
        {"/data", "/abs/save.xml", "/abs/save.xml"},
        {"/data", "", "/data"},
        {"/data/", "", "/data/"},
        {"", "save.xml", "save.xml"},
        {"rel", "save.xml", "rel/save.xml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Path::Combine(c.folder, c.relative), c.joined) << c.folder << " + " << c.relative;
}

TEST(PathTest, PlainJoinAlwaysAddsOneSlash) {
    const struct {
        const char* folder;
        const char* relative;
        const char* joined;
    } cases[] = {
        {"/assets", "a.xml", "/assets/a.xml"},
        {"/assets/", "a.xml", "/assets//a.xml"},
        {"/assets", "", "/assets/"},
        {"/assets", "/abs", "/assets//abs"},
        {"file:///assets", "a b.xml", "file:///assets/a b.xml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Path::PlainJoin(c.folder, c.relative), c.joined) << c.folder << " + " << c.relative;
}

TEST(PathTest, StaysInsideLetsThroughOnlyNamesBelowTheFolder) {
    // A whole segment of two dots is refused wherever it stands, while single dots and empty
    // segments in the middle are accepted.
    const struct {
        const char* relative;
        bool inside;
    } cases[] = {
        {"save.xml", true},
        {"sub/save.xml", true},
        {"./a//b/.", true},
        {"a..b/c..", true},  // dots inside a name move nothing
        {"", true},
        {"../save.xml", false},
        {"sub/../../save.xml", false},
        {"sub/..", false},  // inside, but the check does not work ".." out
        {"/etc/passwd", false},
        {"//server/share", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Path::StaysInside(c.relative), c.inside) << c.relative;
}

}  // namespace
}  // namespace eng
