// The achievements that follow weapon upgrades, over the progress of a game started on the test
// configuration: how many weapons are owned, the highest level reached and how many are at level 2.
#include <gtest/gtest.h>

#include <string>

#include "Managed/Game/AchievementDefinition.h"
#include "Managed/Game/AchievementKinds.h"
#include "Managed/Game/AchievementManager.h"
#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/HighestTierTracker.h"
#include "Managed/Game/PlanetCountTracker.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/TopTierCountTracker.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/OrvexEngine/GameCenterPlatform.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/GameWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

// Fills in only the id and the kind, the kind as the name that belongs to the given number. The
// test below pairs 1, 2 and 3 with the owned count, the highest level and the level two count.
ScriptRef<AchievementDefinition> Definition(const char* id, int32_t kindCase) {
    ScriptRef<AchievementDefinition> definition = New<AchievementDefinition>();
    definition->id = ScriptString::FromUtf8(id);
    definition->kind = ScriptString::FromUtf8(AchievementKindName(kindCase));
    return definition;
}

class AchievementUpgradeTest : public OrvexTest::GameWorldTest {
protected:
    // Both statics outlive a test, so they are cleared before the base class takes the world down;
    // otherwise the next test would start with whatever this one left in them.
    void TearDown() override {
        OrvexEngine::SocialPlatforms::GameCenter::GameCenterPlatform::s_AuthenticateCallback = nullptr;
        AchievementManager::instance = nullptr;
        GameWorldTest::TearDown();
    }
};

TEST_F(AchievementUpgradeTest, EveryUpgradeReportsTheOwnedCountTheHighestLevelAndTheLevelTwoCount) {
    MakeConfig();
    AppManager::Instance();
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    ScriptRef<PlanetCountTracker> owned = New<PlanetCountTracker>(Definition("arsenal", 1));
    ScriptRef<HighestTierTracker> highest = New<HighestTierTracker>(Definition("elite", 2));
    ScriptRef<TopTierCountTracker> topped = New<TopTierCountTracker>(Definition("mastered", 3));
    ScriptRef<WeaponDataVO> laser = GameDataRegistry::Instance()->get_Items()->get_Item(ScriptString::FromUtf8("laser"));
    progress->AddOwned(laser);
    progress->get_OwnedWeapons()->get_Item(0)->level = 1;
    laser->level = 1;
    // Levels are set directly on the weapons, so the trackers see them only when the event is
    // raised; count goes up by one for each raise heard. Level 1 of 2 gives the highest tracker
    // 50, while no weapon at level 2 gives the topped one 0.
    RaiseEvent(ProgressManager::WeaponBought);
    EXPECT_DOUBLE_EQ(owned->progress, 50.0);   // two of four
    EXPECT_EQ(owned->count, 1);
    EXPECT_DOUBLE_EQ(highest->progress, 50.0);
    EXPECT_DOUBLE_EQ(topped->progress, 0.0);
    EXPECT_EQ(topped->count, 1);

    // One weapon of four at level 2 makes 25, and reaching that level completes the highest
    // tracker.
    laser->level = 2;
    RaiseEvent(ProgressManager::WeaponBought);
    EXPECT_DOUBLE_EQ(highest->progress, 100.0);   // complete: it stops listening
    EXPECT_DOUBLE_EQ(topped->progress, 25.0);
    EXPECT_EQ(owned->count, 2);
    EXPECT_EQ(topped->count, 2);
    // Going back down tells the trackers apart: the topped one counts afresh and falls to 0, while
    // the finished one keeps its 100 with no level 2 weapon left.
    laser->level = 0;
    RaiseEvent(ProgressManager::WeaponBought);
    EXPECT_DOUBLE_EQ(highest->progress, 100.0);
    EXPECT_DOUBLE_EQ(topped->progress, 0.0);
    // The event is static and would go on calling these two after the test; the highest tracker
    // has already left it.
    owned->Unsubscribe();
    topped->Unsubscribe();
}

}}  // namespace ::ORVEX_FILE_ID
