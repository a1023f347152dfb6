// The Java VM a process starts leaves nothing in the system's temporary folder: Java keeps its
// performance file there (hsperfdata_<user>/<pid>) whatever TMPDIR says, and a process that
// ends without stopping the VM, as every test and player does, leaves it behind.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "JavaProbe.h"

namespace {

TEST(JavaVirtualMachine, KeepsNoPerformanceFileInTheTemporaryFolder) {
    ASSERT_NE(probe::Env(), nullptr) << "the VM runs";
    const passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    const std::filesystem::path file =
        std::filesystem::path("/tmp") / ("hsperfdata_" + std::string(user->pw_name)) / std::to_string(getpid());
    EXPECT_FALSE(std::filesystem::exists(file)) << file;
}

}  // namespace
