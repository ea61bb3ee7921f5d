// Dragging objects and cameras and passing drags on: the draggable camera's swallowed first drag
// and its required root, a drag object stopped hard at its panel's edge, forwarders that stay
// quiet on inactive objects, and centring the child nearest to the panel's centre.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/SpringPanel.h"
#include "Managed/UIToolkit/UICenterOnChild.h"
#include "Managed/UIToolkit/UIDragObject.h"
#include "Managed/UIToolkit/UIDraggableCamera.h"
#include "Managed/UIToolkit/UIDraggablePanel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIPanelDragForwarder.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Transform;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;
using OrvexTest::LogCapture;
using UIToolkit::UIDraggablePanel;
using UIToolkit::UIDrawCall;
using UIToolkit::UIPanel;

// Counts messages, not occurrences: a message holding the text twice still adds one. The tests use
// it to show that a complaint was logged exactly once.
int CountLogged(const LogCapture& log, const std::string& part) {
    int count = 0;
    for (const OrvexTest::LoggedMessage& m : log.Get()) count += m.message.find(part) != std::string::npos ? 1 : 0;
    return count;
}

// The quads of these tests share one material, made anew in each set-up. Tests drive the
// components directly, calling Press, Drag or Scroll themselves instead of feeding input events.
class UIDraggingTest : public UIToolkitTests::UIToolkitTest {
protected:
    void SetUp() override {
        UIToolkitTest::SetUp();
        material = MakeUIMaterial("dragged");
    }
    // A panel clipping to a 40 x 40 window around its origin.
    ScriptRef<UIPanel> ClippedPanel(const char* name) {
        // The window reaches from -20 to 20 on both axes, which is where the edge positions
        // expected below come from.
        ScriptRef<UIPanel> panel = MakeObject(name)->AddComponent<UIPanel>();
        panel->set_clipping(UIDrawCall::Clipping::AlphaClip);
        panel->set_clipRange(Vector4(0, 0, 40, 40));
        return panel;
    }
    // The component added while its object is inactive, so the set-up below runs before Awake.
    template <class T> ScriptRef<T> AddInactive(const ScriptRef<GameObject>& go) {
        // The object is left inactive on return, so the caller has to activate it after filling in
        // the fields. Activating it earlier would run Awake with those fields still unset.
        go->SetActive(false);
        return go->AddComponent<T>();
    }

    ScriptRef<OrvexEngine::Material> material;
};

TEST_F(UIDraggingTest, ADraggableCameraSwallowsTheFirstDragOfEachPressAndFollowsTheFinger) {
    ScriptRef<GameObject> area = MakeObject("area");
    AddQuad(area, material, 0, Vector3(0, 0, 0), Vector3(1000, 1000, 1));
    ScriptRef<GameObject> eye = MakeObject("draggable eye");
    eye->AddComponent<OrvexEngine::Camera>();
    ScriptRef<UIToolkit::UIDraggableCamera> cam = AddInactive<UIToolkit::UIDraggableCamera>(eye);
    // The root has to be in place before the object is activated; a draggable camera that starts
    // without one disables itself, as a later test shows.
    cam->rootForBounds = area->get_transform();
    eye->SetActive(true);
    RunFrame();
    PointerAt(Vector2(0, 0));
    // The second pass shows that every press swallows its first drag anew, not just the first
    // press. No frame runs between the passes, so only the drags move the camera.
    for (int press = 0; press < 2; ++press) {
        const float before = eye->get_transform()->get_localPosition().x;
        cam->Press(true);
        cam->Drag(Vector2(10, 0));
        EXPECT_EQ(eye->get_transform()->get_localPosition().x, before) << press;
        cam->Drag(Vector2(10, 0));
        // A drag of 10 to the right moves the camera 10 to the left, which makes the contents
        // appear to follow the finger. From 0 the first press ends at -10, and the second starts
        // from there.
        EXPECT_EQ(eye->get_transform()->get_localPosition().x, before - 10) << press;
        EXPECT_GT(-cam->get_currentMomentum().x, 0.0f);
        cam->Press(false);
    }
}

// Wheel input the other way first cancels what is pending, then the camera coasts and stops.
TEST_F(UIDraggingTest, AReversedScrollCancelsThePendingOneAndTheCameraCoastsToAStop) {
    ScriptRef<GameObject> area = MakeObject("area");
    AddQuad(area, material, 0, Vector3(0, 0, 0), Vector3(1000, 1000, 1));
    ScriptRef<GameObject> eye = MakeObject("scrolled eye");
    eye->AddComponent<OrvexEngine::Camera>();
    ScriptRef<UIToolkit::UIDraggableCamera> cam = AddInactive<UIToolkit::UIDraggableCamera>(eye);
    cam->rootForBounds = area->get_transform();
    cam->scrollWheelFactor = 1;
    eye->SetActive(true);
    RunFrame();
    cam->Scroll(1);
    // Both scrolls arrive before a frame runs. If they merely added up, 1 and -1 would leave
    // nothing to move by; the view going left shows that the later direction wins.
    cam->Scroll(-1);
    RunFrame();
    const float moved = eye->get_transform()->get_localPosition().x;
    EXPECT_LT(moved, 0.0f);
    // 300 frames are ample for the momentum to die out. The frame after them must then leave the
    // position exactly equal, not just close.
    for (int i = 0; i < 300; ++i) RunFrame();
    EXPECT_LE(cam->get_currentMomentum().get_magnitude(), 0.01f);
    const Vector3 stopped = eye->get_transform()->get_localPosition();
    RunFrame();
    EXPECT_EQ(eye->get_transform()->get_localPosition(), stopped);
    // The view went further left after its first frame, so it really coasted and did not stop at
    // once.
    EXPECT_LT(stopped.x, moved);
}

// The bounds' root or the camera itself may go while the view still coasts or is held (a screen
// closed under it): the view coasts on unconstrained and a release springs nothing back.
TEST_F(UIDraggingTest, ADraggableCameraWhoseRootOrCameraGoesMidwayCoastsOnUnconstrained) {
    // The first pass destroys the root and the second only the Camera component. The eye object
    // itself stays in both, so its position can still be read.
    for (const bool cameraGoes : {false, true}) {
        SCOPED_TRACE(cameraGoes);
        ScriptRef<GameObject> area = MakeObject("area");
        AddQuad(area, material, 0, Vector3(0, 0, 0), Vector3(1000, 1000, 1));
        ScriptRef<GameObject> eye = MakeObject("coasting eye");
        eye->AddComponent<OrvexEngine::Camera>();
        ScriptRef<UIToolkit::UIDraggableCamera> cam = AddInactive<UIToolkit::UIDraggableCamera>(eye);
        cam->rootForBounds = area->get_transform();
        // Otherwise the single drag below would be swallowed as the first of its press, leaving no
        // movement to coast on.
        cam->smoothDragStart = false;
        eye->SetActive(true);
        RunFrame();
        PointerAt(Vector2(0, 0));
        cam->Press(true);
        cam->Drag(Vector2(40, 0));
        if (cameraGoes) OrvexEngine::Object::DestroyImmediate(eye->GetComponent<OrvexEngine::Camera>());
        else OrvexEngine::Object::DestroyImmediate(area);
        // Capturing starts after the destruction, so the text covers just the release and the
        // coasting frames.
        OrvexTest::ConsoleCapture console;
        cam->Press(false);
        const float released = eye->get_transform()->get_localPosition().x;
        for (int i = 0; i < 5; ++i) RunFrame();
        EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
        // The drag to the right sent the view left, so a smaller x than at release means it is
        // still coasting.
        EXPECT_LT(eye->get_transform()->get_localPosition().x, released);
    }
}

TEST_F(UIDraggingTest, ADraggableCameraWithoutItsRootSaysSoAndDisablesItself) {
    ScriptRef<GameObject> eye = MakeObject("lost eye");
    eye->AddComponent<OrvexEngine::Camera>();
    LogCapture log;
    // The object is active, so the component wakes inside this call, before a root could be
    // assigned. The capture therefore has to exist already, and the message is expected without
    // running a frame.
    ScriptRef<UIToolkit::UIDraggableCamera> cam = eye->AddComponent<UIToolkit::UIDraggableCamera>();
    EXPECT_EQ(CountLogged(log, "needs the 'Root For Bounds' parameter to be set"), 1);
    EXPECT_FALSE(cam->get_enabled());
    // Disabling does not stop direct calls: without a root they must answer with no offset and no
    // constraint applied.
    EXPECT_EQ(cam->CalculateConstrainOffset(), Vector3(0, 0, 0));
    EXPECT_FALSE(cam->ConstrainToBounds(true));
}

TEST_F(UIDraggingTest, ADragObjectWithoutEffectStopsHardAtItsPanelsEdgeAndDoesNotCoast) {
    ScriptRef<UIPanel> panel = ClippedPanel("window");
    // The quad is 20 wide, so it reaches 10 to either side of its centre. In a window ending at 20
    // its centre can go no further than 20 - 10 = 10.
    ScriptRef<UIToolkitTests::UITestQuad> quad = AddQuad(panel->get_gameObject(), material, 0, Vector3(0, 0, 0), Vector3(20, 20, 1));
    ScriptRef<UIToolkit::UIDragObject> dragger = quad->get_gameObject()->AddComponent<UIToolkit::UIDragObject>();
    dragger->target = quad->get_transform();
    dragger->restrictWithinPanel = true;
    dragger->dragEffect = UIToolkit::UIDragObject::DragEffect::None;
    RunFrame();
    PointerAt(Vector2(0, 0));
    dragger->OnPress(true);
    // The pointer is moved before the drag is reported, because a drag object follows the ray
    // under the pointer. Position and delta agree on 50, of which the edge lets 10 through.
    PointerAt(Vector2(50, 0));
    dragger->OnDrag(Vector2(50, 0));
    // Its right edge meets the window's.
    EXPECT_EQ(quad->get_transform()->get_localPosition(), Vector3(10, 0, 0));
    // Frames after the release would show any leftover momentum or spring as a change of position.
    dragger->OnPress(false);
    RunFrame();
    RunFrame();
    EXPECT_EQ(quad->get_transform()->get_localPosition(), Vector3(10, 0, 0));
}

TEST_F(UIDraggingTest, AForwarderPassesPressesOnOnlyWhileActiveAndFindsItsPanelThroughALegacyTarget) {
    ScriptRef<UIPanel> panel = ClippedPanel("list");
    panel->get_gameObject()->AddComponent<UIDraggablePanel>();
    RunFrame();
    // The running spring serves as a probe: a press that reaches the draggable panel switches it
    // off, so its enabled state tells whether the forwarder passed the press on.
    ScriptRef<UIToolkit::SpringPanel> spring = UIToolkit::SpringPanel::Begin(panel->get_gameObject(), Vector3(0, 0, 0), 8);

    ScriptRef<GameObject> item = MakeObject("item");
    ScriptRef<UIToolkit::UIPanelDragForwarder> forwarder = AddInactive<UIToolkit::UIPanelDragForwarder>(item);
    forwarder->legacyTarget = panel;
    // The item is still inactive here, so the press must go no further and the spring keeps
    // running.
    forwarder->OnPress(true);
    EXPECT_TRUE(spring->get_enabled());

    // Awake turns the legacy reference into the draggable panel of its object.
    item->SetActive(true);
    EXPECT_TRUE(forwarder->draggablePanel == panel->GetComponent<UIDraggablePanel>());
    EXPECT_FALSE(forwarder->legacyTarget);
    PointerAt(Vector2(0, 0));
    // The same press, now from an active item, arrives at the panel and stops the spring.
    forwarder->OnPress(true);
    EXPECT_FALSE(spring->get_enabled());
}

TEST_F(UIDraggingTest, CentringSpringsTheChildNearestThePanelsCentreIntoIt) {
    ScriptRef<UIPanel> panel = ClippedPanel("carousel");
    ScriptRef<UIDraggablePanel> drag = panel->get_gameObject()->AddComponent<UIDraggablePanel>();
    // The cards hang below the panel's object, where the centring can find its draggable panel;
    // the last test leaves that parent out.
    ScriptRef<GameObject> list = MakeObject("cards", panel->get_gameObject());
    ScriptRef<GameObject> cards[3];
    for (int i = 0; i < 3; ++i) {
        cards[i] = MakeObject("card", list);
        // The cards sit at x = 0, 30 and 60 within the list.
        cards[i]->get_transform()->set_localPosition(Vector3(30.0f * float(i), 0, 0));
    }
    ScriptRef<UIToolkit::UICenterOnChild> centring = list->AddComponent<UIToolkit::UICenterOnChild>();
    // Adding the component centres at once, before any frame, and picks the first card because it
    // already lies at the window's centre.
    EXPECT_TRUE(centring->get_centeredObject() == cards[0]);
    RunFrame();
    // Gives the spring of that first centring time to finish, so it cannot pull against the move
    // below.
    for (int i = 0; i < 60; ++i) RunFrame();

    // The window's centre now lies 5 to the right of the second card.
    drag->MoveRelative(Vector3(-35, 0, 0));
    // Calling the delegate by hand stands for the end of a drag; the centring listens to it and
    // chooses its child again.
    drag->onDragFinished->Invoke();
    EXPECT_TRUE(centring->get_centeredObject() == cards[1]);
    ScriptRef<UIToolkit::SpringPanel> spring = panel->GetComponent<UIToolkit::SpringPanel>();
    ASSERT_TRUE(spring);
    // Moving the panel to -30 brings the card at 30 onto the window's centre.
    EXPECT_EQ(spring->target, Vector3(-30, 0, 0));
    EXPECT_EQ(spring->strength, 8.0f);
}

// The cards and their centring go while the carousel stays: its releases end the drag as usual.
TEST_F(UIDraggingTest, ACarouselWhoseCentringWasDestroyedStillEndsItsDrags) {
    ScriptRef<UIPanel> panel = ClippedPanel("carousel");
    ScriptRef<UIDraggablePanel> drag = panel->get_gameObject()->AddComponent<UIDraggablePanel>();
    ScriptRef<GameObject> list = MakeObject("cards", panel->get_gameObject());
    MakeObject("card", list);
    list->AddComponent<UIToolkit::UICenterOnChild>();
    // The first centring's spring has to run out and switch itself off first. Only then does
    // finding it still disabled at the end prove that nothing started it again.
    for (int i = 0; i < 60; ++i) RunFrame();
    ScriptRef<UIToolkit::SpringPanel> spring = panel->GetComponent<UIToolkit::SpringPanel>();
    ASSERT_TRUE(spring);
    ASSERT_FALSE(spring->get_enabled());
    OrvexEngine::Object::DestroyImmediate(list);
    // The drag's end is announced after its listener was destroyed; that must neither throw nor
    // start a new centring.
    EXPECT_NO_THROW(drag->onDragFinished->Invoke());
    EXPECT_FALSE(spring->get_enabled());
}

TEST_F(UIDraggingTest, CentringWithoutADraggablePanelWarnsOnceAndDisablesItself) {
    ScriptRef<GameObject> list = MakeObject("loose cards");
    LogCapture log;
    ScriptRef<UIToolkit::UICenterOnChild> centring = list->AddComponent<UIToolkit::UICenterOnChild>();
    // The frame gives the component a chance to warn a second time, so the count of one covers
    // more than its creation.
    RunFrame();
    EXPECT_FALSE(centring->get_enabled());
    EXPECT_EQ(CountLogged(log, "expects a UIDraggablePanel"), 1);
}

}}  // namespace ::ORVEX_FILE_ID
