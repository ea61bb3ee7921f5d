// The title's touch menu over boxes in the physics scene: the pressed look follows the finger from
// button to button, and a finger lifted over the play button leaves for the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SceneLoadCarrier.h"
#include "Managed/Game/TitleTouchMenu.h"
#include "Managed/Game/TouchMenuButton.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Player/PlayerState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/KilledAtSpend.h"
#include "Tests/Managed/Game/StandInQuality.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using Plugins::TouchGestures;

// SetUp puts all three boxes on this layer, and a test that moves one off it checks that the press
// no longer lands there.
constexpr int kMenuLayer = Names::kMenuButtonLayer;

template <class T> ScriptRef<T> Script(MonoBehaviour& behaviour) { return ScriptRef<T>::FromObject(behaviour.GetInstance()); }
template <class T> ScriptClass* ClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }
// The scene makes native objects while the menu answers with managed ones, so boxes are turned
// into managed handles before the two are compared.
ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

// One object carries the camera, the scene changer and the menu, ten units in front of three
// boxes. Two boxes have a button and the third has none. The tests raise the gesture library's
// events themselves and then read the menu's pressed button, or look for the carrier that a scene
// change brings up.
class TitleTouchMenuTest : public OrvexTest::FreshInstallTest {
protected:
    // The scripts of the classes that the menu adds to new objects, made once as the player has them.
    static void SetUpTestSuite() {
        for (ScriptClass* klass : {SceneLoadCarrier::StaticClass(), AppManager::StaticClass(), UIToolkit::TweenScale::StaticClass(),
                                   UIToolkit::TweenColor::StaticClass()})
            scripts.push_back(CreateMonoScriptForClass(klass));
    }
    // The player's list of kept objects is swapped with an empty one, so that nothing of this
    // suite stays listed. The static vector is cleared once its scripts are destroyed, for its
    // pointers would dangle otherwise.
    static void TearDownTestSuite() {
        dynamic_array<int> kept(kMemManager);   // the objects marked to survive level loads
        kept.swap(GetPlayerState().dontDestroyOnLoad);
        for (MonoScript* script : scripts) Object::DestroySingleObject(script);
        scripts.clear();
    }
    void SetUp() override {
        FreshInstallTest::SetUp();
        // The application manager that the menu's start brings up picks a quality level.
        m_Quality.Install();
        GameObject& menuObject = scene.Make("menu", Vector3f(0, 0, -10), "Camera", nullptr);
        changer = Script<SceneChanger>(scene.AddScript(menuObject, ClassOf<SceneChanger>()));
        changer->targetScene = "Hangar"_s;
        menu = Script<TitleTouchMenu>(scene.AddScript(menuObject, ClassOf<TitleTouchMenu>()));
        menu->menuCamera = Handle(menuObject)->GetComponent<OrvexEngine::Camera>();
        menu->playButton = Handle(play);
        for (GameObject* box : {&play, &options, &plain}) box->SetLayer(kMenuLayer);
        playButton = AddButton(play);
        optionsButton = AddButton(options);
        scene.physics.SimulateZeroTimeScale();   // the boxes join the physics world
        Handle(menuObject)->SendMessage("Start"_s);   // the physics scene runs no frames of behaviours
    }
    // Whatever a test brought up is destroyed at once, so the next test's search finds no old
    // carrier. The manager's static handle outlives its object and is cleared by hand. The quality
    // levels go back after the manager is gone, and the base fixture comes last.
    void TearDown() override {
        ScriptRef<SceneLoadCarrier> carrier = OrvexEngine::Object::FindObjectOfType<SceneLoadCarrier>();
        if (carrier) OrvexEngine::Object::DestroyImmediate(carrier->get_gameObject());
        if (AppManager::instance) OrvexEngine::Object::DestroyImmediate(AppManager::instance->get_gameObject());
        AppManager::instance = nullptr;
        m_Quality.Restore();
        FreshInstallTest::TearDown();
    }
    ScriptRef<TouchMenuButton> AddButton(GameObject& box) {
        return Script<TouchMenuButton>(scene.AddScript(box, ClassOf<TouchMenuButton>()));
    }
    // The screen point of a box's centre, taken through the menu's own camera, so that the ray the
    // menu casts back from that point meets the box.
    Vector2 Over(GameObject& box) {
        const Vector3 world = Handle(box)->get_transform()->get_position();
        const Vector3 screen = menu->menuCamera->WorldToScreenPoint(world);
        return Vector2(screen.x, screen.y);
    }
    // Negative coordinates lie outside the screen, away from all three boxes.
    static Vector2 Nowhere() { return Vector2(-500, -500); }
    static void Down(Vector2 at) { RaiseEvent(TouchGestures::FingerDown, 0, at); }
    static void Move(Vector2 at) { RaiseEvent(TouchGestures::FingerMove, 0, at); }
    static void Up(Vector2 at) { RaiseEvent(TouchGestures::FingerUp, 0, at, 0.1f); }
    // A carrier in the scene is the tests' sign that a scene change was asked for; the result is
    // empty where none was.
    static ScriptRef<SceneLoadCarrier> Carrier() { return OrvexEngine::Object::FindObjectOfType<SceneLoadCarrier>(); }

    // Declared ahead of the boxes because members are built in order and the references below are
    // made by this scene.
    OrvexTest::PhysicsScene scene;
    GameObject& play = scene.Make("play", Vector3f(-3, 0, 0), "BoxCollider", nullptr);
    GameObject& options = scene.Make("options", Vector3f(3, 0, 0), "BoxCollider", nullptr);
    GameObject& plain = scene.Make("plain", Vector3f(0, 3, 0), "BoxCollider", nullptr);
    // These four handles stay empty until SetUp fills them.
    ScriptRef<SceneChanger> changer;
    ScriptRef<TitleTouchMenu> menu;
    ScriptRef<TouchMenuButton> playButton;
    ScriptRef<TouchMenuButton> optionsButton;

private:
    // Shared by the whole suite: filled once before the first test and destroyed after the last.
    static inline std::vector<MonoScript*> scripts;
    OrvexTest::StandInQuality m_Quality;
};

TEST_F(TitleTouchMenuTest, StartTakesTheChangerBesideItAndStretchesTheRayReach) {
    // SetUp never assigns the menu's changer, so this one was found by Start.
    EXPECT_EQ(menu->sceneChanger, changer);
    // 512 << 18 is 2^9 x 2^18 = 2^27, or 134,217,728.
    EXPECT_EQ(menu->rayReach, 512 << 18);
    EXPECT_EQ(menu->Pick(Over(play)), Handle(play));
    EXPECT_FALSE(menu->Pick(Nowhere()));
}

TEST_F(TitleTouchMenuTest, ThePressedLookFollowsTheFingerFromButtonToButtonAndSlidingOffReleasesIt) {
    Down(Over(play));
    EXPECT_EQ(menu->pressedButton, playButton);
    // A move within the same button must leave the press as it is.
    Move(Over(play));
    EXPECT_EQ(menu->pressedButton, playButton);
    // No lift comes in between: the move alone hands the press from one button to the other.
    Move(Over(options));
    EXPECT_EQ(menu->pressedButton, optionsButton);
    Move(Over(plain));   // a box without a button
    EXPECT_FALSE(menu->pressedButton);
    Down(Over(plain));
    EXPECT_FALSE(menu->pressedButton);
}

TEST_F(TitleTouchMenuTest, OnlyTheLayerOfTheMenuPressesAButton) {
    // The box keeps its collider and its button, so the layer alone accounts for the missing
    // press.
    options.SetLayer(0);
    Down(Over(options));
    EXPECT_FALSE(menu->pressedButton);
    Up(Over(options));
    EXPECT_FALSE(Carrier());
}

TEST_F(TitleTouchMenuTest, LiftingOverAButtonlessBoxOrAnotherButtonChangesNoScene) {
    Up(Over(plain));
    Up(Over(options));
    // Here the pick finds no object at all, and the lift has to cope with that.
    Up(Nowhere());
    EXPECT_FALSE(Carrier());
    // The first play writes this key, so its absence shows that none of the three lifts was taken
    // for a play.
    EXPECT_FALSE(PrefsStore::HasKey(Name<Names::kFirstPlayKey>()));
}

TEST_F(TitleTouchMenuTest, TheFirstPlayGoesToTheFirstPlaySceneAndStoresBothPreferencesTheNextToTheChangersTarget) {
    OrvexTest::LogCapture log;
    Up(Over(play));
    ScriptRef<SceneLoadCarrier> first = Carrier();
    // An assertion, since the lines below read through the handle.
    ASSERT_TRUE(first);
    EXPECT_EQ(ToUtf8(first->targetScene), ToUtf8(GameConstants::get_FirstPlayScene()));
    EXPECT_EQ(ToUtf8(PrefsStore::GetString(Name<Names::kFirstPlayKey>())), Names::kFirstPlayValue);
    EXPECT_EQ(PrefsStore::GetInt(Name<Names::kPlayedOnceKey>()), 1);
    // Removed at once, or the search after the second play could return this carrier in place of
    // the new one.
    OrvexEngine::Object::DestroyImmediate(first->get_gameObject());

    // The player comes back: both preferences were saved.
    ASSERT_TRUE(Restart());
    // Set again so that the second play's target is known, whatever the first play left in the
    // changer.
    changer->targetScene = "Hangar"_s;
    Up(Over(play));
    ScriptRef<SceneLoadCarrier> next = Carrier();
    ASSERT_TRUE(next);
    EXPECT_EQ(ToUtf8(next->targetScene), "Hangar");
}

// The game killed as the first play's first write reaches the disk: the relaunch finds both
// preferences of the first play, where it had the first alone.
TEST_F(TitleTouchMenuTest, TheFirstPlayKilledAsItsPreferencesAreSavedKeepsBothTogether) {
    // Armed before the lift, because the lift is what makes the first save.
    OrvexTest::KilledAtSpend::ArmAtFirstSave();
    Up(Over(play));
    // The preferences read below mean something only if the relaunch worked.
    ASSERT_TRUE(OrvexTest::KilledAtSpend::Relaunch());
    EXPECT_EQ(ToUtf8(PrefsStore::GetString(Name<Names::kFirstPlayKey>())), Names::kFirstPlayValue);
    EXPECT_EQ(PrefsStore::GetInt(Name<Names::kPlayedOnceKey>()), 1);
}

}}  // namespace ::ORVEX_FILE_ID
