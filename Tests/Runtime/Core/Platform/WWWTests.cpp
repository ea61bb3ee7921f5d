/*
 * Feeds downloads by hand, with no network, to check headers, reference counts, web stream
 * decoding, completion callbacks and the time estimate. A TestDownload comes either from
 * WWW::Create through an installed factory or from direct construction, and Receive then hands it
 * bytes with a flag for the last piece. Callback cases advance frames and read what the callbacks
 * wrote into a DoneProbe. The file-level counters carry over from case to case, so checks reset
 * them first or measure from the current value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/PlatformQueries.h"
#include "Runtime/Core/Platform/WWW.h"
#include "Runtime/Serialize/WebStream/WebStream.h"
#include "Tests/Runtime/Core/Objects/BehaviourTestClasses.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"
#include "Tests/Runtime/Core/Platform/TestDownload.h"
#include "Tests/Runtime/Serialize/WebStream/WebStreamTestData.h"

namespace { namespace ORVEX_FILE_ID {

int s_Destroyed = 0;
WWW::RequestHeaders s_LastHeaders;

using OrvexTest::TestDownload;

// Keeps the headers as WWW::Create hands them on, which is how a test sees what Create changed in
// them.
WWW* CreateTestDownload(const char* url, const char*, int, const WWW::RequestHeaders& headers, bool, int, uint32_t) {
    s_LastHeaders = headers;
    return new TestDownload(url, &s_Destroyed);
}

class WWWTest : public ::testing::Test {
protected:
    void SetUp() override { WWW::SetPlatformFactory(&CreateTestDownload); }
    // Removes the factory again so that it does not stay installed for tests outside this fixture.
    void TearDown() override { WWW::SetPlatformFactory(nullptr); }

    static TestDownload* Make(const char* url) {
        // The script supplies its own version header here, so a test can tell whether Create
        // replaced it. The cast also passes a null result through, which the case without a
        // factory relies on.
        return static_cast<TestDownload*>(WWW::Create(url, nullptr, -1, {{"X-Orvex-Version", "script"}}, false, 0, 0));
    }
};

TEST_F(WWWTest, WebUrlsGetTheEngineVersionHeader) {
    struct Case {
        const char* url;
        const char* expected;
    };
    // The first four characters decide: a bare "http" already counts and "https" matches too,
    // while "htt" is one short and keeps the script's value.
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
    // Other cases also destroy downloads through this counter. From here the references go 1, 2,
    // 1, 0, and only the last step may raise it.
    s_Destroyed = 0;
    WWW* download = Make("http://a");
    download->Retain();
    download->Release();
    EXPECT_EQ(s_Destroyed, 0);
    download->Release();
    EXPECT_EQ(s_Destroyed, 1);
}

TEST_F(WWWTest, PlainDownloadIsDoneWhenTheTransferEnds) {
    TestDownload* download = Make("http://a");
    download->Receive({'<', 'h'}, false);
    EXPECT_FALSE(download->IsDone());
    download->Receive({'t', 'm', 'l', '>'}, true);
    // These bytes are not recognised as a web stream, so no decoder exists and the end of the
    // transfer alone makes the download done.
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
    TestDownload* download = Make("http://a/bundle");
    // Five bytes are too few to recognise the format. They must be kept, since the next piece
    // starts at byte 5 and the decoder needs the stream from its beginning.
    download->Receive({stream.begin(), stream.begin() + 5}, false);
    EXPECT_EQ(download->GetWebStream(), nullptr);
    EXPECT_EQ(download->GetStreamedTotalSize(), 0u);
    download->Receive({stream.begin() + 5, stream.end() - 3}, false);
    // Three bytes are still to come, so detection does not wait for the end of the transfer.
    ASSERT_NE(download->GetWebStream(), nullptr);
    download->Receive({stream.end() - 3, stream.end()}, true);
    // Lets the decoder catch up with the received bytes before its results are read.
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
    // The transfer below is reported complete although two bytes are missing, so the loss shows
    // only in decoding.
    stream.resize(stream.size() - 2);
    TestDownload* download = Make("http://a/bundle");
    download->Receive(stream, true);
    download->GetWebStream()->WaitAndUpdate();
    EXPECT_TRUE(download->IsDone());
    EXPECT_STREQ(download->GetError(), "Bad file length. URL: http://a/bundle");
    // Asked twice on purpose: a repeated call must return the same text, not add the URL again.
    EXPECT_STREQ(download->GetError(), "Bad file length. URL: http://a/bundle");
    download->Release();
}

// What a done-callback saw: its runs, with the frame of each, and its clean-ups.
struct DoneProbe {
    std::vector<int> runFrames;
    int cleanups = 0;
    // Run inside the callback.
    void (*onRun)(Object* object, DoneProbe& probe) = nullptr;
    // Set by a callback that starts another download, so the test can finish that one later.
    TestDownload* next = nullptr;
};

// Grows over all the cases and is never reset, so expected frames are written relative to it.
int s_Frame = 0;

void RecordDone(Object* object, void* userData) {
    DoneProbe& probe = *static_cast<DoneProbe*>(userData);
    // Recorded before onRun, which therefore finds its own run already counted.
    probe.runFrames.push_back(s_Frame);
    if (probe.onRun != nullptr) probe.onRun(object, probe);
}
void CountDoneCleanup(void* userData) { ++static_cast<DoneProbe*>(userData)->cleanups; }

class CallWhenDoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = &scene.Make("o");
        RunFrames(2);
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Raised before the frame runs, so a callback records the number of the frame it runs
            // in.
            ++s_Frame;
            OrvexTest::RunFrame();
        }
    }
    // The caller's reference is dropped at once: the pending call keeps the download alive.
    TestDownload* Request(DoneProbe& probe) {
        TestDownload* download = new TestDownload("http://a", &destroyed);
        download->CallWhenDone(&RecordDone, object, &probe, &CountDoneCleanup);
        download->Release();
        // A borrowed pointer: once the pending call has run or been cancelled, the download may be
        // gone.
        return download;
    }

    // Declared before the scene, so the managers are built first and outlive it on destruction.
    OrvexTest::FrameManagers managers;
    OrvexTest::SceneBuilder scene;
    GameObject* object = nullptr;
    int destroyed = 0;
};

TEST_F(CallWhenDoneTest, CallsBackOnceAfterTheDownloadIsDone) {
    DoneProbe probe;
    TestDownload* download = Request(probe);
    RunFrames(3);
    EXPECT_TRUE(probe.runFrames.empty());
    EXPECT_EQ(destroyed, 0);
    download->Receive({'o', 'k'}, true);
    RunFrames(3);
    // If s_Frame was 5 before the download finished, three frames bring it to 8 and the one entry
    // must be 6, the first of them.
    EXPECT_EQ(probe.runFrames, std::vector<int>{s_Frame - 2});
    EXPECT_EQ(probe.cleanups, 1);
    // The finished call dropped the last reference.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(managers.delayed.GetPendingCount(), 0u);
}

TEST_F(CallWhenDoneTest, AFinishedDownloadCallsBackInTheNextFrameAtTheEarliest) {
    DoneProbe probe;
    TestDownload* download = new TestDownload("http://a", &destroyed);
    download->Receive({'o', 'k'}, true);
    download->CallWhenDone(&RecordDone, object, &probe, &CountDoneCleanup);
    download->Release();
    // Updates the delayed calls without starting a new frame; a call registered in the current
    // frame must not run yet, even though its download is done.
    managers.delayed.Update(DelayedCallManager::kRunDynamicFrameRate);
    EXPECT_TRUE(probe.runFrames.empty());
    RunFrames(2);
    EXPECT_EQ(probe.runFrames, std::vector<int>{s_Frame - 1});
    EXPECT_EQ(probe.cleanups, 1);
}

TEST_F(CallWhenDoneTest, ACancelledOrOrphanedCallNeverRunsButCleansUp) {
    DoneProbe cancelled;
    TestDownload* download = Request(cancelled);
    download->Receive({'o', 'k'}, true);
    // Another callback of the same object stays.
    DoneProbe kept;
    TestDownload* other = new TestDownload("http://b", &destroyed);
    // The lambda does the same work as RecordDone but has its own address, so cancelling
    // RecordDone does not match it.
    other->CallWhenDone([](Object* o, void* p) { RecordDone(o, p); }, object, &kept, &CountDoneCleanup);
    other->Release();
    other->Receive({'o', 'k'}, true);
    // Matches by object and function. The clean-up and the release happen at once, before another
    // frame runs.
    WWW::CancelCallWhenDone(object, &RecordDone);
    EXPECT_EQ(cancelled.cleanups, 1);
    EXPECT_EQ(destroyed, 1);

    DoneProbe orphaned;
    // Registered after the cancel, so only the destruction of its object can stop this call.
    Request(orphaned)->Receive({'o', 'k'}, true);
    DestroyObjectHighLevel(object, true);
    RunFrames(2);
    EXPECT_TRUE(cancelled.runFrames.empty());
    EXPECT_TRUE(orphaned.runFrames.empty());
    EXPECT_EQ(orphaned.cleanups, 1);
    // The kept call belonged to the destroyed object too.
    EXPECT_TRUE(kept.runFrames.empty());
    EXPECT_EQ(kept.cleanups, 1);
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(managers.delayed.GetPendingCount(), 0u);
}

TEST_F(CallWhenDoneTest, ACallbackThatCancelsAndAsksAgainGetsItsNewCall) {
    DoneProbe probe;
    probe.onRun = [](Object* o, DoneProbe& p) {
        // The second run stops here, otherwise each run would queue another.
        if (p.runFrames.size() > 1) return;
        WWW::CancelCallWhenDone(o, &RecordDone);
        p.next = new TestDownload("http://c");
        p.next->CallWhenDone(&RecordDone, o, &p, &CountDoneCleanup);
        p.next->Release();
    };
    Request(probe)->Receive({'o', 'k'}, true);
    RunFrames(1);
    ASSERT_EQ(probe.runFrames.size(), 1u);
    // The running call was also cancelled from inside itself, yet it is cleaned up once. The new
    // call shares its object, function and user data and must survive that clean-up.
    EXPECT_EQ(probe.cleanups, 1);
    RunFrames(2);
    EXPECT_EQ(probe.runFrames.size(), 1u);
    probe.next->Receive({'o', 'k'}, true);
    RunFrames(1);
    EXPECT_EQ(probe.runFrames.size(), 2u);
    EXPECT_EQ(probe.cleanups, 2);
    EXPECT_EQ(managers.delayed.GetPendingCount(), 0u);
}

// A pause menu stops game time, yet the download it waits for still calls back.
TEST_F(CallWhenDoneTest, CallsBackWhileGameTimeStands) {
    managers.time.SetTimeScale(0.0f);
    DoneProbe probe;
    TestDownload* download = Request(probe);
    RunFrames(2);
    download->Receive({'o', 'k'}, true);
    RunFrames(2);
    EXPECT_EQ(probe.runFrames, std::vector<int>{s_Frame - 1});
    EXPECT_EQ(probe.cleanups, 1);
    EXPECT_EQ(managers.delayed.GetPendingCount(), 0u);
}

TEST(EstimateTimeLeftTest, UsesAtLeastATenthOfASecond) {
    const double now = GetTimeSinceStartup();
    // The elapsed 0.05 s is raised to 0.1 s, so 1000 bytes give 10000 per second and the remaining
    // 4000 take 0.4 s. Without the floor it would be 0.2 s.
    EXPECT_NEAR(EstimateTimeLeft(1000, 5000, now - 0.05), 0.4, 1e-9);
    // More bytes than the expected total give zero, not a negative time.
    EXPECT_EQ(EstimateTimeLeft(6000, 5000, now - 10.0), 0.0);
    // One byte per second with 2000 left; the wide tolerance absorbs the time that passes after
    // the clock was read.
    EXPECT_NEAR(EstimateTimeLeft(1000, 3000, now - 1000.0), 2000.0, 5.0);
}

}}  // namespace ::ORVEX_FILE_ID
