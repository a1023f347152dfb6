// The desktop player with --host java: the real program, its own Java VM and activity.
#include <gtest/gtest.h>

#include "PlayerProcess.h"

using pastelle::test::RunPlayer;

TEST(PlayerWithJavaHost, TheHubsPrivacyButtonReachesTheJavaActivity) {
    auto run = RunPlayer("Game-Pastelle", "frames 2\ntap Button_Privacy\nframes 2\n",
        {"--assets", PASTELLE_ASSETS_DIR, "--host", "java"});
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    std::vector<std::pair<std::string, bool>> calls;
    for (auto& e : run.Events("host")) calls.emplace_back(e["method"].get<std::string>(), e["ok"].get<bool>());
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, bool>>{{"YinSiZhengCe", true}, {"ADShowNative", true}}));
    // The activity's own record, written on its way in; it keeps standard output for the trace.
    auto privacy = run.errors.find("host activity: YinSiZhengCe()\n");
    ASSERT_NE(privacy, std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("host activity: ADShowNative()\n", privacy), std::string::npos) << run.errors;
}
