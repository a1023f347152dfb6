#pragma once
// An empty folder for the running test case, named after it, inside this process's
// folder for `what`: a test's files are easy to find after a failure, and go with the
// process (ProcessTestFolder).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/ProcessTestFolder.h"

inline std::filesystem::path TestCaseFolder(std::string_view what) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "run";
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
    std::filesystem::path folder = ProcessTestFolder(what) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
