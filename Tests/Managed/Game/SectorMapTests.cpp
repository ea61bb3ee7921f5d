// The sector map manager in its scene: it waits for the loading scene, shows the open planets, moves
// its camera with one finger between the outermost planets, opens a tapped planet's panel during the
// zoom, plays the planet's level, switches to the store and to the pause panel, and keeps the
// currency display and the campaign's star totals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/SceneLoadCarrier.h"
#include "Managed/Game/SectorMap_MenuBar.h"
#include "Managed/Game/SectorMap_PathBar.h"
#include "Managed/Game/SectorMap_Planet.h"
#include "Managed/Game/SectorMap_PlanetLabel.h"
#include "Managed/Game/SectorMap_PlanetPanel.h"
#include "Managed/Game/StoreMenu.h"
#include "Managed/Game/TouchRevealToggle.h"
#include "Managed/Game/UIManager.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/KilledAtSpend.h"
#include "Tests/Managed/Game/SectorMapScene.h"
#include "Tests/Managed/Game/SectorMapEventRecorder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using Plugins::TouchGestures;
using Calls = std::vector<std::string>;
using State = UIManager::MapState;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

bool Logged(const OrvexTest::LogCapture& log, const std::string& part) {
    for (const OrvexTest::LoggedMessage& message : log.Get())
        if (message.message.find(part) != std::string::npos) return true;
    return false;
}

void Drag(Vector2 delta) { RaiseEvent(TouchGestures::FingerDragMove, 0, Vector2(100, 100), delta); }
void EndDrag() { RaiseEvent(TouchGestures::FingerDragEnd, 0, Vector2(100, 100)); }
void Tap(Vector2 at, int32_t count) { RaiseEvent(TouchGestures::FingerTap, 0, at, count); }

// The stored result of a planet, as the level tally writes it.
void StoreResult(const char* planet, const char* result) {
    PrefsStore::SetString(System::String::Concat(Text(Names::kSavedLevelScorePrefix), LevelManager::MakeKey(Text("inner"), Text(planet))),
                          Text(result));
}

using SectorMapTest = OrvexTest::SectorMapTest;

// The map free, its follow at rest at x and the camera there at the map's height.
void ExpectMapRestingAt(UIManager& map, float x) {
    EXPECT_FALSE(map.locked);
    EXPECT_EQ(map.get_CameraPosition().x, x);
    EXPECT_EQ(map.mapCamera->get_transform()->get_position(), Vector3(x, 0, -10));
}

TEST(SectorMapNames, EveryCallAndCoroutineStartedByNameIsARegisteredMethod) {
    struct Case { ScriptClass* klass; const char* method; };
    const Case cases[] = {{UIManager::StaticClass(), Names::kMapCurrencyFadeMethod},
                          {UIManager::StaticClass(), Names::kMapPlanetPanelShowMethod},
                          {UIManager::StaticClass(), Names::kMapStoreReturnMethod},
                          {UIManager::StaticClass(), Names::kMapStoreReturnedMethod},
                          {UIManager::StaticClass(), Names::kMapStoreShownMethod},
                          {UIManager::StaticClass(), Names::kMapUnlockMethod},
                          {SectorMap_PathBar::StaticClass(), Names::kMapPathBarFillCoroutine},
                          {SectorMap_Planet::StaticClass(), Names::kMapPlanetIdleCoroutine}};
    for (const Case& c : cases) EXPECT_NE(c.klass->FindMethod(c.method), nullptr) << c.method;
}

// ---- initialisation ------------------------------------------------------------------------------

TEST_F(SectorMapTest, NothingIsSetUpBeforeTheLoadingSceneReportsThenOnlyOpenPlanetsShowAndBoundTheMap) {
    BuildScene();
    RunSeconds(0.5f);
    EXPECT_FALSE(map->initialized);
    EXPECT_EQ(map->planets->get_Count(), 0);
    EXPECT_FALSE(alphaPlanet->record);
    EXPECT_FALSE(Menu()->get_gameObject()->get_activeSelf());

    ReportLoaded();
    EXPECT_TRUE(map->initialized);
    // The menu shows with the map, so that its store and pause buttons can be reached.
    EXPECT_TRUE(Menu()->get_gameObject()->get_activeSelf());
    EXPECT_EQ(map->planets->get_Count(), 3);
    EXPECT_TRUE(Handle(*alpha)->get_activeSelf());
    EXPECT_TRUE(Handle(*beta)->get_activeSelf());
    EXPECT_FALSE(Handle(*special)->get_activeSelf());
    // The bounds are the outermost planets by local x, the hidden one included.
    EXPECT_EQ(map->minBound.x, 0.0f);
    EXPECT_EQ(map->maxBound.x, 8.0f);
    // The planet played last (the table's selection, alpha) is focused and the fingers move the map.
    EXPECT_EQ(map->get_CameraTarget().x, 0.0f);
    EXPECT_TRUE(map->inputEnabled);
    EXPECT_EQ(ToUtf8(alphaPlanet->targetScene), "Levelalpha");
}

TEST_F(SectorMapTest, TheApplicationsAllPlanetsSettingShowsTheLockedPlanetsToo) {
    AppManager::Instance()->allPlanetsUnlocked = true;
    BuildScene();
    ReportLoaded();
    EXPECT_TRUE(map->allPlanetsUnlocked);
    for (GameObject* planet : {alpha, beta, special}) EXPECT_TRUE(Handle(*planet)->get_activeSelf()) << planet->GetName();
}

TEST_F(SectorMapTest, TheApplicationsGroupFocusFlagFocusesThePlayedPlanetsGroup) {
    AppManager::Instance()->groupFocus = true;
    BuildScene();
    {
        OrvexTest::LogCapture log;
        ReportLoaded();
        EXPECT_TRUE(Logged(log, "the camera focuses planet groups"));
        EXPECT_TRUE(Logged(log, "focusing the group of alpha"));
    }
    AppManager::Instance()->groupFocus = false;
    OrvexTest::LogCapture log;
    map->FocusLastPlanet();
    EXPECT_FALSE(Logged(log, "focusing the group"));
}

TEST_F(SectorMapTest, AMapEnabledAgainRegistersItsPlanetsIntoANewDictionary) {
    BuildScene();
    map->set_enabled(false);
    EXPECT_FALSE(map->planets);
    map->set_enabled(true);
    ASSERT_TRUE(map->planets);
    ReportLoaded();
    EXPECT_EQ(map->planets->get_Count(), 3);
    // Disabled, it hears the loading scene no more.
    map->set_enabled(false);
    map->initialized = false;
    ReportLoaded();
    EXPECT_FALSE(map->initialized);
}

TEST_F(SectorMapTest, AStalePlanetPlayedLastIsLoggedAndTheCameraStays) {
    BuildScene();
    PlanetTable::set_CurrentPlanet(nullptr);
    SaveStateManager::SetMapSelection(Text("gone"));
    OrvexTest::LogCapture log;
    ReportLoaded();
    EXPECT_TRUE(Logged(log, "no planet gone to focus"));
    EXPECT_TRUE(map->initialized);
    EXPECT_EQ(map->get_CameraTarget().x, 0.0f);
    EXPECT_FALSE(map->get_FocusTransform());
}

TEST_F(SectorMapTest, AMissingPanelResourceIsLoggedAndTheMapWorksWithoutIt) {
    OrvexTest::LogCapture log;
    BuildScene({Names::kMapMenuBarPrefab});
    EXPECT_TRUE(Logged(log, "no panel prefab at " + ToUtf8(DeviceProfile::ResourceSuffix()) + "/" + Names::kMapMenuBarPrefab));
    EXPECT_FALSE(map->menuBar);
    ASSERT_TRUE(map->planetPanel);
    ReportLoaded();
    EXPECT_TRUE(map->initialized);
    Tap(OnMap(*alpha), 1);
    EXPECT_EQ(map->state, State::PlanetPanel);
    RunSeconds(0.6f);
    EXPECT_EQ(Panel()->planetRecord, alphaPlanet->record);
    EXPECT_TRUE(PanelOpened());
}

TEST_F(SectorMapTest, APanelPrefabWithoutItsScreenIsLoggedAndTheMapWorksWithoutIt) {
    OrvexTest::LogCapture log;
    BuildScene({}, {Names::kMapPlanetPanelPrefab, Names::kMapStorePrefab});
    EXPECT_TRUE(Logged(log, "carries no planet panel"));
    EXPECT_TRUE(Logged(log, "carries no store"));
    EXPECT_FALSE(map->planetPanel);
    EXPECT_FALSE(map->storeMenu);
    ASSERT_TRUE(map->menuBar);
    ReportLoaded();
    Tap(OnMap(*alpha), 1);
    EXPECT_EQ(map->state, State::PlanetPanel);
    EXPECT_FALSE(MenuHintShown());
    RunSeconds(0.6f);
    map->OnPlanetPanelClosed();
    EXPECT_EQ(map->state, State::Map);
    RunSeconds(1.1f);
    Menu()->OpenStore();
    EXPECT_EQ(map->state, State::Store);
    RunSeconds(0.8f);
    map->OnStoreClosed();
    EXPECT_EQ(map->state, State::Map);
}

// ---- camera and fingers --------------------------------------------------------------------------

TEST_F(SectorMapTest, ADragMovesTheMapCameraAndThePlanetsOnTheScreen) {
    BuildScene();
    ReportLoaded();
    const float before = OnMap(*alpha).x;
    Drag(Vector2(-100, 40));   // the finger moves left: the map follows it, the camera goes right
    EXPECT_FLOAT_EQ(map->get_CameraTarget().x, 2.0f);
    EXPECT_EQ(map->get_CameraTarget().y, 0.0f);
    Settle();
    EXPECT_EQ(map->get_CameraPosition().x, 2.0f);
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(2, 0, -10));
    EXPECT_LT(OnMap(*alpha).x, before - 10.0f);
}

TEST_F(SectorMapTest, BeyondTheOutermostPlanetsADragIsResistedAndItsEndSnapsBack) {
    BuildScene();
    ReportLoaded();
    struct Case { float from; float delta; float moved; };
    // An unresisted drag of 10 pixels moves 0.2; t beyond a bound scales it by (1 - t)^2.
    const Case cases[] = {{4.0f, -10.0f, 0.2f}, {8.5f, -10.0f, 0.05f}, {9.0f, -10.0f, 0.0f}, {9.5f, -10.0f, 0.0f},
                          {-0.5f, 10.0f, -0.05f}, {-1.0f, 10.0f, 0.0f}};
    for (const Case& c : cases) {
        map->set_CameraTarget(Vector3(c.from, 0, 0));
        Drag(Vector2(c.delta, 0));
        EXPECT_NEAR(map->get_CameraTarget().x - c.from, c.moved, 1e-5f) << c.from;
    }
    struct Snap { float from; float to; };
    for (const Snap& s : {Snap{-1.0f, 0.0f}, Snap{3.0f, 3.0f}, Snap{9.0f, 8.0f}}) {
        map->set_CameraTarget(Vector3(s.from, 0, 0));
        EndDrag();
        EXPECT_EQ(map->get_CameraTarget().x, s.to) << s.from;
    }
}

TEST_F(SectorMapTest, TheFollowStopsOnTheTargetAndGivesTheFingersBack) {
    BuildScene();
    ReportLoaded();
    map->SetFocusTransform(Handle(*beta)->get_transform());
    EXPECT_FALSE(map->inputEnabled);
    EXPECT_EQ(map->get_CameraTarget(), Vector3(4, 0, 0));
    scene.RunFrame(2);
    EXPECT_GT(map->get_CameraPosition().x, 0.0f);
    EXPECT_LT(map->get_CameraPosition().x, 4.0f);
    Drag(Vector2(-100, 0));   // travelling: no drag
    EXPECT_EQ(map->get_CameraTarget().x, 4.0f);
    Settle();
    EXPECT_EQ(map->get_CameraPosition(), Vector3(4, 0, 0));
    EXPECT_TRUE(map->inputEnabled);
    EXPECT_FALSE(map->get_FocusTransform());
    EXPECT_EQ(map->lastCameraPosition, Vector3(4, 0, -10));
}

TEST_F(SectorMapTest, AtTimeScaleZeroDragsAndPinchesDoNothingButTapsStillWork) {
    BuildScene();
    ReportLoaded();
    map->zoomEnabled = true;
    OrvexEngine::Time::set_timeScale(0.0f);
    Drag(Vector2(-100, 0));
    map->OnPinch(0, 3.0f);
    EXPECT_EQ(map->get_CameraTarget().x, 0.0f);
    EXPECT_EQ(map->get_Zoom(), 10.0f);
    Tap(OnMap(*alpha), 1);
    EXPECT_EQ(map->state, State::PlanetPanel);
    OrvexEngine::Time::set_timeScale(1.0f);
    map->OnPinch(0, 3.0f);
    EXPECT_EQ(map->get_Zoom(), 16.0f);
    map->OnPinch(0, 10.0f);
    EXPECT_EQ(map->get_Zoom(), 20.0f);
}

// Zoom bounds and angle limits come from the scene or a call by name, and may cross.
TEST_F(SectorMapTest, CrossedZoomAndAngleBoundsClampAsTheManagedClampDoes) {
    BuildScene();
    ReportLoaded();
    map->minZoom = 20.0f;
    map->maxZoom = 1.0f;
    EXPECT_EQ(map->SetZoom(5.0f), 20.0f);
    EXPECT_EQ(map->SetZoom(30.0f), 1.0f);
    EXPECT_EQ(UIManager::ClampAngle(10.0f, 80.0f, -20.0f), 80.0f);
    EXPECT_EQ(UIManager::ClampAngle(370.0f, -20.0f, 80.0f), 10.0f);
}

// ---- taps ----------------------------------------------------------------------------------------

TEST_F(SectorMapTest, TapsPickInterfaceObjectsFirstAndPlanetsThroughTheMapCamera) {
    BuildScene();
    ReportLoaded();
    // The hint shows until a planet opens and hides the menu.
    Menu()->hint->SetActive(true);
    OrvexTest::LogCapture log;
    // The button covers beta on the screen: it takes the tap.
    ASSERT_NEAR(OnScreen(map->interfaceCamera, Vector3(104, 0, 0)).x, OnMap(*beta).x, 1e-3f);
    Tap(OnMap(*beta), 1);
    EXPECT_TRUE(Logged(log, "Map: tapped button"));
    EXPECT_EQ(map->state, State::Map);
    EXPECT_FALSE(Panel()->planetRecord);
    EXPECT_TRUE(MenuHintShown());
    // The tap-through object over alpha lets the tap reach the planet.
    Tap(OnMap(*alpha), 1);
    EXPECT_EQ(map->state, State::PlanetPanel);
    EXPECT_EQ(PlanetTable::GetCurrentPlanet(), alphaPlanet->record);
}

TEST_F(SectorMapTest, ASingleTapOpensThePanelHalfWayIntoTheZoomAndIgnoresFurtherRequests) {
    BuildScene();
    Panel()->scoreLabel = Label("score");
    StoreResult("alpha", "1200,2");
    ReportLoaded();
    const ScriptRef<OrvexEngine::GameObject> panel = map->planetPanel->get_gameObject();
    Tap(OnMap(*alpha), 1);
    EXPECT_EQ(map->state, State::PlanetPanel);
    EXPECT_TRUE(map->locked);
    EXPECT_EQ(ToUtf8(map->selectedPlanetName), "PLANET ALPHA");
    EXPECT_EQ(ToUtf8(Panel()->scoreLabel->get_text()), std::string(Names::kMapScorePrefix) + "1200");
    EXPECT_EQ(Panel()->planetRecord, alphaPlanet->record);
    EXPECT_FALSE(MenuHintShown());
    RunSeconds(0.4f);
    EXPECT_FALSE(panel->get_activeSelf());
    EXPECT_TRUE(Panel()->loadoutAnimator->get_activeSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(PanelOpened());
    const Vector3 midway = map->mapCamera->get_transform()->get_position();
    EXPECT_GT(midway.z, -10.0f);
    EXPECT_LT(midway.z, 0.7f);

    // A second tap and a store request while the panel is open do nothing: the panel is given no
    // planet and not opened again, the menu not hidden again.
    Panel()->planetRecord = betaPlanet->record;
    Panel()->loadoutAnimator->SetActive(true);
    Menu()->hint->SetActive(true);
    Tap(OnMap(*alpha), 1);
    Menu()->OpenStore();
    EXPECT_EQ(map->state, State::PlanetPanel);
    RunSeconds(0.5f);
    const Vector3 arrived = map->mapCamera->get_transform()->get_position();
    EXPECT_NEAR(arrived.y, 0.4f, 1e-4f);
    EXPECT_NEAR(arrived.z, 0.7f, 1e-4f);
    EXPECT_EQ(Panel()->planetRecord, betaPlanet->record);
    EXPECT_TRUE(Panel()->loadoutAnimator->get_activeSelf());
    EXPECT_TRUE(MenuHintShown());

    // Closed: the camera goes back and, at the end of the return, the map is free again.
    Panel()->OnCloseButton();
    EXPECT_EQ(map->state, State::Map);
    EXPECT_TRUE(map->locked);
    RunSeconds(1.1f);
    EXPECT_FALSE(map->locked);
    EXPECT_TRUE(map->inputEnabled);
    EXPECT_FALSE(panel->get_activeSelf());
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 0, -10));
}

// A name tag hangs below its planet: beside the briefed planet, whose panels cover its
// neighbours, a neighbour's tag showed under a panel's edge without its planet.
TEST_F(SectorMapTest, TheBriefingHidesTheOtherPlanetsNameTagsUntilTheMapIsFreeAgain) {
    BuildScene();
    const auto tagOf = [this](GameObject& planet) {
        GameObject& tag = scene.MakeChild("tag", planet);
        Script<SectorMap_PlanetLabel>(scene.Add(tag, SectorMap_PlanetLabel::StaticClass()));
        return Handle(tag);
    };
    const ScriptRef<OrvexEngine::GameObject> alphaTag = tagOf(*alpha);
    const ScriptRef<OrvexEngine::GameObject> betaTag = tagOf(*beta);
    ReportLoaded();
    Tap(OnMap(*alpha), 1);
    RunSeconds(1.1f);
    EXPECT_TRUE(PanelOpened());
    EXPECT_TRUE(alphaTag->get_activeSelf());
    EXPECT_FALSE(betaTag->get_activeSelf());
    Panel()->OnCloseButton();
    RunSeconds(0.5f);
    EXPECT_FALSE(betaTag->get_activeSelf()) << "the camera is still on its way back";
    RunSeconds(0.6f);
    EXPECT_FALSE(map->locked);
    EXPECT_TRUE(alphaTag->get_activeSelf());
    EXPECT_TRUE(betaTag->get_activeSelf());
}

TEST_F(SectorMapTest, TheFirstDoubleTapIsSwallowedAndTheSecondFocusesThePlanet) {
    BuildScene();
    ReportLoaded();
    map->set_CameraTarget(Vector3(2, 0, 0));
    Tap(OnMap(*alpha), 2);
    EXPECT_EQ(map->get_CameraTarget().x, 2.0f);
    EXPECT_EQ(map->state, State::Map);
    // The focus of the start was alpha already; a new focus needs another planet first.
    map->SetFocusTransform(Handle(*beta)->get_transform());
    map->set_CameraTarget(Vector3(2, 0, 0));
    Tap(OnMap(*alpha), 2);
    EXPECT_EQ(map->get_CameraTarget().x, 0.0f);
    EXPECT_EQ(map->get_FocusTransform(), Handle(*alpha)->get_transform());
    Tap(OnMap(*alpha), 3);
    EXPECT_EQ(map->state, State::Map);
}

// A planet double-tapped again once the camera rests on it: the focus took the fingers away until
// the follow arrived, which it never did with the camera there already, so every drag was refused.
TEST_F(SectorMapTest, APlanetFocusedAgainWhereTheCameraRestsLeavesTheMapToTheFingers) {
    BuildScene();
    ReportLoaded();
    Tap(OnMap(*alpha), 2);   // swallowed
    Drag(Vector2(-100, 0));
    EndDrag();
    Settle();
    for (int focus = 0; focus < 2; ++focus) {
        Tap(OnMap(*alpha), 2);
        Settle();
        ASSERT_EQ(map->get_CameraPosition().x, 0.0f);
        EXPECT_TRUE(map->inputEnabled) << focus;
    }
    Drag(Vector2(-100, 0));
    EXPECT_EQ(map->get_CameraTarget().x, 2.0f);
}

// A planet double-tapped while the camera comes back from the store, the store asked for as the
// camera left a briefing: the focus took the fingers away until the follow arrived, and the follow,
// taken up again from the camera at the end of the return, found itself on the planet already and
// never arrived, so every drag was refused.
TEST_F(SectorMapTest, APlanetFocusedOnTheWayBackFromTheStoreWhereTheCameraReturnsLeavesTheMapToTheFingers) {
    BuildScene();
    ReportLoaded();
    Tap(OnMap(*alpha), 2);   // swallowed
    Drag(Vector2(-200, 0));
    EndDrag();
    Settle();
    ASSERT_EQ(map->get_CameraPosition().x, 4.0f);
    Tap(OnMap(*alpha), 1);
    RunSeconds(1.2f);
    ASSERT_TRUE(PanelOpened());
    Panel()->OnCloseButton();
    RunSeconds(0.6f);
    Menu()->OpenStore();
    RunSeconds(1.0f);
    map->OnStoreClosed();
    RunSeconds(0.2f);
    Tap(OnMap(*beta), 2);
    RunSeconds(1.8f);
    Settle();
    ExpectMapRestingAt(*map, 4.0f);
    EXPECT_TRUE(map->inputEnabled);
    Drag(Vector2(100, 0));
    EXPECT_EQ(map->get_CameraTarget().x, 2.0f);
}

// ---- leaving for a level -------------------------------------------------------------------------

TEST_F(SectorMapTest, PlayStoresThePlanetAndLoadsItsSceneOrTheDefaultOneWithAWarning) {
    BuildScene();
    ReportLoaded();
    Tap(OnMap(*alpha), 1);
    RunSeconds(0.6f);
    // The panel's play button announces itself once its closing wait is over.
    Panel()->RaisePlay();
    EXPECT_EQ(map->state, State::Map);
    ASSERT_TRUE(Carrier());
    EXPECT_EQ(ToUtf8(Carrier()->targetScene), "Levelalpha");
    EXPECT_EQ(ToUtf8(SaveStateManager::GetMapSelection()), "alpha");
    OrvexEngine::Object::DestroyImmediate(Carrier()->get_gameObject());

    PlanetTable::set_CurrentPlanet(nullptr);
    OrvexTest::LogCapture log;
    map->OnPlayPressed();
    EXPECT_TRUE(Logged(log, "the default level is loaded"));
    ASSERT_TRUE(Carrier());
    EXPECT_EQ(ToUtf8(Carrier()->targetScene), ToUtf8(GameConstants::get_DefaultLevelScene()));
}

// ---- store and pause -----------------------------------------------------------------------------

TEST_F(SectorMapTest, TheStoreViewTakesTheFingersAwayUntilItClosesAndTheCameraReturns) {
    BuildScene();
    ReportLoaded();
    ASSERT_TRUE(map->storeMenu);
    const ScriptRef<OrvexEngine::GameObject> store = map->storeMenu->get_gameObject();
    EXPECT_EQ(store->get_transform()->get_parent(), Handle(*mapObject)->get_transform());
    // The store is attached to its backdrop and waits hidden.
    ASSERT_TRUE(IsLive(map->storeMenu->host));
    EXPECT_EQ(map->storeMenu->host->get_transform()->get_parent(), Handle(*mapObject)->get_transform());
    EXPECT_EQ(map->storeMenu->host->get_gameObject()->get_layer(), kInterfaceLayer);
    EXPECT_FALSE(StoreRootShown());
    Menu()->OpenStore();
    EXPECT_EQ(map->state, State::Store);
    EXPECT_FALSE(map->gesturesSubscribed);
    Drag(Vector2(-100, 0));
    EXPECT_EQ(map->get_CameraTarget().x, 0.0f);
    store->SetActive(false);
    RunSeconds(0.8f);
    EXPECT_TRUE(store->get_activeSelf());
    EXPECT_TRUE(StoreRootShown());
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 5, -5));
    Menu()->RequestPause();   // not from the store
    EXPECT_EQ(map->state, State::Store);

    // A settings panel left showing is closed when the menu shows again.
    Menu()->settingsPanel->SetActive(true);
    map->OnStoreClosed();
    EXPECT_EQ(map->state, State::Map);
    EXPECT_TRUE(map->gesturesSubscribed);
    EXPECT_FALSE(MenuShownAgain());
    RunSeconds(0.8f);
    EXPECT_TRUE(MenuShownAgain());
    EXPECT_FALSE(StoreRootShown());
    RunSeconds(0.8f);
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 0, -10));
}

// A damaged store move time of no number never came due: the store never showed, and the map,
// its fingers gone to the store, took no touch again.
TEST_F(SectorMapTest, AStoreMoveTimeOfNoNumberShowsTheStoreAndTheMapAgainAtOnceWithAnError) {
    BuildScene();
    ReportLoaded();
    map->storeTweenTime = std::nanf("");
    OrvexTest::LogCapture log;
    Menu()->OpenStore();
    RunSeconds(0.1f);
    EXPECT_TRUE(StoreRootShown());
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 5, -5));
    map->OnStoreClosed();
    RunSeconds(1.0f);   // the return at once, then the map's input after its fixed pause
    EXPECT_TRUE(MenuShownAgain());
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 0, -10));
    EXPECT_TRUE(map->gesturesSubscribed);
    EXPECT_TRUE(map->cameraEnabled);
    EXPECT_TRUE(Logged(log, "not a number"));
}

// The store opened again before the camera is back from the last visit: before the return began,
// and while it runs. The return still due from the first visit is dropped, and the pose kept is the
// map's, not the one the camera had on its way, so the second visit ends on the map.
class StoreReopenTest : public SectorMapTest, public testing::WithParamInterface<float> {};

TEST_P(StoreReopenTest, AStoreOpenedAgainBeforeTheCameraIsBackEndsOnTheMap) {
    BuildScene();
    ReportLoaded();
    Menu()->OpenStore();
    RunSeconds(0.8f);
    ASSERT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 5, -5));
    map->OnStoreClosed();
    RunSeconds(GetParam());
    Menu()->OpenStore();
    EXPECT_EQ(map->state, State::Store);
    RunSeconds(1.8f);   // past the first visit's return and its input call
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 5, -5));
    EXPECT_FALSE(map->gesturesSubscribed);
    map->OnStoreClosed();
    RunSeconds(1.8f);
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 0, -10));
    EXPECT_TRUE(map->gesturesSubscribed);
}

INSTANTIATE_TEST_SUITE_P(BeforeAndDuringTheReturn, StoreReopenTest, testing::Values(0.2f, 1.1f));

// A planet tapped as the store closes, before the camera's return from the store's view began and
// while it runs: the briefing kept a point on the way as the pose to go back to, and the return
// still due took the camera away from the planet, so the map came back turned and off its place.
class StoreReturnTapTest : public SectorMapTest, public testing::WithParamInterface<float> {};

TEST_P(StoreReturnTapTest, APlanetTappedOnTheWayBackFromTheStoreIsBriefedAndTheMapComesBackInPlace) {
    BuildScene();
    map->storeViewAnchor->set_rotation(OrvexEngine::Quaternion::Euler(30, 0, 0));
    ReportLoaded();
    const OrvexEngine::Quaternion mapRotation = map->mapCamera->get_transform()->get_rotation();
    Menu()->OpenStore();
    RunSeconds(0.8f);
    map->OnStoreClosed();
    RunSeconds(GetParam());
    Tap(OnMap(*alpha), 1);
    ASSERT_EQ(map->state, State::PlanetPanel);
    RunSeconds(1.2f);
    EXPECT_TRUE(PanelOpened());
    const Vector3 briefed = map->mapCamera->get_transform()->get_position();
    EXPECT_NEAR(briefed.y, 0.4f, 1e-4f);
    EXPECT_NEAR(briefed.z, 0.7f, 1e-4f);
    EXPECT_LT(OrvexEngine::Quaternion::Angle(map->mapCamera->get_transform()->get_rotation(), mapRotation), 0.01f);
    Panel()->OnCloseButton();
    RunSeconds(1.2f);
    EXPECT_FALSE(map->locked);
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 0, -10));
    EXPECT_LT(OrvexEngine::Quaternion::Angle(map->mapCamera->get_transform()->get_rotation(), mapRotation), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(BeforeAndDuringTheReturn, StoreReturnTapTest, testing::Values(0.2f, 1.1f));

// The store asked for from the menu, back before the camera's return from a briefing ended: the
// store's move took the place of that return and of the unlock at its end, so the map stayed locked
// for good, every tap and drag refused, and the camera came back to a point on the way.
class BriefingReturnStoreTest : public SectorMapTest, public testing::WithParamInterface<float> {};

TEST_P(BriefingReturnStoreTest, TheStoreAskedForAsTheCameraLeavesABriefingLeavesTheMapFreeAndInPlace) {
    BuildScene();
    ReportLoaded();
    Tap(OnMap(*alpha), 1);
    RunSeconds(1.2f);
    ASSERT_TRUE(PanelOpened());
    Panel()->OnCloseButton();
    RunSeconds(GetParam());
    ASSERT_TRUE(map->locked);
    Menu()->OpenStore();
    EXPECT_EQ(map->state, State::Store);
    RunSeconds(1.0f);
    map->OnStoreClosed();
    RunSeconds(1.8f);
    EXPECT_FALSE(map->locked);
    EXPECT_TRUE(map->inputEnabled);
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 0, -10));
    Tap(OnMap(*alpha), 1);
    EXPECT_EQ(map->state, State::PlanetPanel);
}

INSTANTIATE_TEST_SUITE_P(AsTheMenuComesBack, BriefingReturnStoreTest, testing::Values(0.6f, 0.9f));

// A planet or the store opened while the map still glided after a drag: the follow went on to its
// target under the camera's move, and the camera came back to where the glide had been, so the next
// drag made the map jump to where the follow had it.
TEST_F(SectorMapTest, ABriefingOrTheStoreOpenedWhileTheMapGlidesLeavesItWhereTheGlideWasHeading) {
    BuildScene();
    ReportLoaded();
    const auto glide = [this] {
        const float from = map->get_CameraTarget().x;
        Drag(Vector2(-100, 0));
        EndDrag();
        scene.RunFrame(2);
        EXPECT_LT(map->get_CameraPosition().x, from + 1.0f);
        return from + 2.0f;
    };
    const auto expectRestingAt = [this](float x) { ExpectMapRestingAt(*map, x); };
    const float briefed = glide();
    Tap(OnMap(*alpha), 1);
    ASSERT_EQ(map->state, State::PlanetPanel);
    RunSeconds(1.2f);
    Panel()->OnCloseButton();
    RunSeconds(1.2f);
    expectRestingAt(briefed);
    Settle();
    const float stored = glide();
    Menu()->OpenStore();
    RunSeconds(1.0f);
    map->OnStoreClosed();
    RunSeconds(1.8f);
    expectRestingAt(stored);
}

// A flick just before a planet or the store is opened: the glide outlasted the camera's move, and
// its follow then took the camera from the planet or the store's view back to the map's height,
// under the briefing or the store. The glide ends where it was heading, and the camera comes back
// there.
TEST_F(SectorMapTest, AGlideOutlastingTheMoveToAPlanetOrTheStoreLeavesTheCameraThere) {
    BuildScene();
    ReportLoaded();
    map->maxBound.x = 40.0f;   // a map wide enough for a long flick
    const auto flick = [this] {
        Drag(Vector2(-2000, 0));
        EndDrag();
        scene.RunFrame(2);
        return map->get_CameraTarget().x;
    };
    const auto expectBackAt = [this](float x) {
        ExpectMapRestingAt(*map, x);
        EXPECT_TRUE(map->inputEnabled);
    };
    const float briefed = flick();
    Tap(OnMap(*beta), 1);
    ASSERT_EQ(map->state, State::PlanetPanel);
    RunSeconds(2.0f);
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(4.0f, 0.4f, 0.7f));
    Panel()->OnCloseButton();
    RunSeconds(1.2f);
    expectBackAt(briefed);

    map->maxBound.x = 80.0f;
    const float stored = flick();
    Menu()->OpenStore();
    RunSeconds(2.0f);
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 5, -5));
    map->OnStoreClosed();
    RunSeconds(1.8f);
    expectBackAt(stored);
}

// A second finger lifted from a drag past the map's edge while a planet is briefed: the drag's end
// brought the map back inside its bounds through the follow, which took the camera from the planet
// to the map's height under the briefing, and the camera came back to where the drag had left it
// while the follow had it inside, so that the next drag made the map jump.
TEST_F(SectorMapTest, ADragEndedDuringABriefingLeavesTheCameraOnThePlanetAndGlidesInAfter) {
    BuildScene();
    ReportLoaded();
    Drag(Vector2(50, 0));
    ASSERT_EQ(map->get_CameraTarget().x, -1.0f);
    Tap(OnMap(*alpha), 1);
    RunSeconds(1.2f);
    ASSERT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0.0f, 0.4f, 0.7f));
    EndDrag();
    RunSeconds(0.5f);
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0.0f, 0.4f, 0.7f));
    Panel()->OnCloseButton();
    RunSeconds(1.2f);
    Settle();
    EXPECT_EQ(map->get_CameraPosition().x, 0.0f);
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 0, -10));
}

// A drag as the store closes: the follow took the camera from the store's view to the map's height
// at once, still turned to the store, and the return then took it to where the map had been before
// the drag. The camera comes back from the store first and then glides to the dragged place; so it
// does after a planet tapped on the way back, which drops the store's return.
TEST_F(SectorMapTest, ADragAsTheStoreClosesMovesTheMapOnceTheCameraIsBack) {
    BuildScene();
    map->storeViewAnchor->set_rotation(OrvexEngine::Quaternion::Euler(30, 0, 0));
    ReportLoaded();
    const OrvexEngine::Quaternion mapRotation = map->mapCamera->get_transform()->get_rotation();
    Menu()->OpenStore();
    RunSeconds(1.0f);
    map->OnStoreClosed();
    Drag(Vector2(-100, 0));
    RunSeconds(0.5f);
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 5, -5));
    RunSeconds(1.3f);
    Settle();
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(2, 0, -10));
    EXPECT_LT(OrvexEngine::Quaternion::Angle(map->mapCamera->get_transform()->get_rotation(), mapRotation), 0.01f);

    Menu()->OpenStore();
    RunSeconds(1.0f);
    map->OnStoreClosed();
    RunSeconds(0.2f);
    Tap(OnMap(*alpha), 1);
    RunSeconds(1.2f);
    Panel()->OnCloseButton();
    RunSeconds(1.2f);
    Drag(Vector2(100, 0));
    Settle();
    EXPECT_EQ(map->mapCamera->get_transform()->get_position(), Vector3(0, 0, -10));
}

// A frame stalled as the camera starts back from the store: the move back runs on the clock of real
// time, the map's input comes back on the game's, and so the input came back while the move still
// carried the camera. A drag then had the follow arrive under the move, which left the camera where
// it ended, so that the next drag made the map jump; the store asked for again, or a planet tapped,
// kept a point on the way as the map's pose to come back to.
class StalledStoreReturnTest : public SectorMapTest, public testing::WithParamInterface<int> {};

TEST_P(StalledStoreReturnTest, TheMapTakesTheCameraBackOnceItsMoveFromTheStoreEnds) {
    BuildScene();
    ReportLoaded();
    Menu()->OpenStore();
    RunSeconds(1.0f);
    map->OnStoreClosed();
    RunSeconds(0.7f);
    scene.RunFrame(20);   // a third of a second
    for (int i = 0; i < 60 && !map->cameraEnabled; ++i) scene.RunFrame(2);
    ASSERT_TRUE(map->cameraEnabled);
    ASSERT_GT(map->mapCamera->get_transform()->get_position().y, 0.01f) << "the move back has ended already";
    switch (GetParam()) {
    case 0:
        Drag(Vector2(-100, 0));
        EndDrag();
        scene.RunFrame(20);
        RunSeconds(1.0f);
        Settle();
        ExpectMapRestingAt(*map, 2.0f);
        break;
    case 1:
        Menu()->OpenStore();
        RunSeconds(1.0f);
        map->OnStoreClosed();
        RunSeconds(2.0f);
        Settle();
        ExpectMapRestingAt(*map, 0.0f);
        break;
    default:
        Tap(OnMap(*alpha), 1);
        ASSERT_EQ(map->state, State::PlanetPanel);
        RunSeconds(1.2f);
        Panel()->OnCloseButton();
        RunSeconds(1.2f);
        ExpectMapRestingAt(*map, 0.0f);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(ADragTheStoreOrAPlanet, StalledStoreReturnTest, testing::Values(0, 1, 2));

// A finger dragging the map past its edge as the store opens, lifted while the store is up: the
// store takes the map's gestures away, so the drag's end never came, and the camera came back from
// the store past the outermost planet and stayed there until some later drag ended. The store ends
// the drag it cuts off, whether the camera was still gliding or already resting past the edge.
TEST_F(SectorMapTest, ADragCutOffByTheStoreEndsInsideTheMap) {
    BuildScene();
    ReportLoaded();
    for (const bool resting : {false, true}) {
        Drag(Vector2(50, 0));
        ASSERT_EQ(map->get_CameraTarget().x, -1.0f);
        if (resting) Settle();
        Menu()->OpenStore();
        ASSERT_FALSE(map->gesturesSubscribed);
        EndDrag();   // lifted under the store: lost
        RunSeconds(1.0f);
        map->OnStoreClosed();
        RunSeconds(1.8f);
        Settle();
        ExpectMapRestingAt(*map, 0.0f);
        EXPECT_EQ(map->get_CameraTarget().x, 0.0f);
    }
}

TEST_F(SectorMapTest, PauseStopsTimeAndTheTouchLooksAndResumeStartsThemAgain) {
    BuildScene();
    ReportLoaded();
    Menu()->RequestPause();
    EXPECT_EQ(map->state, State::Paused);
    EXPECT_TRUE(Handle(*pausePanel)->get_activeSelf());
    EXPECT_FALSE(TouchRevealToggle::togglesEnabled);
    EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 0.0f);
    Tap(OnMap(*alpha), 1);   // no panel over the pause
    EXPECT_EQ(map->state, State::Paused);
    map->Resume();
    EXPECT_EQ(map->state, State::Map);
    EXPECT_FALSE(Handle(*pausePanel)->get_activeSelf());
    EXPECT_TRUE(TouchRevealToggle::togglesEnabled);
    EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 1.0f);
}

// The gesture library reports a tap a little after the lift, by which time the button pressed may
// have closed its panel (the pause panel's resume): a press begun on the interface or on the pause
// opens no planet behind it.
TEST_F(SectorMapTest, ATapBegunOnTheInterfaceOpensNoPlanetOnceTheInterfaceIsGone) {
    BuildScene();
    ReportLoaded();
    Menu()->RequestPause();
    RaiseEvent(TouchGestures::FingerDown, 0, OnMap(*alpha));
    map->Resume();
    Tap(OnMap(*alpha), 1);
    EXPECT_EQ(map->state, State::Map);
    RaiseEvent(TouchGestures::FingerDown, 0, OnMap(*beta));   // on the button over beta
    Handle(*button)->SetActive(false);
    Tap(OnMap(*beta), 1);
    EXPECT_EQ(map->state, State::Map);
    RaiseEvent(TouchGestures::FingerDown, 0, OnMap(*alpha));   // a press of its own after the resume
    Tap(OnMap(*alpha), 1);
    EXPECT_EQ(map->state, State::PlanetPanel);
}

// ---- currency and stars --------------------------------------------------------------------------

TEST_F(SectorMapTest, TheCurrencyBackingWidensWithTheDigitCountOnly) {
    BuildScene();
    map->currencyPadding = 5;
    map->currencyFlashColor = OrvexEngine::Color(1, 0, 0, 1);
    RaiseEvent(LevelManager::CoinsChanged, 9);
    EXPECT_EQ(ToUtf8(currencyLabel->get_text()), "9");
    ScriptRef<UIToolkit::TweenScale> tween = currencyBackground->get_gameObject()->GetComponent<UIToolkit::TweenScale>();
    ASSERT_TRUE(tween);
    EXPECT_EQ(tween->to, Vector3(68, 30, 1));
    RaiseEvent(LevelManager::CoinsChanged, 10);
    EXPECT_EQ(tween->to, Vector3(126, 30, 1));
    tween->to = Vector3(-1, -1, -1);
    RaiseEvent(LevelManager::CoinsChanged, 11);
    EXPECT_EQ(tween->to, Vector3(-1, -1, -1));
    EXPECT_TRUE(OrvexTest::SameColor(currencyLabel->get_color(), OrvexEngine::Color(1, 0, 0, 1)));
    // The label fades back once the changes stop for a second.
    RunSeconds(0.5f);
    RaiseEvent(LevelManager::CoinsChanged, 12);
    RunSeconds(0.8f);
    EXPECT_FALSE(currencyLabel->get_gameObject()->GetComponent<UIToolkit::TweenColor>());
    RunSeconds(0.4f);
    EXPECT_TRUE(currencyLabel->get_gameObject()->GetComponent<UIToolkit::TweenColor>());
    EXPECT_EQ(map->currencyColorTween, currencyLabel->get_gameObject()->GetComponent<UIToolkit::TweenColor>());
}

TEST_F(SectorMapTest, AGrantedAwardIsReportedByNameAndItsMessageShowsOnTheBanner) {
    BuildScene();
    ReportLoaded();
    const ScriptRef<UIToolkit::UILabel> banner = script_cast<UIToolkit::UILabel>(map->awardBanner);
    ASSERT_TRUE(banner);
    banner->get_gameObject()->SetActive(false);
    {
        OrvexTest::LogCapture log;
        ProgressManager::GrantAward(Text("sharpshooter"), Text("Ten hits in a row"));
        EXPECT_TRUE(Logged(log, "Analytics: Award granted sharpshooter"));
    }
    EXPECT_EQ(ToUtf8(banner->get_text()), "Ten hits in a row");
    EXPECT_TRUE(banner->get_gameObject()->get_activeSelf());
    // A disabled map hears no more awards.
    map->set_enabled(false);
    OrvexTest::LogCapture log;
    ProgressManager::GrantAward(Text("collector"), Text("All coins"));
    EXPECT_FALSE(Logged(log, "Analytics: Award"));
    EXPECT_EQ(ToUtf8(banner->get_text()), "Ten hits in a row");
}

class SectorMapStarsTest : public SectorMapTest {
protected:
    // The campaign's totals once the map is set up with these stored results of alpha and beta
    // (the special planet has one too).
    void ExpectTotals(const char* alphaResult, const char* betaResult, const char* earnedText, int32_t earned) {
        BuildScene();
        StoreResult("alpha", alphaResult);
        StoreResult("beta", betaResult);
        StoreResult("specialgamma", "900,3");
        Menu()->earnedStarsLabel = Label("earned");
        Menu()->possibleStarsLabel = Label("possible");
        const ScriptRef<OrvexTest::MapEventRecorder> recorder = New<OrvexTest::MapEventRecorder>();
        recorder->Listen(true);
        TakeCalls();
        ReportLoaded();
        recorder->Listen(false);
        EXPECT_EQ(ToUtf8(Menu()->earnedStarsLabel->get_text()), earnedText);
        EXPECT_EQ(ToUtf8(Menu()->possibleStarsLabel->get_text()), "6");
        EXPECT_EQ(TakeCalls(), (Calls{"stars 6 of which " + std::to_string(earned)}));
        EXPECT_EQ(SaveStateManager::GetSummaryFirst(), earned);
    }
};

TEST_F(SectorMapStarsTest, EarnedStarsBelowTenArePaddedAndTheSpecialPlanetCountsForNothing) { ExpectTotals("100,3", "50,2", " 5", 5); }

// Two planets earn six stars at most; a longer campaign's twelve are counted as they come.
TEST_F(SectorMapStarsTest, TwelveEarnedStarsAreShownAsTheyAre) {
    ExpectTotals("100,3", "50,3", " 6", 6);
    alphaPlanet->starsEarned = betaPlanet->starsEarned = 6;
    map->UpdateStarTotals();
    EXPECT_EQ(ToUtf8(Menu()->earnedStarsLabel->get_text()), "12");
    EXPECT_EQ(SaveStateManager::GetSummaryFirst(), 12);
}

// A damaged or edited save's stars above the three a level earns count for nothing, so the
// earned total never passes the possible one.
TEST_F(SectorMapStarsTest, StoredStarsAboveALevelsThreeCountForNothing) {
    ExpectTotals("100,4", "50,2147483647", " 0", 0);
}

// The game killed as the map first saves its totals: the next launch's session start reports
// the stars and the objectives of one visit, where it had this visit's stars beside the last one's
// objectives.
TEST_F(SectorMapStarsTest, AKillAsTheMapSavesItsTotalsKeepsTheStarsAndObjectivesOfOneVisit) {
    ExpectTotals("100,3", "50,3", " 6", 6);
    ASSERT_EQ(SaveStateManager::GetSummarySecond(), 0);
    const ScriptRef<PlanetDataVO> record = alphaPlanet->record;
    ASSERT_TRUE(record);
    ScriptRef<ObjectiveDef> done = New<ObjectiveDef>();
    done->kind = Text("Combo");
    done->id = Text("combo");
    record->objectives->Add(done);
    SaveStateManager::SetFlagLogged(Text(ToUtf8(record->sectorId) + ToUtf8(record->id) + "Combocombo"), true);
    alphaPlanet->starsEarned = 6;
    OrvexTest::KilledAtSpend::ArmAtFirstSave();
    map->UpdateStarTotals();
    ASSERT_TRUE(OrvexTest::KilledAtSpend::Relaunch());
    EXPECT_EQ(SaveStateManager::GetSummaryFirst(), 9);
    EXPECT_EQ(SaveStateManager::GetSummarySecond(), 1);
}

TEST_F(SectorMapTest, TheMakerNoticeOpensThePageOnceWithoutAnEvent) {
    BuildScene();
    OrvexTest::LogCapture log;
    map->ShowMakerNoticeOnce();
    map->ShowMakerNoticeOnce();
    int opened = 0;
    for (const OrvexTest::LoggedMessage& message : log.Get()) opened += message.message.find("opening the portal") != std::string::npos;
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Logged(log, "Analytics"));
    EXPECT_EQ(PrefsStore::GetInt(Text(Names::kMapNoticeShownKey)), 1);
}

}}  // namespace ::ORVEX_FILE_ID

