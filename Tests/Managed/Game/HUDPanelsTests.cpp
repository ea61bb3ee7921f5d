// The head-up display builds its panels from the layout's prefab resources: each under the
// display's root, the pause menu told of the display and its detail, the level-failed panel's first
// button wired to the restart, and a missing prefab logged and left out.
#include <gtest/gtest.h>

#include <string>

#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelSceneDirectory.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SceneLoadCarrier.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace GameTests {

// A panel prefab's script: the fields the display fills by name and the relay's first button.
class PanelStandIn final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PanelStandIn);
public:
    ScriptRef<Game::HUDController> hud;
    ScriptRef<OrvexEngine::MonoBehaviour> prompt;
    ORVEX_EVENT(firstPressed, System::Action<>);
};

}  // namespace GameTests

ORVEX_REGISTER(GameTests::PanelStandIn, Game::kGameImage, "GameTests", "PanelStandIn") {
    c.field(ORVEX_FIELD(Public, hud)).field(ORVEX_FIELD(Public, prompt)).event(ORVEX_EVENT_OF(Public, firstPressed));
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using GameTests::PanelStandIn;

ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

class HUDPanelsTest : public OrvexTest::GameWorldTest {
protected:
    // The clones of the panel prefabs take their script from the one the player has.
    static void SetUpTestSuite() { script = CreateMonoScriptForClass(PanelStandIn::StaticClass()); }
    static void TearDownTestSuite() { Object::DestroySingleObject(script); }
    static inline MonoScript* script = nullptr;

    void Prefab(const char* name) {
        GameObject& prefab = scene.Make(name);
        scene.Add(prefab, PanelStandIn::StaticClass());
        resourceEntries.emplace_back(ToUtf8(DeviceProfile::ResourceSuffix()) + Names::kLayoutPathSeparator + name, PPtr<Object>(&prefab));
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
};

TEST_F(HUDPanelsTest, PanelsAreBuiltUnderTheRootWiredByNameAndAMissingOneIsLeftOut) {
    for (const char* name : {Names::kHudPausePanelResource, Names::kHudLevelCompleteResource, Names::kHudRetryPanelResource,
                             Names::kHudPauseDetailResource, Names::kHudHintPopupResource})
        Prefab(name);
    StoreResources();
    GameObject& root = scene.Make("root");
    GameObject& hudObject = scene.Make("hud", false);
    ScriptRef<SceneChanger> changer = Add<SceneChanger>(hudObject);
    ScriptRef<HUDController> hud = Add<HUDController>(hudObject);
    hud->hudRoot = Handle(root);
    OrvexTest::LogCapture log;
    hudObject.Activate();

    bool missingLogged = false;
    for (const OrvexTest::LoggedMessage& message : log.Get())
        missingLogged |= message.message.find(std::string("HUD: no panel prefab at ")) == 0 &&
                         message.message.find(Names::kHudNoticeResource) != std::string::npos;
    EXPECT_TRUE(missingLogged);
    EXPECT_FALSE(hud->noticeWidget);
    for (const auto& panel : {hud->pausePanel, hud->levelCompletePanel, hud->pauseDetail, hud->hintPopup}) {
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->get_transform()->get_parent(), Handle(root)->get_transform());
    }
    ASSERT_TRUE(hud->retryPanel);
    ScriptRef<PanelStandIn> pause = script_cast<PanelStandIn>(hud->pausePanel);
    EXPECT_EQ(pause->hud, hud);
    EXPECT_EQ(pause->prompt, hud->pauseDetail);

    // The level-failed panel's first button restarts the level through the scene changer.
    hud->OnLevelStarted();
    ScriptRef<PanelStandIn> relay = hud->retryPanel->GetComponent<PanelStandIn>();
    ASSERT_TRUE(relay);
    RaiseEvent(relay->firstPressed);
    ScriptRef<SceneLoadCarrier> carrier = OrvexEngine::Object::FindObjectOfType<SceneLoadCarrier>();
    ASSERT_TRUE(carrier);
    EXPECT_EQ(ToUtf8(carrier->targetScene), ToUtf8(LevelSceneDirectory::Instance()->GetLevelSceneName()));
    hudObject.Deactivate(kNormalDeactivate);
    HUDController::Instance = nullptr;
    LevelSceneDirectory::instance = nullptr;
}

}}  // namespace ::ORVEX_FILE_ID
