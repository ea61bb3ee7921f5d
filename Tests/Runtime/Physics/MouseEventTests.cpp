// Mouse messages to objects under the pointer: pressing, dragging off and releasing, GUI elements
// and 2-D colliders beside 3-D ones, the ignored layer, a frame in which the GUI took the mouse,
// cameras drawn over one another, viewports, a receiver that destroys its own object, and frames
// that allocate nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/InputManager.h"
#include "Managed/OrvexEngine/SendMouseEvents.h"
#include "Platform/ScriptRuntime/ScriptHost.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/IMGUI/GUILayer.h"
#include "Runtime/IMGUI/GUITexture.h"
#include "Runtime/Physics2D/CircleCollider2D.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::SendMouseEvents;
using Events = std::vector<std::string>;

constexpr int kMouseButtonKey = 323;
// Half of the 64-pixel window, used for x and y alike, so the pointer at (32, 32) looks straight
// down the camera's axis at the box.
constexpr float kCentre = 32.0f;

// A 64x64 window, a camera at z = -5 looking along +z and a unit box with a recording script at
// the origin, so the window's centre lies over the box and its corner does not.
class MouseEvents : public testing::Test {
protected:
    // The test's own input manager takes the slot before any frame runs, because the frames read
    // the pointer and button from it. The closing frame at the corner with the button up leaves
    // nothing hovered or pressed, and clearing the list afterwards drops whatever that frame sent.
    void SetUp() override {
        m_PreviousInput = GetInputManagerPtr();
        m_Input = std::make_unique<InputManager>(kMemManager);
        m_Input->Reset();
        SetManagerPtrInContext(kInputManagerIndex, m_Input.get());
        GetRenderManager().SetWindowRect(Rectf(0, 0, 64, 64));
        m_Camera = &MakeCamera("eye", 0.0f);
        m_Box = &m_Scene.Make("box", Vector3f(0, 0, 0), "BoxCollider", nullptr);
        m_Scene.AddScript(*m_Box, Orvex::Script::ScriptClassOf<PhysicsTestScripts::MouseScript>::Get());
        Frame(0, 0, false);
        OrvexTest::PhysicsEvents().clear();
    }
    // The last frame lets go of the pressed and hovered objects while the scene and input still
    // exist, since that state outlives a single call. The earlier manager goes back into the slot
    // before m_Input is freed with the fixture.
    void TearDown() override {
        Frame(0, 0, false);
        SetManagerPtrInContext(kInputManagerIndex, m_PreviousInput);
        OrvexTest::PhysicsEvents().clear();
    }

    Camera& MakeCamera(const char* name, float depth) {
        GameObject& object = m_Scene.Make(name, Vector3f(0, 0, -5), "Camera", nullptr);
        auto& camera = m_Scene.Get<Camera>(object, kClassCamera);
        camera.SetDepth(depth);
        return camera;
    }

    // One frame of the player loop with the pointer at (x, y); the messages it sent.
    Events Frame(float x, float y, bool held, int mouseUsed = 0) {
        // Emptied first, so that the returned copy holds this frame's messages alone.
        OrvexTest::PhysicsEvents().clear();
        m_Input->mousePosition[0] = x;
        m_Input->mousePosition[1] = y;
        m_Input->SetKeyState(kMouseButtonKey, held);
        SendMouseEvents::DoSendMouseEvents(mouseUsed, 1);
        // Cleared only after the messages are sent, so that they see the button change recorded
        // for this frame. The next frame then finds a button that is merely held, which gives a
        // drag and not a second press.
        m_Input->ClearFrameInput();
        return OrvexTest::PhysicsEvents();
    }

    OrvexTest::PhysicsScene m_Scene;
    std::unique_ptr<InputManager> m_Input;
    InputManager* m_PreviousInput = nullptr;
    Camera* m_Camera = nullptr;
    GameObject* m_Box = nullptr;
};

TEST_F(MouseEvents, APressDraggedOffIsReleasedWithoutReleaseOverAndLeaves) {
    // The press is reported ahead of the enter, even though the pointer arrives in the same frame.
    EXPECT_EQ(Frame(kCentre, kCentre, true), (Events{"box:OnMouseDown", "box:OnMouseEnter", "box:OnMouseOver"}));
    EXPECT_EQ(Frame(kCentre, kCentre, true), (Events{"box:OnMouseDrag", "box:OnMouseOver"}));
    // Drags follow the pressed object, not the one under the pointer, so the box still gets one at
    // (1, 1) while it loses the hover.
    EXPECT_EQ(Frame(1, 1, true), (Events{"box:OnMouseDrag", "box:OnMouseExit"}));
    EXPECT_EQ(Frame(1, 1, true), (Events{"box:OnMouseDrag"}));
    // The release goes to the pressed box wherever the pointer is. OnMouseUpAsButton is absent
    // because the pointer is no longer over it.
    EXPECT_EQ(Frame(1, 1, false), (Events{"box:OnMouseUp"}));
    EXPECT_EQ(Frame(1, 1, false), Events{});
}

TEST_F(MouseEvents, AReleaseOverThePressedObjectIsAlsoAReleaseOver) {
    Frame(kCentre, kCentre, true);
    // The release over the object comes before the plain release, and the hover goes on because
    // the pointer has not moved.
    EXPECT_EQ(Frame(kCentre, kCentre, false), (Events{"box:OnMouseUpAsButton", "box:OnMouseUp", "box:OnMouseOver"}));
}

TEST_F(MouseEvents, TheIgnoredLayerNeverGetsThem) {
    m_Box->SetLayer(2);
    EXPECT_EQ(Frame(kCentre, kCentre, true), Events{});
    EXPECT_EQ(Frame(kCentre, kCentre, false), Events{});
}

TEST_F(MouseEvents, WhenTheGUIUsedTheMouseHoveredObjectsAreLeft) {
    Frame(kCentre, kCentre, false);
    // The pointer has not moved, yet a frame whose mouse was used counts as being over nothing, so
    // the box is left once. A second such frame has nothing to leave, and the first free frame
    // enters the box anew.
    EXPECT_EQ(Frame(kCentre, kCentre, false, 1), (Events{"box:OnMouseExit"}));
    EXPECT_EQ(Frame(kCentre, kCentre, false, 1), Events{});
    EXPECT_EQ(Frame(kCentre, kCentre, false), (Events{"box:OnMouseEnter", "box:OnMouseOver"}));
}

TEST_F(MouseEvents, ALaterCameraThatHitsNothingKeepsTheHitUnlessItClears) {
    Camera& later = MakeCamera("over", 1.0f);
    // An empty culling mask keeps this camera from hitting the box, although its event mask lets
    // through every layer. Its depth of 1 puts it after the fixture's camera at 0.
    later.SetCullingMask(0u);
    later.SetEventMask(~0u);
    later.SetClearFlags(kClearDepthOnly);
    EXPECT_EQ(Frame(kCentre, kCentre, false), (Events{"box:OnMouseEnter", "box:OnMouseOver"}));
    // A camera that clears to a skybox or a colour covers what was drawn before it, so the earlier
    // camera's hit is dropped. The colour case sends nothing, as the box was already left in the
    // skybox frame.
    later.SetClearFlags(kClearSkybox);
    EXPECT_EQ(Frame(kCentre, kCentre, false), (Events{"box:OnMouseExit"}));
    later.SetClearFlags(kClearSolidColor);
    EXPECT_EQ(Frame(kCentre, kCentre, false), Events{});
}

TEST_F(MouseEvents, ACameraWhoseRectangleMissesThePointerIsIgnored) {
    // The view shrinks to pixels 32 to 64 on both axes. (10, 10) is outside it, and (48, 48) is
    // its middle, where the box now appears.
    m_Camera->SetNormalizedViewportRect(Rectf(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Frame(10, 10, false), Events{});
    EXPECT_EQ(Frame(48, 48, false), (Events{"box:OnMouseEnter", "box:OnMouseOver"}));
}

TEST_F(MouseEvents, AGUIElementUnderThePointerGetsThemBesideTheCollider) {
    GameObject& cameraObject = m_Camera->GetGameObject();
    AddComponent(cameraObject, kClassGUILayer, nullptr, nullptr);
    GameObject& button = m_Scene.Make("button", Vector3f(0, 0, 0), "GUITexture", nullptr);
    // With no scale of its own the texture is sized by the pixel inset alone, and it covers pixels
    // 0 to 16 from the corner. The point (8, 8) is on it and off the box, while (32, 32) is the
    // reverse.
    button.GetTransformPtr()->SetLocalScale(Vector3f(0, 0, 1));
    m_Scene.Get<GUITexture>(button, kClassGUITexture).SetPixelInset(Rectf(0, 0, 16, 16));
    m_Scene.AddScript(button, Orvex::Script::ScriptClassOf<PhysicsTestScripts::MouseScript>::Get());
    // The test draws no frames, so the layer is rendered by hand once before the pointer is tried
    // against its elements.
    static_cast<GUILayer*>(cameraObject.QueryComponentExactClassID(kClassGUILayer))->Render();
    EXPECT_EQ(Frame(8, 8, false), (Events{"button:OnMouseEnter", "button:OnMouseOver"}));
    EXPECT_EQ(Frame(kCentre, kCentre, false), (Events{"button:OnMouseExit", "box:OnMouseEnter", "box:OnMouseOver"}));
}

TEST_F(MouseEvents, A2DColliderUnderThePointerGetsThemAfterThe3DOne) {
    GameObject& disc = m_Scene.Make("disc", Vector3f(0, 0, 0), "CircleCollider2D", nullptr);
    m_Scene.Get<CircleCollider2D>(disc, kClassCircleCollider2D).SetRadius(0.5f);
    m_Scene.AddScript(disc, Orvex::Script::ScriptClassOf<PhysicsTestScripts::MouseScript>::Get());
    // Messages are grouped by receiver: the box gets its whole sequence before the disc gets its
    // first.
    EXPECT_EQ(Frame(kCentre, kCentre, true),
              (Events{"box:OnMouseDown", "box:OnMouseEnter", "box:OnMouseOver", "disc:OnMouseDown", "disc:OnMouseEnter",
                      "disc:OnMouseOver"}));
    // Changing the layer in mid-press takes the disc out of the hit test but not out of the press,
    // so it is still dragged while it is left.
    disc.SetLayer(2);
    EXPECT_EQ(Frame(kCentre, kCentre, true), (Events{"box:OnMouseDrag", "box:OnMouseOver", "disc:OnMouseDrag", "disc:OnMouseExit"}));
}

// A disc under the pointer beside the box, and the box destroying itself at once on one message:
// the messages that would follow in that frame are not sent to it, and the disc still gets its own.
class MouseEventsDestroyingBox : public MouseEvents {
protected:
    void SetUp() override {
        MouseEvents::SetUp();
        GameObject& disc = m_Scene.Make("disc", Vector3f(0, 0, 0), "CircleCollider2D", nullptr);
        m_Scene.Get<CircleCollider2D>(disc, kClassCircleCollider2D).SetRadius(0.5f);
        m_Scene.AddScript(disc, Orvex::Script::ScriptClassOf<PhysicsTestScripts::MouseScript>::Get());
    }
    void DestroyBoxOn(const std::string& destroying) {
        // The message name is captured by copy, since the action outlives this call; the scene's
        // destructor removes it. The name check spares the disc, which receives the same messages.
        OrvexTest::PhysicsEventAction() = [destroying](MonoBehaviour& behaviour, const std::string& message) {
            if (message == destroying && behaviour.GetGameObject().GetName() == std::string("box"))
                DestroyObjectHighLevel(behaviour.GetGameObjectPtr());
        };
    }
};

TEST_F(MouseEventsDestroyingBox, OnEnterItIsNotHovered) {
    DestroyBoxOn("OnMouseEnter");
    // The box was entered but gets no OnMouseOver, and the frame after has neither an exit nor a
    // hover for it.
    EXPECT_EQ(Frame(kCentre, kCentre, false), (Events{"box:OnMouseEnter", "disc:OnMouseEnter", "disc:OnMouseOver"}));
    EXPECT_EQ(Frame(kCentre, kCentre, false), (Events{"disc:OnMouseOver"}));
}

TEST_F(MouseEventsDestroyingBox, OnReleaseOverItIsNotReleased) {
    Frame(kCentre, kCentre, true);
    DestroyBoxOn("OnMouseUpAsButton");
    // Of the three messages a release over the box would bring, only the first arrives; the disc
    // gets all three.
    EXPECT_EQ(Frame(kCentre, kCentre, false), (Events{"box:OnMouseUpAsButton", "disc:OnMouseUpAsButton", "disc:OnMouseUp", "disc:OnMouseOver"}));
    EXPECT_EQ(Frame(kCentre, kCentre, false), (Events{"disc:OnMouseOver"}));
}

TEST_F(MouseEventsDestroyingBox, OnPressItIsNotEnteredNorDragged) {
    DestroyBoxOn("OnMouseDown");
    EXPECT_EQ(Frame(kCentre, kCentre, true), (Events{"box:OnMouseDown", "disc:OnMouseDown", "disc:OnMouseEnter", "disc:OnMouseOver"}));
    // The press died with the box, so holding the button drags only the disc.
    EXPECT_EQ(Frame(kCentre, kCentre, true), (Events{"disc:OnMouseDrag", "disc:OnMouseOver"}));
}

int g_Allocations = 0;
void* (*g_Allocate)(size_t, size_t) = nullptr;
// Passes each request on to the allocator saved in g_Allocate, which therefore has to be set
// before this function is installed in the host.
void* CountingAllocate(size_t size, size_t alignment) {
    ++g_Allocations;
    return g_Allocate(size, alignment);
}

TEST_F(MouseEvents, FramesAllocateNothingWhileTheCameraCountHolds) {
    // A first frame outside the count lets anything sized by the number of cameras be allocated
    // beforehand.
    Frame(1, 1, false);
    const ScriptHost saved = GetScriptHost();
    ScriptHost counting = saved;
    g_Allocate = saved.allocate;
    counting.allocate = &CountingAllocate;
    g_Allocations = 0;
    SetScriptHost(counting);
    // The button goes up, down and up again at a point off the box, so a press and a release are
    // covered without a script message being sent.
    for (int frame = 0; frame < 3; ++frame) Frame(1, 1, frame == 1);
    SetScriptHost(saved);
    EXPECT_EQ(g_Allocations, 0);
}

}}  // namespace ::ORVEX_FILE_ID
