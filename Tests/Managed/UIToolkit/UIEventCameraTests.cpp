// The event camera over scripted touches, keys and the mouse emulated from touches: the messages
// a tap, a drag and a drop send, double clicks, the hit test's panel clipping, the device's input
// set-up and the keys of the selection.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Managed/UIToolkit/UIEventTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"

namespace UIToolkitTests {

// Destroys its own object at once when the press on it is released.
class UIReleaseDestroyer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIReleaseDestroyer);
public:
    void OnPress(bool isPressed) {
        if (!isPressed) OrvexEngine::Object::DestroyImmediate(get_gameObject());
    }
};

}  // namespace UIToolkitTests

ORVEX_REGISTER(UIToolkitTests::UIReleaseDestroyer, UIToolkit::kUIToolkitImage, "", "UIReleaseDestroyer") {
    c.method(ORVEX_METHOD(Public, OnPress), {"isPressed"});
}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using UIToolkit::UICamera;
using Events = std::vector<std::string>;

// A scripted touch of finger 0 at screen pixel (x, y), origin bottom-left.
std::string Touch(int tick, const char* phase, int x, int y) {
    return std::to_string(tick) + " touch " + phase + " 0 " + std::to_string(x) + " " + std::to_string(128 - y) + "\n";
}

const Vector2 kButtonSize(40, 40);

class UIEventCameraTest : public UIToolkitTests::UIEventTest {};

// Half a second in, so the click is no double click of the time 0 a new pointer starts with.
TEST_F(UIEventCameraTest, ATapPressesReleasesSelectsAndClicks) {
    MakeEventCamera();
    ScriptRef<GameObject> button = MakeButton("button", Vector3(64, 64, 0), kButtonSize);
    Run(Touch(30, "began", 64, 64) + Touch(32, "ended", 64, 64), 34);
    EXPECT_EQ(UIToolkitTests::ReceivedEvents(),
              (Events{"button OnPress(True)", "button OnPress(False)", "button OnSelect(True)", "button OnClick()"}));
    EXPECT_EQ(UICamera::get_selectedObject().Get(), button.Get());
    EXPECT_FALSE(UICamera::currentPointer);
    EXPECT_FALSE(UICamera::currentEventCamera);
    EXPECT_EQ(UICamera::get_pressedPointerCount(), 0);
}

// The first drag event comes once the movement is past 40 pixels and carries all of it; a
// release away from the button after that is neither a click nor a drop on anything.
TEST_F(UIEventCameraTest, ATouchDragStartsPastFortyPixels) {
    MakeEventCamera();
    MakeButton("button", Vector3(30, 64, 0), kButtonSize);
    Run(Touch(0, "began", 30, 64) + Touch(1, "moved", 50, 64) + Touch(2, "moved", 70, 64) + Touch(3, "moved", 71, 64) +
            Touch(4, "moved", 76, 64) + Touch(5, "ended", 76, 64),
        7);
    EXPECT_EQ(UIToolkitTests::ReceivedEvents(),
              (Events{"button OnPress(True)", "button OnDrag(41,0)", "button OnDrag(5,0)", "button OnPress(False)"}));
}

// A release over another object drops the pressed one on it once the drag started; below the
// drag start it is a click on the pressed object.
TEST_F(UIEventCameraTest, AReleaseOverAnotherObjectDropsOrClicks) {
    struct Case { int to; Events events; };
    const Case cases[] = {
        {98, {"source OnPress(True)", "source OnDrag(48,0)", "source OnPress(False)", "target OnDrop(source)"}},
        {70, {"source OnPress(True)", "source OnPress(False)", "source OnSelect(True)", "source OnClick()"}},
    };
    MakeEventCamera();
    MakeButton("source", Vector3(40, 64, 0), kButtonSize);
    MakeButton("target", Vector3(98, 64, 0), Vector2(56, 40));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        UICamera::set_selectedObject(nullptr);
        UIToolkitTests::ReceivedEvents().clear();
        Run(Touch(0, "began", 50, 64) + Touch(1, "moved", c.to, 64) + Touch(2, "ended", c.to, 64), 4);
        EXPECT_EQ(UIToolkitTests::ReceivedEventsOf({"OnPress", "OnDrag", "OnDrop", "OnSelect", "OnClick"}), c.events);
    }
}

// An object that destroys itself on its own release is neither dropped nor clicked: the drop went
// on to the object under the pointer carrying the destroyed one, whose receiver threw reading it.
TEST_F(UIEventCameraTest, AnObjectDestroyedByItsOwnReleaseIsNeitherDroppedNorClicked) {
    MakeEventCamera();
    MakeButton("target", Vector3(98, 64, 0), Vector2(56, 40));
    for (const int to : {98, 50}) {
        SCOPED_TRACE(to);
        ScriptRef<GameObject> source = MakeButton("source", Vector3(40, 64, 0), kButtonSize);
        source->AddComponent<UIToolkitTests::UIReleaseDestroyer>();
        UICamera::set_selectedObject(nullptr);
        UIToolkitTests::ReceivedEvents().clear();
        OrvexTest::ConsoleCapture console;
        Run(Touch(0, "began", 50, 64) + Touch(1, "moved", to, 64) + Touch(2, "ended", to, 64), 4);
        EXPECT_EQ(UIToolkitTests::ReceivedEventsOf({"OnPress", "OnDrop", "OnSelect", "OnClick"}),
                  (Events{"source OnPress(True)", "source OnPress(False)"}));
        EXPECT_FALSE(UICamera::get_selectedObject());
        EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    }
}

// Clicks of the mouse (emulated from the touches) on one object: the second adds a double click
// when it comes less than 0.35 s after the first; 20 ticks are 0.333 s, 21 ticks 0.35 s.
TEST_F(UIEventCameraTest, ASecondClickWithinAThirdOfASecondIsADoubleClick) {
    struct Case { int gap; Events events; };
    const Case cases[] = {
        {20, {"button OnClick()", "button OnClick()", "button OnDoubleClick()"}},
        {21, {"button OnClick()", "button OnClick()"}},
    };
    ScriptRef<UICamera> camera = MakeEventCamera();
    camera->mouseInput = true;
    camera->touchInput = false;
    MakeButton("button", Vector3(64, 64, 0), kButtonSize);
    Run(Touch(0, "began", 64, 64) + Touch(1, "ended", 64, 64), 40);   // a click long before
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        UIToolkitTests::ReceivedEvents().clear();
        Run(Touch(0, "began", 64, 64) + Touch(1, "ended", 64, 64) + Touch(c.gap, "began", 64, 64) +
                Touch(c.gap + 1, "ended", 64, 64),
            c.gap + 40);
        EXPECT_EQ(UIToolkitTests::ReceivedEventsOf({"OnClick", "OnDoubleClick"}), c.events);
    }
}

// The mouse (emulated from the touches) drags past 4 pixels; past 10 a release on the pressed
// object still selects it but is no click.
TEST_F(UIEventCameraTest, AMouseDragPastTheClickToleranceIsNoClick) {
    struct Case { int to; Events events; };
    const Case cases[] = {
        {68, {"button OnSelect(True)", "button OnClick()"}},
        {69, {"button OnDrag(5,0)", "button OnSelect(True)", "button OnClick()"}},
        {76, {"button OnDrag(12,0)", "button OnSelect(True)"}},
    };
    ScriptRef<UICamera> camera = MakeEventCamera();
    camera->mouseInput = true;
    camera->touchInput = false;
    MakeButton("button", Vector3(64, 64, 0), kButtonSize);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        UICamera::set_selectedObject(nullptr);
        UIToolkitTests::ReceivedEvents().clear();
        Run(Touch(0, "began", 64, 64) + Touch(1, "moved", c.to, 64) + Touch(2, "ended", c.to, 64), 4);
        EXPECT_EQ(UIToolkitTests::ReceivedEventsOf({"OnDrag", "OnSelect", "OnClick"}), c.events);
    }
}

// Two colliders one behind the other: the nearer one wins unless its panel clips the hit away,
// when panel clipping is respected.
TEST_F(UIEventCameraTest, APanelClippedHitGivesWayToTheNextVisibleOne) {
    ScriptRef<UICamera> camera = MakeEventCamera();
    ScriptRef<GameObject> panelObject = MakeObject("panel");
    ScriptRef<UIToolkit::UIPanel> panel = panelObject->AddComponent<UIToolkit::UIPanel>();
    panel->set_clipping(UIToolkit::UIDrawCall::Clipping::AlphaClip);
    panel->set_clipRange(OrvexEngine::Vector4(100, 64, 20, 20));
    MakeButton("near", Vector3(30, 64, 0), kButtonSize, panelObject);
    MakeButton("far", Vector3(30, 64, 5), kButtonSize);
    for (const bool respect : {true, false}) {
        SCOPED_TRACE(respect);
        camera->respectPanelClipping = respect;
        UIToolkitTests::ReceivedEvents().clear();
        Run(Touch(0, "began", 30, 64) + Touch(1, "ended", 30, 64), 3);
        EXPECT_EQ(UIToolkitTests::ReceivedEventsOf({"OnPress"}),
                  respect ? (Events{"far OnPress(True)", "far OnPress(False)"}) : (Events{"near OnPress(True)", "near OnPress(False)"}));
    }
}

// This device is platform 8: touch on, mouse, keyboard and controller off whatever was stored.
TEST_F(UIEventCameraTest, TheDeviceTakesTouchesOnly) {
    ScriptRef<GameObject> go = MakeObject("event camera");
    go->AddComponent<OrvexEngine::Camera>();
    go->SetActive(false);
    ScriptRef<UICamera> camera = go->AddComponent<UICamera>();
    camera->mouseInput = true;
    camera->touchInput = false;
    camera->keyboardInput = true;
    camera->controllerInput = true;
    go->SetActive(true);
    EXPECT_FALSE(camera->mouseInput);
    EXPECT_TRUE(camera->touchInput);
    EXPECT_FALSE(camera->keyboardInput);
    EXPECT_FALSE(camera->controllerInput);
    EXPECT_EQ(UICamera::get_primaryEventCamera().Get(), camera.Get());
}

// With the mouse off, as here, the cancel key keeps the selection and reaches it as a key; the
// submit key presses and clicks it. The keys come half a second in, so the click is no double
// click of the time 0 the pointer starts with.
TEST_F(UIEventCameraTest, TheSelectionTakesTheSubmitAndCancelKeys) {
    MakeEventCamera();
    ScriptRef<GameObject> button = MakeButton("button", Vector3(64, 64, 0), kButtonSize);
    UICamera::set_selectedObject(button);
    Run("30 key down escape\n31 key up escape\n32 key down return\n33 key up return\n", 35);
    EXPECT_EQ(UIToolkitTests::ReceivedEvents(), (Events{"button OnSelect(True)", "button OnKey(27)", "button OnPress(True)",
                                                        "button OnPress(False)", "button OnClick()"}));
    EXPECT_EQ(UICamera::get_selectedObject().Get(), button.Get());
}

// A touch elsewhere while the submit key is held clears the selection; letting the key go still
// releases the object it pressed, which would otherwise stay pressed, with no click.
TEST_F(UIEventCameraTest, TheSubmitKeyReleasesItsPressAfterTheSelectionIsCleared) {
    MakeEventCamera();
    ScriptRef<GameObject> button = MakeButton("button", Vector3(64, 64, 0), kButtonSize);
    UICamera::set_selectedObject(button);
    Run("30 key down return\n" + Touch(31, "began", 10, 10) + Touch(32, "ended", 10, 10) + "33 key up return\n", 35);
    EXPECT_EQ(UIToolkitTests::ReceivedEvents(),
              (Events{"button OnSelect(True)", "button OnPress(True)", "button OnSelect(False)", "button OnPress(False)"}));
    EXPECT_FALSE(UICamera::get_selectedObject());
    EXPECT_EQ(UICamera::get_pressedPointerCount(), 0);
}

// A controller axis held past 0.75 sends a key at once and again every 0.25 s of real time; one
// at exactly 0.75 sends none. The axis has no dead zone, so its value is the stick's.
TEST_F(UIEventCameraTest, AHeldControllerAxisRepeatsItsKey) {
    InputAxis axis;
    axis.m_Name = "UI test stick";
    axis.type = InputAxis::kJoystickAxis;
    axis.dead = 0;
    axis.sensitivity = 1;
    m_Input->m_Axes.push_back(axis);
    ScriptRef<UICamera> camera = MakeEventCamera();
    camera->controllerInput = true;
    camera->horizontalAxis = ScriptString::FromUtf8("UI test stick");
    camera->verticalAxis = nullptr;
    ScriptRef<GameObject> button = MakeButton("button", Vector3(64, 64, 0), kButtonSize);
    UICamera::set_selectedObject(button);
    for (const float value : {0.75f, 0.8f}) {
        SCOPED_TRACE(value);
        UIToolkitTests::ReceivedEvents().clear();
        m_Input->SetJoystickAxis(1, 0, value);
        Run("", 60);
        EXPECT_EQ(UIToolkitTests::ReceivedEventsOf({"OnKey"}).size(), value > 0.75f ? 4u : 0u);
    }
}

// A selection on a layer that no event camera draws stays set but hears nothing.
TEST_F(UIEventCameraTest, ASelectionNoEventCameraDrawsIsKeptSilently) {
    ScriptRef<UICamera> camera = MakeEventCamera();
    camera->get_cachedCamera()->set_cullingMask(1);
    ScriptRef<GameObject> button = MakeButton("button", Vector3(64, 64, 0), kButtonSize);
    button->set_layer(5);
    UICamera::set_selectedObject(button);
    EXPECT_EQ(UICamera::get_selectedObject().Get(), button.Get());
    EXPECT_TRUE(UIToolkitTests::ReceivedEvents().empty());
    EXPECT_FALSE(UICamera::FindCameraForLayer(5));
    EXPECT_EQ(UICamera::FindCameraForLayer(0).Get(), camera.Get());
}

// An event camera whose engine camera is destroyed while a touch is held sees nothing from then
// on: the release still reaches the pressed object as a tap, and the hit test passes to the
// camera left, which sorts the cameras by depth without the missing one's.
TEST_F(UIEventCameraTest, AnEventCameraWhoseCameraIsDestroyedMidTouchSeesNothing) {
    ScriptRef<UICamera> camera = MakeEventCamera();
    MakeButton("button", Vector3(64, 64, 0), kButtonSize);
    Run(Touch(30, "began", 64, 64), 31);
    OrvexTest::ConsoleCapture console;
    OrvexEngine::Object::DestroyImmediate(camera->get_cachedCamera());
    Run(Touch(0, "ended", 64, 64), 2);
    EXPECT_EQ(UIToolkitTests::ReceivedEventsOf({"OnPress", "OnClick"}),
              (Events{"button OnPress(True)", "button OnPress(False)", "button OnClick()"}));
    OrvexEngine::RaycastHit hit{};
    EXPECT_FALSE(UICamera::Raycast(Vector3(64, 64, 0), hit));
    MakeEventCamera();
    Run("", 1);
    EXPECT_TRUE(UICamera::Raycast(Vector3(64, 64, 0), hit));
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
}

// A camera whose view has no width or no height shows nothing, so a point on its edge (where
// the viewport point divides 0 by 0) lies outside it: the fallback ray of such a view
// passes through the screen's centre and would hit the button there.
TEST_F(UIEventCameraTest, AViewOfNoSizeHitsNothingOnItsEdge) {
    ScriptRef<UICamera> camera = MakeEventCamera();
    MakeButton("button", Vector3(64, 64, 0), kButtonSize);
    Run("", 1);
    OrvexEngine::RaycastHit hit{};
    ASSERT_TRUE(UICamera::Raycast(Vector3(64, 64, 0), hit));
    struct Case { OrvexEngine::Rect rect; Vector3 point; };
    for (const Case& c : {Case{OrvexEngine::Rect(0, 0, 0, 1), Vector3(0, 64, 0)},
                          Case{OrvexEngine::Rect(0.5f, 0, 0, 1), Vector3(64, 64, 0)},
                          Case{OrvexEngine::Rect(0, 0, 1, 0), Vector3(64, 0, 0)}}) {
        camera->get_cachedCamera()->set_rect(c.rect);
        EXPECT_FALSE(UICamera::Raycast(c.point, hit)) << c.point.x << "," << c.point.y;
    }
}

// Keyboard selection and the mouse share one hover: the object stays hovered until both let go.
TEST_F(UIEventCameraTest, HoverLastsUntilEveryPointerLetsGo) {
    ScriptRef<GameObject> button = MakeButton("button", Vector3(64, 64, 0), kButtonSize);
    UICamera::SetHover(button, true);
    UICamera::SetHover(button, true);
    UICamera::SetHover(button, false);
    EXPECT_TRUE(UICamera::IsHovered(button));
    EXPECT_EQ(UIToolkitTests::ReceivedEvents(), (Events{"button OnHover(True)"}));
    UICamera::SetHover(button, false);
    EXPECT_FALSE(UICamera::IsHovered(button));
    EXPECT_EQ(UIToolkitTests::ReceivedEvents(), (Events{"button OnHover(True)", "button OnHover(False)"}));
}

// Without multi-touch only the first finger counts.
TEST_F(UIEventCameraTest, WithoutMultiTouchOnlyTheFirstTouchCounts) {
    MakeEventCamera()->multiTouch = false;
    MakeButton("first", Vector3(30, 64, 0), kButtonSize);
    MakeButton("second", Vector3(98, 64, 0), kButtonSize);
    Run("30 touch began 0 30 64\n30 touch began 1 98 64\n32 touch ended 0 30 64\n32 touch ended 1 98 64\n", 34);
    EXPECT_EQ(UIToolkitTests::ReceivedEvents(),
              (Events{"first OnPress(True)", "first OnPress(False)", "first OnSelect(True)", "first OnClick()"}));
}

// The widget hit test sees the screen through the event camera that draws the root's layer, and
// answers the widgets under the point highest depth first; without an event camera, none.
TEST_F(UIEventCameraTest, TheWidgetHitTestSeesThroughTheEventCamera) {
    ScriptRef<GameObject> root = MakeObject("root");
    ScriptRef<OrvexEngine::Material> material = MakeUIMaterial("ui");
    ScriptRef<UIToolkitTests::UITestQuad> low = AddQuad(root, material, 1, Vector3(40, 64, 0), Vector3(40, 40, 1));
    ScriptRef<UIToolkitTests::UITestQuad> high = AddQuad(root, material, 3, Vector3(50, 64, 0), Vector3(40, 40, 1));
    AddQuad(root, material, 2, Vector3(110, 110, 0), Vector3(20, 20, 1));
    EXPECT_EQ(UIToolkit::UIWidget::Raycast(root, Vector2(45, 64))->size, 0);
    MakeEventCamera();
    ScriptRef<UIToolkit::UIList<ScriptRef<UIToolkit::UIWidget>>> hits = UIToolkit::UIWidget::Raycast(root, Vector2(45, 64));
    ASSERT_EQ(hits->size, 2);
    EXPECT_EQ((*hits)[0].Get(), high.Get());
    EXPECT_EQ((*hits)[1].Get(), low.Get());
    EXPECT_EQ(UIToolkit::UIWidget::Raycast(root, Vector2(64, 10))->size, 0);
}

}}  // namespace ::ORVEX_FILE_ID
