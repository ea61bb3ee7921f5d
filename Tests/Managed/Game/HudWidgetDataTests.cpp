// The battle's data folder as the data builder writes it: every widget prefab of the head-up
// display in the shared assets, and the battle scene's display with every reference its scene sets
// on its behaviours and the two pools they spawn from.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "Managed/Game/EnemyIndicatorManager.h"
#include "Managed/Game/EnemyRewardPopupSpawner.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/UI_Gameplay_CounterPipRow.h"
#include "Managed/Game/UI_Gameplay_ItemSelector.h"
#include "Managed/Game/UI_Gameplay_ObjectiveToast.h"
#include "Managed/Game/UI_Gameplay_Radar.h"
#include "Managed/Game/UI_Gameplay_StepSlotBar.h"
#include "Managed/Game/UI_Gameplay_UnitStatusRow.h"
#include "Managed/Game/UI_Gameplay_WaveProgressBar.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BattleDataFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameProjectSettings.h"
#include "Tools/DataBuilder/GameScreens.h"
#include "Tools/DataBuilder/HudWidgets.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
namespace Names = Game::Names;
using Widget = GameObject* HudWidgetPrefabs::*;

// The battle's folder built once: where each widget prefab and the scene's display behaviours
// sit in their files.
struct BuiltHud {
    OrvexTest::TemporaryFolder folder;
    std::vector<std::pair<Widget, int>> widgetPathIDs;
    // Each display behaviour class of the scene, by name, at its path ID in the scene's file.
    // The scene's behaviours as the build leaves them to be written, the first of each class.
    std::map<std::string, ScriptRef<ScriptObject>> sceneBehaviours;
    // The scene's spawn pools: how many prefabs each, by its pool name.
    std::map<std::string, int32_t> pooledPrefabs;
    std::vector<std::string> buildLog;
    // Which way the world's +x shows on the screen through the battle's camera (its main camera),
    // and which way a blip at the radar display's local +x shows through the display's camera: the
    // x of each screen-right direction in its own world.
    float battleScreenRightX = 0.0f;
    float radarBlipRightX = 0.0f;
    bool built = false;
    BuiltHud() {
        // The build registers the game's own tags and layers.
        ResetTagsAndLayers();
        OrvexTest::LogCapture log;
        BuildObjects objects;
        Transform* radarDisplay = nullptr;
        Vector3f hudScreenRight(1, 0, 0);
        built = BuildLevelsDataFolder(folder.Join("Data"), GameLevelScenes(), [&](BuildObjectTable& table) {
            if (!BuildBattleContent(objects, table)) return false;
            HudWidgetPrefabs widgets;
            if (!FindHudWidgets(table, widgets)) return false;
            for (Widget widget : AllWidgets()) widgetPathIDs.emplace_back(widget, table.Find((widgets.*widget)->GetInstanceID())->pathID);
            for (Object* object : table.ObjectsOf(BattleSceneFile()))
                if (auto* camera = dynamic_cast<Camera*>(object)) {
                    const Vector3f right = camera->GetGameObject().GetTransformPtr()->TransformDirection(Vector3f(1, 0, 0));
                    if (camera->GetGameObject().GetName() == std::string("Main Camera")) battleScreenRightX = right.x;
                    else hudScreenRight = right;
                } else if (auto* transform = dynamic_cast<Transform*>(object); transform != nullptr && IsRadarDisplay(*transform))
                    radarDisplay = transform;
            if (radarDisplay != nullptr) {
                const Vector3f along = radarDisplay->TransformPoint(Vector3f(1, 0, 0)) - radarDisplay->TransformPoint(Vector3f(0, 0, 0));
                radarBlipRightX = Dot(along, hudScreenRight);
            }
            for (Object* object : table.ObjectsOf(BattleSceneFile()))
                if (auto* behaviour = dynamic_cast<MonoBehaviour*>(object)) {
                    sceneBehaviours.emplace(behaviour->GetScriptClassName(), ScriptRef<ScriptObject>::FromObject(behaviour->GetInstance()));
                    if (auto pool = as_cast<Plugins::SpawnPool>(ScriptRef<ScriptObject>::FromObject(behaviour->GetInstance())))
                        pooledPrefabs[ToUtf8(pool->poolName)] = pool->configuredPrefabPools->get_Count();
                }
            return true;
        });
        for (const auto& message : log.Get()) buildLog.push_back(message.message);
        ResetTagsAndLayers();
    }
    // The radar's display: the node of that name somewhere under the radar.
    static bool IsRadarDisplay(Transform& transform) {
        if (transform.GetGameObject().GetName() != std::string("Display")) return false;
        for (Transform* up = transform.GetParent(); up != nullptr; up = up->GetParent())
            if (up->GetGameObject().GetName() == std::string("Radar")) return true;
        return false;
    }
    static std::vector<Widget> AllWidgets() {
        using P = HudWidgetPrefabs;
        return {&P::stepSlot, &P::unitStatusIcon, &P::counterPip, &P::waveMarker, &P::objectiveToast, &P::basicIndicator,
                &P::alertIndicator, &P::blip, &P::taggedBlip, &P::floatingScore, &P::itemSlot, &P::tutorialPopup};
    }
    static std::string BattleSceneFile() { return LevelFileName(GameLevelIndex(GameLevelScenes(), Names::kDefaultLevelScene)); }
};

const BuiltHud& Built() {
    static const BuiltHud build;
    return build;
}

class HudWidgetDataTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Built().built); }
    template <class T> static ScriptRef<T> Scene(const char* className) {
        const auto found = Built().sceneBehaviours.find(className);
        return found != Built().sceneBehaviours.end() ? as_cast<T>(found->second) : nullptr;
    }
};

TEST_F(HudWidgetDataTest, TheFolderIsBuiltWithoutErrorsWithEveryWidgetPrefabInTheGroupsRangeOfTheSharedAssets) {
    for (const std::string& message : Built().buildLog) ADD_FAILURE() << message;
    ASSERT_EQ(Built().widgetPathIDs.size(), BuiltHud::AllWidgets().size());
    for (const auto& [widget, pathID] : Built().widgetPathIDs) {
        EXPECT_GE(pathID, kHudWidgetsPathID);
        EXPECT_LT(pathID, kHudWidgetsPathID + kScreenGroupClipOffset);
    }
}

// The battle camera looks along -z, so an enemy on the world's +x side shows on the screen's left:
// its radar blip, placed at the display's local +x, shows on the left too, where it stood on the
// right, every enemy's blip on the other side from the enemy itself.
TEST_F(HudWidgetDataTest, TheRadarShowsAnEnemyOnTheSideOfTheScreenTheEnemyShowsOn) {
    ASSERT_NE(Built().battleScreenRightX, 0.0f);
    ASSERT_NE(Built().radarBlipRightX, 0.0f);
    EXPECT_EQ(Built().battleScreenRightX > 0, Built().radarBlipRightX > 0);
}

// What the battle scene sets on its display's behaviours, as the build writes them (a reference
// to an object without a file fails the build).
TEST_F(HudWidgetDataTest, TheBattleScenesDisplayHasEveryReferenceItsSceneSets) {
    ScriptRef<HUDController> hud = Scene<HUDController>("HUDController");
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->hudRoot && hud->turnLeftButton && hud->turnRightButton && hud->modeButton && hud->fireArea && hud->hudCamera);
    EXPECT_TRUE(hud->introClip && hud->outroClip);
    ASSERT_TRUE(hud->stepSlotBar);
    EXPECT_TRUE(hud->stepSlotBar->slotParent && hud->stepSlotBar->slotPrefab);
    ASSERT_TRUE(hud->itemSelector);
    ASSERT_EQ(hud->itemSelector->itemSlots->get_Count(), int32_t(std::size(Names::kItemChooseMethods)));
    EXPECT_TRUE(hud->itemSelector->nameLabel && hud->itemSelector->secondSlotCover && hud->itemSelector->thirdSlotCover);
    ASSERT_TRUE(hud->inLevelWidget);
    EXPECT_TRUE(hud->inLevelWidget->toastClip && hud->inLevelWidget->keyLabel && hud->inLevelWidget->titleLabel);

    ScriptRef<EnemyIndicatorManager> indicators = Scene<EnemyIndicatorManager>("EnemyIndicatorManager");
    ASSERT_TRUE(indicators);
    EXPECT_TRUE(indicators->uiCamera && indicators->basicPrefab && indicators->alertPrefab && indicators->leftContainer &&
                indicators->rightContainer);
    ScriptRef<UI_Gameplay_Radar> radar = Scene<UI_Gameplay_Radar>("UI_Gameplay_Radar");
    ASSERT_TRUE(radar);
    EXPECT_TRUE(radar->display && radar->blipPrefab && radar->taggedBlipPrefab);
    ScriptRef<UI_Gameplay_WaveProgressBar> wave = Scene<UI_Gameplay_WaveProgressBar>("UI_Gameplay_WaveProgressBar");
    ASSERT_TRUE(wave);
    EXPECT_TRUE(wave->slider && wave->markerPrefab && wave->slider->foreground);
    ScriptRef<UI_Gameplay_CounterPipRow> pips = Scene<UI_Gameplay_CounterPipRow>("UI_Gameplay_CounterPipRow");
    ASSERT_TRUE(pips);
    EXPECT_TRUE(pips->pipParent && pips->pipPrefab);
    ScriptRef<UI_Gameplay_UnitStatusRow> units = Scene<UI_Gameplay_UnitStatusRow>("UI_Gameplay_UnitStatusRow");
    ASSERT_TRUE(units);
    EXPECT_TRUE(units->iconPrefab && units->iconParent);
    ScriptRef<EnemyRewardPopupSpawner> scores = Scene<EnemyRewardPopupSpawner>("EnemyRewardPopupSpawner");
    ASSERT_TRUE(scores);
    EXPECT_TRUE(scores->scorePrefab);

    // The two pools, under the names the behaviours ask for, each with the prefabs it spawns.
    EXPECT_EQ(Built().pooledPrefabs.at(Names::kHudIndicatorPool), 2);
    EXPECT_EQ(Built().pooledPrefabs.at(Names::kRewardPopupPool), 1);
}

}}  // namespace ::ORVEX_FILE_ID
