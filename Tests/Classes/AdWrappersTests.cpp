#include <gtest/gtest.h>


#include "Classes/OrvexADBanner.h"
#include "Classes/OrvexInterstitialAd.h"
#include "Classes/ShellEngine.h"
#include "Tests/Support/ShellStandInEngine.h"
#include "Classes/UI/OrvexView.h"
#include "Classes/UI/OrvexViewControllerBase.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"

namespace { namespace ORVEX_FILE_ID {

class AdWrappersTest : public testing::Test {
protected:
    void SetUp() override {
        GetDevice().Start(DeviceProfile(), true, 0, 1);
        m_Window = GetDevice().Model().CreateWindow(GetDevice().Model().MainScreen());
        m_Window->frame = m_Window->screen->bounds;
        m_Window->keyAndVisible = true;
        SetShellEngineCalls(MakeStandInEngineCalls());
    }
    void TearDown() override { GetDevice().Stop(); }
    DeviceView* Parent(float width, float height) {
        DeviceView* parent = m_Window->CreateView("parent", DeviceRect{0, 0, width, height}, nullptr);
        m_Window->AddSubview(nullptr, parent);
        return parent;
    }
    static float CentreX(const DeviceView* v) { return v->frame.x + v->frame.width * 0.5f; }
    static float CentreY(const DeviceView* v) { return v->frame.y + v->frame.height * 0.5f; }
    DeviceWindow* m_Window = nullptr;
};

TEST_F(AdWrappersTest, AStandardBannerAtTheBottomSitsOnTheEdgeShownAndBelowItHidden) {
    OrvexADBanner banner(Parent(480, 320), 1);
    ASSERT_NE(banner.view(), nullptr);
    EXPECT_EQ(banner.view()->parent->bounds.height, 320);
    EXPECT_EQ(banner.view()->autoresizingMask, 18);
    EXPECT_FALSE(banner.adVisible());
    banner.showBanner(true);
    EXPECT_EQ(banner.view()->bounds.height, 32);
    // Landscape parent: a 32-high banner; a portrait one is 50 high.
    DeviceView* portrait = Parent(320, 320);
    OrvexADBanner tall(portrait, 1);
    tall.showBanner(true);
    EXPECT_EQ(tall.view()->bounds.height, 50);
    // Shown, the banner's lower edge is the parent's: 320 - 50 / 2 = 295.
    EXPECT_EQ(CentreY(tall.view()), 295);
    EXPECT_EQ(CentreX(tall.view()), 160);
    tall.showBanner(false);
    // Hiding moves the view and leaves its hidden flag alone: the centre goes a whole banner
    // height below the edge, 320 + 50 = 370, which puts the top at 345.
    EXPECT_EQ(CentreY(tall.view()), 370);
    EXPECT_FALSE(tall.view()->hidden);
    // Manual layout moves a standard banner only vertically.
    tall.showBanner(true);
    tall.positionForUserLayout(10, 100);
    // -1 selects the position kept by positionForUserLayout; the 10 is dropped and the 100 used.
    tall.layoutBanner(-1);
    EXPECT_EQ(CentreX(tall.view()), 160);
    EXPECT_EQ(CentreY(tall.view()), 100);
}

TEST_F(AdWrappersTest, AMediumRectangleUsesBothPlacements) {
    // The layout packs the vertical placement in the low two bits and the horizontal one in the
    // next two. 6 is 2 | (1 << 2): centred vertically, at the right edge. With a 300 x 250
    // rectangle the centre is then 1024 - 150 = 874 and 768 / 2 = 384.
    OrvexADBanner banner(Parent(1024, 768), 6, kAdTypeMediumRectangle);
    banner.showBanner(true);
    EXPECT_EQ(CentreX(banner.view()), 874);
    EXPECT_EQ(CentreY(banner.view()), 384);
    banner.positionForUserLayout(400, 300);
    // In each pair of bits 0 is the top or left edge, 1 the bottom or right, 2 the centre and 3
    // the user position, so 1 | (1 << 2) puts the centre at 768 - 125 = 643. -1 takes the user
    // position on both axes.
    const struct { int layout; float x, y; } cases[] = {
        {0, 150, 125}, {1 | (1 << 2), 874, 643}, {2 | (2 << 2), 512, 384}, {3 | (3 << 2), 400, 300}, {-1, 400, 300}};
    for (const auto& c : cases) {
        banner.layoutBanner(c.layout);
        EXPECT_EQ(CentreX(banner.view()), c.x) << c.layout;
        EXPECT_EQ(CentreY(banner.view()), c.y) << c.layout;
    }
}

TEST_F(AdWrappersTest, AClickPausesUntilTheActionEndsAndAFailedAdHidesTheBanner) {
    OrvexADBanner banner(Parent(320, 480), 0);
    banner.showBanner(true);
    int pauseDuringAction = -1;
    // Stands between the ad and the banner to read the pause value right after the banner has
    // answered the click. The action ends before ClickAdBanner returns, so a later read would find
    // the value back at 0.
    struct Spy final : AdBannerDelegate {
        OrvexADBanner* inner; int* pause;
        bool ActionShouldBegin(AdBanner& b, bool leaves) override { bool r = inner->ActionShouldBegin(b, leaves); *pause = GetShellEngineCalls().playerPause(); return r; }
        void ActionDidFinish(AdBanner& b) override { inner->ActionDidFinish(b); }
        void DidLoadAd(AdBanner& b) override { inner->DidLoadAd(b); }
        void DidFailToReceiveAd(AdBanner& b, const DeviceError& e) override { inner->DidFailToReceiveAd(b, e); }
    } spy;
    spy.inner = &banner;
    spy.pause = &pauseDuringAction;
    banner.ad()->delegate = &spy;
    ClickAdBanner(*banner.ad(), false);
    EXPECT_EQ(pauseDuringAction, 2);
    EXPECT_EQ(GetShellEngineCalls().playerPause(), 0);
    // An action that leaves the application does not pause.
    ClickAdBanner(*banner.ad(), true);
    EXPECT_EQ(pauseDuringAction, 0);
    // Put back so that the ad does not keep a pointer to the spy, which is destroyed before the
    // banner.
    banner.ad()->delegate = &banner;
    testing::internal::CaptureStdout();
    FailAdBanner(*banner.ad(), DeviceError{1, std::string("No ad")});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ADBannerView error: No ad\n");
    EXPECT_FALSE(banner.adVisible());
    // The same hidden place as for the bottom banner, a full height below the lower edge, although
    // the layout here is 0.
    EXPECT_EQ(CentreY(banner.view()), 480 + 50);
}

TEST_F(AdWrappersTest, ARotationHidesTheBannerUntilItEnds) {
    OrvexADBanner banner(Parent(320, 480), 0);
    banner.showBanner(true);
    // The banner listens to the notification centre, so no call on it is needed. Here the view's
    // hidden flag is used, unlike showBanner(false), which moves the view.
    GetNotificationCenter().Post(kOrvexViewWillRotate);
    EXPECT_TRUE(banner.view()->hidden);
    GetNotificationCenter().Post(kOrvexViewDidRotate);
    EXPECT_FALSE(banner.view()->hidden);
}

TEST_F(AdWrappersTest, AnInterstitialPausesTheEngineWhileItCoversTheGame) {
    DeviceViewController* record = m_Window->CreateController("root", Parent(320, 480));
    OrvexDefaultViewController root(record);
    OrvexInterstitialAd ad(&root, true);
    ASSERT_NE(ad.view(), nullptr);
    ad.show();
    EXPECT_EQ(OrvexInterstitialPresentationState(), kInterstitialCovering);
    EXPECT_EQ(GetShellEngineCalls().playerPause(), 2);
    CloseAdInterstitial(*ad.view());
    EXPECT_EQ(OrvexInterstitialPresentationState(), kInterstitialIdle);
    EXPECT_EQ(GetShellEngineCalls().playerPause(), 0);
    // Auto-reload gives a fresh interstitial; without it the ad is gone after it closes.
    ASSERT_NE(ad.view(), nullptr);
    EXPECT_EQ(ad.view()->delegate, &ad);
    OrvexInterstitialAd once(&root, false);
    once.show();
    CloseAdInterstitial(*once.view());
    EXPECT_EQ(once.view(), nullptr);
    EXPECT_EQ(GetShellEngineCalls().playerPause(), 0);
}

// An ad that fails or unloads while it covers the game is gone from the screen: the game shows
// again and the engine runs, where it stayed paused behind nothing.
TEST_F(AdWrappersTest, AnInterstitialThatFailsOrUnloadsWhileShownResumesTheGame) {
    DeviceViewController* record = m_Window->CreateController("root", Parent(320, 480));
    OrvexDefaultViewController root(record);
    // Both endings run against the same root, so the second pass also shows that the first left no
    // state behind that blocks a new show.
    for (const bool unload : {false, true}) {
        OrvexInterstitialAd ad(&root, false);
        ad.show();
        ASSERT_EQ(OrvexInterstitialPresentationState(), kInterstitialCovering);
        testing::internal::CaptureStdout();
        if (unload) UnloadAdInterstitial(*ad.view());
        else FailAdInterstitial(*ad.view(), DeviceError{2, std::string("gone")});
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(OrvexInterstitialPresentationState(), kInterstitialIdle) << unload;
        EXPECT_EQ(GetShellEngineCalls().playerPause(), 0) << unload;
        EXPECT_EQ(m_Window->subviews.size(), 1u) << unload;  // the game's own view alone
    }
}

// A second show of the ad that covers the game presents nothing: closing the ad then resumes the
// engine, where the second show had taken the state back to presenting and the game stayed paused.
TEST_F(AdWrappersTest, AnInterstitialShownAgainWhileItCoversResumesTheGameAsItCloses) {
    DeviceViewController* record = m_Window->CreateController("root", Parent(320, 480));
    OrvexDefaultViewController root(record);
    OrvexInterstitialAd ad(&root, true);
    ad.show();
    ad.show();
    EXPECT_EQ(OrvexInterstitialPresentationState(), kInterstitialCovering);
    CloseAdInterstitial(*ad.view());
    EXPECT_EQ(OrvexInterstitialPresentationState(), kInterstitialIdle);
    EXPECT_EQ(GetShellEngineCalls().playerPause(), 0);
}

// The ad is never shown, so no root controller is needed, and a failure replaces it even with
// auto-reload off. view() is read again afterwards, as it now names another ad.
TEST_F(AdWrappersTest, AFailedInterstitialLoadsANewOne) {
    OrvexInterstitialAd ad(nullptr, false);
    testing::internal::CaptureStdout();
    FailAdInterstitial(*ad.view(), DeviceError{2, std::string("gone")});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ADInterstitialAd error: gone\n");
    ASSERT_NE(ad.view(), nullptr);
    EXPECT_EQ(ad.view(), FrontAdInterstitial());
}

}}  // namespace ::ORVEX_FILE_ID
