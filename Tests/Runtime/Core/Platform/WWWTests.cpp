#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/PlatformQueries.h"
#include "Runtime/Core/Platform/WWW.h"
#include "Runtime/Serialize/WebStream/WebStream.h"
#include "Tests/Runtime/Serialize/WebStream/WebStreamTestData.h"

namespace { namespace ORVEX_FILE_ID {

int s_Destroyed = 0;
WWW::RequestHeaders s_LastHeaders;

// Receives bytes from the test instead of a connection.
class TestWWW final : public WWW {
public:
    explicit TestWWW(std::string url) : WWW(false, 0, 0), m_Url(std::move(url)) {}
    ~TestWWW() override { ++s_Destroyed; }

    void Receive(const std::vector<uint8_t>& bytes, bool final) {
        m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
        m_Done = final;
        FeedWebStream(final);
    }

    const uint8_t* GetData() override { return m_Bytes.data(); }
    const uint8_t* GetPartialData() override { return m_Bytes.data(); }
    size_t GetSize() override { return m_Bytes.size(); }
    size_t GetPartialSize() override { return m_Bytes.size(); }
    double GetETA() override { return 0.0; }
    void LockPartialData() override {}
    void UnlockPartialData() override {}
    void Cancel() override {}
    float GetProgress() override { return m_Done ? 1.0f : 0.0f; }
    float GetUploadProgress() override { return 1.0f; }
    const char* GetUrl() override { return m_Url.c_str(); }
    bool IsDownloaded() override { return m_Done; }
    void FinishWebStream() override {}
    int GetDownloadType() override { return 1; }

protected:
    bool IsDownloadingDone() override { return m_Done; }

private:
    std::string m_Url;
    std::vector<uint8_t> m_Bytes;
    bool m_Done = false;
};

WWW* CreateTestWWW(const char* url, const char*, int, const WWW::RequestHeaders& headers, bool, int, uint32_t) {
    s_LastHeaders = headers;
    return new TestWWW(url);
}

class WWWTest : public ::testing::Test {
protected:
    void SetUp() override { WWW::SetPlatformFactory(&CreateTestWWW); }
    void TearDown() override { WWW::SetPlatformFactory(nullptr); }

    static TestWWW* Make(const char* url) {
        return static_cast<TestWWW*>(WWW::Create(url, nullptr, -1, {{"X-Orvex-Version", "script"}}, false, 0, 0));
    }
};

TEST_F(WWWTest, WebUrlsGetTheEngineVersionHeader) {
    struct Case {
        const char* url;
        const char* expected;
    };
    const Case cases[] = {{"http", "4.5.5p3"}, {"http://a/b", "4.5.5p3"}, {"https://a", "4.5.5p3"},
                          {"htt", "script"}, {"file:///x", "script"}, {"", "script"}};
    for (const Case& c : cases) {
        WWW* download = Make(c.url);
        ASSERT_NE(download, nullptr);
        EXPECT_EQ(s_LastHeaders.at("X-Orvex-Version"), c.expected) << c.url;
        download->Release();
    }
    WWW::SetPlatformFactory(nullptr);
    EXPECT_EQ(Make("http://a"), nullptr);
}

TEST_F(WWWTest, LastReleaseDestroys) {
    s_Destroyed = 0;
    WWW* download = Make("http://a");
    download->Retain();
    download->Release();
    EXPECT_EQ(s_Destroyed, 0);
    download->Release();
    EXPECT_EQ(s_Destroyed, 1);
}

TEST_F(WWWTest, PlainDownloadIsDoneWhenTheTransferEnds) {
    TestWWW* download = Make("http://a");
    download->Receive({'<', 'h'}, false);
    EXPECT_FALSE(download->IsDone());
    download->Receive({'t', 'm', 'l', '>'}, true);
    EXPECT_EQ(download->GetWebStream(), nullptr);
    EXPECT_TRUE(download->IsDone());
    EXPECT_EQ(download->GetError(), nullptr);
    EXPECT_FALSE(download->UsesCache());
    download->SetError("Network unreachable");
    EXPECT_STREQ(download->GetError(), "Network unreachable");
    download->Release();
}

TEST_F(WWWTest, WebStreamIsDetectedAfterAShortFirstPieceAndDecodes) {
    const std::vector<uint8_t> stream = WebStreamTestData::RawStream({{"level0", "contents"}});
    TestWWW* download = Make("http://a/bundle");
    download->Receive({stream.begin(), stream.begin() + 5}, false);
    EXPECT_EQ(download->GetWebStream(), nullptr);
    EXPECT_EQ(download->GetStreamedTotalSize(), 0u);
    download->Receive({stream.begin() + 5, stream.end() - 3}, false);
    ASSERT_NE(download->GetWebStream(), nullptr);
    download->Receive({stream.end() - 3, stream.end()}, true);
    download->GetWebStream()->WaitAndUpdate();
    EXPECT_EQ(download->GetStreamedTotalSize(), stream.size());
    EXPECT_TRUE(download->IsDone());
    EXPECT_EQ(download->GetError(), nullptr);
    std::vector<uint8_t> file;
    ASSERT_TRUE(download->GetWebStream()->CopyFile("level0", file));
    EXPECT_EQ(std::string(file.begin(), file.end()), "contents");
    download->Release();
}

TEST_F(WWWTest, DecoderFailureIsReportedWithTheUrl) {
    std::vector<uint8_t> stream = WebStreamTestData::RawStream({{"level0", "contents"}});
    stream.resize(stream.size() - 2);
    TestWWW* download = Make("http://a/bundle");
    download->Receive(stream, true);
    download->GetWebStream()->WaitAndUpdate();
    EXPECT_TRUE(download->IsDone());
    EXPECT_STREQ(download->GetError(), "Bad file length. URL: http://a/bundle");
    EXPECT_STREQ(download->GetError(), "Bad file length. URL: http://a/bundle");
    download->Release();
}

TEST(EstimateTimeLeftTest, UsesAtLeastATenthOfASecond) {
    const double now = GetTimeSinceStartup();
    EXPECT_NEAR(EstimateTimeLeft(1000, 5000, now - 0.05), 0.4, 1e-9);
    EXPECT_EQ(EstimateTimeLeft(6000, 5000, now - 10.0), 0.0);
    EXPECT_NEAR(EstimateTimeLeft(1000, 3000, now - 1000.0), 2000.0, 5.0);
}

}}  // namespace ::ORVEX_FILE_ID
