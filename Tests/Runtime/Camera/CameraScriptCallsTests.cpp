// Script behaviours called by cameras: "OnRenderObject" after each camera that draws, with the
// behaviour's Start first, only on active game objects, and safe for a behaviour that leaves the
// list during the call; a camera's own scripts may destroy it while it culls, renders or filters
// its image, and a renderer's scripts any renderer while they are told it will render. The script
// runtime runs over the device of the GfxDevice tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ImageBlit.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/BuiltinPrePassShaderTexts.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Mono/ScriptManagerListener.h"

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

// Run by a script after it records its pre-cull, pre-render, post-render, will-render or
// visibility call.
std::function<void(MonoBehaviour&, const std::string&)>& CameraEventAction() {
    static std::function<void(MonoBehaviour&, const std::string&)> action;
    return action;
}

// Records the call against the engine behaviour that carries `script`, which it answers.
::MonoBehaviour* Record(ScriptObject* script, const char* event) {
    ::MonoBehaviour* behaviour = ScriptingObjectToObject<::MonoBehaviour>(script);
    Events().push_back(std::string(behaviour != nullptr ? behaviour->GetGameObject().GetName() : "?") + ":" + event);
    return behaviour;
}

// Records the call, then runs the camera event action on it.
void RecordAndAct(ScriptObject* script, const char* event) {
    if (::MonoBehaviour* behaviour = Record(script, event); behaviour != nullptr && CameraEventAction())
        CameraEventAction()(*behaviour, event);
}

class RenderObjectRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RenderObjectRecorder);
public:
    void Start() { Record(this, "Start"); }
    void OnRenderObject() {
        if (::MonoBehaviour* behaviour = Record(this, "OnRenderObject"); behaviour != nullptr && RenderObjectAction())
            RenderObjectAction()(*behaviour);
    }
};

class CameraEventRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CameraEventRecorder);
public:
    void OnPreCull() { RecordAndAct(this, "OnPreCull"); }
    void OnPreRender() { RecordAndAct(this, "OnPreRender"); }
    void OnPostRender() { RecordAndAct(this, "OnPostRender"); }
    void OnWillRenderObject() { RecordAndAct(this, "OnWillRenderObject"); }
};

// An image filter of the final stage, and one that runs after the opaque objects.
class ImageFilterRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ImageFilterRecorder);
public:
    void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>&, const ScriptRef<OrvexEngine::RenderTexture>&) {
        RecordAndAct(this, "OnRenderImage");
    }
};
class OpaqueImageFilterRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OpaqueImageFilterRecorder);
public:
    void OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>&, const ScriptRef<OrvexEngine::RenderTexture>&) {
        RecordAndAct(this, "OnRenderImage");
    }
};

class VisibilityRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(VisibilityRecorder);
public:
    void OnBecameVisible() { RecordAndAct(this, "OnBecameVisible"); }
    void OnBecameInvisible() { RecordAndAct(this, "OnBecameInvisible"); }
};

}  // namespace CameraTestScripts

ORVEX_REGISTER(CameraTestScripts::RenderObjectRecorder, CameraTestScripts::kImage, "", "RenderObjectRecorder") {
    c.method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnRenderObject));
}
ORVEX_REGISTER(CameraTestScripts::CameraEventRecorder, CameraTestScripts::kImage, "", "CameraEventRecorder") {
    c.method(ORVEX_METHOD(Public, OnPreCull)).method(ORVEX_METHOD(Public, OnPreRender)).method(ORVEX_METHOD(Public, OnPostRender))
     .method(ORVEX_METHOD(Public, OnWillRenderObject));
}
ORVEX_REGISTER(CameraTestScripts::ImageFilterRecorder, CameraTestScripts::kImage, "", "ImageFilterRecorder") {
    c.method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"});
}
ORVEX_REGISTER(CameraTestScripts::OpaqueImageFilterRecorder, CameraTestScripts::kImage, "", "OpaqueImageFilterRecorder") {
    c.method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"}).methodAttribute<OrvexEngine::ImageEffectOpaque>();
}
ORVEX_REGISTER(CameraTestScripts::VisibilityRecorder, CameraTestScripts::kImage, "", "VisibilityRecorder") {
    c.method(ORVEX_METHOD(Public, OnBecameVisible)).method(ORVEX_METHOD(Public, OnBecameInvisible));
}

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using CameraTestScripts::Events;
using EventList = std::vector<std::string>;

// After the device's environment, before it goes.
const bool s_Listening = ListenForScriptManager(CameraTestScripts::kImage, "CameraTestScripts.dll",
                                                {"OrvexEngine.dll", "CameraTestScripts.dll"});

// A render texture of half the back buffer's size.
RenderTexture& MakeHalfSizeTexture() {
    auto* texture = static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    texture->SetWidth(kBackBufferSize / 2);
    texture->SetHeight(kBackBufferSize / 2);
    texture->FinishLoad(kAwakeFromInstantiate);
    return *texture;
}

// A behaviour of the script class on the object.
template <class Script = CameraTestScripts::RenderObjectRecorder>
MonoBehaviour& AddRecorder(GameObject& object) {
    auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    behaviour->Reset();
    object.AddComponentInternal(behaviour);
    behaviour->SetClass(Orvex::Script::ScriptClassOf<Script>::Get());
    behaviour->FinishLoad(kAwakeFromInstantiate);
    return *behaviour;
}

class CameraScriptCallsTest : public testing::Test {
protected:
    void SetUp() override {
        TestDevice();
        GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
        Events().clear();
    }
    void TearDown() override {
        CameraTestScripts::RenderObjectAction() = nullptr;
        CameraTestScripts::CameraEventAction() = nullptr;
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        Events().clear();
    }

    GameObject& MakeObject(const char* name) {
        GameObject& object = *CreateGameObject(name, "Transform", nullptr);
        m_Objects.push_back(&object);
        return object;
    }
    Camera& MakeCamera(const char* name) {
        GameObject& object = *CreateGameObject(name, "Transform", "Camera", nullptr);
        m_Objects.push_back(&object);
        object.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -5));
        return *static_cast<Camera*>(object.QueryComponentExactClassID(kClassCamera));
    }
    // A renderer in the camera's view with a script of the given class.
    template <class Script = CameraTestScripts::CameraEventRecorder>
    GameObject& MakeRenderer(const char* name) {
        GameObject& object = *CreateGameObject(name, "Transform", "MeshRenderer", nullptr);
        m_Objects.push_back(&object);
        AddRecorder<Script>(object);
        static_cast<MeshRenderer*>(object.QueryComponentExactClassID(kClassMeshRenderer))->RefreshSceneNode();
        return object;
    }
    static EventList RenderFrame() {
        Events().clear();
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        GetRenderManager().RenderOffscreenCameras();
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

// A camera's script may destroy the camera's game object from any of its calls: that camera's
// cull or render ends there, and the cameras after it still draw.
TEST_F(CameraScriptCallsTest, ACameraDestroyedByItsOwnScriptEndsItsPassThere) {
    const std::vector<std::pair<std::string, EventList>> cases = {
        {"OnPreCull", {"doomed:OnPreCull", "after:OnPreCull", "after:OnPreRender", "after:OnPostRender"}},
        {"OnPreRender", {"doomed:OnPreCull", "doomed:OnPreRender", "after:OnPreCull", "after:OnPreRender", "after:OnPostRender"}},
        {"OnPostRender",
         {"doomed:OnPreCull", "doomed:OnPreRender", "doomed:OnPostRender", "after:OnPreCull", "after:OnPreRender",
          "after:OnPostRender"}},
    };
    for (const auto& [event, expected] : cases) {
        SCOPED_TRACE(event);
        Camera& doomed = MakeCamera("doomed");
        Camera& after = MakeCamera("after");
        AddRecorder<CameraTestScripts::CameraEventRecorder>(doomed.GetGameObject());
        AddRecorder<CameraTestScripts::CameraEventRecorder>(after.GetGameObject());
        GameObject* doomedObject = &doomed.GetGameObject();
        const int doomedID = doomed.GetInstanceID();
        CameraTestScripts::CameraEventAction() = [&, event = event](MonoBehaviour& behaviour, const std::string& now) {
            if (now == event && &behaviour.GetGameObject() == doomedObject) DestroyObjectHighLevel(doomedObject, true);
        };
        EXPECT_EQ(RenderFrame(), expected);
        EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
        // Unlisted once the pass ends: the scripts' list of all cameras holds no dead one.
        const RenderManager::CameraList& listed = GetRenderManager().GetScreenCameras();
        EXPECT_EQ(listed.size(), 1u);
        EXPECT_TRUE(std::all_of(listed.begin(), listed.end(), [](const PPtr<Camera>& camera) { return camera.Get() != nullptr; }));
        CameraTestScripts::CameraEventAction() = nullptr;
        std::erase(m_Objects, doomedObject);
        EXPECT_EQ(RenderFrame(), (EventList{"after:OnPreCull", "after:OnPreRender", "after:OnPostRender"}));
        GameObject* afterObject = &after.GetGameObject();
        std::erase(m_Objects, afterObject);
        DestroyObjectHighLevel(afterObject);
    }
}

// A camera with two image filters whose first filter, or another script of the camera, destroys
// the camera: its render ends there, the later filter is not run, the cameras after it still
// draw, and the temporary textures its render took (the filters' targets and the chain's spare)
// all go back to the pool.
TEST_F(CameraScriptCallsTest, ACameraDestroyedWhileItFiltersItsImageGivesItsTexturesBack) {
    using CameraTestScripts::ImageFilterRecorder;
    using CameraTestScripts::OpaqueImageFilterRecorder;
    CreateRenderBufferManager();
    const EventList after = {"after:OnPreCull", "after:OnPreRender", "after:OnPostRender"};
    struct Case {
        const char* event;
        bool afterOpaque;
        EventList doomed;
    };
    const std::vector<Case> cases = {
        {"OnRenderImage", false, {"doomed:OnPreCull", "doomed:OnPreRender", "doomed:OnPostRender", "doomed:OnRenderImage"}},
        {"OnRenderImage", true, {"doomed:OnPreCull", "doomed:OnPreRender", "doomed:OnRenderImage"}},
        {"OnPreRender", false, {"doomed:OnPreCull", "doomed:OnPreRender"}},
        {"OnPostRender", false, {"doomed:OnPreCull", "doomed:OnPreRender", "doomed:OnPostRender"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + (c.afterOpaque ? " after the opaque objects" : ""));
        Camera& doomed = MakeCamera("doomed");
        Camera& later = MakeCamera("after");
        later.SetDepth(1);
        GetRenderManager().AddCamera(&later);
        AddRecorder<CameraTestScripts::CameraEventRecorder>(doomed.GetGameObject());
        for (int i = 0; i < 2; ++i) {
            if (c.afterOpaque) AddRecorder<OpaqueImageFilterRecorder>(doomed.GetGameObject());
            else AddRecorder<ImageFilterRecorder>(doomed.GetGameObject());
        }
        AddRecorder<CameraTestScripts::CameraEventRecorder>(later.GetGameObject());
        GameObject* doomedObject = &doomed.GetGameObject();
        const int doomedID = doomed.GetInstanceID();
        size_t handedOut = 0;
        CameraTestScripts::CameraEventAction() = [&, event = c.event](MonoBehaviour& behaviour, const std::string& now) {
            if (now != event || &behaviour.GetGameObject() != doomedObject) return;
            handedOut = GetRenderBufferManager().GetHandedOutCount();
            std::erase(m_Objects, doomedObject);
            DestroyObjectHighLevel(doomedObject, true);
        };
        EventList expected = c.doomed;
        expected.insert(expected.end(), after.begin(), after.end());
        EXPECT_EQ(RenderFrame(), expected);
        EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
        EXPECT_GE(handedOut, 2u);
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        CameraTestScripts::CameraEventAction() = nullptr;
        EXPECT_EQ(RenderFrame(), after);
        GameObject* afterObject = &later.GetGameObject();
        std::erase(m_Objects, afterObject);
        DestroyObjectHighLevel(afterObject);
    }
    DestroyRenderBufferManager();
}

// A camera that its script disables after it rendered, before its image filters run, gives their
// targets back all the same.
TEST_F(CameraScriptCallsTest, ACameraDisabledBeforeItsImageFiltersGivesTheirTargetsBack) {
    CreateRenderBufferManager();
    Camera& camera = MakeCamera("camera");
    AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
    AddRecorder<CameraTestScripts::ImageFilterRecorder>(camera.GetGameObject());
    CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
        if (now == "OnPostRender") camera.SetEnabled(false);
    };
    EXPECT_EQ(RenderFrame(), (EventList{"camera:OnPreCull", "camera:OnPreRender", "camera:OnPostRender"}));
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
    CameraTestScripts::CameraEventAction() = nullptr;
    camera.SetEnabled(true);
    EXPECT_EQ(RenderFrame(),
              (EventList{"camera:OnPreCull", "camera:OnPreRender", "camera:OnPostRender", "camera:OnRenderImage"}));
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
    DestroyRenderBufferManager();
}

// The screen GUI drawn after a camera's scene may run scripts (a text's font rebuilt tells them):
// one that destroys the camera ends its render there, in the frame's pass and on request.
TEST_F(CameraScriptCallsTest, ACameraDestroyedWhileItsScreenGUIDrawsEndsItsRenderThere) {
    CreateRenderBufferManager();
    static GameObject* s_Doomed = nullptr;
    const CameraGUIRenderer installed = SetCameraGUIRenderer([](Camera& camera) {
        if (&camera.GetGameObject() == s_Doomed) DestroyObjectHighLevel(std::exchange(s_Doomed, nullptr), true);
    });
    for (const bool onRequest : {false, true}) {
        SCOPED_TRACE(onRequest ? "on request" : "in the frame");
        Camera& doomed = MakeCamera("doomed");
        Camera& after = MakeCamera("after");
        after.SetDepth(1);
        AddRecorder<CameraTestScripts::ImageFilterRecorder>(doomed.GetGameObject());
        s_Doomed = &doomed.GetGameObject();
        std::erase(m_Objects, s_Doomed);
        const int doomedID = doomed.GetInstanceID();
        if (onRequest) {
            GetGfxDevice().BeginFrame();
            doomed.StandaloneRender(0, nullptr, -1, true);
            GetGfxDevice().EndFrame();
        } else {
            RenderFrame();
        }
        EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        RenderFrame();
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Objects.clear();
    }
    SetCameraGUIRenderer(installed);
    DestroyRenderBufferManager();
}

// A camera whose own script disables it while it renders draws no GUI layer that frame; one
// rendered on request while disabled still does.
TEST_F(CameraScriptCallsTest, ACameraItsScriptDisablesWhileItRendersDrawsNoGUILayer) {
    static std::vector<const Camera*> s_Drawn;
    const CameraGUIRenderer installed = SetCameraGUIRenderer([](Camera& camera) { s_Drawn.push_back(&camera); });
    Camera& camera = MakeCamera("camera");
    AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
    CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
        if (now == "OnPreRender") camera.SetEnabled(false);
    };
    s_Drawn.clear();
    RenderFrame();
    EXPECT_FALSE(camera.GetEnabled());
    EXPECT_TRUE(s_Drawn.empty());
    CameraTestScripts::CameraEventAction() = nullptr;
    camera.StandaloneRender(0, nullptr, -1, true);
    EXPECT_EQ(s_Drawn, std::vector<const Camera*>{&camera});
    SetCameraGUIRenderer(installed);
}

// A camera rendered on request whose own script destroys it while it culls or renders: the
// request ends there.
TEST_F(CameraScriptCallsTest, ACameraRenderedOnRequestMayBeDestroyedByItsOwnScript) {
    for (const std::string event : {"OnPreCull", "OnPreRender", "OnPostRender"}) {
        SCOPED_TRACE(event);
        Camera& camera = MakeCamera("camera");
        AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
        camera.SetEnabled(false);
        GameObject* object = &camera.GetGameObject();
        const int cameraID = camera.GetInstanceID();
        CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
            if (now != event) return;
            std::erase(m_Objects, object);
            DestroyObjectHighLevel(object, true);
        };
        Events().clear();
        camera.StandaloneRender(0, nullptr, -1, true);
        EXPECT_EQ(Events().back(), "camera:" + event);
        EXPECT_EQ(Object::IDToPointer(cameraID), nullptr);
        CameraTestScripts::CameraEventAction() = nullptr;
    }
}

// A script told that its renderer will render may destroy that renderer's object or the next
// one's: a destroyed renderer is neither told nor drawn, and the others are.
TEST_F(CameraScriptCallsTest, ARendererDestroyedWhileTheRenderersAreToldTheyWillRenderLeavesTheCull) {
    for (const bool destroyNext : {false, true}) {
        SCOPED_TRACE(destroyNext ? "the next one" : "its own");
        MakeCamera("camera");
        GameObject& first = MakeRenderer("first");
        GameObject& second = MakeRenderer("second");
        GameObject* doomed = destroyNext ? &second : &first;
        const int doomedID = doomed->GetInstanceID();
        CameraTestScripts::CameraEventAction() = [&](MonoBehaviour& behaviour, const std::string&) {
            if (&behaviour.GetGameObject() == &first && Object::IDToPointer(doomedID) != nullptr) {
                std::erase(m_Objects, doomed);
                DestroyObjectHighLevel(doomed, true);
            }
        };
        const EventList expected = destroyNext ? EventList{"first:OnWillRenderObject"}
                                               : EventList{"first:OnWillRenderObject", "second:OnWillRenderObject"};
        EXPECT_EQ(RenderFrame(), expected);
        EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
        const char* survivor = destroyNext ? "first:OnWillRenderObject" : "second:OnWillRenderObject";
        EXPECT_EQ(RenderFrame(), EventList{survivor});
        CameraTestScripts::CameraEventAction() = nullptr;
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Objects.clear();
    }
}

// A script told that its renderer became visible may destroy the next renderer that became
// visible, and one told that its renderer became invisible its own object: neither walk reads a
// destroyed renderer.
TEST_F(CameraScriptCallsTest, ARendererDestroyedWhileVisibilityChangesAreToldIsNotReadAgain) {
    using CameraTestScripts::VisibilityRecorder;
    Camera& camera = MakeCamera("camera");
    GameObject& first = MakeRenderer<VisibilityRecorder>("first");
    GameObject& second = MakeRenderer<VisibilityRecorder>("second");
    GameObject& third = MakeRenderer<VisibilityRecorder>("third");
    const auto destroy = [&](GameObject& object) {
        std::erase(m_Objects, &object);
        DestroyObjectHighLevel(&object, true);
    };
    const int secondID = second.GetInstanceID(), thirdID = third.GetInstanceID();
    CameraTestScripts::CameraEventAction() = [&](MonoBehaviour& behaviour, const std::string& event) {
        GameObject& object = behaviour.GetGameObject();
        if (event == "OnBecameVisible" && &object == &first) destroy(second);
        if (event == "OnBecameInvisible" && &object == &third) destroy(third);
    };
    EXPECT_EQ(RenderFrame(), (EventList{"first:OnBecameVisible", "third:OnBecameVisible"}));
    EXPECT_EQ(Object::IDToPointer(secondID), nullptr);
    GetRendererScene().EndOfFrameVisibility();
    camera.SetCullingMask(0);
    RenderFrame();
    Events().clear();
    GetRendererScene().EndOfFrameVisibility();
    EXPECT_EQ(Events(), (EventList{"first:OnBecameInvisible", "third:OnBecameInvisible"}));
    EXPECT_EQ(Object::IDToPointer(thirdID), nullptr);
}

// A particle system's or a cloth's renderer whose script destroys its object when told the
// renderer became visible or invisible: neither the renderer nor what it drives is read after it.
TEST_F(CameraScriptCallsTest, ARendererOfItsOwnKindDestroyedByItsVisibilityScriptIsNotReadAgain) {
    const std::vector<std::pair<const char*, int>> renderers = {{"ParticleSystem", kClassParticleSystemRenderer},
                                                                {"ClothRenderer", kClassClothRenderer}};
    for (const auto& [component, rendererClass] : renderers)
        for (const std::string event : {"OnBecameVisible", "OnBecameInvisible"}) {
            SCOPED_TRACE(std::string(component) + " " + event);
            Camera& camera = MakeCamera("camera");
            GameObject& object = *CreateGameObject("drawn", "Transform", component, nullptr);
            m_Objects.push_back(&object);
            AddRecorder<CameraTestScripts::VisibilityRecorder>(object);
            static_cast<Renderer*>(object.QueryComponentExactClassID(rendererClass))->RefreshSceneNode();
            const int objectID = object.GetInstanceID();
            CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
                if (now != event) return;
                std::erase(m_Objects, &object);
                DestroyObjectHighLevel(&object, true);
            };
            const EventList first = RenderFrame();
            ASSERT_FALSE(first.empty());
            EXPECT_EQ(first.front(), "drawn:OnBecameVisible");
            GetRendererScene().EndOfFrameVisibility();
            camera.SetCullingMask(0);
            RenderFrame();
            GetRendererScene().EndOfFrameVisibility();
            EXPECT_EQ(Object::IDToPointer(objectID), nullptr);
            CameraTestScripts::CameraEventAction() = nullptr;
            for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
            m_Objects.clear();
        }
}

// A camera's target texture destroyed between frames or by the camera's own script while it
// renders: the camera reads neither the texture nor its surfaces again and draws to the screen.
TEST_F(CameraScriptCallsTest, ACameraWhoseTargetTextureIsDestroyedDrawsToTheScreen) {
    // A texture made before it became the target gave the camera its surfaces, which go with it.
    std::vector<std::pair<bool, std::string>> cases;
    for (const bool made : {false, true})
        for (const char* event : {"", "OnPreCull", "OnPreRender", "OnPostRender"}) cases.emplace_back(made, event);
    for (const auto& [made, event] : cases) {
        SCOPED_TRACE(event.empty() ? "between frames" : event);
        SCOPED_TRACE(made ? "made before it was the target" : "made as it was drawn into");
        Camera& camera = MakeCamera("camera");
        AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
        RenderTexture* texture = &MakeHalfSizeTexture();
        if (made) {
            ASSERT_TRUE(texture->Create());
        }
        camera.SetTargetTexture(texture);
        RenderFrame();
        bool currentWhileDrawing = true;
        CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
            if (now == "OnPostRender") currentWhileDrawing &= GetRenderManager().GetCurrentCamera() == &camera;
            if (now == event && texture != nullptr) DestroyObjectHighLevel(std::exchange(texture, nullptr), true);
        };
        if (event.empty()) DestroyObjectHighLevel(std::exchange(texture, nullptr), true);
        // Moved to the screen cameras as the off-screen ones draw, it draws twice in that frame.
        RenderFrame();
        RenderFrame();
        EXPECT_EQ(texture, nullptr);
        EXPECT_EQ(RenderFrame(), (EventList{"camera:OnPreCull", "camera:OnPreRender", "camera:OnPostRender"}));
        EXPECT_EQ(camera.GetScreenViewportRect(true), Rectf(0, 0, kBackBufferSize, kBackBufferSize));
        EXPECT_EQ(GetRenderManager().GetOffscreenCameras().size(), 0u);
        EXPECT_TRUE(currentWhileDrawing);
        CameraTestScripts::CameraEventAction() = nullptr;
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Objects.clear();
    }
}

// A camera's target texture destroyed by its first image filter's script: the filters after it
// and the end of the chain read the texture no more, and the next frame draws to the screen.
TEST_F(CameraScriptCallsTest, ATargetTextureDestroyedByAnImageFilterIsNotReadAgain) {
    using CameraTestScripts::ImageFilterRecorder;
    using CameraTestScripts::OpaqueImageFilterRecorder;
    CreateRenderBufferManager();
    for (const int filterCount : {1, 2})
        for (const bool afterOpaque : {false, true}) {
            SCOPED_TRACE(std::to_string(filterCount) + (afterOpaque ? " after the opaque objects" : ""));
            Camera& camera = MakeCamera("camera");
            for (int i = 0; i < filterCount; ++i) {
                if (afterOpaque) AddRecorder<OpaqueImageFilterRecorder>(camera.GetGameObject());
                else AddRecorder<ImageFilterRecorder>(camera.GetGameObject());
            }
            RenderTexture* texture = &MakeHalfSizeTexture();
            camera.SetTargetTexture(texture);
            CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
                if (now == "OnRenderImage" && texture != nullptr) DestroyObjectHighLevel(std::exchange(texture, nullptr), true);
            };
            RenderFrame();
            EXPECT_EQ(texture, nullptr);
            CameraTestScripts::CameraEventAction() = nullptr;
            // Moved to the screen cameras as the off-screen ones draw, it draws twice in that frame.
            RenderFrame();
            EXPECT_EQ(RenderFrame(), EventList(size_t(filterCount), "camera:OnRenderImage"));
            EXPECT_EQ(camera.GetScreenViewportRect(true), Rectf(0, 0, kBackBufferSize, kBackBufferSize));
            EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
            for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
            m_Objects.clear();
        }
    DestroyRenderBufferManager();
}

// A script destroying the texture the camera draws into while it draws (its image filters'
// intermediate target, active during OnRenderObject): the camera's textures are not read or handed
// back once gone, and the next frames draw as before.
TEST_F(CameraScriptCallsTest, ATemporaryTargetDestroyedByAScriptWhileTheCameraDrawsIsNotReadAgain) {
    using CameraTestScripts::ImageFilterRecorder;
    using CameraTestScripts::OpaqueImageFilterRecorder;
    CreateRenderBufferManager();
    for (const bool afterOpaque : {false, true}) {
        SCOPED_TRACE(afterOpaque ? "after the opaque objects" : "final");
        Camera& camera = MakeCamera("camera");
        if (afterOpaque) AddRecorder<OpaqueImageFilterRecorder>(camera.GetGameObject());
        AddRecorder<ImageFilterRecorder>(camera.GetGameObject());
        AddRecorder(MakeObject("script"));
        int destroyed = 0;
        CameraTestScripts::RenderObjectAction() = [&](MonoBehaviour&) {
            if (RenderTexture* active = RenderTexture::GetActive()) {
                DestroyObjectHighLevel(active, true);
                ++destroyed;
            }
        };
        const size_t handedOutBefore = GetRenderBufferManager().GetHandedOutCount();
        RenderFrame();
        EXPECT_EQ(destroyed, 1);
        CameraTestScripts::RenderObjectAction() = nullptr;
        const size_t handedOut = GetRenderBufferManager().GetHandedOutCount();
        EXPECT_LE(handedOut, handedOutBefore + 1);
        RenderFrame();
        EXPECT_EQ(RenderFrame(), (afterOpaque ? EventList{"camera:OnRenderImage", "script:OnRenderObject", "camera:OnRenderImage"}
                                              : EventList{"script:OnRenderObject", "camera:OnRenderImage"}));
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), handedOut);
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Objects.clear();
    }
    DestroyRenderBufferManager();
}

// A camera rendered on request whose script destroys the camera that was current or the texture
// that was active before the request: neither is read to be set back, and the screen is active.
TEST_F(CameraScriptCallsTest, ARequestedRenderSetsBackNoCameraOrTextureItsScriptDestroyed) {
    for (const bool destroyTexture : {false, true}) {
        SCOPED_TRACE(destroyTexture ? "texture" : "camera");
        Camera& camera = MakeCamera("camera");
        AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
        camera.SetEnabled(false);
        GameObject& previousObject = *CreateGameObject("previous", "Transform", "Camera", nullptr);
        RenderTexture* texture = &MakeHalfSizeTexture();
        GetRenderManager().SetCurrentCamera(static_cast<Camera*>(previousObject.QueryComponentExactClassID(kClassCamera)));
        RenderTexture::SetActive(texture);
        CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
            if (now != "OnPreRender") return;
            if (destroyTexture) DestroyObjectHighLevel(std::exchange(texture, nullptr), true);
            else DestroyObjectHighLevel(&previousObject, true);
        };
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        camera.StandaloneRender(0, nullptr, -1, true);
        device.EndFrame();
        CameraTestScripts::CameraEventAction() = nullptr;
        EXPECT_EQ(RenderTexture::GetActive(), texture);
        if (destroyTexture) {
            EXPECT_NE(GetRenderManager().GetCurrentCamera(), nullptr);
            DestroyObjectHighLevel(&previousObject);
        } else {
            EXPECT_EQ(GetRenderManager().GetCurrentCamera(), nullptr);
            RenderTexture::SetActive(nullptr);
            DestroyObjectHighLevel(texture);
        }
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Objects.clear();
    }
}

// Two cameras whose scripts render each other as they are told of their render: a camera asked to
// render inside its own render is refused with the warning, and both frames end.
TEST_F(CameraScriptCallsTest, CamerasThatRenderEachOtherFromTheirScriptsEnd) {
    Camera& first = MakeCamera("first");
    Camera& second = MakeCamera("second");
    second.SetDepth(1);
    for (Camera* camera : {&first, &second}) AddRecorder<CameraTestScripts::CameraEventRecorder>(camera->GetGameObject());
    CameraTestScripts::CameraEventAction() = [&](MonoBehaviour& behaviour, const std::string& now) {
        if (now != "OnPreRender") return;
        Camera& other = &behaviour.GetGameObject() == &first.GetGameObject() ? second : first;
        other.StandaloneRender(0, nullptr, -1, true);
    };
    LogCapture log;
    RenderFrame();
    CameraTestScripts::CameraEventAction() = nullptr;
    EXPECT_EQ(GetRenderManager().GetCurrentCamera(), &second);
    ASSERT_FALSE(log.Get().empty());
    EXPECT_EQ(log.Get().front().message.rfind("Attempting to render from a camera that is currently rendering.", 0), 0u);
    EXPECT_EQ(RenderFrame().size(), 6u);
}

// A script asking for a render of its own camera as it is told of the cull, or of a camera whose
// script asks for the first one back, is refused with the error as the camera it asks for is being
// told: the render of each began the cull it asked for again, without end, until the stack ran out.
TEST_F(CameraScriptCallsTest, ACameraAskedToRenderAsItIsToldOfItsCullIsRefused) {
    for (const bool itself : {true, false}) {
        SCOPED_TRACE(itself ? "itself" : "each other");
        Camera& first = MakeCamera("first");
        Camera& second = MakeCamera("second");
        second.SetDepth(1);
        for (Camera* camera : {&first, &second}) AddRecorder<CameraTestScripts::CameraEventRecorder>(camera->GetGameObject());
        CameraTestScripts::CameraEventAction() = [&](MonoBehaviour& behaviour, const std::string& now) {
            if (now != "OnPreCull") return;
            Camera& own = &behaviour.GetGameObject() == &first.GetGameObject() ? first : second;
            Camera& other = &own == &first ? second : first;
            (itself ? own : other).StandaloneRender(0, nullptr, -1, true);
        };
        LogCapture log;
        const EventList events = RenderFrame();
        CameraTestScripts::CameraEventAction() = nullptr;
        ASSERT_FALSE(log.Get().empty());
        EXPECT_EQ(log.Get().front().message, "Recursive culling with the same camera is not possible.");
        EXPECT_EQ(std::count(events.begin(), events.end(), "first:OnPostRender"), itself ? 1 : 2);
        EXPECT_EQ(std::count(events.begin(), events.end(), "second:OnPostRender"), itself ? 1 : 2);
        EXPECT_EQ(RenderFrame(), (EventList{"first:OnPreCull", "first:OnPreRender", "first:OnPostRender",
                                            "second:OnPreCull", "second:OnPreRender", "second:OnPostRender"}));
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Objects.clear();
    }
}

// A script told that its renderer will render, or that it became visible, may enable another
// renderer and render a second camera by hand (a mirror's pattern) while the render scene is locked:
// the renderer it enabled joins the scene at the next refresh instead of being dropped for good.
TEST_F(CameraScriptCallsTest, ARendererEnabledWhileTheSceneIsLockedJoinsItAtTheNextRefresh) {
    for (const std::string event : {"OnWillRenderObject", "OnBecameVisible"}) {
        SCOPED_TRACE(event);
        MakeCamera("camera");
        Camera& mirror = MakeCamera("mirror");
        mirror.SetEnabled(false);
        GameObject& first = event == "OnBecameVisible" ? MakeRenderer<CameraTestScripts::VisibilityRecorder>("first")
                                                        : MakeRenderer("first");
        GameObject& second = MakeRenderer("second");
        auto& hidden = *static_cast<MeshRenderer*>(second.QueryComponentExactClassID(kClassMeshRenderer));
        hidden.SetEnabled(false);
        GetRenderManager().UpdateRenderersBeforeRendering();
        ASSERT_EQ(hidden.GetSceneHandle(), -1);
        bool done = false;
        CameraTestScripts::CameraEventAction() = [&](MonoBehaviour& behaviour, const std::string& now) {
            if (done || now != event || &behaviour.GetGameObject() != &first) return;
            done = true;
            hidden.SetEnabled(true);
            mirror.StandaloneRender(0, nullptr, -1, true);
        };
        RenderFrame();
        EXPECT_TRUE(done);
        GetRenderManager().UpdateRenderersBeforeRendering();
        EXPECT_NE(hidden.GetSceneHandle(), -1);
        const EventList events = RenderFrame();
        EXPECT_NE(std::find(events.begin(), events.end(), "second:OnWillRenderObject"), events.end());
        CameraTestScripts::CameraEventAction() = nullptr;
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Objects.clear();
    }
}

// A camera's script that changes the camera's depth or target while it culls or renders moves it
// in the lists after the pass; for the rest of its render it stays the current camera, whose view
// the particles, lines, halos and flares it draws face and whose size its temporary textures take.
TEST_F(CameraScriptCallsTest, ACameraMovedByItsOwnScriptWhileItRendersStaysTheCurrentCamera) {
    CreateRenderBufferManager();
    RenderTexture& texture = MakeHalfSizeTexture();
    struct Case {
        const char* event;
        bool retarget;
    };
    const std::vector<Case> cases = {{"OnPreCull", false}, {"OnPreRender", false}, {"OnPostRender", false},
                                     {"OnPreCull", true},  {"OnPreRender", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + (c.retarget ? " target" : " depth"));
        Camera& first = MakeCamera("first");
        Camera& mover = MakeCamera("mover");
        mover.SetDepth(1);
        AddRecorder<CameraTestScripts::CameraEventRecorder>(mover.GetGameObject());
        std::vector<std::string> currentAtEvents;
        bool moved = false;
        CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
            if (moved) {
                Camera* current = GetRenderManager().GetCurrentCamera();
                currentAtEvents.push_back(now + ":" + (current != nullptr ? current->GetGameObject().GetName() : "none"));
            }
            if (now != c.event || moved) return;
            moved = true;
            if (c.retarget) mover.SetTargetTexture(&texture);
            else mover.SetDepth(-1);
        };
        RenderFrame();
        const EventList expected = std::string(c.event) == "OnPreCull"
                                       ? EventList{"OnPreRender:mover", "OnPostRender:mover"}
                                       : std::string(c.event) == "OnPreRender" ? EventList{"OnPostRender:mover"} : EventList{};
        EXPECT_EQ(currentAtEvents, expected);
        EXPECT_EQ(GetRenderManager().GetCurrentCamera(), &mover);
        // After the pass it sits where its new depth or target puts it.
        const RenderManager::CameraList& screen = GetRenderManager().GetScreenCameras();
        const EventList screenOrder = [&] {
            EventList names;
            for (const PPtr<Camera>& camera : screen) names.push_back(camera->GetGameObject().GetName());
            return names;
        }();
        EXPECT_EQ(screenOrder, c.retarget ? EventList{"first"} : (EventList{"mover", "first"}));
        CameraTestScripts::CameraEventAction() = nullptr;
        for (Camera* camera : {&mover, &first}) {
            GameObject* object = &camera->GetGameObject();
            std::erase(m_Objects, object);
            DestroyObjectHighLevel(object);
        }
    }
    DestroyObjectHighLevel(&texture);
}

// A light that a script destroys after the lights were chosen, as a renderer is told it will
// render, as the camera is told of its render or as an image filter runs after the opaque objects
// (before a transparent one draws): the objects draw with the lights that are left.
class CameraScriptLightsTest : public CameraDrawingTest {};

TEST_F(CameraScriptLightsTest, ALightDestroyedByAScriptAfterTheLightsWereChosenIsNotReadAgain) {
    CreateRenderBufferManager();
    Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(-1, 0, 0)}, {0.0f, Vector3f(1, 0, 0)}});
    for (const std::string event : {"OnWillRenderObject", "OnPreRender", "OnRenderImage"}) {
        SCOPED_TRACE(event);
        const bool filter = event == "OnRenderImage";
        material->SetCustomRenderQueue(filter ? 3000 : -1);
        MeshRenderer& renderer = MakeRenderer(mesh, material, Vector3f(0, 0, 0));
        AddRecorder<CameraTestScripts::CameraEventRecorder>(renderer.GetGameObject());
        renderer.RefreshSceneNode();
        Camera& camera = MakeCamera(false);
        MakeLight(kLightDirectional, Vector3f(), Quaternionf(0.0f, -0.70710678f, 0.0f, 0.70710678f), ColorRGBAf(1, 0, 0, 1));
        Light& doomed = MakeLight(kLightPoint, Vector3f(-3, 0, 0), Quaternionf(), ColorRGBAf(0, 0, 1, 1));
        GameObject* doomedObject = &doomed.GetGameObject();
        AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
        if (filter) AddRecorder<CameraTestScripts::OpaqueImageFilterRecorder>(camera.GetGameObject());
        CameraTestScripts::CameraEventAction() = [&, event = event](MonoBehaviour&, const std::string& now) {
            if (now != event || doomedObject == nullptr) return;
            std::erase(m_Objects, doomedObject);
            DestroyObjectHighLevel(std::exchange(doomedObject, nullptr), true);
        };
        RenderFrame();
        CameraTestScripts::CameraEventAction() = nullptr;
        EXPECT_EQ(doomedObject, nullptr);
        // Red on the +x side from the directional light; no blue from the light that is gone.
        const std::array<int, 4> right = ReadPixel(40, 32), left = ReadPixel(24, 32);
        EXPECT_GT(right[0], 240) << right[0];
        EXPECT_LT(left[2], 60) << left[2];
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Objects.clear();
    }
    DestroyRenderBufferManager();
}

// A script that destroys the temporary textures a camera's render published (its depth and
// depth-normals textures, and on the pre-pass path the normals and light buffers) before the
// render gives them back: they are not read to be given back, and the next frames draw as before.
class CameraScriptTexturesTest : public CameraDrawingTest {};

TEST_F(CameraScriptTexturesTest, TemporaryTexturesAScriptDestroysDuringTheRenderAreNotReadAgain) {
    if (!gGraphicsCaps.renderToTexture) GTEST_SKIP() << "no render textures";
    CreateRenderBufferManager();
    for (const char* name : {kDepthTextureShaderResourceName, kDepthNormalsTextureShaderResourceName,
                             kPrePassLightingShaderResourceName}) {
        Shader* shader = MakeShader(FindBuiltinShaderText(name));
        TestScriptMapper().AddShader(shader, shader->GetName());
    }
    ProduceLightVolumeMeshes();
    ProduceBuiltinShader(kBlitCopyShaderResourceName);
    const char* const published[] = {"_CameraDepthTexture", "_CameraDepthNormalsTexture", "_CameraNormalsTexture",
                                     "_LightBuffer"};
    Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    for (const int path : {kRenderPathForwardLit, kRenderPathLightPrePass}) {
        SCOPED_TRACE(path);
        for (const char* name : published) Quillet::g_GlobalProperties->SetTexture(Quillet::FastPropertyName(name).index, nullptr);
        MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, 1)}}), material, Vector3f(0, 0, 0));
        Camera& camera = MakeCamera(false);
        camera.SetRenderingPath(path);
        camera.SetDepthTextureMode(3);
        AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
        int destroyed = 0;
        LogCapture log;
        CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& event) {
            if (event != "OnPostRender") return;
            for (const char* name : published)
                if (RenderTexture* texture = GlobalRenderTexture(name)) {
                    Quillet::g_GlobalProperties->SetTexture(Quillet::FastPropertyName(name).index, nullptr);
                    DestroyObjectHighLevel(texture, true);
                    ++destroyed;
                }
        };
        RenderFrame();
        EXPECT_GE(destroyed, 2);
        CameraTestScripts::CameraEventAction() = nullptr;
        for (const LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
        const size_t handedOut = GetRenderBufferManager().GetHandedOutCount();
        RenderFrame();
        RenderFrame();
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), handedOut);
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Objects.clear();
    }
    for (const char* name : published) Quillet::g_GlobalProperties->SetTexture(Quillet::FastPropertyName(name).index, nullptr);
    DestroyRenderBufferManager();
}

// Two quads facing the camera, the left one over x -1..0 and the right one over 0..1, under a
// white directional light with hard shadows along +z; the left one's renderer is the scene's last
// node, so that the shadows' walk of the scene reaches its slot.
class CameraScriptRenderersTest : public CameraQualityTest {
protected:
    void SetUp() override {
        CameraQualityTest::SetUp();
        CreateRenderBufferManager();
        QualitySetting& level = Level();
        level.shadows = 2;
        level.shadowDistance = 20.0f;
        level.shadowResolution = 3;
        Light& light = MakeLight(kLightDirectional, Vector3f(), Quaternionf(), ColorRGBAf(1, 1, 1, 1));
        ShadowSettings shadows = light.GetShadows();
        shadows.m_Type = 1;
        light.SetShadows(shadows);
    }
    void TearDown() override {
        CameraTestScripts::CameraEventAction() = nullptr;
        CameraQualityTest::TearDown();
    }
    Material* Diffuse() {
        static Material* material = nullptr;
        if (material == nullptr) material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
        return material;
    }
    MeshRenderer& MakeQuad(float x0, Material* material) {
        MeshRenderer& renderer = MakeRenderer(MakeQuads({{x0, Vector3f(0, 0, -1)}}), material, Vector3f(0, 0, 0));
        renderer.RefreshSceneNode();
        return renderer;
    }
    // A script's destruction of the object, as DestroyImmediate does it.
    void DestroyNow(GameObject* object) {
        std::erase(m_Objects, object);
        DestroyObjectHighLevel(object, true);
    }
    void ExpectOnlyTheRightQuad() {
        const std::array<int, 4> right = ReadPixel(40, 32), left = ReadPixel(24, 32);
        EXPECT_GT(right[0], 200) << right[0];
        EXPECT_LT(left[0], 30) << left[0];
    }
};

// A visible renderer that a camera's script destroys as the camera is told of its render, or that
// an image filter after the opaque objects destroys before it draws among the transparent ones, is
// neither drawn nor read for the shadows; the frame and the next draw the rest.
TEST_F(CameraScriptRenderersTest, ARendererDestroyedAfterTheCullIsNeitherDrawnNorReadForShadows) {
    ProduceBuiltinShader(kBlitCopyShaderResourceName);
    Material* transparent = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    transparent->SetCustomRenderQueue(3000);
    Camera& camera = MakeCamera(false);
    AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
    for (const std::string event : {"OnPreRender", "OnRenderImage"}) {
        SCOPED_TRACE(event);
        const bool filter = event == "OnRenderImage";
        MonoBehaviour* filterBehaviour =
            filter ? &AddRecorder<CameraTestScripts::OpaqueImageFilterRecorder>(camera.GetGameObject()) : nullptr;
        // Both draw after the filter, onto the image it hands on.
        Material* material = filter ? transparent : Diffuse();
        GameObject& kept = MakeQuad(0.0f, material).GetGameObject();
        GameObject* doomed = &MakeQuad(-1.0f, material).GetGameObject();
        CameraTestScripts::CameraEventAction() = [&, event = event](MonoBehaviour&, const std::string& now) {
            if (now == event && doomed != nullptr) DestroyNow(std::exchange(doomed, nullptr));
        };
        LogCapture log;
        RenderFrame();
        EXPECT_EQ(doomed, nullptr);
        ExpectOnlyTheRightQuad();
        RenderFrame();
        ExpectOnlyTheRightQuad();
        for (const LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
        if (filterBehaviour != nullptr) DestroyObjectHighLevel(filterBehaviour, true);
        DestroyNow(&kept);
    }
}

// A renderer's script that destroys the camera as it is told it became visible or will render:
// the camera's pass ends there, a light destroyed with it among them, and the next frame draws
// with the cameras that are left.
TEST_F(CameraScriptRenderersTest, ACameraDestroyedByARenderersScriptWhileItCullsEndsItsPass) {
    for (const std::string event : {"OnBecameVisible", "OnWillRenderObject"}) {
        SCOPED_TRACE(event);
        MeshRenderer& renderer = MakeQuad(0.0f, Diffuse());
        if (event == "OnBecameVisible") AddRecorder<CameraTestScripts::VisibilityRecorder>(renderer.GetGameObject());
        else AddRecorder<CameraTestScripts::CameraEventRecorder>(renderer.GetGameObject());
        renderer.RefreshSceneNode();
        GameObject* doomed = &MakeCamera(false).GetGameObject();
        Light& light = MakeLight(kLightPoint, Vector3f(0, 0, -1), Quaternionf(), ColorRGBAf(1, 1, 1, 1));
        GameObject* lightObject = &light.GetGameObject();
        CameraTestScripts::CameraEventAction() = [&, event = event](MonoBehaviour&, const std::string& now) {
            if (now != event || doomed == nullptr) return;
            DestroyNow(std::exchange(doomed, nullptr));
            DestroyNow(lightObject);
        };
        RenderFrame();
        EXPECT_EQ(doomed, nullptr);
        CameraTestScripts::CameraEventAction() = nullptr;
        Camera& next = MakeCamera(false);
        RenderFrame();
        ExpectOnlyTheRightQuad();
        DestroyNow(&next.GetGameObject());
        DestroyNow(&renderer.GetGameObject());
    }
}

// A renderer that its script destroys while an off-screen camera culls waits in the scene for the
// end of the next screen camera's render; a screen camera on the light pre-pass path culls and
// draws past it.
TEST_F(CameraScriptRenderersTest, ARendererAnOffscreenCamerasScriptDestroyedLeavesThePrePassCameraAfterItWhole) {
    if (!gGraphicsCaps.renderToTexture) GTEST_SKIP() << "no render textures";
    Shader* lighting = MakeShader(FindBuiltinShaderText(kPrePassLightingShaderResourceName));
    TestScriptMapper().AddShader(lighting, lighting->GetName());
    ProduceLightVolumeMeshes();
    MakeQuad(0.0f, Diffuse());
    MeshRenderer& doomed = MakeQuad(-1.0f, Diffuse());
    AddRecorder<CameraTestScripts::CameraEventRecorder>(doomed.GetGameObject());
    GameObject* doomedObject = &doomed.GetGameObject();
    Camera& offscreen = MakeCamera(false);
    RenderTexture& target = MakeHalfSizeTexture();
    offscreen.SetTargetTexture(&target);
    Camera& screen = MakeCamera(false);
    screen.SetRenderingPath(kRenderPathLightPrePass);
    CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
        if (now == "OnWillRenderObject" && doomedObject != nullptr) DestroyNow(std::exchange(doomedObject, nullptr));
    };
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    Renderer::UpdateAllRenderers();
    GetRenderManager().RenderOffscreenCameras();
    GetRenderManager().RenderCameras();
    device.EndFrame();
    EXPECT_EQ(doomedObject, nullptr);
    ExpectOnlyTheRightQuad();
    offscreen.SetTargetTexture(nullptr);
    Object::DestroySingleObject(&target);
}

// Meshes that a camera's script queues for every camera as it is told of the camera's render are
// not that render's: the shadows it casts come from the renderers it culled.
TEST_F(CameraScriptRenderersTest, MeshesQueuedAsTheCameraIsToldOfItsRenderAreLeftToTheCamerasAfterIt) {
    MakeQuad(0.0f, Diffuse());
    Mesh& queued = MakeQuads({{-1.0f, Vector3f(0, 0, -1)}});
    Camera& camera = MakeCamera(false);
    AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
    // One queued before the cull, out of the view; far more than the list held then as the camera is
    // told of its render, so that its storage moves.
    Matrix4x4f aside;
    aside.SetTranslate(Vector3f(100, 0, 0));
    AddMeshIntermediateRenderer(aside, &queued, Diffuse(), 0, true, true, 0, nullptr);
    CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
        if (now != "OnPreRender") return;
        for (int i = 0; i < 256; ++i)
            AddMeshIntermediateRenderer(Matrix4x4f(), &queued, Diffuse(), 0, true, true, 0, nullptr);
    };
    RenderFrame();
    CameraTestScripts::CameraEventAction() = nullptr;
    ExpectOnlyTheRightQuad();
    GetSceneIntermediateRenderers().Clear();
}


// Copies the image on, as a script's image filter does.
void CopyingFilter(Object*, RenderTexture* source, RenderTexture* destination) { Blit(source, destination); }

// A frame of the cameras on a screen cleared to black first, the screen the target at either end.
void RenderFrameOnBlack() {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    RenderTexture::SetActive(nullptr);
    const float black[4] = {0, 0, 0, 1};
    device.Clear(kGfxClearAll, black, 1.0f, 0);
    Renderer::UpdateAllRenderers();
    GetRenderManager().RenderCameras();
    RenderTexture::SetActive(nullptr);
    device.EndFrame();
}

// A light pre-pass camera whose script makes another texture active as it is told it renders: the
// base pass still draws over the camera target's depth and stencil, and the frame is as without
// the script. It took the depth of the texture the script made active: of another sample count
// the device refused the framebuffer, of another size the lighting read a depth never written.
TEST_F(CameraScriptRenderersTest, APrePassCameraWhoseScriptActivatesAnotherTextureDrawsOverItsOwnDepth) {
    if (!gGraphicsCaps.renderToTexture) GTEST_SKIP() << "no render textures";
    Shader* lighting = MakeShader(FindBuiltinShaderText(kPrePassLightingShaderResourceName));
    TestScriptMapper().AddShader(lighting, lighting->GetName());
    ProduceLightVolumeMeshes();
    ProduceBuiltinShader(kBlitCopyShaderResourceName);
    MakeQuad(-1.0f, Diffuse());
    MakeQuad(0.0f, Diffuse());
    Camera& camera = MakeCamera(false);
    camera.SetRenderingPath(kRenderPathLightPrePass);
    ASSERT_EQ(camera.GetRenderingPath(), kRenderPathLightPrePass);
    AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
    const auto probes = [] { return std::array<std::array<int, 4>, 3>{ReadPixel(24, 32), ReadPixel(40, 32), ReadPixel(4, 4)}; };
    RenderFrameOnBlack();
    const auto drawn = probes();
    ASSERT_GT(drawn[1][0], 100);
    const struct {
        const char* name;
        int size, antiAliasing;
    } cases[] = {{"smaller", kBackBufferSize / 4, 1}, {"antialiased", kBackBufferSize, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.antiAliasing > 1 && !gGraphicsCaps.multisampleAvailable) continue;
        RenderTexture& other = MakeTargetTexture(c.size, c.size);
        other.SetAntiAliasing(c.antiAliasing);
        CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
            if (now == "OnPreRender") RenderTexture::SetActive(&other);
        };
        LogCapture log;
        RenderFrameOnBlack();
        CameraTestScripts::CameraEventAction() = nullptr;
        const auto through = probes();
        for (size_t i = 0; i < through.size(); ++i)
            EXPECT_TRUE(PixelNear(through[i], drawn[i][0], drawn[i][1], drawn[i][2], drawn[i][3]))
                << i << ": " << through[i][0] << " " << through[i][1] << " " << through[i][2] << " where " << drawn[i][0];
        for (const LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
        Object::DestroySingleObject(&other);
    }
}

// A light pre-pass camera of an antialiased target whose renderer's script turns it to the forward
// path while it culls: the frame renders as it was culled, on the pre-pass, and the next on the
// forward path, each as drawn without the script. The targets were taken multisampled, for the
// forward path, and the pre-pass drew into them: the device refused the framebuffers.
TEST_F(CameraScriptRenderersTest, ACameraWhosePathAScriptChangesWhileItCullsRendersThePathItWasCulledFor) {
    if (!gGraphicsCaps.renderToTexture || !gGraphicsCaps.multisampleAvailable) GTEST_SKIP() << "no multisampled render textures";
    Shader* lighting = MakeShader(FindBuiltinShaderText(kPrePassLightingShaderResourceName));
    TestScriptMapper().AddShader(lighting, lighting->GetName());
    ProduceLightVolumeMeshes();
    ProduceBuiltinShader(kBlitCopyShaderResourceName);
    MakeQuad(-1.0f, Diffuse());
    AddRecorder<CameraTestScripts::CameraEventRecorder>(MakeQuad(0.0f, Diffuse()).GetGameObject());
    Camera& camera = MakeCamera(false);
    RenderTexture& target = MakeTargetTexture(kBackBufferSize, kBackBufferSize);
    target.SetAntiAliasing(4);
    camera.SetTargetTexture(&target);
    const auto render = [&] {
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        Renderer::UpdateAllRenderers();
        GetRenderManager().RenderOffscreenCameras();
        Blit(&target, nullptr);
        RenderTexture::SetActive(nullptr);
        device.EndFrame();
        return std::array<std::array<int, 4>, 3>{ReadPixel(24, 32), ReadPixel(40, 32), ReadPixel(4, 4)};
    };
    std::array<std::array<int, 4>, 3> drawn[2];
    for (const int path : {kRenderPathLightPrePass, kRenderPathForwardLit}) {
        camera.SetRenderingPath(path);
        drawn[path == kRenderPathForwardLit] = render();
    }
    ASSERT_GT(drawn[0][1][0], 100);
    camera.SetRenderingPath(kRenderPathLightPrePass);
    CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
        if (now == "OnWillRenderObject") camera.SetRenderingPath(kRenderPathForwardLit);
    };
    LogCapture log;
    for (const auto& expected : drawn) {
        const auto through = render();
        for (size_t i = 0; i < through.size(); ++i)
            EXPECT_TRUE(PixelNear(through[i], expected[i][0], expected[i][1], expected[i][2], expected[i][3]))
                << i << ": " << through[i][0] << " " << through[i][1] << " " << through[i][2] << " where " << expected[i][0];
    }
    CameraTestScripts::CameraEventAction() = nullptr;
    for (const LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
    camera.SetTargetTexture(nullptr);
    Object::DestroySingleObject(&target);
}

// A screen camera whose own script gives it a target texture as it is told it has rendered: the
// frame it drew for the screen ends on the screen, whatever its image filters, transparent objects
// and all; the texture is the camera's from the next frame.
TEST_F(CameraScriptRenderersTest, ATargetTextureGivenAsTheCameraIsToldItRenderedTakesTheNextFrame) {
    ProduceBuiltinShader(kBlitCopyShaderResourceName);
    Material* transparent = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    transparent->SetCustomRenderQueue(3000);
    // Clearing only depth, the camera with a final filter draws straight into the back buffer.
    std::vector<std::pair<bool, int>> cases;
    for (const bool afterOpaque : {false, true})
        for (const int clearFlags : {kClearSolidColor, kClearDepthOnly}) cases.emplace_back(afterOpaque, clearFlags);
    for (const auto& [afterOpaque, clearFlags] : cases) {
        SCOPED_TRACE(afterOpaque ? "filter after the opaque objects" : "final filter");
        SCOPED_TRACE(clearFlags);
        // No pooled texture holds an earlier case's image.
        GetRenderBufferManager().Cleanup();
        GameObject& quad = MakeQuad(0.0f, transparent).GetGameObject();
        Camera& camera = MakeCamera(false);
        camera.SetClearFlags(clearFlags);
        AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
        camera.GetImageFilters().AddImageFilter(
            ImageFilter{camera.GetGameObject().GetTransformPtr(), &CopyingFilter, false, afterOpaque});
        RenderTexture& texture = MakeHalfSizeTexture();
        CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
            if (now == "OnPostRender") camera.SetTargetTexture(&texture);
        };
        RenderFrameOnBlack();
        CameraTestScripts::CameraEventAction() = nullptr;
        EXPECT_EQ(camera.GetTargetTexture(), &texture);
        ExpectOnlyTheRightQuad();
        camera.SetTargetTexture(nullptr);
        Object::DestroySingleObject(&texture);
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        DestroyNow(&camera.GetGameObject());
        DestroyNow(&quad);
    }
}

// Filters added while the camera renders, by its own script as it is told of its render or by a
// filter of the first stage: they join the chain from the camera's next frame, so the frame ends
// on the screen as drawn and no filter is handed an image of nothing.
std::vector<std::pair<RenderTexture*, RenderTexture*>> s_LateCalls;
void LateCopyingFilter(Object*, RenderTexture* source, RenderTexture* destination) {
    s_LateCalls.emplace_back(source, destination);
    Blit(source, destination);
}

TEST_F(CameraScriptRenderersTest, AFilterAddedWhileTheCameraRendersJoinsItsNextFrame) {
    ProduceBuiltinShader(kBlitCopyShaderResourceName);
    for (const char* event : {"OnPreRender", "OnPostRender"})
        for (const bool afterOpaque : {false, true}) {
            SCOPED_TRACE(event);
            SCOPED_TRACE(afterOpaque ? "after the opaque objects" : "final");
            GetRenderBufferManager().Cleanup();
            GameObject& quad = MakeQuad(0.0f, Diffuse()).GetGameObject();
            Camera& camera = MakeCamera(false);
            AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
            Transform* behaviour = camera.GetGameObject().GetTransformPtr();
            bool added = false;
            CameraTestScripts::CameraEventAction() = [&, event = std::string(event)](MonoBehaviour&, const std::string& now) {
                if (now != event || added) return;
                camera.GetImageFilters().AddImageFilter(ImageFilter{behaviour, &LateCopyingFilter, false, afterOpaque});
                added = true;
            };
            s_LateCalls.clear();
            for (int frame = 0; frame < 2; ++frame) {
                SCOPED_TRACE(frame);
                RenderFrameOnBlack();
                ExpectOnlyTheRightQuad();
                EXPECT_EQ(s_LateCalls.size(), size_t(frame));
            }
            for (const auto& [source, destination] : s_LateCalls) EXPECT_NE(source, nullptr);
            CameraTestScripts::CameraEventAction() = nullptr;
            camera.GetImageFilters().RemoveImageFilter(behaviour, &LateCopyingFilter);
            EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
            DestroyNow(&camera.GetGameObject());
            DestroyNow(&quad);
        }
}

// The camera's only filter removed while it renders, as a behaviour disabled by a script when the
// camera is told of its render: the frame the camera drew for the filter still ends on the screen.
TEST_F(CameraScriptRenderersTest, AFilterRemovedWhileTheCameraRendersLeavesTheFrameOnTheScreen) {
    ProduceBuiltinShader(kBlitCopyShaderResourceName);
    for (const char* event : {"OnPreRender", "OnPostRender"})
        for (const bool afterOpaque : {false, true})
            for (const int clearFlags : {kClearSolidColor, kClearDepthOnly}) {
            SCOPED_TRACE(event);
            SCOPED_TRACE(afterOpaque ? "after the opaque objects" : "final");
            SCOPED_TRACE(clearFlags);
            GetRenderBufferManager().Cleanup();
            GameObject& quad = MakeQuad(0.0f, Diffuse()).GetGameObject();
            Camera& camera = MakeCamera(false);
            camera.SetClearFlags(clearFlags);
            AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
            Transform* behaviour = camera.GetGameObject().GetTransformPtr();
            camera.GetImageFilters().AddImageFilter(ImageFilter{behaviour, &CopyingFilter, false, afterOpaque});
            CameraTestScripts::CameraEventAction() = [&, event = std::string(event)](MonoBehaviour&, const std::string& now) {
                if (now == event) camera.GetImageFilters().RemoveImageFilter(behaviour, &CopyingFilter);
            };
            RenderFrameOnBlack();
            ExpectOnlyTheRightQuad();
            CameraTestScripts::CameraEventAction() = nullptr;
            EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
            DestroyNow(&camera.GetGameObject());
            DestroyNow(&quad);
        }
}

// A camera rendered with a replacement shader that a script destroys while the camera culls (its
// own script told of the cull, or a renderer's told it will render): the cull went on with the
// shader's freed memory. That render now ends unculled and draws nothing; the next one draws.
TEST_F(CameraScriptRenderersTest, AReplacementShaderDestroyedWhileTheCameraCullsEndsThatRender) {
    const std::string green = GreenShaderSource("Test/ReplacedGreen");
    Camera& camera = MakeCamera(false);
    AddRecorder<CameraTestScripts::CameraEventRecorder>(camera.GetGameObject());
    camera.SetEnabled(false);
    MeshRenderer& quad = MakeQuad(0.0f, Diffuse());
    AddRecorder<CameraTestScripts::CameraEventRecorder>(quad.GetGameObject());
    quad.RefreshSceneNode();
    // The quad's pixel after a render on request over a red frame.
    const auto renderOverRed = [&](Shader* replacement) {
        GfxDevice& device = GetGfxDevice();
        BeginFrameOverRed(nullptr);
        Renderer::UpdateAllRenderers();
        camera.StandaloneRender(0, replacement, -1, true);
        const std::array<int, 4> pixel = ReadPixel(40, 32);
        device.EndFrame();
        return pixel;
    };
    for (const std::string event : {"", "OnPreCull", "OnWillRenderObject"}) {
        SCOPED_TRACE(event);
        Shader* replacement = MakeShader(green);
        CameraTestScripts::CameraEventAction() = [&](MonoBehaviour&, const std::string& now) {
            if (now == event && replacement != nullptr) Object::DestroySingleObject(std::exchange(replacement, nullptr));
        };
        LogCapture log;
        const std::array<int, 4> drawn = renderOverRed(replacement);
        CameraTestScripts::CameraEventAction() = nullptr;
        if (event.empty()) EXPECT_TRUE(PixelNear(drawn, 0, 255, 0, 255)) << drawn[0] << " " << drawn[1];
        else EXPECT_TRUE(PixelNear(drawn, 255, 0, 0, 255)) << drawn[0] << " " << drawn[1];
        EXPECT_EQ(replacement == nullptr, !event.empty());
        EXPECT_GT(renderOverRed(nullptr)[1], 200);
        for (const LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
        if (replacement != nullptr) Object::DestroySingleObject(replacement);
    }
}

}}  // namespace ::ORVEX_FILE_ID
