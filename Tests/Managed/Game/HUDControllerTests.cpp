// The head-up display over boxes in the physics scene: fingers on its four touch targets become its
// class-wide events, and its menu contexts show and hide panels, pause, resume and leave the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/BattleController.h"
#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/HintRecord.h"
#include "Managed/Game/HintSource.h"
#include "Managed/Game/HomingWeapon.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelScoreRecord.h"
#include "Managed/Game/LevelSettings.h"
#include "Managed/Game/LevelSceneDirectory.h"
#include "Managed/Game/LevelTestStarter.h"
#include "Managed/Game/LoadingScreen.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SceneLoadCarrier.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/TutorialState.h"
#include "Managed/Game/UI_Gameplay_HintPopup.h"
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"
#include "Managed/Game/UI_Gameplay_LevelTally.h"
#include "Managed/Game/UI_Gameplay_ObjectiveElement.h"
#include "Managed/Game/UI_Gameplay_ObjectiveSummary.h"
#include "Managed/Game/UI_Gameplay_PauseMenu.h"
#include "Managed/Game/VYRN_Gameplay_UIRequest.h"
#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/StandInQuality.h"
#include "Tests/Managed/Game/MadeManagers.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"

namespace OrvexTest {

// What the display raised and what its panels were asked, in order.
std::vector<std::string>& HudLines() {
    static std::vector<std::string> lines;
    return lines;
}

// Sits on a panel of the display: records the panel's showing.
class HudPanelProbe final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HudPanelProbe);
public:
    void OnEnable() { HudLines().push_back(ToUtf8(get_name()) + " shown"); }
    void OnDisable() { HudLines().push_back(ToUtf8(get_name()) + " hidden"); }
};

// Hears every event the display raises.
class HudEventRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(HudEventRecorder);
public:
    using Hud = Game::HUDController;
    void Listen(bool on) {
        Toggle(on, &Hud::add_LevelCompleteShown, &Hud::remove_LevelCompleteShown, "OnShown");
        Toggle(on, &Hud::add_LevelFinished, &Hud::remove_LevelFinished, "OnFinished");
        Toggle(on, &Hud::add_ModeButtonChanged, &Hud::remove_ModeButtonChanged, "OnMode");
        Toggle(on, &Hud::add_TurnLeftPressed, &Hud::remove_TurnLeftPressed, "OnTurnLeft");
        Toggle(on, &Hud::add_TurnRightPressed, &Hud::remove_TurnRightPressed, "OnTurnRight");
        Toggle(on, &Hud::add_FireAreaTapped, &Hud::remove_FireAreaTapped, "OnTapped");
        Toggle(on, &Hud::add_FireAreaDown, &Hud::remove_FireAreaDown, "OnDown");
        Toggle(on, &Hud::add_FireAreaUp, &Hud::remove_FireAreaUp, "OnUp");
        Toggle(on, &Hud::add_FireAreaLeft, &Hud::remove_FireAreaLeft, "OnLeft");
        Toggle(on, &Hud::add_FireAreaHeld, &Hud::remove_FireAreaHeld, "OnHeld");
        Toggle(on, &Hud::add_GameResumed, &Hud::remove_GameResumed, "OnResumed");
        Toggle(on, &Hud::add_ResultsClosed, &Hud::remove_ResultsClosed, "OnResultsClosed");
        Toggle(on, &Hud::add_LevelRestarting, &Hud::remove_LevelRestarting, "OnRestarting");
        Toggle(on, &Hud::add_GamePaused, &Hud::remove_GamePaused, "OnPaused");
        Toggle(on, &Hud::add_ScreenTouched, &Hud::remove_ScreenTouched, "OnTouched");
    }
    template <class D> void Toggle(bool on, void (*add)(const ScriptRef<D>&), void (*remove)(const ScriptRef<D>&), const char* method) {
        (on ? add : remove)(BindDelegate<D>(this, method));
    }

    static void Hear(const std::string& line) { HudLines().push_back(line); }
    void OnShown() { Hear("LevelCompleteShown"); }
    void OnFinished(bool completed) { Hear(completed ? "LevelFinished true" : "LevelFinished false"); }
    void OnMode(bool pressed) { Hear(pressed ? "ModeButtonChanged true" : "ModeButtonChanged false"); }
    void OnTurnLeft() { Hear("TurnLeftPressed"); }
    void OnTurnRight() { Hear("TurnRightPressed"); }
    void OnTapped() { Hear("FireAreaTapped"); }
    void OnDown() { Hear("FireAreaDown"); }
    void OnUp() { Hear("FireAreaUp"); }
    void OnLeft() { Hear("FireAreaLeft"); }
    void OnHeld(OrvexEngine::Vector3) { Hear("FireAreaHeld"); }
    void OnResumed() { Hear("GameResumed"); }
    void OnResultsClosed() { Hear("ResultsClosed"); }
    void OnRestarting() { Hear("LevelRestarting"); }
    void OnPaused() { Hear("GamePaused"); }
    void OnTouched(OrvexEngine::Vector2) { Hear("ScreenTouched"); }
};

// The gesture library's fingers as the test holds them down: a finger in `down` is down at the
// middle of the screen.
class HeldFingers final : public Plugins::TouchGestures {
    ORVEX_SCRIPT_CLASS(HeldFingers);
public:
    static inline std::set<int32_t> down;
    Vector2 GetFingerPosition(const ScriptRef<Plugins::Finger>&) override { return Vector2(100, 100); }
    Plugins::FingerTouchPhase GetFingerPhase(const ScriptRef<Plugins::Finger>& finger) override {
        const bool held = down.count(finger->get_index()) != 0;
        if (held) return finger->get_isDown() ? Plugins::FingerTouchPhase::Stationary : Plugins::FingerTouchPhase::Began;
        return finger->get_isDown() ? Plugins::FingerTouchPhase::Ended : Plugins::FingerTouchPhase::None;
    }
    int32_t get_FingerCount() override { return 5; }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::HeldFingers, OrvexTest::kPhysicsScriptsImage, "", "HeldFingers") {
    c.method(ORVEX_METHOD(Public, GetFingerPosition), {"finger"}).method(ORVEX_METHOD(Public, GetFingerPhase), {"finger"})
     .method(ORVEX_METHOD(Public, get_FingerCount));
}
ORVEX_REGISTER(OrvexTest::HudPanelProbe, OrvexTest::kPhysicsScriptsImage, "", "HudPanelProbe") {
    c.method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnDisable));
}
ORVEX_REGISTER(OrvexTest::HudEventRecorder, OrvexTest::kPhysicsScriptsImage, "", "HudEventRecorder") {
    c.method(ORVEX_METHOD(Public, OnShown)).method(ORVEX_METHOD(Public, OnFinished), {"completed"})
     .method(ORVEX_METHOD(Public, OnMode), {"pressed"}).method(ORVEX_METHOD(Public, OnTurnLeft))
     .method(ORVEX_METHOD(Public, OnTurnRight)).method(ORVEX_METHOD(Public, OnTapped)).method(ORVEX_METHOD(Public, OnDown))
     .method(ORVEX_METHOD(Public, OnUp)).method(ORVEX_METHOD(Public, OnLeft)).method(ORVEX_METHOD(Public, OnHeld), {"point"})
     .method(ORVEX_METHOD(Public, OnResumed)).method(ORVEX_METHOD(Public, OnResultsClosed))
     .method(ORVEX_METHOD(Public, OnRestarting)).method(ORVEX_METHOD(Public, OnPaused))
     .method(ORVEX_METHOD(Public, OnTouched), {"position"});
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexTest::HudLines;
using Plugins::TouchGestures;
using Context = HUDController::MenuContext;
using Lines = std::vector<std::string>;

template <class T> ScriptRef<T> Script(MonoBehaviour& behaviour) { return ScriptRef<T>::FromObject(behaviour.GetInstance()); }
template <class T> ScriptClass* ClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }
ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}
bool Logged(const OrvexTest::LogCapture& log, const std::string& start) {
    for (const OrvexTest::LoggedMessage& message : log.Get())
        if (message.message.rfind(start, 0) == 0) return true;
    return false;
}
Lines TakeLines() {
    Lines taken;
    taken.swap(HudLines());
    return taken;
}

class HUDControllerTest : public OrvexTest::FreshInstallTest {
protected:
    // The scripts of the managers the display makes on new objects, made once as the player has them.
    static void SetUpTestSuite() {
        scripts.push_back(CreateMonoScriptForClass(SceneLoadCarrier::StaticClass()));
    }
    static void TearDownTestSuite() {
        OrvexTest::ForgetKeptObjects();
        for (MonoScript* script : scripts) Object::DestroySingleObject(script);
        scripts.clear();
    }
    void SetUp() override {
        FreshInstallTest::SetUp();
        m_Quality.Install();
        hudObject = &scene.Make("hud", Vector3f(0, 0, -10), "Camera", nullptr);
        changer = Script<SceneChanger>(scene.AddScript(*hudObject, ClassOf<SceneChanger>()));
        {
            OrvexTest::LogCapture quiet;   // no panel prefabs in this scene: each is logged and left out
            hud = Script<HUDController>(scene.AddScript(*hudObject, ClassOf<HUDController>()));
        }
        hud->hudCamera = Handle(*hudObject)->GetComponent<OrvexEngine::Camera>();
        // The level being played, whose result the display asks for.
        LevelManager::CurrentRecord = New<LevelScoreRecord>();
        hud->fireArea = Handle(fire);
        hud->turnLeftButton = Handle(left);
        hud->turnRightButton = Handle(right);
        hud->modeButton = Handle(mode);
        hud->pausePanel = Panel<UI_Gameplay_PauseMenu>("pause");
        // The pause menu's music switch: a refresh enters its state objects.
        GameObject& musicSwitch = scene.Make("music", Vector3f(0, 0, 50), nullptr);
        Handle(scene.Make(Names::kSwitchOnState, Vector3f(0, 0, 50), nullptr))->get_transform()->set_parent(Handle(musicSwitch)->get_transform());
        hud->pausePanel->musicSwitch = Handle(musicSwitch)->get_transform();
        hud->pausePanel->get_gameObject()->SetActive(false);
        hud->retryPanel = Probe("retry")->get_gameObject();
        hud->retryPanel->SetActive(false);
        hud->OnLevelStarted();
        scene.physics.SimulateZeroTimeScale();   // the boxes join the physics world
        recorder = New<OrvexTest::HudEventRecorder>();
        recorder->Listen(true);
        TakeLines();
    }
    void TearDown() override {
        recorder->Listen(false);
        hud->set_enabled(false);
        HUDController::Instance = nullptr;
        ScriptRef<SceneLoadCarrier> carrier = OrvexEngine::Object::FindObjectOfType<SceneLoadCarrier>();
        if (carrier) OrvexEngine::Object::DestroyImmediate(carrier->get_gameObject());
        OrvexTest::ReleaseMadeManager(AppManager::instance);
        OrvexTest::ReleaseMadeManager(LevelManager::SingletonInstance);
        OrvexTest::ReleaseMadeManager(LevelSceneDirectory::instance);
        OrvexTest::ReleaseMadeManager(ObjectiveManager::SingletonInstance);
        OrvexTest::ReleaseMadeManager(ProgressManager::instance);
        OrvexTest::ReleaseMadeManager(SoundManager::instance);
        LevelManager::CurrentRecord = nullptr;
        m_Quality.Restore();
        TakeLines();
        FreshInstallTest::TearDown();
    }
    // A frame on the device clock, game time going on, with those fingers down.
    void HeldFrame(OrvexTest::HeldFingers& gestures, std::set<int32_t> down) {
        for (int i = 0; i < 3; ++i) GetDeviceClock().AdvanceRefresh();
        scene.time.Update();
        OrvexTest::HeldFingers::down = std::move(down);
        gestures.Update();
    }
    ScriptRef<OrvexEngine::MonoBehaviour> Probe(const char* name) {
        return Script<OrvexEngine::MonoBehaviour>(scene.AddScript(scene.Make(name, Vector3f(0, 0, 50), nullptr), ClassOf<OrvexTest::HudPanelProbe>()));
    }
    // A panel of that class with a probe on its object.
    template <class T> ScriptRef<T> Panel(const char* name) {
        GameObject& object = scene.Make(name, Vector3f(0, 0, 50), nullptr);
        scene.AddScript(object, ClassOf<OrvexTest::HudPanelProbe>());
        return Script<T>(scene.AddScript(object, ClassOf<T>()));
    }
    static ScriptRef<HintRecord> Hint(const char* heading) {
        ScriptRef<HintRecord> hint = New<HintRecord>();
        hint->heading = ScriptString::FromUtf8(heading);
        return hint;
    }
    // A hidden hint pop-up with all its labels and its icon.
    void MakeHintPopup() {
        hud->hintPopup = Panel<UI_Gameplay_HintPopup>("hint");
        for (ScriptRef<UIToolkit::UILabel>* label : {&hud->hintPopup->headingLabel, &hud->hintPopup->bodyLabel, &hud->hintPopup->footerLabel,
                                                     &hud->hintPopup->numberALabel, &hud->hintPopup->numberBLabel})
            *label = Script<UIToolkit::UILabel>(scene.AddScript(scene.Make("label", Vector3f(0, 0, 50), nullptr), ClassOf<UIToolkit::UILabel>()));
        hud->hintPopup->iconSprite =
            Script<UIToolkit::UISprite>(scene.AddScript(scene.Make("icon", Vector3f(0, 0, 50), nullptr), ClassOf<UIToolkit::UISprite>()));
        hud->hintPopup->get_gameObject()->SetActive(false);
    }
    int32_t PauseRefreshes() { return hud->pausePanel->musicStates->get_Count(); }
    Vector2 Over(GameObject& box) {
        const Vector3 screen = hud->hudCamera->WorldToScreenPoint(Handle(box)->get_transform()->get_position());
        return Vector2(screen.x, screen.y);
    }
    static Vector2 Nowhere() { return Vector2(-500, -500); }
    static ScriptRef<SceneLoadCarrier> Carrier() { return OrvexEngine::Object::FindObjectOfType<SceneLoadCarrier>(); }

    OrvexTest::PhysicsScene scene;
    GameObject* hudObject = nullptr;
    GameObject& fire = scene.Make("fire", Vector3f(0, 0, 0), "BoxCollider", nullptr);
    GameObject& left = scene.Make("left", Vector3f(-3, 0, 0), "BoxCollider", nullptr);
    GameObject& right = scene.Make("right", Vector3f(3, 0, 0), "BoxCollider", nullptr);
    GameObject& mode = scene.Make("mode", Vector3f(0, 3, 0), "BoxCollider", nullptr);
    GameObject& plain = scene.Make("plain", Vector3f(0, -3, 0), "BoxCollider", nullptr);
    ScriptRef<SceneChanger> changer;
    ScriptRef<HUDController> hud;
    ScriptRef<OrvexTest::HudEventRecorder> recorder;

private:
    static inline std::vector<MonoScript*> scripts;
    OrvexTest::StandInQuality m_Quality;
};

// ---- touch routing -------------------------------------------------------------------------------

TEST_F(HUDControllerTest, FingersOnTheFourTargetsBecomeTheDisplaysEvents) {
    struct Case {
        const char* name;
        std::function<void()> fingers;
        Lines raised;
        int32_t fireFinger, turningLeft, turningRight;
    };
    const auto at = [this](GameObject* box) { return box ? Over(*box) : Nowhere(); };
    const auto down = [at](GameObject* box, int finger) { RaiseEvent(TouchGestures::FingerDown, finger, at(box)); };
    const auto up = [at](GameObject* box, int finger) { RaiseEvent(TouchGestures::FingerUp, finger, at(box), 0.2f); };
    const auto tap = [at](GameObject* box, int count) { RaiseEvent(TouchGestures::FingerTap, 0, at(box), count); };
    const auto drag = [at](GameObject* box) { RaiseEvent(TouchGestures::FingerDragMove, 0, at(box), Vector2(1, 0)); };
    const Case cases[] = {
        {"a finger down on the fire area", [&] { down(&fire, 2); }, {"FireAreaDown"}, 2, 0, 0},
        {"the fire finger lifted", [&] { down(&fire, 2); up(&fire, 2); }, {"FireAreaDown", "FireAreaUp"}, -1, 0, 0},
        {"a tap on the fire area", [&] { tap(&fire, 1); }, {"FireAreaTapped"}, -1, 0, 0},
        {"a tap on the mode button", [&] { tap(&mode, 1); }, {"ModeButtonChanged false"}, -1, 0, 0},
        {"a double tap on the mode button", [&] { tap(&mode, 2); }, {}, -1, 0, 0},
        {"a finger down on the mode button", [&] { down(&mode, 0); }, {"ModeButtonChanged true"}, -1, 0, 0},
        {"a finger down on the left button", [&] { down(&left, 0); }, {"TurnLeftPressed"}, -1, 1, 0},
        {"the turning finger lifted", [&] { down(&left, 0); up(&left, 0); }, {"TurnLeftPressed"}, -1, 0, 0},
        {"a drag from the left button onto the right one",
         [&] { down(&left, 0); drag(&left); drag(&right); }, {"TurnLeftPressed", "TurnRightPressed"}, -1, 0, 1},
        {"a drag onto the fire area and off it",
         [&] { drag(&fire); drag(nullptr); }, {"FireAreaDown", "FireAreaLeft"}, 0, 0, 0},
        {"another finger lifted over the held button releases it",
         [&] { down(&left, 0); up(&left, 1); }, {"TurnLeftPressed"}, -1, 0, 0},
        {"touches on a plain box and on nothing", [&] { down(&plain, 0); tap(&plain, 1); tap(nullptr, 1); up(nullptr, 0); },
         {}, -1, 0, 0},
    };
    for (const Case& c : cases) {
        hud->fireFinger = -1;
        hud->turnFinger = -1;
        hud->turningLeft = hud->turningRight = 0;
        hud->dragTarget = nullptr;
        c.fingers();
        EXPECT_EQ(TakeLines(), c.raised) << c.name;
        EXPECT_EQ(hud->fireFinger, c.fireFinger) << c.name;
        EXPECT_EQ(hud->turningLeft, c.turningLeft) << c.name;
        EXPECT_EQ(hud->turningRight, c.turningRight) << c.name;
    }
}

// A second finger put down on the other turn button while the first drags: once both have lifted
// no turn is held, and a later drag onto either button turns again.
TEST_F(HUDControllerTest, TwoFingersOnBothTurnButtonsLeaveNoTurnHeldOnceLifted) {
    const auto drag = [this](GameObject& box, int finger) { RaiseEvent(TouchGestures::FingerDragMove, finger, Over(box), Vector2(1, 0)); };
    RaiseEvent(TouchGestures::FingerDown, 1, Over(left));
    drag(fire, 1);
    RaiseEvent(TouchGestures::FingerDown, 0, Over(right));
    EXPECT_EQ(hud->turningLeft, 0);
    drag(left, 1);
    EXPECT_EQ(hud->turningRight, 0);
    RaiseEvent(TouchGestures::FingerUp, 0, Over(right), 0.2f);
    EXPECT_EQ(hud->turningLeft, 1);   // the dragging finger still holds its button
    RaiseEvent(TouchGestures::FingerUp, 1, Over(left), 0.2f);
    RaiseEvent(TouchGestures::FingerDragEnd, 1, Over(left));
    EXPECT_EQ(hud->turningLeft, 0);
    EXPECT_EQ(hud->turningRight, 0);
    EXPECT_EQ(hud->turnFinger, -1);
    EXPECT_EQ(TakeLines(), (Lines{"TurnLeftPressed", "FireAreaDown", "TurnRightPressed", "TurnLeftPressed", "FireAreaUp"}));

    for (GameObject* button : {&right, &left}) {
        drag(fire, 2);
        drag(*button, 2);
        RaiseEvent(TouchGestures::FingerUp, 2, Over(*button), 0.2f);
        RaiseEvent(TouchGestures::FingerDragEnd, 2, Over(*button));
    }
    EXPECT_EQ(TakeLines(), (Lines{"FireAreaDown", "TurnRightPressed", "FireAreaUp", "FireAreaDown", "TurnLeftPressed", "FireAreaUp"}));
    EXPECT_EQ(hud->turningLeft, 0);
    EXPECT_EQ(hud->turningRight, 0);
}

// A thumb on each button: lifting the one that turns stopped the vehicle though the other was held.
TEST_F(HUDControllerTest, LiftingTheTurningFingerHandsTheTurnToTheFingerStillOnAButton) {
    RaiseEvent(TouchGestures::FingerDown, 1, Over(left));
    RaiseEvent(TouchGestures::FingerDown, 2, Over(right));
    RaiseEvent(TouchGestures::FingerUp, 2, Over(right), 0.2f);
    EXPECT_EQ(hud->turningLeft, 1);
    EXPECT_EQ(hud->turnFinger, 1);
    RaiseEvent(TouchGestures::FingerUp, 1, Over(left), 0.2f);
    EXPECT_EQ(hud->turningLeft, 0);
    EXPECT_EQ(hud->turningRight, 0);
    EXPECT_EQ(hud->turnFinger, -1);
    EXPECT_EQ(TakeLines(), (Lines{"TurnLeftPressed", "TurnRightPressed", "TurnLeftPressed"}));

    // Two fingers on one button, or a finger slid onto the button that turns: the one left keeps it.
    struct Case {
        const char* name;
        std::function<void()> fingers;
        int32_t turningLeft, turningRight;
    };
    const auto down = [this](GameObject& box, int finger) { RaiseEvent(TouchGestures::FingerDown, finger, Over(box)); };
    const auto drag = [this](GameObject& box, int finger) { RaiseEvent(TouchGestures::FingerDragMove, finger, Over(box), Vector2(1, 0)); };
    const auto up = [this](GameObject& box, int finger) { RaiseEvent(TouchGestures::FingerUp, finger, Over(box), 0.2f); };
    const auto dragUp = [&](GameObject& box, int finger) {
        up(box, finger);
        RaiseEvent(TouchGestures::FingerDragEnd, finger, Over(box));
    };
    const Case cases[] = {
        {"a second finger on the held button, lifted", [&] { down(right, 1); down(right, 2); up(right, 2); }, 0, 1},
        {"a finger slid onto the held button, then the first lifted",
         [&] { down(right, 1); down(fire, 0); drag(right, 0); up(right, 1); }, 0, 1},
        {"a finger slid onto a button, a second on it, the first lifted",
         [&] { down(plain, 1); drag(left, 1); down(left, 2); dragUp(left, 1); }, 1, 0},
        {"a finger slid onto a button, a second on the other, lifted",
         [&] { down(right, 1); drag(right, 1); down(left, 0); up(left, 0); }, 0, 1},
        // Three fingers: the vehicle stopped as the second lifted, though the first still held.
        {"two fingers on one button, a third tapping the other, the second lifted",
         [&] { down(left, 0); down(left, 1); down(right, 2); up(right, 2); up(left, 1); }, 1, 0},
        {"two fingers on one button, a third on the other, the second lifted, then the third",
         [&] { down(left, 0); down(left, 1); down(right, 2); up(left, 1); up(right, 2); }, 1, 0},
    };
    for (const Case& c : cases) {
        c.fingers();
        EXPECT_EQ(hud->turningLeft, c.turningLeft) << c.name;
        EXPECT_EQ(hud->turningRight, c.turningRight) << c.name;
        for (int finger = 0; finger < 3; ++finger) dragUp(fire, finger);
        for (int finger = 0; finger < 3; ++finger) dragUp(left, finger);
        EXPECT_EQ(hud->turningLeft + hud->turningRight, 0) << c.name;
        EXPECT_EQ(hud->turnFinger, -1) << c.name;
        hud->dragTarget = nullptr;
    }
    TakeLines();

    // The held thumb slid off its button takes nothing back.
    RaiseEvent(TouchGestures::FingerDown, 1, Over(right));
    RaiseEvent(TouchGestures::FingerDown, 2, Over(left));
    RaiseEvent(TouchGestures::FingerDragMove, 1, Over(fire), Vector2(1, 0));
    RaiseEvent(TouchGestures::FingerUp, 2, Over(left), 0.2f);
    EXPECT_EQ(hud->turningLeft, 0);
    EXPECT_EQ(hud->turningRight, 0);
    EXPECT_EQ(hud->turnFinger, -1);
}

// A thumb waiting on the left button, moved a little on it after another finger took the right one,
// takes the turn back; it stayed in the waiting list as well, so its lift let the turn run on with
// no finger on the button, and after both lifted the vehicle still turned.
TEST_F(HUDControllerTest, AWaitingFingerThatTakesTheTurnBackLeavesNoTurnOnceLifted) {
    RaiseEvent(TouchGestures::FingerDown, 1, Over(left));
    RaiseEvent(TouchGestures::FingerDown, 2, Over(right));
    RaiseEvent(TouchGestures::FingerDragMove, 1, Over(left), Vector2(1, 0));
    EXPECT_EQ(hud->turnFinger, 1);
    EXPECT_EQ(hud->turningLeft, 1);
    EXPECT_EQ(hud->heldTurnFingers->IndexOf(1), -1);
    RaiseEvent(TouchGestures::FingerUp, 1, Over(left), 0.2f);
    RaiseEvent(TouchGestures::FingerDragEnd, 1, Over(left));
    EXPECT_EQ(hud->turnFinger, 2);   // the finger still on the right button turns
    EXPECT_EQ(hud->turningRight, 1);
    EXPECT_EQ(hud->turningLeft, 0);
    RaiseEvent(TouchGestures::FingerUp, 2, Over(right), 0.2f);
    EXPECT_EQ(hud->turnFinger, -1);
    EXPECT_EQ(hud->turningLeft + hud->turningRight, 0);
    EXPECT_EQ(hud->heldTurnFingers->get_Count(), 0);
}

// A thumb holding the fire area while another finger taps it: the weapon stopped as the tap lifted,
// though the thumb still held. The fire stays with a finger still on the fire area.
TEST_F(HUDControllerTest, LiftingTheFireFingerLeavesTheFireToAFingerStillOnTheFireArea) {
    const auto down = [this](GameObject& box, int finger) { RaiseEvent(TouchGestures::FingerDown, finger, Over(box)); };
    const auto drag = [this](GameObject& box, int finger) { RaiseEvent(TouchGestures::FingerDragMove, finger, Over(box), Vector2(1, 0)); };
    const auto up = [this](GameObject& box, int finger) {
        RaiseEvent(TouchGestures::FingerUp, finger, Over(box), 0.2f);
        RaiseEvent(TouchGestures::FingerDragEnd, finger, Over(box));
    };
    struct Case {
        const char* name;
        std::function<void()> fingers;
        int32_t fireFinger;
        Lines raised;
    };
    const Case cases[] = {
        {"a second finger down on it, lifted", [&] { down(fire, 1); down(fire, 2); up(fire, 2); }, 1, {"FireAreaDown", "FireAreaDown"}},
        {"a second finger dragged onto it, lifted", [&] { down(fire, 1); down(plain, 2); drag(fire, 2); up(fire, 2); }, 1,
         {"FireAreaDown", "FireAreaDown"}},
        {"the first lifted, then the second", [&] { down(fire, 1); down(fire, 2); up(fire, 1); up(fire, 2); }, -1,
         {"FireAreaDown", "FireAreaDown", "FireAreaUp"}},
        // Three fingers on it: the weapon stopped as the second lifted, though the first still held.
        {"a third finger down on it, lifted, then the second", [&] { down(fire, 1); down(fire, 2); down(fire, 3); up(fire, 3); up(fire, 2); },
         1, {"FireAreaDown", "FireAreaDown", "FireAreaDown"}},
        {"the second lifted beside the third, then the third", [&] { down(fire, 1); down(fire, 2); down(fire, 3); up(fire, 2); up(fire, 3); },
         1, {"FireAreaDown", "FireAreaDown", "FireAreaDown"}},
        {"the first slid off onto a plain box", [&] { down(fire, 1); down(fire, 2); drag(plain, 1); up(fire, 2); }, -1,
         {"FireAreaDown", "FireAreaDown", "FireAreaUp"}},
        // The second finger's drag reached what the first one's had: it was passed over, and the
        // weapon stopped as the first lifted though the second was on the fire area.
        {"both dragged onto it, the first lifted", [&] { down(plain, 1); drag(fire, 1); down(plain, 2); drag(fire, 2); up(fire, 1); }, 2,
         {"FireAreaDown", "FireAreaDown"}},
        // As a finger that fires keeps the fire on a turn button it slides onto.
        {"the first slid onto a turn button", [&] { down(fire, 1); down(fire, 2); drag(left, 1); up(fire, 2); }, 1,
         {"FireAreaDown", "FireAreaDown", "TurnLeftPressed"}},
    };
    for (const Case& c : cases) {
        c.fingers();
        EXPECT_EQ(hud->fireFinger, c.fireFinger) << c.name;
        EXPECT_EQ(TakeLines(), c.raised) << c.name;
        for (int finger = 1; finger < 4; ++finger) up(fire, finger);
        EXPECT_EQ(hud->fireFinger, -1) << c.name;
        TakeLines();
        hud->dragTarget = nullptr;
    }
}

TEST_F(HUDControllerTest, AFireAreaFingerWithNobodyListeningIsNotTheFireFinger) {
    HUDController::remove_FireAreaDown(BindDelegate<System::Action<>>(recorder, "OnDown"));
    RaiseEvent(TouchGestures::FingerDown, 0, Over(fire));
    EXPECT_EQ(hud->fireFinger, -1);
    RaiseEvent(TouchGestures::FingerUp, 0, Over(fire), 0.1f);
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(HUDControllerTest, ATapOnlyAsTheFirstTapOfTheTurnButtonsIsKept) {
    RaiseEvent(TouchGestures::FingerTap, 0, Over(right), 1);
    EXPECT_EQ(hud->lastTapTarget, Handle(right));
    RaiseEvent(TouchGestures::FingerTap, 0, Over(fire), 1);
    EXPECT_FALSE(hud->lastTapTarget);
}

TEST_F(HUDControllerTest, AViewRayParallelToTheGroundMeetsItNowhereAndAHeldFingerThenRaisesNothing) {
    Vector3 point{};
    ASSERT_TRUE(HUDController::ScreenToGroundPlane(hud->hudCamera, Over(fire), point));
    EXPECT_NEAR(point.x, 0.0f, 1e-4f);
    EXPECT_NEAR(point.y, 0.0f, 1e-4f);
    EXPECT_EQ(point.z, 0.0f);

    // Turned to look along x, the centre ray runs parallel to the plane z = 0; the held finger's
    // point is taken through the main camera.
    const Vector2 centre = Over(fire);
    hudObject->SetTag(kMainCameraTag);
    ASSERT_EQ(OrvexEngine::Camera::get_main(), hud->hudCamera);
    hud->fireFinger = 0;
    RaiseEvent(TouchGestures::FingerStationary, 0, centre, 0.5f);
    EXPECT_EQ(TakeLines(), (Lines{"FireAreaHeld"}));
    hud->hudCamera->get_transform()->set_eulerAngles(Vector3(0, 90, 0));
    EXPECT_FALSE(HUDController::ScreenToGroundPlane(hud->hudCamera, centre, point));
    RaiseEvent(TouchGestures::FingerStationary, 0, centre, 0.5f);
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(HUDControllerTest, TouchesReachTheTutorialOnlyWhileItsFlagIsOnOncePerFingerDownOrTap) {
    struct Case {
        const char* name;
        bool forwarding;
        std::function<void()> fingers;
        Lines raised;
    };
    const auto down = [this](Vector2 at) { RaiseEvent(TouchGestures::FingerDown, 0, at); };
    const auto tap = [this](Vector2 at) { RaiseEvent(TouchGestures::FingerTap, 0, at, 1); };
    const auto rest = [this](Vector2 at) {
        RaiseEvent(TouchGestures::FingerUp, 0, at, 0.2f);
        RaiseEvent(TouchGestures::FingerDragMove, 0, at, Vector2(1, 0));
        RaiseEvent(TouchGestures::FingerDragEnd, 0, at);
        RaiseEvent(TouchGestures::FingerStationary, 0, at, 0.5f);
    };
    const Case cases[] = {
        {"flag off: a finger down and a tap", false, [&] { down(Over(plain)); tap(Nowhere()); }, {}},
        {"flag on: a finger down on a box", true, [&] { down(Over(plain)); }, {"ScreenTouched"}},
        {"flag on: a tap on nothing", true, [&] { tap(Nowhere()); }, {"ScreenTouched"}},
        {"flag on: a tap on the fire area", true, [&] { tap(Over(fire)); }, {"FireAreaTapped", "ScreenTouched"}},
        {"flag on: lifting, dragging and holding", true, [&] { rest(Over(plain)); }, {}},
    };
    for (const Case& c : cases) {
        TutorialState::forwardTouches = c.forwarding;
        c.fingers();
        EXPECT_EQ(TakeLines(), c.raised) << c.name;
    }

    // Waking clears the flag and its counter.
    TutorialState::forwardTouches = true;
    TutorialState::forwardCount = 4;
    hud->get_gameObject()->SendMessage("Awake"_s);
    EXPECT_FALSE(TutorialState::forwardTouches);
    EXPECT_EQ(TutorialState::forwardCount, 0);
    down(Over(plain));
    EXPECT_TRUE(TakeLines().empty());
}

// ---- menu contexts -------------------------------------------------------------------------------

TEST_F(HUDControllerTest, ContextsShowTheirPanelEnteringBeforeLeavingAndAnEqualRequestDoesNothing) {
    struct Step { Context next; Lines heard; };
    const Step steps[] = {
        {Context::Playing, {}},
        {Context::Paused, {"GamePaused", "pause shown"}},
        {Context::Paused, {}},
        {Context::LevelFailed, {"GamePaused", "retry shown", "GamePaused", "pause hidden"}},
        {Context::Paused, {"GamePaused", "pause shown", "retry hidden", "LevelFinished false"}},
        {Context::PausedNoPanelA, {"GamePaused", "pause hidden"}},
        {Context::PausedNoPanelB, {"GamePaused"}},
        {Context::LevelFailed, {"GamePaused", "retry shown", "GamePaused"}},
        {Context::Playing, {"GameResumed", "retry hidden", "LevelFinished false"}},
    };
    for (const Step& step : steps) {
        hud->SetMenuContext(step.next);
        EXPECT_EQ(TakeLines(), step.heard) << static_cast<int>(step.next);
        EXPECT_EQ(hud->menuContext, step.next);
    }
}

// The level-failed panel leaves the display's pause button uncovered: a pause asked for there (or
// any context but the panel's retry and map) leaves the panel up and the lost battle stopped.
TEST_F(HUDControllerTest, AFailedLevelFollowsOnlyTheRequestsOfItsRetryAndMap) {
    struct Step { Context next; Context after; Lines heard; };
    const Step steps[] = {
        {Context::LevelFailed, Context::LevelFailed, {"GamePaused", "retry shown", "GamePaused"}},
        {Context::Paused, Context::LevelFailed, {}},
        {Context::Playing, Context::LevelFailed, {}},
        {Context::PausedNoPanelA, Context::LevelFailed, {}},
        {Context::LevelComplete, Context::LevelFailed, {}},
        {Context::Restart, Context::Restart, {"LevelRestarting", "retry hidden", "LevelFinished false"}},
    };
    for (const Step& step : steps) {
        RaiseEvent(VYRN_Gameplay_UIRequest::MenuRequested, step.next);
        EXPECT_EQ(TakeLines(), step.heard) << static_cast<int>(step.next);
        EXPECT_EQ(hud->menuContext, step.after) << static_cast<int>(step.next);
    }
    EXPECT_FALSE(hud->pausePanel->get_gameObject()->get_activeSelf());
    ScriptRef<SceneLoadCarrier> restart = Carrier();
    ASSERT_TRUE(restart);
    OrvexEngine::Object::DestroyImmediate(restart->get_gameObject());

    hud->SetMenuContext(Context::LevelFailed);
    TakeLines();
    RaiseEvent(VYRN_Gameplay_UIRequest::MenuRequested, Context::QuitToMap);
    ScriptRef<SceneLoadCarrier> quit = Carrier();
    ASSERT_TRUE(quit);
    EXPECT_EQ(ToUtf8(quit->targetScene), ToUtf8(GameConstants::get_SectorMapScene()));
    OrvexEngine::Object::DestroyImmediate(quit->get_gameObject());
}

// The results screen's request for play when its tally ends, which runs on behind a pause, leaves
// the pause menu open; the menu's Resume, and a request from any other context, still play on.
TEST_F(HUDControllerTest, ARequestToPlayLeavesThePauseMenuOpenUntilResume) {
    RaiseEvent(VYRN_Gameplay_UIRequest::MenuRequested, Context::Paused);
    TakeLines();
    RaiseEvent(VYRN_Gameplay_UIRequest::MenuRequested, Context::Playing);
    EXPECT_EQ(hud->menuContext, Context::Paused);
    EXPECT_TRUE(TakeLines().empty());
    RaiseEvent(TouchGestures::FingerTap, 0, Over(fire), 1);
    EXPECT_TRUE(TakeLines().empty());

    hud->ResumeFromPause();
    EXPECT_EQ(hud->menuContext, Context::Playing);
    EXPECT_EQ(TakeLines(), (Lines{"GameResumed", "pause hidden"}));

    RaiseEvent(VYRN_Gameplay_UIRequest::MenuRequested, Context::PausedNoPanelA);
    RaiseEvent(VYRN_Gameplay_UIRequest::MenuRequested, Context::Playing);
    EXPECT_EQ(hud->menuContext, Context::Playing);
    EXPECT_EQ(TakeLines(), (Lines{"GamePaused", "GameResumed"}));
}

TEST_F(HUDControllerTest, OnlyPlayTakesTheFingers) {
    hud->SetMenuContext(Context::Paused);
    TakeLines();
    RaiseEvent(TouchGestures::FingerTap, 0, Over(fire), 1);
    EXPECT_TRUE(TakeLines().empty());
    hud->SetMenuContext(Context::Playing);
    TakeLines();
    RaiseEvent(TouchGestures::FingerTap, 0, Over(fire), 1);
    EXPECT_EQ(TakeLines(), (Lines{"FireAreaTapped"}));
}

// A script may switch the display off and on again while play is held: the fingers stay off the
// battle until play resumes, under the pause menu as under a hint.
TEST_F(HUDControllerTest, ADisplaySwitchedOffAndOnWhilePlayIsHeldTakesNoFingerUntilPlayResumes) {
    const std::function<void()> holds[] = {
        [&] { hud->SetMenuContext(Context::Paused); },
        [&] {
            MakeHintPopup();
            hud->OnHintRequested(0, Hint("A hint"));
            hud->ShowPendingHint();
        },
    };
    const std::function<void()> resumes[] = {[&] { hud->SetMenuContext(Context::Playing); }, [&] { hud->OnHintClosed(); }};
    for (int i = 0; i < 2; ++i) {
        holds[i]();
        hud->set_enabled(false);
        {
            OrvexTest::LogCapture quiet;   // the panels are built again, and none has a prefab here
            hud->set_enabled(true);
        }
        TakeLines();
        RaiseEvent(TouchGestures::FingerTap, 0, Over(fire), 1);
        EXPECT_TRUE(TakeLines().empty()) << i;

        resumes[i]();
        TakeLines();
        RaiseEvent(TouchGestures::FingerTap, 0, Over(fire), 1);
        EXPECT_EQ(TakeLines(), (Lines{"FireAreaTapped"})) << i;
    }
}

// A display switched off while play is held still hears the pause menu's Resume and the hint's
// close, which hand play back: the fingers stay off the battle until the display is back on,
// whether its component or its object was switched off.
TEST_F(HUDControllerTest, ADisplaySwitchedOffTakesNoFingerWhenPlayResumesUntilItIsBackOn) {
    MakeHintPopup();
    const ScriptRef<UI_Gameplay_HintPopup> hintPopup = hud->hintPopup;
    const std::function<void()> holds[] = {
        [&] { hud->SetMenuContext(Context::Paused); },
        [&] {
            hud->OnHintRequested(0, Hint("A hint"));
            hud->CancelInvoke();
            hud->ShowPendingHint();
        },
    };
    const std::function<void()> resumes[] = {[&] { hud->ResumeFromPause(); }, [&] { hud->hintPopup->CloseHint(); }};
    const std::function<void(bool)> switches[] = {[&](bool on) { hud->set_enabled(on); },
                                                  [&](bool on) { hud->get_gameObject()->SetActive(on); }};
    for (int hold = 0; hold < 2; ++hold) {
        for (int off = 0; off < 2; ++off) {
            const std::string name = std::to_string(hold) + " " + std::to_string(off);
            holds[hold]();
            switches[off](false);
            resumes[hold]();
            TakeLines();
            RaiseEvent(TouchGestures::FingerTap, 0, Over(fire), 1);
            EXPECT_TRUE(TakeLines().empty()) << name;
            {
                OrvexTest::LogCapture quiet;   // the panels are built again, and none has a prefab here
                switches[off](true);
            }
            TakeLines();
            RaiseEvent(TouchGestures::FingerTap, 0, Over(fire), 1);
            EXPECT_EQ(TakeLines(), (Lines{"FireAreaTapped"})) << name;
            // The panels built again are none: the hint pop-up of this test is put back.
            hud->hintPopup = hintPopup;
        }
    }
}

// A script may switch the display off while one finger holds the fire area and another a turn
// button: off, it hears neither lift, so the weapon stops firing and the vehicle turning as it goes.
// The weapon's taken targets are not fired at: a scene's unloading switches the display off too.
// Back on, its turn buttons drive the vehicle again.
TEST_F(HUDControllerTest, ADisplaySwitchedOffStopsTheWeaponAndTheTurnAndBackOnTurnsTheVehicleAgain) {
    const ScriptRef<PlayerVehicle> vehicle =
        Script<PlayerVehicle>(scene.AddScript(scene.Make("vehicle", Vector3f(0, 0, 50), nullptr), ClassOf<PlayerVehicle>()));
    const ScriptRef<BattleController> battle =
        Script<BattleController>(scene.AddScript(scene.Make("battle", Vector3f(0, 0, 50), nullptr), ClassOf<BattleController>()));
    hud->battleController = battle;   // as the display's waking in the battle's scene takes it
    {
        OrvexTest::LogCapture quiet;   // a weapon with no pool to fire from
        vehicle->currentWeapon =
            Script<WeaponBehaviour>(scene.AddScript(scene.Make("homing", Vector3f(0, 0, 50), nullptr), ClassOf<HomingWeapon>()));
    }
    RaiseEvent(TouchGestures::FingerDown, 0, Over(fire));
    RaiseEvent(TouchGestures::FingerDown, 1, Over(left));
    EXPECT_TRUE(vehicle->isDriving);
    TakeLines();

    {
        OrvexTest::LogCapture log;
        hud->set_enabled(false);
        EXPECT_FALSE(Logged(log, "Homing weapon releases"));
    }
    EXPECT_EQ(TakeLines(), (Lines{"FireAreaUp"}));
    EXPECT_FALSE(vehicle->isDriving);
    {
        OrvexTest::LogCapture quiet;   // the panels are built again, and none has a prefab here
        hud->set_enabled(true);
    }
    RaiseEvent(TouchGestures::FingerUp, 0, Over(fire), 0.2f);
    RaiseEvent(TouchGestures::FingerUp, 1, Over(left), 0.2f);
    EXPECT_TRUE(TakeLines().empty());
    RaiseEvent(TouchGestures::FingerDown, 1, Over(right));
    EXPECT_TRUE(vehicle->isDriving);
    EXPECT_EQ(vehicle->driveDirection, 1);
    RaiseEvent(TouchGestures::FingerUp, 1, Over(right), 0.2f);
    EXPECT_FALSE(vehicle->isDriving);
    BattleController::instance = nullptr;
    PlayerVehicle::Current = nullptr;
}

// A finger lifted under the pause menu lifts for nobody: on Resume the display lets go the fire
// area and the turn button it held, so the weapon does not fire on with no finger down. A finger
// still down through the pause keeps its hold.
TEST_F(HUDControllerTest, FingersLiftedUnderThePauseMenuAreLetGoOnResumeAndHeldOnesKept) {
    GameObject& gestureObject = scene.Make("gestures", Vector3f(0, 0, 50), nullptr);
    const ScriptRef<OrvexTest::HeldFingers> gestures =
        Script<OrvexTest::HeldFingers>(scene.AddScript(gestureObject, ClassOf<OrvexTest::HeldFingers>()));
    for (const bool lifted : {true, false}) {
        OrvexTest::HeldFingers::down = {1, 2};
        gestures->Update();
        RaiseEvent(TouchGestures::FingerDown, 2, Over(fire));
        RaiseEvent(TouchGestures::FingerDown, 1, Over(right));
        ASSERT_EQ(hud->fireFinger, 2);
        ASSERT_EQ(hud->turningRight, 1);
        hud->SetMenuContext(Context::Paused);
        if (lifted) OrvexTest::HeldFingers::down.clear();
        gestures->Update();
        TakeLines();
        hud->SetMenuContext(Context::Playing);
        const Lines raised = TakeLines();
        EXPECT_EQ(std::count(raised.begin(), raised.end(), "FireAreaUp"), lifted ? 1 : 0) << lifted;
        EXPECT_EQ(hud->fireFinger, lifted ? -1 : 2) << lifted;
        EXPECT_EQ(hud->turnFinger, lifted ? -1 : 1) << lifted;
        EXPECT_EQ(hud->turningRight, lifted ? 0 : 1) << lifted;
        OrvexTest::HeldFingers::down.clear();
        gestures->Update();
        RaiseEvent(TouchGestures::FingerUp, 2, Over(fire), 0.2f);
        RaiseEvent(TouchGestures::FingerUp, 1, Over(right), 0.2f);
    }
    DestroyObjectHighLevel(&gestureObject, true);
}

// A finger lifted under the pause menu and put down again before Resume is down on a touch the
// display never heard: the fire and the turn its first touch held stop on Resume rather than run on
// until the new touch lifts, wherever it rests. A touch kept through the pause still holds them.
TEST_F(HUDControllerTest, AFingerLiftedAndPutDownAgainUnderThePauseMenuHoldsNothingOnResume) {
    GameObject& gestureObject = scene.Make("gestures", Vector3f(0, 0, 50), nullptr);
    const ScriptRef<OrvexTest::HeldFingers> gestures =
        Script<OrvexTest::HeldFingers>(scene.AddScript(gestureObject, ClassOf<OrvexTest::HeldFingers>()));
    const auto frame = [&](std::set<int32_t> down) { HeldFrame(*gestures, std::move(down)); };
    for (const bool pressedAgain : {true, false}) {
        frame({1, 2});
        RaiseEvent(TouchGestures::FingerDown, 2, Over(fire));
        RaiseEvent(TouchGestures::FingerDown, 1, Over(right));
        ASSERT_EQ(hud->fireFinger, 2);
        ASSERT_EQ(hud->turningRight, 1);
        hud->SetMenuContext(Context::Paused);
        frame({1, 2});
        if (pressedAgain) {
            frame({});
            frame({1, 2});
        }
        TakeLines();
        hud->ResumeFromPause();
        const Lines raised = TakeLines();
        EXPECT_EQ(std::count(raised.begin(), raised.end(), "FireAreaUp"), pressedAgain ? 1 : 0) << pressedAgain;
        EXPECT_EQ(hud->fireFinger, pressedAgain ? -1 : 2) << pressedAgain;
        EXPECT_EQ(hud->turnFinger, pressedAgain ? -1 : 1) << pressedAgain;
        EXPECT_EQ(hud->turningRight, pressedAgain ? 0 : 1) << pressedAgain;
        frame({});
        RaiseEvent(TouchGestures::FingerUp, 2, Over(fire), 0.2f);
        RaiseEvent(TouchGestures::FingerUp, 1, Over(right), 0.2f);
        TakeLines();
    }
    DestroyObjectHighLevel(&gestureObject, true);
}

// Three fingers put down, moved, held still and lifted on the four targets, a plain box and nothing,
// with the pause menu opening and closing among them, in the gesture library's order (a finger's up
// before its drag end, and a tap after the up of a finger that never moved). A finger the display
// heard arrive on the fire area keeps the weapon firing and one heard on a turn button keeps the
// vehicle turning; once every finger has lifted nothing is held, the fire is up and no drag is left.
// A finger whose arrival on a turn button went unheard (under the pause menu) releases that button
// as it lifts, as any finger lifted over a turn button that neither fires nor turns does.
TEST_F(HUDControllerTest, FingersInAnyOrderThroughPausesKeepWhatTheyHoldAndHoldNothingOnceLifted) {
    GameObject& gestureObject = scene.Make("gestures", Vector3f(0, 0, 50), nullptr);
    const ScriptRef<OrvexTest::HeldFingers> gestures =
        Script<OrvexTest::HeldFingers>(scene.AddScript(gestureObject, ClassOf<OrvexTest::HeldFingers>()));
    GameObject* const targets[] = {&fire, &left, &right, &mode, &plain, nullptr};
    const char* const names[] = {"fire", "left", "right", "mode", "plain", "nothing"};
    enum Target { kFire, kLeft, kRight, kTargets = 6 };
    constexpr int kFingers = 3;
    struct Held {
        bool down = false, moved = false, heard = false;
        int target = 0;
    };
    const auto at = [&](int target) { return targets[target] ? Over(*targets[target]) : Nowhere(); };
    const auto onTurnButton = [](const Held& f) { return f.target == kLeft || f.target == kRight; };
    for (uint32_t seed = 0; seed < 200; ++seed) {
        uint32_t state = seed * 2654435761u + 1;
        const auto pick = [&](int n) {
            state = state * 1664525u + 1013904223u;
            return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
        };
        Held held[kFingers];
        bool paused = false, firing = false, excused = false;
        std::string steps;
        for (int step = 0; step < 60; ++step) {
            Held& f = held[pick(kFingers)];
            const int finger = static_cast<int>(&f - held);
            const int action = pick(8);
            if (action == 0) {
                paused = !paused;
                steps += paused ? "pause " : "resume ";
                hud->SetMenuContext(paused ? Context::Paused : Context::Playing);
            } else if (!f.down) {
                f = Held{true, false, !paused, pick(kTargets)};
                steps += std::to_string(finger) + " down on " + names[f.target] + ", ";
                RaiseEvent(TouchGestures::FingerDown, finger, at(f.target));
            } else if (action < 4) {
                const int target = action == 1 ? f.target : pick(kTargets);
                if (target != f.target) f.heard = !paused;
                f.target = target;
                f.moved = true;
                steps += std::to_string(finger) + " to " + names[f.target] + ", ";
                RaiseEvent(TouchGestures::FingerDragMove, finger, at(f.target), Vector2(1, 0));
            } else if (action == 4) {
                RaiseEvent(TouchGestures::FingerStationary, finger, at(f.target), 0.1f);
            } else {
                steps += std::to_string(finger) + " up, ";
                if (!paused && !f.heard && onTurnButton(f)) excused = true;
                f.down = false;
                RaiseEvent(TouchGestures::FingerUp, finger, at(f.target), 0.2f);
                if (f.moved) RaiseEvent(TouchGestures::FingerDragEnd, finger, at(f.target));
                else RaiseEvent(TouchGestures::FingerTap, finger, at(f.target), 1);
            }
            // The gesture library's own fingers follow, so that Resume knows which are still down.
            OrvexTest::HeldFingers::down.clear();
            for (int k = 0; k < kFingers; ++k)
                if (held[k].down) OrvexTest::HeldFingers::down.insert(k);
            gestures->Update();
            for (const std::string& line : TakeLines()) {
                if (line == "FireAreaDown") firing = true;
                if (line == "FireAreaUp") firing = false;
            }
            if (paused) continue;
            const auto heardOn = [&](auto on) {
                return std::any_of(std::begin(held), std::end(held), [&](const Held& h) { return h.down && h.heard && on(h); });
            };
            EXPECT_TRUE(firing || !heardOn([](const Held& h) { return h.target == kFire; })) << seed << ": " << steps;
            EXPECT_TRUE(excused || hud->turningLeft + hud->turningRight > 0 || !heardOn(onTurnButton)) << seed << ": " << steps;
            if (std::any_of(std::begin(held), std::end(held), [](const Held& h) { return h.down; })) continue;
            EXPECT_FALSE(firing) << seed << ": " << steps;
            EXPECT_EQ(hud->fireFinger, -1) << seed << ": " << steps;
            EXPECT_EQ(hud->turnFinger, -1) << seed << ": " << steps;
            EXPECT_EQ(hud->turningLeft + hud->turningRight, 0) << seed << ": " << steps;
            EXPECT_EQ(hud->heldTurnFingers->get_Count() + hud->heldFireFingers->get_Count(), 0) << seed << ": " << steps;
            EXPECT_FALSE(IsLive(hud->dragTarget)) << seed << ": " << steps;
            if (testing::Test::HasFailure()) break;
            steps.clear();
            excused = false;
        }
        if (paused) hud->SetMenuContext(Context::Playing);
        for (int k = 0; k < kFingers; ++k) {
            if (!held[k].down) continue;
            RaiseEvent(TouchGestures::FingerUp, k, at(held[k].target), 0.2f);
            RaiseEvent(TouchGestures::FingerDragEnd, k, at(held[k].target));
        }
        OrvexTest::HeldFingers::down.clear();
        gestures->Update();
        TakeLines();
        if (testing::Test::HasFailure()) break;
    }
    DestroyObjectHighLevel(&gestureObject, true);
}

// A finger dragged onto the fire area and lifted under the pause menu ended its drag for nobody: the
// display still took the fire area as what the last drag was on, and a finger dragged onto it after
// Resume fired nothing. So it was when the tap on Resume, under the same finger index, was still down
// as play came back. A dragging finger still down through the pause keeps its drag.
TEST_F(HUDControllerTest, ADragEndedUnderThePauseMenuLeavesTheFireAreaToTheNextDragAfterResume) {
    GameObject& gestureObject = scene.Make("gestures", Vector3f(0, 0, 50), nullptr);
    const ScriptRef<OrvexTest::HeldFingers> gestures =
        Script<OrvexTest::HeldFingers>(scene.AddScript(gestureObject, ClassOf<OrvexTest::HeldFingers>()));
    const auto drag = [this](GameObject& box, int finger) { RaiseEvent(TouchGestures::FingerDragMove, finger, Over(box), Vector2(1, 0)); };
    const auto hold = [&](std::set<int32_t> down) {
        OrvexTest::HeldFingers::down = std::move(down);
        gestures->Update();
    };
    enum class Pause { kLifted, kLiftedAndTappedResume, kHeld };
    for (const Pause pause : {Pause::kLifted, Pause::kLiftedAndTappedResume, Pause::kHeld}) {
        SCOPED_TRACE(static_cast<int>(pause));
        hold({0});
        RaiseEvent(TouchGestures::FingerDown, 0, Over(plain));
        drag(fire, 0);
        hud->SetMenuContext(Context::Paused);
        hold(pause == Pause::kLifted ? std::set<int32_t>{} : std::set<int32_t>{0});
        hud->SetMenuContext(Context::Playing);
        if (pause == Pause::kLiftedAndTappedResume) {
            hold({});
            RaiseEvent(TouchGestures::FingerUp, 0, Nowhere(), 0.1f);
        }
        TakeLines();
        if (pause != Pause::kHeld) {
            hold({0});
            RaiseEvent(TouchGestures::FingerDown, 0, Over(plain));
        }
        drag(fire, 0);
        EXPECT_EQ(TakeLines(), pause != Pause::kHeld ? Lines{"FireAreaDown"} : Lines{});
        drag(plain, 0);
        EXPECT_EQ(TakeLines(), (Lines{"FireAreaLeft"}));
        hold({});
        RaiseEvent(TouchGestures::FingerUp, 0, Over(plain), 0.2f);
        RaiseEvent(TouchGestures::FingerDragEnd, 0, Over(plain));
        TakeLines();
    }
    DestroyObjectHighLevel(&gestureObject, true);
}

// A tap is told once the time for a second tap has run out, on game time, which stands still under
// the pause menu: the tap on its Resume was told after play resumed, on the fire area under the
// menu, and fired the weapon. A touch begun while the display heard no finger taps nothing; one
// begun before the pause, or after Resume, taps as before.
TEST_F(HUDControllerTest, ATouchBegunUnderThePauseMenuTapsNothingWhenItsTapIsToldAfterResume) {
    GameObject& gestureObject = scene.Make("gestures", Vector3f(0, 0, 50), nullptr);
    const ScriptRef<OrvexTest::HeldFingers> gestures =
        Script<OrvexTest::HeldFingers>(scene.AddScript(gestureObject, ClassOf<OrvexTest::HeldFingers>()));
    const auto frame = [&](std::set<int32_t> down) { HeldFrame(*gestures, std::move(down)); };
    const auto tap = [this](int32_t finger) {
        RaiseEvent(TouchGestures::FingerTap, finger, Over(fire), 1);
        return TakeLines();
    };
    frame({1});
    RaiseEvent(TouchGestures::FingerDown, 1, Over(plain));
    frame({1});
    hud->SetMenuContext(Context::Paused);
    frame({0, 1});
    frame({});
    hud->ResumeFromPause();
    frame({});
    TakeLines();
    EXPECT_EQ(tap(0), Lines{});
    EXPECT_EQ(tap(1), Lines{"FireAreaTapped"});

    frame({0});
    RaiseEvent(TouchGestures::FingerDown, 0, Over(plain));
    frame({});
    EXPECT_EQ(tap(0), Lines{"FireAreaTapped"});
    DestroyObjectHighLevel(&gestureObject, true);
}

// The loading scene plays its closing over the battle it brought in, whose display already takes
// fingers: touches on the closing screen drive, fire and turn nothing. A flag left up with no
// loading screen holds no finger.
TEST_F(HUDControllerTest, TouchesOnTheClosingLoadingScreenReachNoTargetOfTheBattle) {
    GameObject& loading = scene.Make("loading", Vector3f(0, 0, 50), nullptr);
    scene.AddScript(loading, ClassOf<LoadingScreen>());
    LoadingScreen::IsLoading = true;
    RaiseEvent(TouchGestures::FingerDown, 0, Over(left));
    RaiseEvent(TouchGestures::FingerTap, 1, Over(fire), 1);
    RaiseEvent(TouchGestures::FingerDragMove, 2, Over(right), Vector2(1, 0));
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_EQ(hud->turningLeft + hud->turningRight, 0);
    OrvexEngine::Object::DestroyImmediate(Handle(loading));
    RaiseEvent(TouchGestures::FingerTap, 1, Over(fire), 1);
    LoadingScreen::IsLoading = false;
    RaiseEvent(TouchGestures::FingerDown, 0, Over(left));
    EXPECT_EQ(TakeLines(), (Lines{"FireAreaTapped", "TurnLeftPressed"}));
}

TEST_F(HUDControllerTest, AHintClosedOverPlayTakesTheFingersBackOnceAndOverAPauseNotAtAll) {
    hud->OnHintClosed();
    hud->SetMenuContext(Context::Paused);
    hud->SetMenuContext(Context::Playing);   // play again while the fingers are already heard
    TakeLines();
    RaiseEvent(TouchGestures::FingerTap, 0, Over(fire), 1);
    EXPECT_EQ(TakeLines(), (Lines{"FireAreaTapped"}));

    hud->SetMenuContext(Context::Paused);
    hud->OnHintClosed();
    TakeLines();
    RaiseEvent(TouchGestures::FingerTap, 0, Over(fire), 1);
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(HUDControllerTest, RestartAndQuitLeaveThroughTheSceneChangerWithoutAPanel) {
    hud->SetMenuContext(Context::QuitToMap);
    ScriptRef<SceneLoadCarrier> quit = Carrier();
    ASSERT_TRUE(quit);
    EXPECT_EQ(ToUtf8(quit->targetScene), ToUtf8(GameConstants::get_SectorMapScene()));
    OrvexEngine::Object::DestroyImmediate(quit->get_gameObject());
    EXPECT_TRUE(TakeLines().empty());

    hud->SetMenuContext(Context::Restart);
    ScriptRef<SceneLoadCarrier> restart = Carrier();
    ASSERT_TRUE(restart);
    EXPECT_EQ(ToUtf8(restart->targetScene), ToUtf8(LevelSceneDirectory::Instance()->GetLevelSceneName()));
    EXPECT_EQ(TakeLines(), (Lines{"LevelRestarting"}));
}

// Retry on the level-failed panel leaves the failed context as the map button does, so the
// failure is reported before the level loads again.
TEST_F(HUDControllerTest, RetryAfterAFailureReportsTheFailureAndRestartsTheLevel) {
    hud->SetMenuContext(Context::LevelFailed);
    TakeLines();
    hud->RetryFailedLevel();
    EXPECT_EQ(TakeLines(), (Lines{"LevelRestarting", "retry hidden", "LevelFinished false"}));
    ScriptRef<SceneLoadCarrier> restart = Carrier();
    ASSERT_TRUE(restart);
    EXPECT_EQ(ToUtf8(restart->targetScene), ToUtf8(LevelSceneDirectory::Instance()->GetLevelSceneName()));
}

// The engine's message on leaving for the background pauses a battle in play under the pause
// menu, which is what shows on coming back; any other context stays as it is.
TEST_F(HUDControllerTest, LeavingForTheBackgroundDuringPlayPausesUnderThePauseMenu) {
    struct Case { Context before; bool paused; Context after; Lines heard; };
    const Case cases[] = {
        {Context::Playing, true, Context::Paused, {"GamePaused", "pause shown"}},
        {Context::Playing, false, Context::Playing, {}},
        {Context::Paused, true, Context::Paused, {}},
        {Context::LevelFailed, true, Context::LevelFailed, {}},
    };
    for (const Case& c : cases) {
        hud->SetMenuContext(c.before);
        TakeLines();
        const bool paused = c.paused;
        hud->get_gameObject()->SendMessage("OnApplicationPause"_s, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<bool>(), &paused),
                                           OrvexEngine::SendMessageOptions::RequireReceiver);
        EXPECT_EQ(hud->menuContext, c.after) << static_cast<int>(c.before) << " " << paused;
        EXPECT_EQ(TakeLines(), c.heard) << static_cast<int>(c.before) << " " << paused;
    }
}

// A won level's panel opens while the context stays in play: leaving for the background there
// opens no pause menu over it.
TEST_F(HUDControllerTest, LeavingForTheBackgroundWithTheLevelCompletePanelOpenPausesNothing) {
    hud->levelCompletePanel = Panel<UI_Gameplay_LevelCompletePanel>("complete");
    ASSERT_EQ(hud->menuContext, Context::Playing);
    TakeLines();
    const bool paused = true;
    hud->get_gameObject()->SendMessage("OnApplicationPause"_s, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<bool>(), &paused),
                                       OrvexEngine::SendMessageOptions::RequireReceiver);
    EXPECT_EQ(hud->menuContext, Context::Playing);
    EXPECT_FALSE(hud->pausePanel->get_gameObject()->get_activeSelf());
    EXPECT_TRUE(TakeLines().empty());
    hud->levelCompletePanel->get_gameObject()->SetActive(false);
    TakeLines();
    hud->get_gameObject()->SendMessage("OnApplicationPause"_s, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<bool>(), &paused),
                                       OrvexEngine::SendMessageOptions::RequireReceiver);
    EXPECT_EQ(hud->menuContext, Context::Paused);
    EXPECT_EQ(TakeLines(), (Lines{"GamePaused", "pause shown"}));
}

TEST_F(HUDControllerTest, AFailedLevelShowsTheRetryPanelOneAndAHalfSecondsLaterWithTheFailureTrack) {
    ScriptRef<SoundManager> sound = SoundManager::Instance();
    sound->musicTrack4 = OrvexEngine::AudioClip::CreateUserClip("failed"_s, 4410, 1, 44100, false, false);
    hud->levelCompleted = true;
    Enumerator failure = hud->FailureSequence();
    ASSERT_TRUE(failure->MoveNext());
    EXPECT_FALSE(hud->levelCompleted);
    ScriptRef<OrvexEngine::WaitForSeconds> wait = as_cast<OrvexEngine::WaitForSeconds>(failure->get_Current());
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->m_Seconds, 1.5f);
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_FALSE(failure->MoveNext());
    EXPECT_EQ(hud->menuContext, Context::LevelFailed);
    EXPECT_TRUE(hud->retryPanel->get_activeSelf());
    // Track 4 is switched to at once, not faded in.
    ASSERT_TRUE(IsLive(sound->musicSource));
    EXPECT_EQ(sound->musicSource->get_clip(), sound->musicTrack4);
    EXPECT_EQ(sound->musicSource->get_volume(), 1.0f);
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(sound->musicTrack4));
}

// ---- level end -----------------------------------------------------------------------------------

TEST_F(HUDControllerTest, FinishedResultsCloseWithoutTheWonFlagAndCompleteTheLevelWithIt) {
    hud->OnLevelWon(false);
    TakeLines();
    hud->OnResultsFinished();
    EXPECT_EQ(TakeLines(), (Lines{"ResultsClosed"}));
    hud->OnLevelWon(true);
    hud->OnResultsFinished();
    EXPECT_EQ(TakeLines(), (Lines{"LevelCompleteShown"}));
    EXPECT_TRUE(hud->levelCompleted);
}

// The results' end, a retry and the quit button each report the won level: the application
// manager hears it once. A failure reported before does not keep the win from it.
TEST_F(HUDControllerTest, TheApplicationManagerHearsALevelsWinOnce) {
    size_t heard = 0;
    const auto count = [&](const std::function<void()>& steps) {
        OrvexTest::LogCapture log;
        steps();
        heard = 0;
        for (const OrvexTest::LoggedMessage& message : log.Get())
            if (message.message.rfind("AppManager: a level finished", 0) == 0) ++heard;
    };
    PlanetTable::set_CurrentPlanet(nullptr);   // each report the manager hears is logged as such
    count([] { AppManager::Instance(); });
    count([&] {
        hud->OnLevelWon(true);
        hud->OnResultsFinished();
        hud->OnRetryPressed();
        hud->OnQuitPressed();
    });
    EXPECT_EQ(heard, 1u);

    hud->OnLevelStarted();
    hud->levelCompleted = false;
    count([&] {
        hud->SetMenuContext(Context::LevelFailed);
        hud->SetMenuContext(Context::Paused);
        hud->OnLevelWon(true);
        hud->OnResultsFinished();
        hud->OnQuitPressed();
    });
    EXPECT_EQ(heard, 2u);
}

// The won level's panel reports the win as it opens: a retry pressed there before the results
// have ended raised the level's end as a failure, which the application manager logged and
// analysed as a failed level.
TEST_F(HUDControllerTest, ARetryFromTheWonLevelsPanelBeforeItsResultsEndReportsNoFailure) {
    ScriptRef<UI_Gameplay_LevelCompletePanel> panel = Panel<UI_Gameplay_LevelCompletePanel>("complete");
    panel->tally = Panel<UI_Gameplay_LevelTally>("tally");
    panel->titleLabel = Script<UIToolkit::UILabel>(scene.AddScript(scene.Make("title", Vector3f(0, 0, 50), nullptr), ClassOf<UIToolkit::UILabel>()));
    hud->levelCompletePanel = panel;
    PlanetTable::set_CurrentPlanet(nullptr);
    hud->OnLevelWon(true);
    EXPECT_TRUE(hud->levelCompleted);
    TakeLines();
    hud->OnRetryPressed();
    for (const std::string& line : TakeLines()) EXPECT_NE(line, "LevelFinished false");
}

// A pause asked for on the tick the level is won closes as the level-complete panel opens; one
// asked for while a wave's results show stays open.
TEST_F(HUDControllerTest, AWonLevelClosesThePauseMenuOpenedOnItsTickAndAWavesOutcomeLeavesItOpen) {
    hud->SetMenuContext(Context::Paused);
    hud->OnLevelWon(false);
    EXPECT_EQ(hud->menuContext, Context::Paused);
    EXPECT_TRUE(hud->pausePanel->get_gameObject()->get_activeSelf());
    TakeLines();
    hud->OnLevelWon(true);
    EXPECT_EQ(hud->menuContext, Context::Playing);
    EXPECT_FALSE(hud->pausePanel->get_gameObject()->get_activeSelf());
    EXPECT_EQ(TakeLines(), (Lines{"GameResumed", "pause hidden"}));
}

// The won level's panel lies over the fire area and the turn buttons, which the display's ray
// finds through it: while it is up no finger reaches the battle, through a pause and its resume
// too, and the fingers held as it opens are let go; the next level takes them again.
TEST_F(HUDControllerTest, AWonLevelsPanelKeepsTheFingersFromTheBattleAndLetsGoOfTheHeldOnes) {
    ScriptRef<UI_Gameplay_LevelCompletePanel> panel = Panel<UI_Gameplay_LevelCompletePanel>("complete");
    panel->tally = Panel<UI_Gameplay_LevelTally>("tally");
    panel->titleLabel = Script<UIToolkit::UILabel>(scene.AddScript(scene.Make("title", Vector3f(0, 0, 50), nullptr), ClassOf<UIToolkit::UILabel>()));
    panel->get_gameObject()->SetActive(false);
    hud->levelCompletePanel = panel;
    PlanetTable::set_CurrentPlanet(nullptr);
    RaiseEvent(TouchGestures::FingerDown, 2, Over(fire));
    RaiseEvent(TouchGestures::FingerDown, 0, Over(left));
    ASSERT_EQ(hud->fireFinger, 2);
    ASSERT_EQ(hud->turningLeft, 1);
    TakeLines();

    hud->OnLevelWon(true);
    const Lines opened = TakeLines();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "FireAreaUp"), 1);
    EXPECT_EQ(hud->fireFinger, -1);
    EXPECT_EQ(hud->turnFinger, -1);
    EXPECT_EQ(hud->turningLeft, 0);
    EXPECT_EQ(hud->menuContext, Context::Playing);

    const auto touchEverything = [&] {
        RaiseEvent(TouchGestures::FingerDown, 1, Over(fire));
        RaiseEvent(TouchGestures::FingerTap, 1, Over(fire), 1);
        RaiseEvent(TouchGestures::FingerDown, 3, Over(right));
        RaiseEvent(TouchGestures::FingerDragMove, 3, Over(left), Vector2(1, 0));
        RaiseEvent(TouchGestures::FingerTap, 1, Over(mode), 1);
        RaiseEvent(TouchGestures::FingerUp, 0, Over(left), 0.2f);
    };
    touchEverything();
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_EQ(hud->turningRight, 0);

    hud->SetMenuContext(Context::Paused);
    hud->ResumeFromPause();
    hud->OnHintClosed();
    hud->OnResultsFinished();
    TakeLines();
    touchEverything();
    EXPECT_TRUE(TakeLines().empty());

    hud->OnLevelStarted();
    ASSERT_FALSE(panel->get_gameObject()->get_activeSelf());
    TakeLines();
    RaiseEvent(TouchGestures::FingerTap, 1, Over(fire), 1);
    EXPECT_EQ(TakeLines(), (Lines{"FireAreaTapped"}));
}

TEST_F(HUDControllerTest, ATutorialPopupKeyOpensOnceUntilItIsClosed) {
    ScriptRef<OrvexEngine::GameObject> prefab = New<OrvexEngine::GameObject>("popup"_s);
    hud->hudRoot = Handle(plain);
    EXPECT_FALSE(hud->OpenTutorialPopup("hint"_s, nullptr));
    OrvexTest::LogCapture log;
    (void)hud->OpenTutorialPopup("tip"_s, prefab->get_transform());
    EXPECT_TRUE(hud->openPopups->ContainsKey("tip"_s));
    const int32_t children = hud->hudRoot->get_transform()->get_childCount();
    EXPECT_FALSE(hud->OpenTutorialPopup("tip"_s, prefab->get_transform()));
    EXPECT_EQ(hud->hudRoot->get_transform()->get_childCount(), children);
    hud->CloseTutorialPopup("tip"_s);
    EXPECT_FALSE(hud->openPopups->ContainsKey("tip"_s));
    hud->CloseTutorialPopup("tip"_s);
    EXPECT_TRUE(Logged(log, "HUD: no open pop-up tip"));
    (void)hud->OpenTutorialPopup("tip"_s, prefab->get_transform());
    EXPECT_TRUE(hud->openPopups->ContainsKey("tip"_s));
    OrvexEngine::Object::DestroyImmediate(prefab);
}

TEST_F(HUDControllerTest, AMissingPanelPrefabIsLoggedAndLeftOut) {
    OrvexTest::LogCapture log;
    hud->set_enabled(false);
    hud->set_enabled(true);
    EXPECT_TRUE(Logged(log, "HUD: no panel prefab at"));
    EXPECT_FALSE(hud->pausePanel);
    EXPECT_FALSE(hud->retryPanel);
}

// ---- request buttons and the level test starter --------------------------------------------------

TEST_F(HUDControllerTest, ARequestButtonPointsItsPressAtItselfAndAsksForItsContext) {
    GameObject& buttonObject = scene.Make("pauseButton", Vector3f(0, 0, 40), nullptr);
    ScriptRef<UIToolkit::UIButtonMessage> press =
        Script<UIToolkit::UIButtonMessage>(scene.AddScript(buttonObject, ClassOf<UIToolkit::UIButtonMessage>()));
    ScriptRef<VYRN_Gameplay_UIRequest> request =
        Script<VYRN_Gameplay_UIRequest>(scene.AddScript(buttonObject, ClassOf<VYRN_Gameplay_UIRequest>()));
    request->context = Context::Paused;
    Handle(buttonObject)->SendMessage("Start"_s);   // the physics scene runs no frames of behaviours
    EXPECT_EQ(press->target, Handle(buttonObject));
    EXPECT_EQ(ToUtf8(press->functionName), "RequestMenu");

    // The press reaches the display, which opens the pause menu; the same press again does nothing.
    EXPECT_EQ(PauseRefreshes(), 0);
    Handle(buttonObject)->SendMessage(press->functionName);
    EXPECT_EQ(TakeLines(), (Lines{"GamePaused", "pause shown"}));
    EXPECT_EQ(PauseRefreshes(), 1);
    Handle(buttonObject)->SendMessage(press->functionName);
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_EQ(hud->menuContext, Context::Paused);
}

TEST_F(HUDControllerTest, AClickOnThePauseButtonShowsThePauseMenuTitledFromTheLevelCodeWithItsObjectivesAndSwitches) {
    GameObject& buttonObject = scene.Make("pauseButton", Vector3f(0, 0, 40), nullptr);
    ScriptRef<UIToolkit::UIButtonMessage> press =
        Script<UIToolkit::UIButtonMessage>(scene.AddScript(buttonObject, ClassOf<UIToolkit::UIButtonMessage>()));
    Script<VYRN_Gameplay_UIRequest>(scene.AddScript(buttonObject, ClassOf<VYRN_Gameplay_UIRequest>()))->context = Context::Paused;
    Handle(buttonObject)->SendMessage("Start"_s);
    press->minInterval = 0.0f;   // the clock stands still here: every click counts
    hud->pausePanel->hud = hud;   // as the display's building tells its pause menu
    hud->pausePanel->titleLabel =
        Script<UIToolkit::UILabel>(scene.AddScript(scene.Make("title", Vector3f(0, 0, 50), nullptr), ClassOf<UIToolkit::UILabel>()));
    ScriptRef<LevelSettings> level = Script<LevelSettings>(scene.AddScript(plain, ClassOf<LevelSettings>()));
    // The objective summary's rows: the level has no objectives, so a filled summary hides them.
    ScriptRef<UI_Gameplay_ObjectiveSummary> summary =
        Script<UI_Gameplay_ObjectiveSummary>(scene.AddScript(scene.Make("summary", Vector3f(0, 0, 50), nullptr), ClassOf<UI_Gameplay_ObjectiveSummary>()));
    for (int i = 0; i < 3; ++i)
        summary->rows->Add(Script<UI_Gameplay_ObjectiveElement>(
            scene.AddScript(scene.Make("row", Vector3f(0, 0, 50), nullptr), ClassOf<UI_Gameplay_ObjectiveElement>())));
    hud->pausePanel->summary = summary;
    ObjectiveManager::InitializeClass();
    ObjectiveManager::LevelObjectives->Clear();
    // With no objective active the notice says so on every show, whatever it showed before.
    const ScriptRef<OrvexEngine::GameObject> notice = Handle(scene.Make("notice", Vector3f(0, 0, 50), nullptr));
    hud->pausePanel->noObjectivesNotice = notice;
    ObjectiveManager::ActiveObjectives->Clear();
    const bool music = SoundManager::get_MusicEnabled();
    SoundManager::set_MusicEnabled(true);
    const ScriptRef<OrvexEngine::GameObject> musicOn = hud->pausePanel->musicSwitch->GetChild(0)->get_gameObject();
    musicOn->SetActive(false);

    const struct { const char* code; const char* title; } cases[] = {{"L07Kepler", "Planet Kepler"}, {"L0", "Planet "}};
    for (const auto& c : cases) {
        level->levelCode = ScriptString::FromUtf8(c.code);
        press->OnClick();   // the toolkit's click on the button
        EXPECT_EQ(hud->menuContext, Context::Paused) << c.code;
        EXPECT_TRUE(hud->pausePanel->get_gameObject()->get_activeSelf());
        EXPECT_EQ(ToUtf8(hud->pausePanel->titleLabel->get_text()), c.title);
        EXPECT_TRUE(musicOn->get_activeSelf());   // the music switch shows its on state
        EXPECT_TRUE(notice->get_activeSelf());
        notice->SetActive(false);
        for (int32_t i = 0; i < summary->rows->get_Count(); ++i) {
            EXPECT_FALSE(summary->rows->get_Item(i)->get_gameObject()->get_activeSelf());
            summary->rows->get_Item(i)->get_gameObject()->SetActive(true);
        }
        hud->pausePanel->OnResumePressed();
        EXPECT_EQ(hud->menuContext, Context::Playing);
        EXPECT_FALSE(hud->pausePanel->get_gameObject()->get_activeSelf());
        musicOn->SetActive(false);
    }
    SoundManager::set_MusicEnabled(music);
    LevelSettings::current = nullptr;
}

TEST_F(HUDControllerTest, TheLevelTestStarterTakesTheAwakeDisplayWithoutTheNamedObjectAndCompletesOneObjectiveAPress) {
    ScriptRef<LevelTestStarter> starter = Script<LevelTestStarter>(scene.AddScript(plain, ClassOf<LevelTestStarter>()));
    starter->EnsureInitialized();
    EXPECT_TRUE(starter->initialized);
    EXPECT_EQ(starter->hud, hud);
    EXPECT_EQ(hud->hudCamera->get_clearFlags(), OrvexEngine::CameraClearFlags::SolidColor);
    const OrvexEngine::Color background = hud->hudCamera->get_backgroundColor();
    EXPECT_EQ((std::vector<float>{background.r, background.g, background.b}), (std::vector<float>{0.25f, 0.25f, 0.25f}));

    ObjectiveManager::Instance();
    ObjectiveManager::ActiveObjectives->Clear();
    ScriptRef<Objective> done = New<Objective>();
    ScriptRef<Objective> open = New<Objective>();
    ScriptRef<Objective> next = New<Objective>();
    done->state = Objective::Complete;
    for (const ScriptRef<Objective>& objective : {done, open, next}) ObjectiveManager::ActiveObjectives->Add(objective);
    RaiseEvent(HUDController::ModeButtonChanged, false);   // the test hook the starter hears
    EXPECT_FALSE(done->Finished);
    EXPECT_TRUE(open->Finished);
    EXPECT_FALSE(next->Finished);
    ObjectiveManager::ActiveObjectives->Clear();
    starter->set_enabled(false);
}

TEST_F(HUDControllerTest, AHintRequestedWhileAnotherWaitsReplacesItAndAnOpenHintKeepsPlayFromTheFingers) {
    MakeHintPopup();
    TakeLines();
    hud->OnHintRequested(1, Hint("First"));
    ScriptRef<HintRecord> second = Hint("Second");
    hud->OnHintRequested(2, second);
    EXPECT_EQ(hud->pendingHintData, second);
    EXPECT_EQ(hud->pendingHintIndex, 2);
    hud->CancelInvoke();
    hud->ShowPendingHint();
    hud->ShowPendingHint();   // the hint went with the first showing
    EXPECT_FALSE(hud->pendingHintData);
    EXPECT_EQ(TakeLines(), (Lines{"hint shown", "GamePaused"}));
    EXPECT_EQ(ToUtf8(hud->hintPopup->headingLabel->get_text()), "second");

    // Play requested while the hint is open leaves the fingers off until it closes.
    hud->SetMenuContext(Context::Paused);
    hud->SetMenuContext(Context::Playing);
    TakeLines();
    RaiseEvent(TouchGestures::FingerTap, 0, Over(fire), 1);
    EXPECT_TRUE(TakeLines().empty());
    hud->hintPopup->CloseHint();   // its close button
    EXPECT_EQ(TakeLines(), (Lines{"hint hidden", "GameResumed"}));
    hud->hintPopup->CloseHint();   // the display heard the first close only
    EXPECT_TRUE(TakeLines().empty());
    RaiseEvent(TouchGestures::FingerTap, 0, Over(fire), 1);
    EXPECT_EQ(TakeLines(), (Lines{"FireAreaTapped"}));
}

// An open hint and the pause menu each hold the game: whichever of the two goes first resumes
// nothing, and play resumes once, as the last goes.
TEST_F(HUDControllerTest, AHintAndThePauseMenuOverItHoldTheGameUntilBothAreGone) {
    MakeHintPopup();
    const auto closeHint = [&] { hud->hintPopup->CloseHint(); };
    const auto resume = [&] { hud->ResumeFromPause(); };
    const struct { const char* order; std::function<void()> first, second; } cases[] = {
        {"resume, then close the hint", resume, closeHint}, {"close the hint, then resume", closeHint, resume}};
    const auto resumed = [](const Lines& lines) { return std::count(lines.begin(), lines.end(), std::string("GameResumed")); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        hud->OnHintRequested(1, Hint("Shields"));
        hud->CancelInvoke();
        hud->ShowPendingHint();
        hud->SetMenuContext(Context::Paused);
        TakeLines();
        c.first();
        EXPECT_EQ(resumed(TakeLines()), 0);
        c.second();
        EXPECT_EQ(resumed(TakeLines()), 1);
    }
    // Nor does a hint closed over the failed level's panel play the lost battle on.
    hud->OnHintRequested(1, Hint("Shields"));
    hud->CancelInvoke();
    hud->ShowPendingHint();
    hud->SetMenuContext(Context::LevelFailed);
    TakeLines();
    closeHint();
    EXPECT_EQ(resumed(TakeLines()), 0);
}

TEST_F(HUDControllerTest, AHintFromTheHintSourceOpensThePopupOnceAndNoneAfterTheDisplayIsDisabled) {
    MakeHintPopup();
    TakeLines();
    ScriptRef<HintRecord> hint = Hint("Shields");
    {
        OrvexTest::LogCapture log;
        RaiseEvent(HintSource::ShowHint, 3, hint);
        int requests = 0;
        for (const OrvexTest::LoggedMessage& message : log.Get()) requests += message.message == "HUD: hint 3 requested";
        EXPECT_EQ(requests, 1);
    }
    EXPECT_EQ(hud->pendingHintData, hint);
    EXPECT_EQ(hud->pendingHintIndex, 3);
    hud->CancelInvoke();
    hud->ShowPendingHint();
    EXPECT_EQ(TakeLines(), (Lines{"hint shown", "GamePaused"}));
    hud->hintPopup->CloseHint();
    TakeLines();

    // Disabled, the display no longer hears the source.
    hud->set_enabled(false);
    EXPECT_FALSE(HintSource::ShowHint);
    if (HintSource::ShowHint) RaiseEvent(HintSource::ShowHint, 4, Hint("Later"));
    EXPECT_EQ(hud->pendingHintIndex, 3);
    EXPECT_FALSE(hud->pendingHintData);
}

TEST_F(HUDControllerTest, AShortfallNoticeOfTheProgressManagerSetsTheNoticeLabelAndShowsTheWidget) {
    hud->noticeWidget = Probe("notice");
    GameObject& labelObject = scene.Make("noticeLabel", Vector3f(0, 0, 50), nullptr);
    Handle(labelObject)->get_transform()->set_parent(hud->noticeWidget->get_transform());
    ScriptRef<UIToolkit::UILabel> label = Script<UIToolkit::UILabel>(scene.AddScript(labelObject, ClassOf<UIToolkit::UILabel>()));
    hud->noticeWidget->get_gameObject()->SetActive(false);
    TakeLines();

    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    progress->PrepareShortfallNotice(30);
    progress->RaiseNotice();
    EXPECT_EQ(ToUtf8(label->get_text()), "30 coins missing");
    EXPECT_TRUE(hud->noticeWidget->get_gameObject()->get_activeSelf());
    EXPECT_EQ(TakeLines(), (Lines{"notice shown"}));
    ProgressManager::noticeText = nullptr;
}

}}  // namespace ::ORVEX_FILE_ID
