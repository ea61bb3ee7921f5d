// The head-up display's widget prefabs as the data builder writes them, each cloned under an
// interface root and driven through its behaviour (the step slot's and the unit icon's countdown
// fills, the toast's clip events, a radar blip per enemy, the reward score's four labels, the
// indicators' colours, the pip's and marker's clips, the item slot's looks, the tutorial pop-up's
// clip), and the battle scene's display with every reference its scene sets, read back from the
// built folder.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyIndicatorManager.h"
#include "Managed/Game/EnemyRewardPopupSpawner.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/UI_AnimationToggle.h"
#include "Managed/Game/UI_Gameplay_CounterPip.h"
#include "Managed/Game/UI_Gameplay_CounterPipRow.h"
#include "Managed/Game/UI_Gameplay_EnemyIndicatorAlert.h"
#include "Managed/Game/UI_Gameplay_EnemyIndicatorBasic.h"
#include "Managed/Game/UI_Gameplay_FloatingScore.h"
#include "Managed/Game/UI_Gameplay_ItemSelector.h"
#include "Managed/Game/UI_Gameplay_ItemSlot.h"
#include "Managed/Game/UI_Gameplay_ObjectiveToast.h"
#include "Managed/Game/UI_Gameplay_Radar.h"
#include "Managed/Game/UI_Gameplay_SpriteFrameSwitch.h"
#include "Managed/Game/UI_Gameplay_StepSlot.h"
#include "Managed/Game/UI_Gameplay_StepSlotBar.h"
#include "Managed/Game/UI_Gameplay_UnitStatusIcon.h"
#include "Managed/Game/UI_Gameplay_UnitStatusRow.h"
#include "Managed/Game/UI_Gameplay_WaveProgressBar.h"
#include "Managed/Game/UI_TutorialPopup.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Managed/UIToolkit/UIFilledSprite.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Managed/Game/EnemyTags.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BattleDataFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameProjectSettings.h"
#include "Tools/DataBuilder/HudWidgets.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
namespace Names = Game::Names;
using OrvexEngine::Color;
using OrvexEngine::Vector3;
using Widget = GameObject* HudWidgetPrefabs::*;

// The battle's folder built once: where each widget prefab and the scene's display behaviours
// sit in their files.
struct BuiltHud {
    OrvexTest::TemporaryFolder folder;
    std::vector<std::pair<Widget, int>> widgetPathIDs;
    // Each display behaviour class of the scene, by name, at its path ID in the scene's file.
    std::multimap<std::string, int> scenePathIDs;
    std::vector<std::string> buildLog;
    bool built = false;
    BuiltHud() {
        // The build registers the game's own tags and layers.
        ResetTagsAndLayers();
        OrvexTest::LogCapture log;
        BuildObjects objects;
        built = BuildLevelsDataFolder(folder.Join("Data"), GameLevelScenes(), [&](BuildObjectTable& table) {
            if (!BuildBattleContent(objects, table)) return false;
            HudWidgetPrefabs widgets;
            if (!FindHudWidgets(table, widgets)) return false;
            for (Widget widget : AllWidgets()) widgetPathIDs.emplace_back(widget, table.Find((widgets.*widget)->GetInstanceID())->pathID);
            for (Object* object : table.ObjectsOf(kSceneFile))
                if (auto* behaviour = dynamic_cast<MonoBehaviour*>(object))
                    scenePathIDs.emplace(behaviour->GetScriptClassName(), table.Find(object->GetInstanceID())->pathID);
            return true;
        });
        for (const auto& message : log.Get()) buildLog.push_back(message.message);
        ResetTagsAndLayers();
    }
    static std::vector<Widget> AllWidgets() {
        using P = HudWidgetPrefabs;
        return {&P::stepSlot, &P::unitStatusIcon, &P::counterPip, &P::waveMarker, &P::objectiveToast, &P::basicIndicator,
                &P::alertIndicator, &P::blip, &P::taggedBlip, &P::floatingScore, &P::itemSlot, &P::tutorialPopup};
    }
    static constexpr char kSceneFile[] = "mainData";
};

const BuiltHud& Built() {
    static const BuiltHud build;
    return build;
}

class HudWidgetDataTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Built().built);
        // After the build, which registers the game's own tags.
        tags.emplace();
        CreatePersistentManager();
        const std::string data = Built().folder.Join("Data/");
        for (const std::string& file : {std::string(BuiltHud::kSceneFile), LevelSharedAssetsFileName(0)})
            GetPersistentManager().SetPathRedirect(file, data + file);
        root = Handle(scene.Make("UIRoot"));
        Add<UIToolkit::UIPanel>(*root);
    }
    void TearDown() override { DestroyPersistentManager(); }

    template <class T> ScriptRef<T> Add(OrvexEngine::GameObject& gameObject) {
        GameObject& native = *ScriptingObjectToObject<GameObject>(&gameObject);
        return ScriptRef<T>::FromObject(scene.Add(native, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }
    static ScriptRef<OrvexEngine::GameObject> Prefab(Widget widget) {
        int pathID = 0;
        for (const auto& [built, at] : Built().widgetPathIDs)
            if (built == widget) pathID = at;
        Object* loaded = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(LevelSharedAssetsFileName(0), pathID));
        return loaded != nullptr && loaded->GetClassID() == kClassGameObject ? Handle(*static_cast<GameObject*>(loaded)) : nullptr;
    }
    // The prefab's clone under the interface root, as the display's behaviours add theirs.
    template <class T> ScriptRef<T> Clone(Widget widget) {
        ScriptRef<OrvexEngine::GameObject> prefab = Prefab(widget);
        if (!prefab) return nullptr;
        ScriptRef<OrvexEngine::GameObject> clone = UIToolkit::UITools::AddChild(root, prefab);
        scene.Track(*ScriptingObjectToObject<GameObject>(clone.Get()));
        return clone->GetComponent<T>();
    }
    template <class T> static ScriptRef<T> SceneBehaviourAt(int pathID) {
        auto* behaviour = dynamic_cast<MonoBehaviour*>(LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(BuiltHud::kSceneFile, pathID)));
        return behaviour != nullptr ? ScriptRef<T>::FromObject(behaviour->GetInstance()) : nullptr;
    }
    // The scene's first behaviour of the class.
    template <class T> static ScriptRef<T> SceneBehaviour(const char* className) {
        const auto found = Built().scenePathIDs.find(className);
        return found != Built().scenePathIDs.end() ? SceneBehaviourAt<T>(found->second) : nullptr;
    }
    // Frames of a refresh each, with the animations' pass.
    void Seconds(float seconds) {
        for (int i = int(seconds * 60.0f + 0.5f); i > 0; --i) {
            scene.RunFrame();
            if (AnimationManager* animations = GetAnimationManagerPtr()) animations->Update();
        }
    }
    static bool HasState(const ScriptRef<OrvexEngine::Component>& owner, const ScriptRef<OrvexEngine::AnimationClip>& clip) {
        ScriptRef<OrvexEngine::Animation> animation = owner->get_gameObject()->get_animation();
        return animation && clip && animation->get_Item(clip->get_name());
    }

    // Either timed slot: idle at the start, half full four seconds into an eight-second step,
    // then refilled back to its idle look after the step ends.
    template <class Slot> void ExpectCountdown(const ScriptRef<Slot>& slot) {
        ASSERT_TRUE(slot);
        ASSERT_TRUE(slot->iconWidget && slot->fillSprite && slot->overlayWidget);
        Seconds(0.1f);
        EXPECT_TRUE(slot->iconWidget->get_enabled());
        EXPECT_FALSE(slot->fillSprite->get_enabled());
        EXPECT_FALSE(slot->overlayWidget->get_enabled());
        EXPECT_GT(slot->overlayWidget->get_transform()->get_localScale().x, 0.0f);   // the slot's width
        slot->Begin(8.0f);
        Seconds(4.0f);
        EXPECT_TRUE(slot->IsBusy());
        EXPECT_FALSE(slot->iconWidget->get_enabled());
        EXPECT_TRUE(slot->overlayWidget->get_enabled());
        EXPECT_NEAR(slot->fillSprite->get_fillAmount(), 0.5f, 0.02f);
        slot->End();
        Seconds(3.0f);
        EXPECT_FALSE(slot->IsBusy());
        EXPECT_TRUE(slot->iconWidget->get_enabled());
        EXPECT_FALSE(slot->fillSprite->get_enabled());
        EXPECT_EQ(slot->fillSprite->get_fillAmount(), 1.0f);
    }

    std::optional<OrvexTest::EnemyTags> tags;
    OrvexTest::BehaviourScene scene;
    ScriptRef<OrvexEngine::GameObject> root;
};

TEST_F(HudWidgetDataTest, TheFolderIsBuiltWithoutErrorsAndHoldsEveryWidgetPrefab) {
    for (const std::string& message : Built().buildLog) ADD_FAILURE() << message;
    for (Widget widget : BuiltHud::AllWidgets()) EXPECT_TRUE(Prefab(widget));
}

TEST_F(HudWidgetDataTest, TheStepSlotCountsDownItsStepAndComesIntoViewWithItsIntroClip) {
    ScriptRef<UI_Gameplay_StepSlot> slot = Clone<UI_Gameplay_StepSlot>(&HudWidgetPrefabs::stepSlot);
    ExpectCountdown(slot);
    ASSERT_TRUE(HasState(slot, slot->introClip));
    slot->ZeroScale();
    slot->PlayIntro();
    Seconds(1.0f);
    EXPECT_EQ(slot->get_transform()->get_localScale().x, 1.0f);
}

TEST_F(HudWidgetDataTest, TheUnitIconCountsDownLikeTheStepSlot) {
    ExpectCountdown(Clone<UI_Gameplay_UnitStatusIcon>(&HudWidgetPrefabs::unitStatusIcon));
}

// Two objectives at once: the clip's end holds the first notice and plays it back, and only the
// backward play's return to the start brings the second; the forward play's start does not.
TEST_F(HudWidgetDataTest, TheToastClipCallsTheToastAtItsEndAndBackAtItsStart) {
    ScriptRef<UI_Gameplay_ObjectiveToast> toast = Clone<UI_Gameplay_ObjectiveToast>(&HudWidgetPrefabs::objectiveToast);
    ASSERT_TRUE(toast);
    ASSERT_TRUE(HasState(toast, toast->toastClip));
    ScriptRef<OrvexEngine::Transform> body = toast->get_transform()->Find("Body"_s);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->get_localScale().x, 0.0f);   // out of sight until a notice
    auto made = [](const char* id, const char* description) {
        ScriptRef<Objective> objective = New<Objective>();
        objective->id = ScriptString::FromUtf8(id);
        objective->description = ScriptString::FromUtf8(description);
        return objective;
    };
    RaiseEvent(ObjectiveManager::ObjectiveCompleted, made("KillTen", "Destroy ten"));
    RaiseEvent(ObjectiveManager::ObjectiveCompleted, made("NoHits", "Take no hits"));
    const float shown = toast->toastClip->get_length();
    Seconds(shown + 0.1f);
    EXPECT_EQ(ToUtf8(toast->keyLabel->get_text()), "killten");
    EXPECT_EQ(body->get_localScale().x, 1.0f);
    EXPECT_EQ(toast->pendingObjectives->get_Count(), 1);
    Seconds(toast->holdTime + shown + 0.2f);   // held, played back, and the next one shown
    EXPECT_EQ(ToUtf8(toast->keyLabel->get_text()), "nohits");
    EXPECT_EQ(toast->pendingObjectives->get_Count(), 0);
    EXPECT_TRUE(toast->showing);
    Seconds(shown + toast->holdTime + shown + 0.2f);
    EXPECT_FALSE(toast->showing);
    EXPECT_EQ(body->get_localScale().x, 0.0f);
}

TEST_F(HudWidgetDataTest, TheRadarMakesABlipPerEnemyFromTheBuiltBlipsAndAnimatesATaggedOneWhileHeld) {
    ScriptRef<UI_Gameplay_Radar> radar = Add<UI_Gameplay_Radar>(*root);
    radar->display = root->get_transform();
    radar->blipPrefab = Prefab(&HudWidgetPrefabs::blip)->get_transform();
    radar->taggedBlipPrefab = Prefab(&HudWidgetPrefabs::taggedBlip)->get_transform();
    auto enemy = [&](const char* name, Vector3 at) {
        ScriptRef<EnemyBehavior> made = Add<EnemyBehavior>(*Handle(scene.Make(name)));
        made->get_transform()->set_position(at);
        return made;
    };
    radar->OnEnemySpawned(enemy("walker1", Vector3(10, 0, 0)));
    radar->OnEnemySpawned(enemy("walker2", Vector3(0, -10, 0)));
    radar->OnTaggedEnemySpawned(enemy("carrier", Vector3(0, 20, 0)));
    ASSERT_EQ(radar->blips->get_Count(), 3);
    for (const char* name : {"walker1", "walker2", "carrier"}) {
        ScriptRef<UIToolkit::UIWidget> blip;
        ASSERT_TRUE(radar->blips->TryGetValue(System::String::Concat(EnemyIndicatorManager::get_markerPrefix(), ScriptString::FromUtf8(name)), blip))
            << name;
        EXPECT_TRUE(blip) << name;
    }
    Seconds(0.1f);
    ScriptRef<UI_Gameplay_SpriteFrameSwitch> frames = radar->taggedBlips->get_Values()->get_Item(0);
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->get_frames(), int32_t(std::size(Names::kRadarBlipFrames)));
    radar->OnUnitEngaged("carrier"_s);
    EXPECT_EQ(frames->get_framesPerSecond(), UI_Gameplay_Radar::kEngagedFrameRate);
    Seconds(0.4f);
    EXPECT_NE(frames->get_FrameIndex(), 0);
}

TEST_F(HudWidgetDataTest, TheRewardScoreShowsTheValueOnItsFourLabelsAndRisesThemOneAfterAnother) {
    ScriptRef<UI_Gameplay_FloatingScore> score = Clone<UI_Gameplay_FloatingScore>(&HudWidgetPrefabs::floatingScore);
    ASSERT_TRUE(score);
    EXPECT_EQ(score->get_gameObject()->get_layer(), 0);   // drawn by the world's camera
    score->Show(25, ""_s);
    const ScriptRef<UIToolkit::UILabel> labels[] = {score->label, score->trailLabel1, score->trailLabel2, score->trailLabel3};
    for (const ScriptRef<UIToolkit::UILabel>& label : labels) {
        ASSERT_TRUE(label);
        EXPECT_EQ(ToUtf8(label->get_text()), std::string(Names::kRewardScorePrefix) + "25");
        EXPECT_TRUE(label->get_font());
    }
    Seconds(0.3f);
    EXPECT_GT(labels[0]->get_transform()->get_localPosition().y, labels[2]->get_transform()->get_localPosition().y);
    Seconds(2.0f);
    EXPECT_NEAR(labels[3]->get_transform()->get_localPosition().y, score->riseHeight, 0.01f);
}

TEST_F(HudWidgetDataTest, TheIndicatorsTintByProximityAndTheAlertOneMirrorsItsArrowOnTheLeft) {
    ScriptRef<UI_Gameplay_EnemyIndicatorBasic> basic = Clone<UI_Gameplay_EnemyIndicatorBasic>(&HudWidgetPrefabs::basicIndicator);
    ASSERT_TRUE(basic);
    basic->Init(UI_Gameplay_EnemyIndicator::kBasicKind);
    ASSERT_TRUE(basic->widget);
    basic->SetProximity(1.2f);
    const Color shown = basic->widget->get_color();
    EXPECT_TRUE(shown.r == basic->nearColor.r && shown.g == basic->nearColor.g && shown.b == basic->nearColor.b && shown.a == basic->nearColor.a);
    basic->SetVisible(false);
    EXPECT_FALSE(basic->get_gameObject()->get_activeSelf());

    ScriptRef<UI_Gameplay_EnemyIndicatorAlert> alert = Clone<UI_Gameplay_EnemyIndicatorAlert>(&HudWidgetPrefabs::alertIndicator);
    ASSERT_TRUE(alert);
    ASSERT_TRUE(alert->bodyWidget && alert->glowWidget && alert->arrowWidget && alert->pulseObject);
    const float arrowWidth = alert->arrowWidget->get_transform()->get_localScale().x;
    alert->Setup(UI_Gameplay_EnemyIndicator::kAlertKind, true);
    alert->Setup(UI_Gameplay_EnemyIndicator::kAlertKind, true);
    EXPECT_EQ(alert->arrowWidget->get_transform()->get_localScale().x, -arrowWidth);
    EXPECT_FALSE(alert->glowWidget->get_enabled());
    alert->Alert();
    EXPECT_TRUE(alert->glowWidget->get_enabled());
    EXPECT_TRUE(alert->alerted);
}

TEST_F(HudWidgetDataTest, ThePipAndTheMarkerPlayTheirClipsAsStatesOfTheirAnimations) {
    ScriptRef<UI_Gameplay_CounterPip> pip = Clone<UI_Gameplay_CounterPip>(&HudWidgetPrefabs::counterPip);
    ASSERT_TRUE(pip);
    ASSERT_TRUE(pip->visual);
    EXPECT_GT(pip->Width(), 0.0f);
    for (const ScriptRef<OrvexEngine::AnimationClip>& clip : {pip->introClip, pip->loseClip, pip->cycleClip}) EXPECT_TRUE(HasState(pip, clip));
    pip->Collapse();
    pip->PlayIntro();
    Seconds(0.5f);
    EXPECT_EQ(pip->get_transform()->get_localScale().x, 1.0f);
    ScriptRef<OrvexEngine::Transform> lit = pip->get_transform()->Find("Lit"_s);
    ASSERT_TRUE(lit);
    pip->PlayLose();
    Seconds(0.5f);
    EXPECT_EQ(lit->get_localScale().x, 0.0f);

    ScriptRef<UI_AnimationToggle> marker = Clone<UI_AnimationToggle>(&HudWidgetPrefabs::waveMarker);
    ASSERT_TRUE(marker);
    EXPECT_TRUE(HasState(marker, marker->firstClip));
    EXPECT_TRUE(HasState(marker, marker->secondClip));
    marker->PlayFirst();
    EXPECT_TRUE(marker->get_gameObject()->get_animation()->IsPlaying(marker->firstClip->get_name()));
}

TEST_F(HudWidgetDataTest, TheItemSlotSwapsItsLooksAndThePopupFindsItsClip) {
    ScriptRef<UI_Gameplay_ItemSlot> slot = Clone<UI_Gameplay_ItemSlot>(&HudWidgetPrefabs::itemSlot);
    ASSERT_TRUE(slot);
    ASSERT_TRUE(slot->selectedLook && slot->unselectedLook && slot->widgetA && slot->widgetB && slot->highlight);
    Seconds(0.1f);
    EXPECT_FALSE(slot->highlight->get_enabled());
    slot->Select();
    EXPECT_TRUE(slot->selectedLook->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(slot->unselectedLook->get_gameObject()->get_activeSelf());
    slot->Deselect();
    EXPECT_FALSE(slot->selectedLook->get_gameObject()->get_activeSelf());
    EXPECT_TRUE(slot->unselectedLook->get_gameObject()->get_activeSelf());

    ScriptRef<UI_TutorialPopup> popup = Clone<UI_TutorialPopup>(&HudWidgetPrefabs::tutorialPopup);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->ready);
    EXPECT_TRUE(popup->Show());
}

// What the battle scene sets on its display's behaviours, read back from the scene's file.
TEST_F(HudWidgetDataTest, TheBattleScenesDisplayHasEveryReferenceItsSceneSets) {
    ScriptRef<HUDController> hud = SceneBehaviour<HUDController>("HUDController");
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
    EXPECT_EQ(ToUtf8(hud->hudCamera->get_gameObject()->get_name()), Names::kUiCameraObjectName);

    ScriptRef<EnemyIndicatorManager> indicators = SceneBehaviour<EnemyIndicatorManager>("EnemyIndicatorManager");
    ASSERT_TRUE(indicators);
    EXPECT_TRUE(indicators->uiCamera && indicators->basicPrefab && indicators->alertPrefab && indicators->leftContainer &&
                indicators->rightContainer);
    ScriptRef<UI_Gameplay_Radar> radar = SceneBehaviour<UI_Gameplay_Radar>("UI_Gameplay_Radar");
    ASSERT_TRUE(radar);
    EXPECT_TRUE(radar->display && radar->blipPrefab && radar->taggedBlipPrefab);
    ScriptRef<UI_Gameplay_WaveProgressBar> wave = SceneBehaviour<UI_Gameplay_WaveProgressBar>("UI_Gameplay_WaveProgressBar");
    ASSERT_TRUE(wave);
    EXPECT_TRUE(wave->slider && wave->markerPrefab && wave->slider->foreground);
    ScriptRef<UI_Gameplay_CounterPipRow> pips = SceneBehaviour<UI_Gameplay_CounterPipRow>("UI_Gameplay_CounterPipRow");
    ASSERT_TRUE(pips);
    EXPECT_TRUE(pips->pipParent && pips->pipPrefab);
    ScriptRef<UI_Gameplay_UnitStatusRow> units = SceneBehaviour<UI_Gameplay_UnitStatusRow>("UI_Gameplay_UnitStatusRow");
    ASSERT_TRUE(units);
    EXPECT_TRUE(units->iconPrefab && units->iconParent);
    ScriptRef<EnemyRewardPopupSpawner> scores = SceneBehaviour<EnemyRewardPopupSpawner>("EnemyRewardPopupSpawner");
    ASSERT_TRUE(scores);
    EXPECT_TRUE(scores->scorePrefab);

    // The two pools, under the names the behaviours ask for, each with the prefabs it spawns.
    std::map<std::string, int32_t> pooledPrefabs;
    const auto [first, last] = Built().scenePathIDs.equal_range("SpawnPool");
    for (auto entry = first; entry != last; ++entry) {
        ScriptRef<Plugins::SpawnPool> pool = SceneBehaviourAt<Plugins::SpawnPool>(entry->second);
        ASSERT_TRUE(pool);
        pooledPrefabs[ToUtf8(pool->poolName)] = pool->configuredPrefabPools->get_Count();
    }
    EXPECT_EQ(pooledPrefabs[Names::kHudIndicatorPool], 2);
    EXPECT_EQ(pooledPrefabs[Names::kRewardPopupPool], 1);
}

}}  // namespace ::ORVEX_FILE_ID
