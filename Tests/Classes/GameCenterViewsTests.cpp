#include <gtest/gtest.h>

#include "Classes/GameCenterShell.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/OrvexViewControllerBase.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Services/GameCenterService.h"

namespace { namespace ORVEX_FILE_ID {

// A window with the shell's root controller, as at launch.
class GameCenterViewsTest : public testing::Test {
protected:
    void SetUp() override {
        GetGameCenterService().Configure({});
        OrvexViewHierarchy& hierarchy = GetOrvexViewHierarchy();
        hierarchy.window = GetDevice().Model().CreateWindow(GetDevice().Model().MainScreen());
        hierarchy.rootController = std::make_unique<OrvexDefaultViewController>(
            hierarchy.window->CreateController("OrvexDefaultViewController", nullptr));
    }
    void TearDown() override {
        Settle();
        ResetViewHierarchy();
        GetDevice().Model().Clear();
        GetGameCenterService().Configure({});
    }
    static void Settle() {
        do GetGameCenterService().WaitUntilIdle();
        while (GetMainThreadQueue().Drain() > 0);
    }
    static DeviceViewController* Presented() { return OrvexGetRootViewController()->Record()->presentedController; }
};

TEST_F(GameCenterViewsTest, AStandardViewIsPresentedOverTheRootUntilThePlayerClosesIt) {
    GameCenterShowView({GameCenterViewKind::kLeaderboard, "board", 1});
    ASSERT_NE(Presented(), nullptr);
    EXPECT_EQ(Presented()->name, "GameCenterLeaderboardView");
    const size_t controllers = GetOrvexViewHierarchy().window->controllers.size();
    ASSERT_EQ(GetGameCenterService().ShownViews().size(), 1u);
    EXPECT_EQ(GetGameCenterService().ShownViews()[0].category, "board");
    EXPECT_EQ(GetGameCenterService().ShownViews()[0].timeScope, 1);

    ASSERT_TRUE(GetGameCenterService().FinishView());
    Settle();
    EXPECT_EQ(Presented(), nullptr);
    EXPECT_EQ(GetOrvexViewHierarchy().window->controllers.size(), controllers - 1);
}

TEST_F(GameCenterViewsTest, TheAchievementsViewHasItsOwnController) {
    GameCenterShowView({GameCenterViewKind::kAchievements, std::string(), -1});
    ASSERT_NE(Presented(), nullptr);
    EXPECT_EQ(Presented()->name, "GameCenterAchievementsView");
}

}}  // namespace ::ORVEX_FILE_ID
