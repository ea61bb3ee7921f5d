// The head-up display over a won level's real end screens: the game flow's won notice opens the
// level-complete panel, which reveals and tallies on real time and reports once a level, and the
// results screen's end reaches the display through its menu request button and its finished event.
#include <gtest/gtest.h>

#include <string>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/CoinPickup.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/LevelScoreRecord.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/SectorDataVO.h"
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"
#include "Managed/Game/UI_Gameplay_LevelTally.h"
#include "Managed/Game/UI_Gameplay_ObjectiveToast.h"
#include "Managed/Game/UI_Gameplay_ResultsScreen.h"
#include "Managed/Game/VYRN_Gameplay_UIRequest.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/KilledAtSpend.h"
#include "Tests/Managed/Game/LevelEndScene.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using Context = HUDController::MenuContext;

class HUDLevelEndTest : public OrvexTest::LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        // The application manager the display reports to applies a quality level.
        m_PreviousQuality = GetManagerPtrFromContext(kQualitySettingsIndex);
        m_Quality = static_cast<QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemManager, kCreateDefault));
        m_Quality->Reset();
        m_Quality->GetLevels().push_back(m_Quality->GetLevels().back());
        SetManagerPtrInContext(kQualitySettingsIndex, m_Quality);
        BuildPanel();
        // No current planet: the application manager's report would look its sector up.
        LevelManager::CurrentRecord = New<LevelScoreRecord>();   // the level being played
        {
            OrvexTest::LogCapture quiet;   // no panel prefabs here: each is logged and left out
            hud = Add<HUDController>(scene.Make("hud"));
        }
        hud->levelCompletePanel = panel;
        hud->OnLevelStarted();
        OrvexTest::CallCounter::calls = 0;
        counted = BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count");
    }
    void TearDown() override {
        hud->set_enabled(false);
        HUDController::Instance = nullptr;
        // The managers the display made; their scripts are the environment's.
        DropManager(AppManager::instance);
        DropManager(LevelManager::SingletonInstance);
        DropManager(ProgressManager::instance);
        LevelManager::CurrentRecord = nullptr;
        SetManagerPtrInContext(kQualitySettingsIndex, m_PreviousQuality);
        Object::DestroySingleObject(m_Quality);
        LevelEndTest::TearDown();
    }
    template <class T> static void DropManager(ScriptRef<T>& instance) {
        if (IsLive(instance)) OrvexEngine::Object::DestroyImmediate(instance->get_gameObject());
        instance = nullptr;
    }
    bool PanelShown() { return panel->get_gameObject()->get_activeSelf(); }
    // A plain results screen in the scene, whose request button asks for `context` when it ends.
    ScriptRef<UI_Gameplay_ResultsScreen> AddResultsScreen(Context context) {
        GameObject& object = scene.Make("results");
        ScriptRef<UI_Gameplay_ResultsScreen> screen = Add<UI_Gameplay_ResultsScreen>(object);
        screen->screenName = ScriptString::FromUtf8("Results");
        for (int32_t i = 0; i < UI_Gameplay_ResultsScreen::kLineCount; ++i) {
            screen->valueLabels->Set(i, Add<UIToolkit::UILabel>(scene.MakeChild("value", object)));
            screen->captionLabels->Set(i, Add<UIToolkit::UILabel>(scene.MakeChild("caption", object)));
        }
        GameObject& requestObject = scene.Make("menu request");
        Add<UIToolkit::UIButtonMessage>(requestObject);
        screen->menuRequest = Add<VYRN_Gameplay_UIRequest>(requestObject);
        screen->menuRequest->context = context;
        return screen;
    }

    ScriptRef<HUDController> hud;
    ScriptRef<System::Action<>> counted;

private:
    QualitySettings* m_Quality = nullptr;
    Object* m_PreviousQuality = nullptr;
};

TEST_F(HUDLevelEndTest, AWonLevelOpensThePanelWhichRevealsAndTalliesWhilePausedAndIsReportedOnceALevel) {
    EXPECT_FALSE(PanelShown());
    UI_Gameplay_LevelCompletePanel::add_SummaryStarted(counted);
    RaiseEvent(GameFlowController::OutcomeShown, true);   // the game flow's won notice
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(hud->advanceOnResults);
    EXPECT_EQ(ToUtf8(panel->titleLabel->get_text()).rfind("Planet ", 0), 0u);   // the panel was handed the result
    EXPECT_TRUE(AppManager::instance->get_LastLevelCompleted());
    // The end notice and the level-complete context show the same panel without a second result.
    hud->OnLevelEnded();
    RaiseEvent(VYRN_Gameplay_UIRequest::MenuRequested, Context::LevelComplete);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);

    // Nothing was completed: the tally shows once the reveal's second step is over, though the
    // game stands still.
    Wait(0.8f);
    EXPECT_EQ(panel->summaryFinished, 1);
    EXPECT_TRUE(tally->get_gameObject()->get_activeSelf());
    EXPECT_EQ(tally->currentLine, tally->lines->get_Item(0));

    // A new level hides the panel, and its won notice reports again.
    RaiseEvent(VYRN_Gameplay_UIRequest::MenuRequested, Context::Playing);
    hud->OnLevelStarted();
    EXPECT_FALSE(PanelShown());
    hud->OnLevelEnded();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(OrvexTest::CallCounter::calls, 2);
    UI_Gameplay_LevelCompletePanel::remove_SummaryStarted(counted);
}

TEST_F(HUDLevelEndTest, TheGameFlowsLevelEndedEventOpensThePanelWithOneResultALevel) {
    UI_Gameplay_LevelCompletePanel::add_SummaryStarted(counted);
    RaiseEvent(GameFlowController::LevelWon);
    EXPECT_TRUE(PanelShown());
    RaiseEvent(GameFlowController::LevelWon);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    hud->OnLevelStarted();
    EXPECT_FALSE(PanelShown());
    RaiseEvent(GameFlowController::LevelWon);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(OrvexTest::CallCounter::calls, 2);
    UI_Gameplay_LevelCompletePanel::remove_SummaryStarted(counted);

    hud->set_enabled(false);
    EXPECT_FALSE(GameFlowController::LevelWon);   // the display's subscription went with it
}

TEST_F(HUDLevelEndTest, FinishedResultsPressTheirRequestButtonForTheDisplayAndCompleteTheWonLevel) {
    AddResultsScreen(Context::PausedNoPanelA);
    scene.RunFrame();

    // The won notice runs the results screen on the level's result.
    HUDController::add_LevelCompleteShown(counted);
    RaiseEvent(GameFlowController::OutcomeShown, true);
    Wait(3.0f);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 0);
    EXPECT_EQ(hud->menuContext, Context::Playing);
    Wait(1.0f);
    EXPECT_EQ(hud->menuContext, Context::PausedNoPanelA);
    EXPECT_TRUE(hud->levelCompleted);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    HUDController::remove_LevelCompleteShown(counted);
}

TEST_F(HUDLevelEndTest, AWavesOutcomeRunsTheResultsScreenWhoseEndClosesTheResultsForTheNextWave) {
    AddResultsScreen(Context::Playing);
    scene.RunFrame();

    HUDController::add_ResultsClosed(counted);
    RaiseEvent(GameFlowController::OutcomeShown, false);   // a wave ended, more follow
    // No won level yet: no panel, and nothing reported to the application manager to save.
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(IsLive(AppManager::instance) && AppManager::instance->get_LastLevelCompleted());
    Wait(4.0f);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    EXPECT_FALSE(hud->levelCompleted);
    EXPECT_EQ(hud->menuContext, Context::Playing);
    HUDController::remove_ResultsClosed(counted);
}

// The objective toast goes as the won level's panel opens: a wave's outcome opens none, and the
// objectives completed in the waves after it still show their toasts.
TEST_F(HUDLevelEndTest, AnObjectiveCompletedAfterAWavesOutcomeShowsItsToastWhichTheWonLevelsPanelHides) {
    GameObject& object = scene.Make("toast");
    ScriptRef<UI_Gameplay_ObjectiveToast> toast = Add<UI_Gameplay_ObjectiveToast>(object);
    toast->keyLabel = Add<UIToolkit::UILabel>(scene.MakeChild("key", object));
    toast->titleLabel = Add<UIToolkit::UILabel>(scene.MakeChild("title", object));
    hud->inLevelWidget = toast;
    AddResultsScreen(Context::Playing);
    scene.RunFrame();
    RaiseEvent(GameFlowController::OutcomeShown, false);
    ScriptRef<Objective> coins = New<Objective>();
    coins->id = ScriptString::FromUtf8("Coins");
    coins->description = ScriptString::FromUtf8("Pick up coins");
    RaiseEvent(ObjectiveManager::ObjectiveCompleted, coins);
    EXPECT_TRUE(toast->get_gameObject()->get_activeSelf());
    EXPECT_TRUE(toast->showing);
    EXPECT_EQ(ToUtf8(toast->keyLabel->get_text()), "coins");
    RaiseEvent(GameFlowController::OutcomeShown, true);
    EXPECT_FALSE(toast->get_gameObject()->get_activeSelf());
}

// Play goes on under the won level's panel: a coin collected there, before, during or after the
// reveal, is saved with the balance and the panel shows the saved figure.
TEST_F(HUDLevelEndTest, CoinsCollectedUnderTheWonLevelsPanelAreSavedAndShownAsOneFigure) {
    LevelManager::set_Coins(37);
    RaiseEvent(GameFlowController::OutcomeShown, true);
    ASSERT_TRUE(PanelShown());
    const auto collect = [] { RaiseEvent(CoinPickup::CoinPickedUp, 1u, true, true); };   // as a caught coin does
    collect();
    EXPECT_EQ(ToUtf8(panel->currencyLabel->get_text()), "38");
    Wait(0.45f);   // the reveal takes the currency again
    collect();
    Wait(0.8f);
    for (int i = 0; i < 6; ++i) collect();
    EXPECT_EQ(SaveStateManager::GetCoins(), 45);
    EXPECT_EQ(ToUtf8(panel->currencyLabel->get_text()), "45");
    // The results saved at the win do not roll the balance back.
    hud->ReportWin();
    EXPECT_EQ(SaveStateManager::GetCoins(), 45);
}

TEST_F(HUDLevelEndTest, AnOutcomeWithoutAResultsScreenOnlyWarns) {
    HUDController::add_ResultsClosed(counted);
    {
        OrvexTest::LogCapture log;
        RaiseEvent(GameFlowController::OutcomeShown, false);
        bool warned = false;
        for (const OrvexTest::LoggedMessage& line : log.Get()) warned = warned || line.message.find("no results screen") != std::string::npos;
        EXPECT_TRUE(warned);
    }
    Wait(4.0f);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 0);
    HUDController::remove_ResultsClosed(counted);
}

// The game killed as the won level's panel first saves: after the relaunch the tally's best stands
// with the planet's result, the record's copy of its best and the next planet's unlock, where it
// stood alone and the win played again saved its own lower score as the planet's best.
TEST_F(HUDLevelEndTest, AWonLevelKilledAtItsPanelsFirstSaveKeepsTheTallysBestWithThePlanetsResult) {
    const ScriptRef<ScriptString> sectorId = ScriptString::FromUtf8("sector1"), nextId = ScriptString::FromUtf8("p4");
    ScriptRef<PlanetDataVO> planet = SelectPlanet("p3", "Kepler");
    planet->score->bestScore = 500;
    ScriptRef<PlanetDataVO> next = New<PlanetDataVO>();
    next->id = nextId;
    next->sectorId = sectorId;
    planet->neighbours->Add(next);
    ScriptRef<SectorDataVO> sector = New<SectorDataVO>();
    sector->id = sectorId;
    sector->planets->Add(planet->id, planet);
    sector->planets->Add(nextId, next);
    PlanetTable::sectors = New<PlanetTable::Sectors>();
    PlanetTable::sectors->set_Item(sectorId, sector);
    OrvexTest::KilledAtSpend::ArmAtFirstSave();
    RaiseEvent(GameFlowController::OutcomeShown, true);   // the game flow's won notice
    const bool relaunched = OrvexTest::KilledAtSpend::Relaunch();
    PlanetTable::sectors = nullptr;
    ASSERT_TRUE(relaunched);
    EXPECT_TRUE(PrefsStore::HasKey(UI_Gameplay_LevelTally::BestKey()));
    EXPECT_EQ(SaveStateManager::GetPlanetResult(sectorId, planet->id), 500);
    ScriptRef<PlanetDataVO> restored = New<PlanetDataVO>();
    restored->id = planet->id;
    restored->LoadScore();
    EXPECT_EQ(restored->score->bestScore, 500);
    EXPECT_TRUE(SaveStateManager::IsPlanetUnlocked(sectorId, nextId));
}

}}  // namespace ::ORVEX_FILE_ID
