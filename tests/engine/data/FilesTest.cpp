/*
 * Checks whole-file reading, writing and deleting against real files on disk. The fixture hands a
 * test an empty folder and In builds paths inside it, so nothing written by one test is seen by
 * another. Text is written as UTF-8 without a mark, while reading takes the encoding from a
 * leading mark, so some tests look at the raw bytes as well as the text.
 */
#include "engine/data/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "tests/support/ProcessTestFolder.h"

namespace eng {
namespace {

// Takes ints so that one list can mix character and hex literals; the cast narrows them, so 0xFF
// becomes the byte 255.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

class FilesTest : public ::testing::Test {
protected:
    // The folder is emptied before a test, not after it, so files left by an earlier or broken run
    // cannot change the result.
    void SetUp() override {
        m_dir = ProcessTestFolder("files").string();
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    std::string In(const std::string& name) const { return m_dir + "/" + name; }

    std::string m_dir;
};

TEST_F(FilesTest, ExistsOnlyForFiles) {
    Files::WriteAllText(In("a.xml"), "x");
    std::filesystem::create_directory(In("folder"));
    EXPECT_TRUE(Files::Exists(In("a.xml")));
    EXPECT_FALSE(Files::Exists(In("folder")));
    EXPECT_FALSE(Files::Exists(In("missing.xml")));
    EXPECT_FALSE(Files::Exists(""));
}

TEST_F(FilesTest, WritesUtf8WithoutMarkAndReplacesWholeContent) {
    const std::string path = In("save.xml");
    Files::WriteAllText(path, "a much longer first content");
    Files::WriteAllText(path, "表情 ok");
    EXPECT_EQ(Files::ReadAllText(path), "表情 ok");
    const auto bytes = Files::ReadAllBytes(path);
    // An ASSERT, because reading bytes[0] below on an empty vector would be undefined.
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], 0xE8);  // the first byte of 表, no byte-order mark
    EXPECT_EQ(bytes.size(), std::string("表情 ok").size());
}

TEST_F(FilesTest, BytesRoundTripIncludingEmpty) {
    const auto bytes = Bytes({0, 1, 0xFF, 0x80, '\n', '\r'});
    Files::WriteAllBytes(In("b.bin"), bytes);
    EXPECT_EQ(Files::ReadAllBytes(In("b.bin")), bytes);
    // Writing no bytes over the six already there must leave an existing file of length zero, not
    // the old content.
    Files::WriteAllBytes(In("b.bin"), {});
    EXPECT_TRUE(Files::Exists(In("b.bin")));
    EXPECT_TRUE(Files::ReadAllBytes(In("b.bin")).empty());
}

TEST_F(FilesTest, ReadingHonoursByteOrderMarks) {
    // In utf-16le the bytes 0x68 0x88 form U+8868, which is E8 A1 A8 in UTF-8. The pair D83D DE00
    // is one character: 0x10000 + (0x3D << 10) + 0x200 = U+1F600. A surrogate without its partner,
    // or a single byte left at the end, becomes U+FFFD (EF BF BD), and reading goes on after it,
    // as the x shows.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string text;
    } cases[] = {
        {"no mark", Bytes({'<', 'a', '/', '>'}), "<a/>"},
        {"utf-8 mark", Bytes({0xEF, 0xBB, 0xBF, '<', 'a', '/', '>'}), "<a/>"},
        {"utf-16le", Bytes({0xFF, 0xFE, 'H', 0, 0xE9, 0, 0x68, 0x88}), "H\xC3\xA9\xE8\xA1\xA8"},
        {"utf-16be", Bytes({0xFE, 0xFF, 0, 'H', 0, 0xE9, 0x88, 0x68}), "H\xC3\xA9\xE8\xA1\xA8"},
        {"surrogate pair", Bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}), "\xF0\x9F\x98\x80"},
        {"lone high surrogate", Bytes({0xFF, 0xFE, 0x3D, 0xD8, 'x', 0}), "\xEF\xBF\xBDx"},
        {"lone low surrogate", Bytes({0xFE, 0xFF, 0xDE, 0x00}), "\xEF\xBF\xBD"},
        {"odd final byte", Bytes({0xFF, 0xFE, 'a', 0, 'b'}), "a\xEF\xBF\xBD"},
        {"mark only", Bytes({0xFF, 0xFE}), ""},
        {"empty", Bytes({}), ""},
    };
    for (const auto& c : cases) {
        Files::WriteAllBytes(In("t.txt"), c.bytes);
        EXPECT_EQ(Files::ReadAllText(In("t.txt")), c.text) << c.name;
    }
}

TEST_F(FilesTest, FileSystemFailuresThrowNamingThePath) {
    const std::string inMissingFolder = In("no-such-folder/save.xml");
    // Passes only if op throws a runtime_error whose message contains the path; an exception of an
    // unrelated type leaves the lambda and fails the test.
    const auto expectThrowNaming = [](const std::function<void()>& op, const std::string& path) {
        try {
            op();
            ADD_FAILURE() << "no error for " << path;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    };
    expectThrowNaming([&] { Files::WriteAllText(inMissingFolder, "x"); }, inMissingFolder);
    expectThrowNaming([&] { Files::WriteAllBytes(inMissingFolder, Bytes({1})); }, inMissingFolder);
    expectThrowNaming([&] { Files::ReadAllText(In("missing.xml")); }, In("missing.xml"));
    // The failed writes must not have created the parent folder on the way.
    EXPECT_FALSE(std::filesystem::exists(In("no-such-folder")));
}

TEST_F(FilesTest, DeleteRemovesFilesOnly) {
    Files::WriteAllText(In("a.xml"), "x");
    std::filesystem::create_directory(In("folder"));
    EXPECT_TRUE(Files::Delete(In("a.xml")));
    EXPECT_FALSE(Files::Exists(In("a.xml")));
    // A file that is already gone gives false, not an exception.
    EXPECT_FALSE(Files::Delete(In("a.xml")));
    EXPECT_FALSE(Files::Delete(In("folder")));
    EXPECT_TRUE(std::filesystem::is_directory(In("folder")));
}

}  // namespace
}  // namespace eng
