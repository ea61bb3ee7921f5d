// Script behaviours called by cameras: "OnRenderObject" after each camera that draws, with the
// behaviour's Start first, only on active game objects, and safe for a behaviour that leaves the
// list during the call. The script runtime runs over the device of the GfxDevice tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"

namespace CameraTestScripts {

inline constexpr const char* kImage = "CameraTestScripts";

// "<game object>:<event>" per call, and an action run inside OnRenderObject after recording.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}
std::function<void(MonoBehaviour&)>& RenderObjectAction() {
    static std::function<void(MonoBehaviour&)> action;
    return action;
}

class RenderObjectRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RenderObjectRecorder);
public:
    void Start() { Record("Start"); }
    void OnRenderObject() {
        if (::MonoBehaviour* behaviour = Record("OnRenderObject"); behaviour != nullptr && RenderObjectAction())
            RenderObjectAction()(*behaviour);
    }

private:
    // The engine behaviour that carries this instance.
    ::MonoBehaviour* Record(const char* event) {
        ::MonoBehaviour* behaviour = ScriptingObjectToObject<::MonoBehaviour>(this);
        Events().push_back(std::string(behaviour != nullptr ? behaviour->GetGameObject().GetName() : "?") + ":" + event);
        return behaviour;
    }
};

}  // namespace CameraTestScripts

ORVEX_REGISTER(CameraTestScripts::RenderObjectRecorder, CameraTestScripts::kImage, "", "RenderObjectRecorder") {
    c.method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnRenderObject));
}

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using CameraTestScripts::Events;
using EventList = std::vector<std::string>;

// After the device's environment, before it goes.
class ScriptEngineListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        ASSERT_TRUE(StartScriptEngine());
        ASSERT_TRUE(StartScriptManager(CameraTestScripts::kImage, "CameraTestScripts.dll",
                                       {"OrvexEngine.dll", "CameraTestScripts.dll"}));
    }
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        StopScriptManager();
        StopScriptEngine();
    }
};

const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new ScriptEngineListener), true);

class CameraScriptCallsTest : public testing::Test {
protected:
    void SetUp() override {
        TestDevice();
        GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
        Events().clear();
    }
    void TearDown() override {
        CameraTestScripts::RenderObjectAction() = nullptr;
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        Events().clear();
    }

    GameObject& MakeObject(const char* name) {
        GameObject& object = *CreateGameObject(name, "Transform", nullptr);
        m_Objects.push_back(&object);
        return object;
    }
    MonoBehaviour& AddRecorder(GameObject& object) {
        auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
        behaviour->Reset();
        object.AddComponentInternal(behaviour);
        behaviour->SetClass(Orvex::Script::ScriptClassOf<CameraTestScripts::RenderObjectRecorder>::Get());
        behaviour->FinishLoad(kAwakeFromInstantiate);
        return *behaviour;
    }
    Camera& MakeCamera(const char* name) {
        GameObject& object = *CreateGameObject(name, "Transform", "Camera", nullptr);
        m_Objects.push_back(&object);
        object.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -5));
        return *static_cast<Camera*>(object.QueryComponentExactClassID(kClassCamera));
    }
    static EventList RenderFrame() {
        Events().clear();
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        GetRenderManager().RenderCameras();
        device.EndFrame();
        return Events();
    }

    std::vector<GameObject*> m_Objects;
};

TEST_F(CameraScriptCallsTest, EachDrawingCameraCallsOnRenderObjectAfterTheBehavioursStart) {
    GameObject& a = MakeObject("a");
    AddRecorder(a);
    Camera& first = MakeCamera("first");
    EXPECT_EQ(RenderFrame(), (EventList{"a:Start", "a:OnRenderObject"}));
    Camera& second = MakeCamera("second");
    EXPECT_EQ(RenderFrame(), (EventList{"a:OnRenderObject", "a:OnRenderObject"}));
    first.SetEnabled(false);
    second.SetEnabled(false);
    EXPECT_EQ(RenderFrame(), EventList{});
}

TEST_F(CameraScriptCallsTest, InactiveObjectsAreSkippedAndABehaviourMayLeaveTheListDuringItsCall) {
    GameObject& a = MakeObject("a");
    GameObject& b = MakeObject("b");
    GameObject& c = MakeObject("c");
    AddRecorder(a);
    MonoBehaviour& leaving = AddRecorder(b);
    AddRecorder(c);
    MakeCamera("camera");
    RenderFrame();
    // The list is walked aside: b disabling itself neither skips c nor loses a.
    CameraTestScripts::RenderObjectAction() = [&](MonoBehaviour& behaviour) {
        if (&behaviour == &leaving) behaviour.SetEnabled(false);
    };
    EXPECT_EQ(RenderFrame(), (EventList{"a:OnRenderObject", "b:OnRenderObject", "c:OnRenderObject"}));
    EXPECT_EQ(RenderFrame(), (EventList{"a:OnRenderObject", "c:OnRenderObject"}));
    c.Deactivate();
    EXPECT_EQ(RenderFrame(), (EventList{"a:OnRenderObject"}));
}

}}  // namespace ::ORVEX_FILE_ID
