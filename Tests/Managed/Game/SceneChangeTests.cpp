// Leaving a scene through the changer, the carrier it makes, and the loading screen that takes the
// carrier's target; the touch menu button's two looks; the scene names the screens share.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "Managed/Game/GameConstants.h"
#include "Managed/Game/LoadingScreen.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SceneLoadCarrier.h"
#include "Managed/Game/TouchMenuButton.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/LoadedListener.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::Logged;

using namespace Game;
using OrvexEngine::Color;
using OrvexEngine::Vector3;

class SceneChangeTest : public testing::Test {
protected:
    void TearDown() override {
        LoadingScreen::IsLoading = false;
        LoadingScreen::Loaded = nullptr;
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // A carrier bound for `target`, as the changer leaves it behind.
    ScriptRef<SceneLoadCarrier> MakeCarrier(const char* target) {
        ScriptRef<SceneLoadCarrier> carrier = Add<SceneLoadCarrier>(scene.Make("carrier"));
        carrier->targetScene = ScriptString::FromUtf8(target);
        return carrier;
    }
    static ScriptRef<SceneLoadCarrier> FindCarrier() { return OrvexEngine::Object::FindObjectOfType<SceneLoadCarrier>(); }

    OrvexTest::BehaviourScene scene;
};

TEST_F(SceneChangeTest, AnEmptyTargetLogsAnErrorAndLeavesNoCarrier) {
    ScriptRef<SceneChanger> changer = Add<SceneChanger>(scene.Make("changer"));
    OrvexTest::LogCapture log;
    changer->LoadTargetScene();
    EXPECT_TRUE(Logged(log, "no target scene"));
    EXPECT_FALSE(FindCarrier());
}

TEST_F(SceneChangeTest, LeavingRecordsBothNamesInACarrierWithoutPendingLoadAndAsksForTheLoadingScene) {
    ScriptRef<SceneChanger> changer = Add<SceneChanger>(scene.Make("changer"));
    changer->targetScene = "Level_03"_s;
    OrvexTest::LogCapture log;
    changer->LoadTargetScene();
    ScriptRef<SceneLoadCarrier> carrier = FindCarrier();
    ASSERT_TRUE(carrier);
    EXPECT_EQ(ToUtf8(carrier->targetScene), "Level_03");
    EXPECT_EQ(ToUtf8(carrier->sourceScene), ToUtf8(OrvexEngine::Application::get_loadedLevelName()));
    EXPECT_FALSE(carrier->pendingLoad);
    EXPECT_FALSE(carrier->CarriesPendingLoad());
    // This program's build has no loading scene, so the engine says it cannot load it.
    EXPECT_TRUE(Logged(log, "Level '" + ToUtf8(GameConstants::get_LoadingScene()) + "'"));
    OrvexEngine::Object::DestroyImmediate(carrier->get_gameObject());   // it survives the scene
}

// A second tap on a leaving button, before its scene is gone, must not send a second carrier: it
// would outlive the change and send the next loading screen to the old target.
TEST_F(SceneChangeTest, ASecondLeaveBeforeTheSceneIsGoneMakesNoSecondCarrier) {
    ScriptRef<SceneChanger> changer = Add<SceneChanger>(scene.Make("changer"));
    changer->targetScene = "Level_03"_s;
    OrvexTest::LogCapture log;
    changer->LoadTargetScene();
    changer->LoadTargetScene();
    const ScriptRef<ScriptArray> carriers =
        OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<SceneLoadCarrier>());
    ASSERT_TRUE(carriers);
    EXPECT_EQ(carriers->GetLength(), 1);
    EXPECT_TRUE(Logged(log, "already leaving"));
    for (int32_t i = 0; i < carriers->GetLength(); ++i)
        OrvexEngine::Object::DestroyImmediate(script_cast<SceneLoadCarrier>(carriers->GetReference(i))->get_gameObject());
}

// Two leave buttons in one tick (the store's back to map and back to battle): the first change
// goes on, and the log names its target, not the one the second button wrote over it.
TEST_F(SceneChangeTest, ASecondLeaveForAnotherTargetIsLoggedWithTheTargetUnderWay) {
    ScriptRef<SceneChanger> changer = Add<SceneChanger>(scene.Make("changer"));
    changer->targetScene = "Level_03"_s;
    changer->LoadTargetScene();
    OrvexTest::LogCapture log;
    changer->targetScene = "MainMenu"_s;
    changer->LoadTargetScene();
    ScriptRef<SceneLoadCarrier> carrier = FindCarrier();
    ASSERT_TRUE(carrier);
    EXPECT_EQ(ToUtf8(carrier->targetScene), "Level_03");
    EXPECT_TRUE(Logged(log, "already leaving for Level_03"));
    EXPECT_FALSE(Logged(log, "MainMenu"));
    OrvexEngine::Object::DestroyImmediate(carrier->get_gameObject());
}

TEST_F(SceneChangeTest, ALoadingScreenWithoutCarrierLogsAndStartsNoLoad) {
    OrvexTest::LogCapture log;
    ScriptRef<LoadingScreen> screen = Add<LoadingScreen>(scene.Make("loading"));
    scene.RunFrame();
    EXPECT_TRUE(Logged(log, "no scene carrier"));
    EXPECT_FALSE(LoadingScreen::IsLoading);
    EXPECT_EQ(ToUtf8(screen->targetScene), "");
}

TEST_F(SceneChangeTest, ALoadingScreenWhoseCarrierNamesNoTargetLogsAndStartsNoLoad) {
    MakeCarrier("");
    OrvexTest::LogCapture log;
    Add<LoadingScreen>(scene.Make("loading"));
    scene.RunFrame(2);
    EXPECT_TRUE(Logged(log, "names no target"));
    EXPECT_FALSE(LoadingScreen::IsLoading);
    EXPECT_FALSE(FindCarrier());
}

// A target the build does not hold: the screen takes it, destroys the carrier, and leaves for the
// sector map instead; when even the map cannot load (this build holds no levels), the loading flag
// clears without announcing a loaded scene.
TEST_F(SceneChangeTest, ATargetThatCannotLoadIsLoggedAndTheScreenLeavesForTheMap) {
    MakeCarrier("Nowhere");
    OrvexTest::LoadedListener::calls = 0;
    Add<OrvexTest::LoadedListener>(scene.Make("target"));
    OrvexTest::LogCapture log;
    ScriptRef<LoadingScreen> screen = Add<LoadingScreen>(scene.Make("loading"));
    scene.RunFrame(3);
    EXPECT_EQ(ToUtf8(screen->targetScene), ToUtf8(GameConstants::get_SectorMapScene()));
    EXPECT_FALSE(FindCarrier());
    EXPECT_TRUE(Logged(log, "the scene 'Nowhere' could not be loaded; back to the map"));
    EXPECT_TRUE(Logged(log, "the scene '" + ToUtf8(GameConstants::get_SectorMapScene()) + "' could not be loaded"));
    EXPECT_FALSE(LoadingScreen::IsLoading);
    EXPECT_EQ(OrvexTest::LoadedListener::calls, 0);
}

TEST_F(SceneChangeTest, TheMusicFollowsTheWordsOfTheTargetName) {
    const struct { const char* scene; int track; } cases[] = {{"Level_01", 2}, {"BossLevel", 2}, {"SectorMap", 1}, {"", 1}};
    for (const auto& c : cases) EXPECT_EQ(LoadingScreen::MusicTrackFor(ScriptString::FromUtf8(c.scene)), c.track) << c.scene;
    EXPECT_EQ(LoadingScreen::MusicTrackFor(nullptr), 1);
}

class TouchMenuButtonTest : public SceneChangeTest {
protected:
    void SetUp() override {
        GameObject& object = scene.Make("play");
        button = Add<TouchMenuButton>(object);
        button->mainWidget = Add<UIToolkit::UILabel>(scene.MakeChild("main", object));
        button->secondWidget = Add<UIToolkit::UILabel>(scene.MakeChild("second", object));
        button->mainWidget->set_color(Color(0, 0, 1, 1));
        button->pressedColour = Color(1, 0, 0, 1);
        button->pressScale = Vector3(1.2f, 1.2f, 1.0f);
        button->get_transform()->set_localScale(Vector3(2, 2, 2));
        scene.RunFrame();
    }
    ScriptRef<UIToolkit::TweenScale> ScaleTween() { return button->get_gameObject()->GetComponent<UIToolkit::TweenScale>(); }
    static Color ColourTarget(const ScriptRef<UIToolkit::UIWidget>& widget) {
        return widget->get_gameObject()->GetComponent<UIToolkit::TweenColor>()->to;
    }
    static void ExpectColour(Color actual, Color expected) {
        EXPECT_EQ(actual.r, expected.r);
        EXPECT_EQ(actual.g, expected.g);
        EXPECT_EQ(actual.b, expected.b);
    }

    ScriptRef<TouchMenuButton> button;
};

TEST_F(TouchMenuButtonTest, ThePressedLookScalesPerAxisAndTheReleasedLookGoesBackToTheRestValues) {
    ExpectColour(button->restColour, Color(0, 0, 1, 1));
    button->ShowPressed();
    OrvexTest::ExpectNear(ScaleTween()->to, Vector3(2.4f, 2.4f, 2.0f));
    EXPECT_EQ(ScaleTween()->duration, 0.2f);
    ExpectColour(ColourTarget(button->mainWidget), Color(1, 0, 0, 1));
    ExpectColour(ColourTarget(button->secondWidget), Color::get_white());
    button->ShowPressed();   // twice in a row tweens to the same targets again
    OrvexTest::ExpectNear(ScaleTween()->to, Vector3(2.4f, 2.4f, 2.0f));
    button->ShowReleased();
    OrvexTest::ExpectNear(ScaleTween()->to, Vector3(2, 2, 2));
    ExpectColour(ColourTarget(button->mainWidget), Color(0, 0, 1, 1));
    ExpectColour(ColourTarget(button->secondWidget), Color(1, 0, 0, 1));
}

TEST_F(TouchMenuButtonTest, ReleasingBeforeAnyPressStillTweensToTheRestValuesAndGivesTheSecondWidgetThePressedColour) {
    OrvexTest::LogCapture log;
    button->ShowReleased();
    EXPECT_TRUE(Logged(log, "released: play"));
    OrvexTest::ExpectNear(ScaleTween()->to, Vector3(2, 2, 2));
    ExpectColour(ColourTarget(button->mainWidget), Color(0, 0, 1, 1));
    ExpectColour(ColourTarget(button->secondWidget), Color(1, 0, 0, 1));
}

TEST(GameConstants, TheLevelScenesAreDistinctTheFirstPlayOpensOnTheMapAndEachCallerGetsItsOwnCopyOfTheTable) {
    const std::string scenes[] = {ToUtf8(GameConstants::get_LoadingScene()), ToUtf8(GameConstants::get_SectorMapScene()),
                                  ToUtf8(GameConstants::get_MainMenuScene()), ToUtf8(GameConstants::get_DefaultLevelScene()),
                                  ToUtf8(GameConstants::get_FirstPlayScene())};
    EXPECT_EQ(std::set<std::string>(std::begin(scenes), std::end(scenes) - 1).size(), 4u);
    EXPECT_EQ(scenes[4], scenes[1]);
    ScriptRef<GameConstants::SceneTable> table = GameConstants::get_SceneNames();
    ASSERT_EQ(table->GetLength(), 5);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(ToUtf8(table->Get(i)), scenes[i]);
    table->Set(2, nullptr);   // a caller's change stays in its own copy
    EXPECT_EQ(ToUtf8(GameConstants::get_SceneNames()->Get(2)), ToUtf8(GameConstants::get_MainMenuScene()));
    EXPECT_FALSE(ToUtf8(GameConstants::get_PlanetScorePrefix()).empty());
}

}}  // namespace ::ORVEX_FILE_ID
