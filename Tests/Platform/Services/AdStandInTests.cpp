#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Services/AdBanner.h"
#include "Platform/Services/AdInterstitial.h"

namespace { namespace ORVEX_FILE_ID {

// Writes down what the stand-ins tell their delegates.
struct Recorder final : AdBannerDelegate, AdInterstitialDelegate {
    std::vector<std::string> heard;
    // Read by the banner's ActionShouldBegin alone; the interstitial's answers true whatever this
    // holds.
    bool allowAction = true;
    bool ActionShouldBegin(AdBanner&, bool leaves) override { heard.push_back(leaves ? "begin leave" : "begin"); return allowAction; }
    void ActionDidFinish(AdBanner&) override { heard.push_back("finish"); }
    void DidLoadAd(AdBanner&) override { heard.push_back("load"); }
    void DidFailToReceiveAd(AdBanner&, const DeviceError& e) override { heard.push_back("fail " + e.localizedDescription.value_or("")); }
    bool ActionShouldBegin(AdInterstitial&, bool) override { heard.push_back("begin"); return true; }
    void DidFail(AdInterstitial&, const DeviceError& e) override { heard.push_back("fail " + e.localizedDescription.value_or("")); }
    void DidUnload(AdInterstitial&) override { heard.push_back("unload"); }
    void ActionDidFinish(AdInterstitial&) override { heard.push_back("finish"); }
    void DidLoad(AdInterstitial&) override { heard.push_back("load"); }
};

class AdStandInTest : public testing::Test {
protected:
    void SetUp() override {
        GetDevice().Start(DeviceProfile(), true, 0, 1);
        m_Window = GetDevice().Model().CreateWindow(GetDevice().Model().MainScreen());
        m_Window->frame = m_Window->screen->bounds;
    }
    void TearDown() override { GetDevice().Stop(); }
    // A failed ASSERT_TRUE returns from this helper, not from the calling test, so after a script
    // that does not parse the device stays unticked and the test runs on.
    void RunEvents(const std::string& text) {
        std::vector<DeviceEvent> events;
        ASSERT_TRUE(ParseEventScript(text, events));
        GetDevice().SetEvents(EventScript(std::move(events)));
        for (int i = 0; i < 3; ++i) GetDevice().Tick();
    }
    DeviceWindow* m_Window = nullptr;
};

TEST_F(AdStandInTest, BannersFitTheirTypeAndTheScriptedEventsReachTheNewest) {
    AdBanner* older = CreateAdBanner(m_Window, kAdTypeMediumRectangle);
    // 7 stands for an unknown type here: the banner falls back to kAdTypeBanner at 320 by 50
    // instead of failing to be created.
    AdBanner* banner = CreateAdBanner(m_Window, 7);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->adType, kAdTypeBanner);
    EXPECT_EQ(banner->view->frame.width, 320);
    EXPECT_EQ(banner->view->frame.height, 50);
    float w = 0, h = 0;
    AdBannerSizeThatFits(*banner, 480, 320, w, h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 32);
    AdBannerSizeThatFits(*older, 1024, 768, w, h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 250);
    Recorder recorder, olderRecorder;
    banner->delegate = &recorder;
    older->delegate = &olderRecorder;
    RunEvents("0 ad banner load\n1 ad banner click\n1 ad banner click leave\n2 ad banner fail No inventory\n");
    // A click makes two calls, begin and then finish, so five words come from the load and the two
    // clicks, and the failure adds the sixth with its text unsplit.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"load", "begin", "finish", "begin leave", "finish", "fail No inventory"}));
    EXPECT_FALSE(banner->loaded);
    EXPECT_TRUE(olderRecorder.heard.empty());
    // A refused action does not run.
    recorder.heard.clear();
    recorder.allowAction = false;
    ClickAdBanner(*banner, false);
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"begin"});
    // The banners point at the local recorders, so they are destroyed before those go out of
    // scope.
    DestroyAdBanner(banner);
    DestroyAdBanner(older);
    EXPECT_EQ(FrontAdBanner(), nullptr);
}

TEST_F(AdStandInTest, AnInterstitialCoversItsWindowUntilClosed) {
    Recorder recorder;
    AdInterstitial* ad = CreateAdInterstitial(&recorder);
    // The ad keeps the callback after PresentAdInterstitial returns and calls it again on closing,
    // so this vector has to live until then.
    std::vector<bool> covers;
    RunEvents("0 ad interstitial load\n");
    EXPECT_TRUE(ad->loaded);
    ASSERT_TRUE(PresentAdInterstitial(*ad, m_Window, [&](bool covering) { covers.push_back(covering); }));
    EXPECT_FALSE(PresentAdInterstitial(*ad, m_Window, nullptr));
    ASSERT_NE(ad->view, nullptr);
    EXPECT_TRUE(m_Window->ShowsInWindow(ad->view));
    EXPECT_EQ(ad->view->frame.height, m_Window->frame.height);
    EXPECT_EQ(covers, std::vector<bool>{true});
    // The click adds begin and finish. The first close drops the view and reports false; the
    // second finds nothing shown and adds no further report.
    RunEvents("0 ad interstitial click\n0 ad interstitial close\n1 ad interstitial close\n2 ad interstitial unload\n");
    EXPECT_EQ(covers, (std::vector<bool>{true, false}));
    EXPECT_EQ(ad->view, nullptr);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"load", "begin", "finish", "unload"}));
    DestroyAdInterstitial(ad);
}

TEST(AdEventFile, AdLinesAreCheckedAndTheirWordsKept) {
    std::vector<DeviceEvent> events;
    ASSERT_TRUE(ParseEventScript("3 ad banner fail Network down\n4 ad interstitial unload\n", events));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, DeviceEventKind::kAd);
    EXPECT_EQ(events[0].index, kDeviceAdBanner);
    EXPECT_EQ(events[0].action, kDeviceAdFail);
    EXPECT_EQ(events[0].text, "Network down");
    EXPECT_EQ(events[1].index, kDeviceAdInterstitial);
    EXPECT_EQ(events[1].action, kDeviceAdUnload);
    // In turn: no ad form, an unknown form, a banner given the interstitial's close, a word after
    // load, leave on an interstitial, and an unknown action.
    for (const char* bad : {"1 ad\n", "1 ad poster load\n", "1 ad banner close\n", "1 ad banner load now\n",
                            "1 ad interstitial click leave\n", "1 ad banner explode\n"})
        EXPECT_FALSE(ParseEventScript(bad, events)) << bad;
}

}}  // namespace ::ORVEX_FILE_ID
