/*
 * Checks that a request finishes when the frame advances and not when it is made, that plain paths
 * and file URLs reach the same file, and that failures arrive as error text on a finished request.
 * Pending requests are shared by the whole process, so the fixture advances a frame before it
 * resets its folder, and a test must advance one itself before it looks at a result.
 */
#include "engine/data/WebRequest.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/Files.h"
#include "tests/support/ProcessTestFolder.h"

namespace eng {
namespace {

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        WebRequest::AdvanceFrame();  // nothing left over from another test
        m_dir = ProcessTestFolder("web").string();
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        // The name has a space so that the URL tests can try it both raw and as %20. The three
        // mark bytes make Bytes (7 long) differ from Text (4 long).
        Files::WriteAllBytes(m_dir + "/a file.xml", std::vector<std::uint8_t>{0xEF, 0xBB, 0xBF, '<', 'a', '/', '>'});
    }

    std::string m_dir;
};

TEST_F(WebRequestTest, CompletesOnTheNextFrameOnly) {
    auto first = WebRequest::Get(m_dir + "/a file.xml");
    EXPECT_FALSE(first->IsDone());
    EXPECT_EQ(first->Progress(), 0.0f);

    WebRequest::AdvanceFrame();
    // Made after the advance that finished the first request, so it has to wait for the next one.
    auto second = WebRequest::Get(m_dir + "/a file.xml");
    EXPECT_TRUE(first->IsDone());
    EXPECT_EQ(first->Progress(), 1.0f);
    EXPECT_FALSE(second->IsDone());

    WebRequest::AdvanceFrame();
    EXPECT_TRUE(second->IsDone());
}

TEST_F(WebRequestTest, ReadsFileUrlsAndPlainPaths) {
    // The scheme is matched in either case, and a missing host, an empty one and localhost all
    // mean this machine.
    const std::string urls[] = {
        m_dir + "/a file.xml",
        "file://" + m_dir + "/a file.xml",
        "file://" + m_dir + "/a%20file.xml",
        "FILE://localhost" + m_dir + "/a file.xml",
        "file:" + m_dir + "/a file.xml",
    };
    for (const std::string& url : urls) {
        auto request = WebRequest::Get(url);
        WebRequest::AdvanceFrame();
        ASSERT_TRUE(request->IsDone()) << url;
        EXPECT_EQ(request->Error(), "") << url;
        EXPECT_EQ(request->Text(), "<a/>") << url;
        EXPECT_EQ(request->Bytes().size(), 7u) << url;  // the body as stored, mark included
        EXPECT_EQ(request->Url(), url);
    }
}

TEST_F(WebRequestTest, FailuresCompleteWithAnErrorAndNoBody) {
    // A folder is reported like a missing file. For the jar address the scheme is what stands
    // before the first colon, so the file: nested in it plays no part.
    const struct {
        std::string url;
        std::string error;
    } cases[] = {
        {m_dir + "/missing.xml", "file not found"},
        {"file://" + m_dir + "/missing.xml", "file not found"},
        {m_dir, "file not found"},
        {"http://example.org/a.xml", "unsupported URL scheme: http"},
        {"jar:file:///base.apk!/assets/a.xml", "unsupported URL scheme: jar"},
        {"file://otherhost/a.xml", "unsupported file URL host"},
    };
    for (const auto& c : cases) {
        // Even a URL that can never work reports its error on the next frame, so a caller can wait
        // for success and failure in the same way.
        auto request = WebRequest::Get(c.url);
        EXPECT_FALSE(request->IsDone()) << c.url;
        WebRequest::AdvanceFrame();
        ASSERT_TRUE(request->IsDone()) << c.url;
        EXPECT_NE(request->Error().find(c.error), std::string::npos) << c.url << ": " << request->Error();
        EXPECT_TRUE(request->Text().empty());
        EXPECT_TRUE(request->Bytes().empty());
    }
}

TEST_F(WebRequestTest, ADroppedRequestStillCompletesSafely) {
    // The returned pointer is dropped at once, so the first check shows that the pending request
    // is kept alive elsewhere, and the last that it is let go once completed.
    std::weak_ptr<WebRequestOperation> watch = WebRequest::Get(m_dir + "/a file.xml");
    EXPECT_FALSE(watch.expired());
    WebRequest::AdvanceFrame();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace eng
