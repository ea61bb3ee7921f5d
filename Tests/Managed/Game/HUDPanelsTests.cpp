// The head-up display builds its panels from the layout's prefab resources: each under the
// display's root, the pause menu told of the display and its detail, the level-failed panel's first
// button wired to the restart, the level-complete panel's buttons to the display's quit and retry,
// and a missing prefab logged and left out.
#include <gtest/gtest.h>

#include <string>

#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelSceneDirectory.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SceneLoadCarrier.h"
#include "Managed/Game/UI_Gameplay_ButtonRelay.h"
#include "Managed/Game/UI_Gameplay_HintPopup.h"
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"
#include "Managed/Game/UI_Gameplay_PauseMenu.h"
#include "Managed/Game/UI_Gameplay_TwoChoicePrompt.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

// Script fields such as hudRoot take managed references, while the scene helper hands out native
// objects, so this fetches the script object that stands for the native one. The test also uses it
// to compare transforms on the managed side.
ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

// Keeps one script asset for each panel class for the whole suite, and gives each test helpers to
// register fake prefabs and to add typed components.
class HUDPanelsTest : public OrvexTest::GameWorldTest {
protected:
    // The clones of the panel prefabs take their scripts from the ones the player has.
    static ScriptClass* const* PanelClasses() {
        // The order matters: entry i supplies both scripts[i] and the component put on the prefab
        // called names[i] in the test below, so a new panel needs the same position in both lists.
        static ScriptClass* const classes[] = {UI_Gameplay_PauseMenu::StaticClass(), UI_Gameplay_LevelCompletePanel::StaticClass(),
                                               UI_Gameplay_ButtonRelay::StaticClass(), UI_Gameplay_TwoChoicePrompt::StaticClass(),
                                               UI_Gameplay_HintPopup::StaticClass()};
        return classes;
    }
    // Bounds every loop over the class list, the script assets and the test's names. Raising it
    // without extending both lists would read past their ends.
    static constexpr int kPanelCount = 5;
    static void SetUpTestSuite() {
        for (int i = 0; i < kPanelCount; ++i) scripts[i] = CreateMonoScriptForClass(PanelClasses()[i]);
    }
    static void TearDownTestSuite() {
        for (MonoScript*& script : scripts) Object::DestroySingleObject(script);
    }
    // Static because the suite-level setup and teardown, which are static themselves, fill and
    // destroy it. Tests only rely on the assets being there.
    static inline MonoScript* scripts[kPanelCount] = {};

    // Stands in for a prefab asset with a scene object that carries just the panel's script. It
    // only queues the entry, so StoreResources has to run after the last call.
    void Prefab(const char* name, ScriptClass* klass) {
        GameObject& prefab = scene.Make(name);
        scene.Add(prefab, klass);
        // The key is built as the layout's suffix, the separator, then the resource name, so the
        // entry belongs to the layout the device profile reports at this moment.
        resourceEntries.emplace_back(ToUtf8(Game::DeviceProfile::ResourceSuffix()) + Names::kLayoutPathSeparator + name, PPtr<Object>(&prefab));
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
};

TEST_F(HUDPanelsTest, PanelsAreBuiltUnderTheRootAndWiredAndAMissingOneIsLeftOut) {
    // Five names in the order of PanelClasses. The notice resource is left out on purpose: it is
    // the missing prefab whose log line and empty field are checked below.
    const char* names[] = {Names::kHudPausePanelResource, Names::kHudLevelCompleteResource, Names::kHudRetryPanelResource,
                           Names::kHudPauseDetailResource, Names::kHudHintPopupResource};
    for (int i = 0; i < kPanelCount; ++i) Prefab(names[i], PanelClasses()[i]);
    StoreResources();
    GameObject& root = scene.Make("root");
    // Made inactive so that the components can be added and hudRoot assigned first; the panels are
    // expected once the object is activated.
    GameObject& hudObject = scene.Make("hud", false);
    ScriptRef<SceneChanger> changer = Add<SceneChanger>(hudObject);
    ScriptRef<HUDController> hud = Add<HUDController>(hudObject);
    hud->hudRoot = Handle(root);
    // Has to exist before the activation below, or the missing prefab's message would go by
    // uncaptured.
    OrvexTest::LogCapture log;
    hudObject.Activate();

    bool missingLogged = false;
    // A match at position 0 ties the message to the display's own wording, and the second search
    // ties it to the notice prefab rather than to some other missing one.
    for (const OrvexTest::LoggedMessage& message : log.Get())
        missingLogged |= message.message.find(std::string("HUD: no panel prefab at ")) == 0 &&
                         message.message.find(Names::kHudNoticeResource) != std::string::npos;
    EXPECT_TRUE(missingLogged);
    EXPECT_FALSE(hud->noticeWidget);
    // The fields have different script types, so each is converted to the common behaviour base to
    // share one loop. The retry panel is held as a game object and is checked apart.
    for (const ScriptRef<OrvexEngine::MonoBehaviour>& panel : {ScriptRef<OrvexEngine::MonoBehaviour>(hud->pausePanel),
                                                               ScriptRef<OrvexEngine::MonoBehaviour>(hud->levelCompletePanel),
                                                               ScriptRef<OrvexEngine::MonoBehaviour>(hud->pauseDetail),
                                                               ScriptRef<OrvexEngine::MonoBehaviour>(hud->hintPopup)}) {
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->get_transform()->get_parent(), Handle(root)->get_transform());
    }
    ASSERT_TRUE(hud->retryPanel);
    EXPECT_EQ(hud->pausePanel->hud, hud);
    EXPECT_EQ(hud->pausePanel->prompt, hud->pauseDetail);

    // The level-failed panel's first button restarts the level through the scene changer, leaving
    // the failed context on the way.
    hud->OnLevelStarted();
    // Enters the failed context first, so that the later checks show the button both moving the
    // context on to Restart and hiding the panel.
    hud->SetMenuContext(HUDController::MenuContext::LevelFailed);
    ScriptRef<UI_Gameplay_ButtonRelay> relay = hud->retryPanel->GetComponent<UI_Gameplay_ButtonRelay>();
    ASSERT_TRUE(relay);
    relay->OnFirstButton();
    EXPECT_EQ(hud->menuContext, HUDController::MenuContext::Restart);
    EXPECT_FALSE(hud->retryPanel->get_activeSelf());
    hud->menuContext = HUDController::MenuContext::Playing;   // as the level loaded again starts
    // The carrier is the visible trace of a requested scene change: its target tells where the
    // display meant to go without a scene being loaded here.
    ScriptRef<SceneLoadCarrier> carrier = OrvexEngine::Object::FindObjectOfType<SceneLoadCarrier>();
    ASSERT_TRUE(carrier);
    EXPECT_EQ(ToUtf8(carrier->targetScene), ToUtf8(LevelSceneDirectory::Instance()->GetLevelSceneName()));
    // Destroyed at once, so the next search by type can only find a carrier made by the next
    // button.
    OrvexEngine::Object::DestroyImmediate(carrier->get_gameObject());

    // The level-complete panel's quit leaves for the map; its retry restarts the level.
    hud->levelCompletePanel->OnQuit();
    carrier = OrvexEngine::Object::FindObjectOfType<SceneLoadCarrier>();
    ASSERT_TRUE(carrier);
    EXPECT_EQ(ToUtf8(carrier->targetScene), ToUtf8(GameConstants::get_SectorMapScene()));
    EXPECT_FALSE(hud->levelCompletePanel->get_gameObject()->get_activeSelf());
    OrvexEngine::Object::DestroyImmediate(carrier->get_gameObject());
    // The counter is static and shared with other tests, so it starts from zero here.
    OrvexTest::CallCounter::calls = 0;
    const ScriptRef<System::Action<>> restarting = BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count");
    // The event is static too: the subscription is taken off right after the retry, or it would
    // outlive this test.
    HUDController::add_LevelRestarting(restarting);
    hud->levelCompletePanel->OnRetry();
    HUDController::remove_LevelRestarting(restarting);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    carrier = OrvexEngine::Object::FindObjectOfType<SceneLoadCarrier>();
    ASSERT_TRUE(carrier);
    EXPECT_EQ(ToUtf8(carrier->targetScene), ToUtf8(LevelSceneDirectory::Instance()->GetLevelSceneName()));
    OrvexEngine::Object::DestroyImmediate(carrier->get_gameObject());
    // Switches the display off while its objects still exist, then clears the static instance so
    // that no later test meets this one.
    hudObject.Deactivate(kNormalDeactivate);
    HUDController::Instance = nullptr;
}

// The scene directory's instance only caches the scene's object: cleared, the same object is found
// again; a new directory is made only once that object is gone.
TEST_F(HUDPanelsTest, TheSceneDirectoryIsFoundAgainOnceItsCacheIsClearedAndRemadeOnlyWhenItsObjectGoes) {
    // Kept in a local so the same reference can be compared after the cache is cleared, and again
    // after the object is destroyed.
    const ScriptRef<LevelSceneDirectory> made = LevelSceneDirectory::Instance();
    LevelSceneDirectory::instance = nullptr;
    EXPECT_EQ(LevelSceneDirectory::Instance(), made);
    OrvexEngine::Object::DestroyImmediate(made->get_gameObject());
    // The cache is not cleared by hand this time, so the lookup has to see for itself that the
    // object it knew is gone.
    const ScriptRef<LevelSceneDirectory> remade = LevelSceneDirectory::Instance();
    EXPECT_TRUE(IsLive(remade));
    EXPECT_NE(remade, made);
}

}}  // namespace ::ORVEX_FILE_ID
