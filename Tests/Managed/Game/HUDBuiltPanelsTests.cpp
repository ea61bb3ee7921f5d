// The head-up display over its panels as the data builder writes them, read back from a built
// folder: the display builds all six, the level-complete panel runs its whole reveal on the rows
// cloned from the built row prefab, the built tally's lines and pips and its three stars, and the
// pause menu's switches flip their built looks and its quit opens the built prompt.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SectorDataVO.h"
#include "Managed/Game/SectorListVO.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/UI_Gameplay_HintPopup.h"
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"
#include "Managed/Game/UI_Gameplay_LevelTally.h"
#include "Managed/Game/UI_Gameplay_ObjectiveElement.h"
#include "Managed/Game/UI_Gameplay_ObjectiveList.h"
#include "Managed/Game/UI_Gameplay_PauseMenu.h"
#include "Managed/Game/UI_Gameplay_RatingStar.h"
#include "Managed/Game/UI_Gameplay_TallyLabel.h"
#include "Managed/Game/UI_Gameplay_TwoChoicePrompt.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Managed/Game/ReadFileCleanup.h"
#include "Tests/Managed/Game/LevelEndScene.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameConfigContent.h"
#include "Tools/DataBuilder/GameHudPanels.h"
#include "Tools/DataBuilder/GameProjectSettings.h"
#include "Tools/DataBuilder/GameScreens.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/ScreenLayouts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using Strings = std::vector<std::string>;
using Context = HUDController::MenuContext;

const std::string kShared = LevelSharedAssetsFileName(0);

// The kit and the display's panels built once into a folder of their own, with the path ID of
// each resource the build filed.
struct PanelsBuild {
    OrvexTest::TemporaryFolder folder;
    std::vector<std::pair<std::string, int>> resources;
    std::vector<std::string> buildLog;
    bool built = false;
    PanelsBuild() {
        OrvexTest::LogCapture log;
        BuildObjects objects;
        built = BuildLevelsDataFolder(folder.Join("Data"), GameLevelScenes(), [&](BuildObjectTable& table) {
            BuildScripts scripts(objects, table, kShared, kExtraAssetPathID);
            GameUIKit kit;
            if (!AddGameUIKit(objects, table, scripts, kGameUIKitPathID, kit)) return false;
            // Each layout's panels on path IDs of their own, as the game's build places them.
            const int firstPathIDs[] = {kHudPanelsPathID, kTabletHudPanelsPathID};
            for (size_t i = 0; i < ScreenLayouts().size(); ++i) {
                SceneBuild prefabs(objects, table, scripts, 0, kShared, firstPathIDs[i]);
                UIPrefabBuild build(prefabs, objects, table, kit, firstPathIDs[i] + kScreenGroupClipOffset);
                if (!AddGameHudPanels(build, table, *ScreenLayouts()[i]) || !build.Finish() || !prefabs.Finish()) return false;
            }
            for (Object* manager : table.ObjectsOf("mainData"))
                if (manager->GetClassID() == kClassResourceManager)
                    for (const auto& [path, object] : static_cast<ResourceManager*>(manager)->GetContainer())
                        if (const BuildLocation* at = table.Find(object.GetInstanceID()); at != nullptr && at->fileName == kShared)
                            resources.emplace_back(path, at->pathID);
            return true;
        });
        for (const auto& message : log.Get()) buildLog.push_back(message.message);
    }
};

const PanelsBuild& Built() {
    static const PanelsBuild build;
    return build;
}

class HUDBuiltPanelsTest : public OrvexTest::LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        ASSERT_TRUE(Built().built) << (Built().buildLog.empty() ? "" : Built().buildLog.front());
        m_Read = true;
        // The panels' widgets lay out for the display's screen.
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(1280, 720);
        CreatePersistentManager();
        GetPersistentManager().SetPathRedirect(kShared, Built().folder.Join("Data/") + kShared);
        m_Resources = static_cast<ResourceManager*>(Object::Produce(kClassResourceManager, 0, kMemManager, kCreateDefault));
        SetManagerPtrInContext(kResourceManagerIndex, m_Resources);
        // Read with the world still, so that only the display's copies run.
        SetIsWorldPlaying(false);
        for (const auto& [path, pathID] : Built().resources)
            if (Object* prefab = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kShared, pathID)))
                m_Resources->AddResource(path, PPtr<Object>(prefab));
        SetIsWorldPlaying(true);

        GameObject& hudObject = scene.Make("HUD", false);
        root = Managed(scene.Make("HUDRoot"));
        scene.Add(hudObject, Orvex::Script::ScriptClassOf<SceneChanger>::Get());
        hud = Add<HUDController>(hudObject);
        hud->hudRoot = root;
        hudObject.Activate();
        hud->OnLevelStarted();
        panel = hud->levelCompletePanel;
        if (IsLive(panel)) {
            list = panel->objectiveList;
            tally = panel->tally;
            finalObject = panel->finalObject;
        }
    }
    void TearDown() override {
        if (m_Read) {
            hud->set_enabled(false);
            HUDController::Instance = nullptr;
            // The display's copies go first, then what was read from the folder, with its manager.
            OrvexEngine::Object::DestroyImmediate(hud->get_gameObject());
            OrvexEngine::Object::DestroyImmediate(root);
            OrvexTest::DestroyObjectsReadFrom({kShared});
            DestroyPersistentManager();
            SetManagerPtrInContext(kResourceManagerIndex, nullptr);
            Object::DestroySingleObject(m_Resources);
        }
        LevelEndTest::TearDown();
    }

    static bool Shown(const ScriptRef<OrvexEngine::Transform>& parent, const char* child) {
        return parent->FindChild(ScriptString::FromUtf8(child))->get_gameObject()->get_activeSelf();
    }
    static bool PlayedOut(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<OrvexEngine::AnimationClip>& clip) {
        const ScriptRef<OrvexEngine::AnimationState> state = animation->get_Item(clip->get_name());
        return state && state->get_time() == state->get_length() && !PlayingOnRealTime(animation, clip);
    }
    // A click on the built button: its press message calls what the build wired it to.
    static void Click(const ScriptRef<OrvexEngine::Transform>& button) {
        button->get_gameObject()->SendMessage("OnClick"_s);
    }

    ScriptRef<HUDController> hud;
    ScriptRef<OrvexEngine::GameObject> root;

private:
    bool m_Read = false;
    ResourceManager* m_Resources = nullptr;
};

TEST_F(HUDBuiltPanelsTest, TheDisplayBuildsEveryPanelAndTheLevelCompletePanelRevealsItsRowsItsTallyAndThreeStars) {
    ASSERT_TRUE(hud->noticeWidget && hud->pausePanel && hud->pauseDetail && hud->hintPopup && hud->retryPanel && panel);
    ASSERT_TRUE(list && tally && finalObject);
    EXPECT_EQ(hud->pausePanel->prompt, hud->pauseDetail);
    for (const ScriptRef<OrvexEngine::Component>& built :
         {ScriptRef<OrvexEngine::Component>(hud->pausePanel), ScriptRef<OrvexEngine::Component>(panel),
          ScriptRef<OrvexEngine::Component>(hud->pauseDetail), ScriptRef<OrvexEngine::Component>(hud->hintPopup)})
        EXPECT_EQ(built->get_transform()->get_parent(), root->get_transform());
    EXPECT_FALSE(panel->get_gameObject()->get_activeSelf());   // hidden at the level's start
    for (int32_t i = 0; i < tally->stars->get_Count(); ++i)   // no star is lit before it is earned
        EXPECT_EQ(tally->stars->get_Item(i)->get_transform()->FindChild("Lit"_s)->get_localScale().x, 0.0f) << i;

    MakeObjective("a", Objective::InProgress);
    MakeObjective("b", Objective::Complete);
    MakeObjective("d", Objective::InProgress, true);
    SelectPlanet("p3", "Planet three");
    const ScriptRef<LevelResult> result = MakeResult();
    result->BlocksStanding = result->BlocksTotal;
    result->AllBlocksStanding = true;
    // As the display's level-complete context shows it, with the game paused.
    panel->get_gameObject()->SetActive(true);
    panel->ShowResult(result);
    panel->StartSummary();

    // The rows come from the built prefab under the list's anchor and each shows to its clip's end.
    ASSERT_TRUE(WaitFor([&] { return list->phase == UI_Gameplay_ObjectiveList::kCompletionsPending; }));
    EXPECT_EQ(SlotIds(list), (Strings{"a", "b", "-"}));
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(SlotRow(i)->get_transform()->get_parent(), list->anchor) << i;
        EXPECT_TRUE(PlayedOut(SlotRow(i)->anim, SlotRow(i)->showClip)) << i;
    }
    EXPECT_EQ(ToUtf8(SlotRow(0)->keyLabel->get_text()), "a");
    EXPECT_TRUE(finalObject->get_activeSelf());

    panel->OnContinue();   // a drawn objective fills the free slot
    ASSERT_TRUE(WaitFor([&] { return SlotRow(2) && SlotRow(2)->ready; }));
    panel->OnContinue();   // the completed one plays out and the rows close up
    ASSERT_TRUE(WaitFor([&] { return list->phase == UI_Gameplay_ObjectiveList::kNothingLeft && list->settled; }));
    EXPECT_EQ(SlotIds(list), (Strings{"a", "d", "-"}));
    panel->OnContinue();   // the list closes and the tally follows
    ASSERT_TRUE(WaitFor([&] { return panel->summaryFinished == 1; }));
    EXPECT_FALSE(list->get_gameObject()->get_activeSelf());
    EXPECT_TRUE(tally->get_gameObject()->get_activeSelf());

    const ScriptRef<UI_Gameplay_RatingStar> last = tally->stars->get_Item(2);
    ASSERT_TRUE(WaitFor([&] { return PlayedOut(last->get_animation(), last->starClip); }, 15.0f));
    ASSERT_EQ(tally->lines->get_Count(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(tally->lines->get_Item(i)->finished) << i;
        EXPECT_TRUE(PlayedOut(tally->lines->get_Item(i)->get_animation(), tally->lines->get_Item(i)->introClip)) << i;
    }
    for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(PlayedOut(tally->stars->get_Item(i)->get_animation(), tally->stars->get_Item(i)->starClip)) << i;
    EXPECT_EQ(ToUtf8(tally->rewardLabel->get_text()), "1600");

    // Every life was kept; of the blocks' pips only the four of the level show, all standing.
    const ScriptRef<UI_Gameplay_TallyLabel> lives = as_cast<UI_Gameplay_TallyLabel>(tally->lines->get_Item(3));
    const ScriptRef<UI_Gameplay_TallyLabel> blocks = as_cast<UI_Gameplay_TallyLabel>(tally->lines->get_Item(4));
    ASSERT_TRUE(lives && blocks);
    EXPECT_EQ(ToUtf8(lives->label->get_text()), "+300");
    for (int32_t i = 0; i < lives->pips->get_Count(); ++i) EXPECT_TRUE(Shown(lives->pips->get_Item(i)->get_transform(), Names::kPipGoodSuffix)) << i;
    for (int32_t i = 0; i < blocks->pips->get_Count(); ++i) {
        const ScriptRef<OrvexEngine::GameObject> pip = blocks->pips->get_Item(i);
        const bool used = i < result->BlocksTotal;
        EXPECT_EQ(pip->get_activeSelf(), used) << i;
        EXPECT_EQ(Shown(pip->get_transform(), Names::kPipGoodSuffix), used) << i;
    }
}

// Every objective the game's planets give reads in a row cloned from the built prefab: each text and
// the progress bar stay inside the row's backing and clear of one another, the longest title too.
TEST_F(HUDBuiltPanelsTest, EveryObjectiveOfTheGamesPlanetsReadsInItsRowClearOfTheRowsOtherFields) {
    ASSERT_TRUE(list && list->elementPrefab);
    const ScriptRef<OrvexEngine::GameObject> made =
        as_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(list->elementPrefab->get_gameObject()));
    ASSERT_TRUE(made);
    made->get_transform()->set_parent(root->get_transform());
    const ScriptRef<UI_Gameplay_ObjectiveElement> row = made->GetComponent<UI_Gameplay_ObjectiveElement>();
    ASSERT_TRUE(row && row->progressSlider);
    const ScriptRef<OrvexEngine::Transform> body = row->titleLabel->get_transform()->get_parent();
    const OrvexEngine::Bounds backing = UIToolkit::UIMath::RelativeWidgetBounds(body, body->Find("Backing"_s));
    const ScriptRef<GameConfig> config = New<GameConfig>();
    FillGameConfig(config);
    for (const ScriptRef<SectorDataVO>& sector : *config->planets->sectors)
        for (const ScriptRef<PlanetDataVO>& planet : *sector->planetList)
            for (const ScriptRef<ObjectiveDef>& def : *planet->objectives) {
                const ScriptRef<Objective> objective = New<Objective>();
                objective->id = def->id;
                objective->description = def->description;
                objective->reward = def->reward;
                objective->skipPrice = def->skipPrice;
                objective->state = Objective::InProgress;
                row->SetObjective(objective);
                std::vector<std::pair<std::string, OrvexEngine::Bounds>> fields;
                const auto labels = body->GetComponentsInChildren<UIToolkit::UILabel>();
                for (int32_t i = 0; i < labels->GetLength(); ++i) {
                    const ScriptRef<UIToolkit::UILabel> label = labels->Get(i);
                    fields.emplace_back(ToUtf8(label->get_name()), UIToolkit::UIMath::RelativeWidgetBounds(body, label->get_transform()));
                }
                fields.emplace_back("progress bar", UIToolkit::UIMath::RelativeWidgetBounds(body, row->progressSlider->get_transform()));
                const std::string title = ToUtf8(def->description);
                for (size_t i = 0; i < fields.size(); ++i) {
                    const OrvexEngine::Bounds& a = fields[i].second;
                    EXPECT_TRUE(a.get_min().x >= backing.get_min().x && a.get_max().x <= backing.get_max().x &&
                                a.get_min().y >= backing.get_min().y && a.get_max().y <= backing.get_max().y)
                        << title << ": " << fields[i].first << " runs past the row";
                    for (size_t j = i + 1; j < fields.size(); ++j) {
                        const OrvexEngine::Bounds& b = fields[j].second;
                        const bool apart = a.get_max().x <= b.get_min().x || b.get_max().x <= a.get_min().x ||
                                           a.get_max().y <= b.get_min().y || b.get_max().y <= a.get_min().y;
                        EXPECT_TRUE(apart) << title << ": " << fields[i].first << " overlaps " << fields[j].first;
                    }
                }
            }
    OrvexEngine::Object::DestroyImmediate(made);
}

TEST_F(HUDBuiltPanelsTest, ThePauseMenusSwitchesFlipTheirLooksAndItsQuitAsksThroughTheBuiltPrompt) {
    ASSERT_TRUE(hud->pausePanel && hud->pauseDetail);
    const ScriptRef<UI_Gameplay_PauseMenu> menu = hud->pausePanel;
    hud->SetMenuContext(Context::Paused);
    ASSERT_TRUE(menu->get_gameObject()->get_activeSelf());
    const bool music = SoundManager::get_MusicEnabled();
    const bool sound = SoundManager::get_SoundEnabled();
    EXPECT_EQ(Shown(menu->musicSwitch, Names::kSwitchOnState), music);
    EXPECT_EQ(Shown(menu->musicSwitch, Names::kSwitchOffState), !music);

    Click(menu->musicSwitch);
    EXPECT_EQ(SoundManager::get_MusicEnabled(), !music);
    EXPECT_EQ(Shown(menu->musicSwitch, Names::kSwitchOnState), !music);
    EXPECT_EQ(Shown(menu->musicSwitch, Names::kSwitchOffState), music);
    Click(menu->soundSwitch);
    EXPECT_EQ(SoundManager::get_SoundEnabled(), !sound);
    EXPECT_EQ(Shown(menu->soundSwitch, Names::kSwitchOnState), !sound);
    Click(menu->musicSwitch);
    Click(menu->soundSwitch);
    EXPECT_EQ(SoundManager::get_MusicEnabled(), music);
    EXPECT_EQ(SoundManager::get_SoundEnabled(), sound);
    EXPECT_EQ(Shown(menu->musicSwitch, Names::kSwitchOnState), music);
    EXPECT_EQ(Shown(menu->soundSwitch, Names::kSwitchOffState), !sound);

    // The menu's quit asks first; the prompt's no puts the question away.
    const ScriptRef<OrvexEngine::GameObject> prompt = hud->pauseDetail->get_gameObject();
    Click(menu->get_transform()->FindChild("Quit"_s));
    ASSERT_TRUE(prompt->get_activeSelf());
    EXPECT_EQ(ToUtf8(hud->pauseDetail->messageLabel->get_text()), Names::kPauseConfirmText);
    Click(prompt->get_transform()->FindChild("No"_s));
    EXPECT_FALSE(prompt->get_activeSelf());
    EXPECT_TRUE(menu->get_gameObject()->get_activeSelf());
}

// The display's panels are built once: switched off and on, it built a second set, and a pause menu
// or won panel that showed stayed up over play while the display held hidden copies: Resume hid a
// copy, and the fingers reached the battle through the won panel.
TEST_F(HUDBuiltPanelsTest, ADisplaySwitchedOffAndOnKeepsItsPanelsSoAShowingPauseMenuOrWonPanelStaysItsOwn) {
    const std::function<void(bool)> switches[] = {[&](bool on) { hud->set_enabled(on); },
                                                  [&](bool on) { hud->get_gameObject()->SetActive(on); }};
    const auto shownPanels = [&] {
        int shown = 0;
        for (int32_t i = 0; i < root->get_transform()->get_childCount(); ++i) shown += root->get_transform()->GetChild(i)->get_gameObject()->get_activeSelf();
        return shown;
    };
    for (const auto& switchOn : switches) {
        hud->SetMenuContext(Context::Paused);
        switchOn(false);
        switchOn(true);
        EXPECT_EQ(root->get_transform()->get_childCount(), 6);
        EXPECT_TRUE(hud->pausePanel->get_gameObject()->get_activeSelf());
        hud->ResumeFromPause();
        EXPECT_EQ(shownPanels(), 0);
    }
    panel->get_gameObject()->SetActive(true);   // as a won level opens it over play
    for (const auto& switchOn : switches) {
        switchOn(false);
        switchOn(true);
        EXPECT_EQ(hud->levelCompletePanel, panel);
        EXPECT_FALSE(hud->gesturesSubscribed);
    }
    EXPECT_EQ(root->get_transform()->get_childCount(), 6);
}

}}  // namespace ::ORVEX_FILE_ID
