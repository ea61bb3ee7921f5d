// The two-finger and mode gesture samples: both pinch-and-twist samples (on the library's events
// with the mode button, and on recognizer components driven by two scripted fingers, each gate
// keeping the other gesture out), the two-finger gestures on their objects, the drag surfaces and
// the small toggle and text samples.
#include <gtest/gtest.h>

#include <string>

#include "Classes/InputEvent.h"
#include "Managed/Game/Demos/BehaviourToggleSample.h"
#include "Managed/Game/Demos/ConfigurableTextSample.h"
#include "Managed/Game/Demos/DragSurfaceSample.h"
#include "Managed/Game/Demos/PinchTwistRecognizerSample.h"
#include "Managed/Game/Demos/PinchTwistSample.h"
#include "Managed/Game/Demos/SampleScreenUI.h"
#include "Managed/Game/Demos/TwoFingerGestureEventsSample.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PinchGestureRecognizer.h"
#include "Managed/Plugins/RecognizerSet.h"
#include "Managed/Plugins/RotationGestureRecognizer.h"
#include "Managed/Plugins/TBGestureRouter.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tests/Managed/Game/GestureSampleWorld.h"
#include "Tests/Managed/OrvexEngine/PanelGUI.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Material;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using Plugins::RecognizerStatus;
using Plugins::TouchGestures;

// Drives the two-finger samples in a scripted scene and checks what a player would see: status
// text, the target's material, its roll and its size. Input arrives by three routes: library
// events raised by hand, touch scripts fed through Run to the real recognizers, and mouse events
// sent to a sample's OnGUI. The tests fill a sample's fields before the first Run, because values
// such as the saved material and the start positions are read after that start-up frame. The
// shader here has one empty pass, enough to build the distinct materials that the samples swap.
constexpr char kSimpleShader[] = "Shader \"Test/Plain\" { SubShader { Pass { } } }";

std::string Status(const ScriptRef<GestureSampleBase>& sample) { return ToUtf8(sample->ui->get_StatusText()); }

class TwoFingerSamples : public OrvexTest::GestureSampleWorld {
protected:
    // The three materials come from the same shader and look alike, so a test can tell them apart
    // by object identity alone. Each Looks builds its own three through the member initializers.
    struct Looks {
        ScriptRef<Material> pinch = MakeMaterial(), twist = MakeMaterial(), both = MakeMaterial();
    };
    static ScriptRef<Material> MakeMaterial() { return New<Material>(ScriptString::FromUtf8(kSimpleShader)); }
    // The box gets a material of its own, different from the three in Looks, so that going back to
    // the saved material can be told from showing a gesture's material.
    GameObject& MakeTarget() {
        GameObject& box = MakeBox("Target", Vector3f(0, 0, 0));
        Handle(box)->AddComponent<OrvexEngine::MeshRenderer>()->set_sharedMaterial(MakeMaterial());
        return box;
    }
    // Works for both pinch-and-twist samples because they share these field names. What they do
    // not share, the button rectangle or the two recognizers, is left to the caller, who sets it
    // before running the first frame.
    template <class T> ScriptRef<T> PinchTwist(GameObject& target, const Looks& looks) {
        ScriptRef<T> sample = AddSample<T>("Pinch and twist");
        sample->target = Handle(target)->get_transform();
        sample->pinchMaterial = looks.pinch;
        sample->twistMaterial = looks.twist;
        sample->pinchAndTwistMaterial = looks.both;
        return sample;
    }
    static ScriptRef<Material> Shown(GameObject& target) { return Handle(target)->get_renderer()->get_sharedMaterial(); }
    // Compares which object it is, not what it contains, since every material here has the same
    // shader.
    static bool Same(const ScriptRef<Material>& a, const ScriptRef<Material>& b) { return OrvexEngine::Object::op_Equality(a, b); }
    static float Roll(GameObject& target) { return Handle(target)->get_transform()->get_eulerAngles().z; }
    static float Size(GameObject& target) { return Handle(target)->get_transform()->get_localScale().x; }
    // A button counts a click when the mouse goes up over the point where it went down, so both
    // events are needed for one press.
    static void Press(OrvexTest::PanelGUI& gui, Vector2 point) {
        gui.Call(kInputEventMouseDown, point);
        gui.Call(kInputEventMouseUp, point);
    }
};

TEST_F(TwoFingerSamples, TheModeButtonDecidesWhichGlobalGesturesTheSampleFollows) {
    StartGestures();
    GameObject& target = MakeTarget();
    const Looks looks;
    ScriptRef<PinchTwistSample> sample = PinchTwist<PinchTwistSample>(target, looks);
    // Covers x 10 to 110 and y 300 to 340, so the presses at (60, 320) below land in its middle.
    sample->modeButtonRect = OrvexEngine::Rect(10, 300, 100, 40);
    Run("", 1);
    EXPECT_EQ(sample->inputMode, PinchTwistMode::PinchAndTwist);
    // Read after the start-up frame, when the sample has stored the material the target wore
    // before any gesture. Later checks expect exactly this object back.
    const ScriptRef<Material> saved = sample->savedMaterial;
    OrvexTest::PanelGUI gui(600, 400, [&] { sample->OnGUI(); });
    // Each press moves one mode on, in the order both, pinch only, twist only, and then both
    // again.
    Press(gui, Vector2(60, 320));
    EXPECT_EQ(sample->inputMode, PinchTwistMode::PinchOnly);
    // Pinch only: a twist changes neither the status nor the rotation.
    const std::string before = Status(sample);
    TouchGestures::RotationBegin->Invoke(Vector2(), Vector2());
    // The move is raised as well as the begin, because a sample that ignored just the begin could
    // still turn the target by these 30 degrees.
    TouchGestures::RotationMove->Invoke(Vector2(), Vector2(), 30.0f);
    EXPECT_EQ(Status(sample), before);
    EXPECT_FALSE(sample->get_Twisting());
    EXPECT_NEAR(Roll(target), 0, 1e-3);
    TouchGestures::PinchBegin->Invoke(Vector2(), Vector2());
    EXPECT_TRUE(Same(Shown(target), looks.pinch));
    TouchGestures::PinchMove->Invoke(Vector2(), Vector2(), 10.0f);
    // The size grows by 0.02 for each unit of pinch: 1 + 10 * 0.02 = 1.2.
    EXPECT_FLOAT_EQ(Size(target), 1.2f);
    TouchGestures::PinchEnd->Invoke(Vector2(), Vector2());
    EXPECT_TRUE(Same(Shown(target), saved));
    // Twist only, then both together; both at once show their own material.
    Press(gui, Vector2(60, 320));
    // The second of two presses: the first goes from pinch only to twist only, this one back to
    // both.
    Press(gui, Vector2(60, 320));
    EXPECT_EQ(sample->inputMode, PinchTwistMode::PinchAndTwist);
    TouchGestures::RotationBegin->Invoke(Vector2(), Vector2());
    EXPECT_EQ(Status(sample), "Twist began");
    EXPECT_TRUE(Same(Shown(target), looks.twist));
    TouchGestures::PinchBegin->Invoke(Vector2(), Vector2());
    // The pinch starts while the twist is still running, so neither single material fits and the
    // third one is shown.
    EXPECT_TRUE(Same(Shown(target), looks.both));
    // Pinch only from here: the twist in progress keeps going until it ends.
    Press(gui, Vector2(60, 320));
    TouchGestures::RotationMove->Invoke(Vector2(), Vector2(), 30.0f);
    // The button has just taken the twist out of the mode, yet the move is still followed. The
    // mode decides what may begin, and a gesture already begun is kept until its own end event.
    EXPECT_EQ(Status(sample), "Twist by 30 degrees");
    EXPECT_NEAR(Roll(target), 30, 1e-3);
    TouchGestures::RotationEnd->Invoke(Vector2(), Vector2(), 30.0f);
    EXPECT_EQ(Status(sample), "Twist ended after 30 degrees");
    // The pinch begun earlier has not ended, so the end of the twist leads back to the pinch
    // material and not to the saved one.
    EXPECT_TRUE(Same(Shown(target), looks.pinch));
    sample->set_Pinching(true);   // the same value: nothing
    EXPECT_TRUE(Same(Shown(target), looks.pinch));
}

TEST_F(TwoFingerSamples, TwoScriptedFingersPinchTheRecognizerSampleWhileTheTwistWaits) {
    StartGestures();
    GameObject& target = MakeTarget();
    const Looks looks;
    ScriptRef<PinchTwistRecognizerSample> sample = PinchTwist<PinchTwistRecognizerSample>(target, looks);
    // The sample takes its recognizers as fields, so it is given the two that the library itself
    // runs. The scripted touches then reach the sample through them.
    sample->pinchRecognizer = TouchGestures::get_Recognizers()->pinch;
    sample->twistRecognizer = TouchGestures::get_Recognizers()->rotation;
    Run("", 1);
    const ScriptRef<Material> saved = sample->savedMaterial;
    // Two fingers on a horizontal line move apart, 4 pixels each a frame.
    Run("1 touch began 0 54 64\n1 touch began 1 74 64\n"
        "3 touch moved 0 50 64\n3 touch moved 1 78 64\n5 touch moved 0 46 64\n5 touch moved 1 82 64\n"
        "7 touch moved 0 42 64\n7 touch moved 1 86 64\n",
        9);
    // The fingers start 20 pixels apart and the gap grows to 28, 36 and 44 pixels in frames 3, 5
    // and 7. They stay on one line, so there is no turn for the twist to pick up.
    ASSERT_TRUE(sample->pinchRecognizer->IsActive());
    // Each gate looks at the other recognizer's state. The pinch is active, so the twist may not
    // begin, while the idle twist leaves the pinch free. Neither gate needs its arguments, so
    // nulls will do.
    EXPECT_FALSE(sample->CanTwistBegin(nullptr, nullptr));
    EXPECT_TRUE(sample->CanPinchBegin(nullptr, nullptr));
    EXPECT_TRUE(Same(Shown(target), looks.pinch));
    // Just growth is checked, not an exact size, because part of the movement may be used up
    // before the recognizer accepts the pinch.
    EXPECT_GT(Size(target), 1.0f);
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // tests for a prefix and leaves the measured amount open.
    EXPECT_EQ(Status(sample).rfind("Pinch by ", 0), 0u) << Status(sample);
    Run("1 touch ended 0 42 64\n1 touch ended 1 86 64\n", 3);
    // The name in front of the verb is taken from the recognizer's own text, so the test does not
    // depend on how a recognizer is called.
    EXPECT_EQ(Status(sample), ToUtf8(sample->pinchRecognizer->ToString()) + " ended");
    EXPECT_TRUE(Same(Shown(target), saved));
    // A change to a state the sample does not name leaves the status but shows the material again.
    sample->pinchRecognizer->Reset();
    EXPECT_EQ(Status(sample), ToUtf8(sample->pinchRecognizer->ToString()) + " ended");
    // Setting the state by hand reaches the sample's state handler without any touches, so the
    // following checks cover the handler alone.
    sample->pinchRecognizer->SetState(RecognizerStatus::Active);
    EXPECT_EQ(Status(sample), ToUtf8(sample->pinchRecognizer->ToString()) + " began");
    EXPECT_TRUE(Same(Shown(target), looks.pinch));
    OrvexTest::LogCapture quiet;
    // A status outside those the sample handles. The text stays at "began", but the material is
    // still worked out afresh, and as the pinch no longer counts as active the saved one returns.
    sample->pinchRecognizer->SetState(RecognizerStatus(4));
    EXPECT_EQ(Status(sample), ToUtf8(sample->pinchRecognizer->ToString()) + " began");
    EXPECT_TRUE(Same(Shown(target), saved));
    // Takes the library's recognizer out of the made-up status before the test ends.
    sample->pinchRecognizer->Reset();
}

// A pinch in far past the target's size leaves it a tenth of the unit size, never shrunk through
// zero into a target growing again inside out; a pinch out grows it from there.
TEST_F(TwoFingerSamples, APinchInStopsAtATenthOfTheSizeInBothSamples) {
    StartGestures();
    // Two targets, one for each sample, so that the sizes can be checked apart although both
    // samples follow the scripted fingers later on.
    GameObject& eventsTarget = MakeTarget();
    GameObject& recognizerTarget = MakeTarget();
    const Looks looks;
    ScriptRef<PinchTwistSample> events = PinchTwist<PinchTwistSample>(eventsTarget, looks);
    ScriptRef<PinchTwistRecognizerSample> recognizers = PinchTwist<PinchTwistRecognizerSample>(recognizerTarget, looks);
    recognizers->pinchRecognizer = TouchGestures::get_Recognizers()->pinch;
    recognizers->twistRecognizer = TouchGestures::get_Recognizers()->rotation;
    Run("", 1);
    TouchGestures::PinchBegin->Invoke(Vector2(), Vector2());
    TouchGestures::PinchMove->Invoke(Vector2(), Vector2(), -60.0f);
    // Without the limit the size would be 1 - 60 * 0.02 = -0.2, a mirrored box. It stops at 0.1
    // instead.
    EXPECT_FLOAT_EQ(Size(eventsTarget), 0.1f);
    TouchGestures::PinchMove->Invoke(Vector2(), Vector2(), -1.0f);
    // Already at the limit, a further pinch in changes nothing: 0.1 - 0.02 = 0.08 is raised to 0.1
    // again.
    EXPECT_FLOAT_EQ(Size(eventsTarget), 0.1f);
    TouchGestures::PinchMove->Invoke(Vector2(), Vector2(), 10.0f);
    // Growth starts from the limited size, 0.1 + 10 * 0.02 = 0.3. The overshoot of the earlier
    // pinch in is not remembered, or the target would stay small for a while.
    EXPECT_FLOAT_EQ(Size(eventsTarget), 0.3f);
    TouchGestures::PinchEnd->Invoke(Vector2(), Vector2());
    // Two fingers 200 pixels apart come together, 10 pixels each a frame; the events sample's
    // pinch follows the same fingers.
    std::string together = "1 touch began 0 10 64\n1 touch began 1 210 64\n";
    // Step 1 is frame 3 and step 8 is frame 17, with a frame between steps. The fingers end at x
    // 90 and 130, so the gap shrinks from 200 to 40 pixels and they never cross.
    for (int step = 1; step <= 8; ++step)
        together += std::to_string(1 + 2 * step) + " touch moved 0 " + std::to_string(10 + 10 * step) + " 64\n" +
                    std::to_string(1 + 2 * step) + " touch moved 1 " + std::to_string(210 - 10 * step) + " 64\n";
    // 19 frames reach past the last move in frame 17, while both fingers are still down, so the
    // pinch is checked before it ends.
    Run(together.c_str(), 19);
    ASSERT_TRUE(recognizers->pinchRecognizer->IsActive());
    EXPECT_FLOAT_EQ(Size(recognizerTarget), 0.1f);
    EXPECT_FLOAT_EQ(Size(eventsTarget), 0.1f);
    Run("1 touch ended 0 90 64\n1 touch ended 1 130 64\n", 3);
}

TEST_F(TwoFingerSamples, TwoFingerTapsMustMatchTheCountAndDragsCarryTheirObject) {
    StartGestures();
    // The boxes stand well apart, so a screen point over one of them hits no other and each
    // gesture can be aimed at its object.
    GameObject& tap = MakeBox("Tap", Vector3f(-3, 0, 0));
    GameObject& drag = MakeBox("Drag", Vector3f(3, 0, 0));
    GameObject& press = MakeBox("Press", Vector3f(0, 3, 0));
    ScriptRef<TwoFingerGestureEventsSample> sample = AddSample<TwoFingerGestureEventsSample>("Two fingers");
    sample->tapObject = Handle(tap);
    sample->dragObject = Handle(drag);
    sample->longPressObject = Handle(press);
    // The same box serves the long press and the swipe. The two arrive as different events, so
    // they do not get in each other's way.
    sample->swipeObject = Handle(press);
    Run("", 1);
    // The help text names the tap count the sample asks for. It is looked up here because the next
    // taps depend on that count being 2.
    EXPECT_NE(ToUtf8(sample->ui->helpText).find(" 2 times"), std::string::npos) << ToUtf8(sample->ui->helpText);
    TouchGestures::TwoFingerTap->Invoke(OnScreen(-3, 0), 3);   // the one-finger sample would take it
    EXPECT_EQ(Status(sample), "");
    TouchGestures::TwoFingerTap->Invoke(OnScreen(-3, 0), 2);
    EXPECT_EQ(Status(sample), "Tapped 2 times with two fingers");
    TouchGestures::TwoFingerLongPress->Invoke(OnScreen(0, 3));
    EXPECT_EQ(Status(sample), "Two-finger long press");
    TouchGestures::TwoFingerSwipe->Invoke(OnScreen(0, 3), TouchGestures::SwipeDirection::Down, 500.0f);
    EXPECT_EQ(Status(sample), "Swiped Down with two fingers");
    TouchGestures::TwoFingerDragMove->Invoke(OnScreen(0, 0), Vector2(1, 1));   // not dragging yet
    EXPECT_NEAR(Handle(drag)->get_transform()->get_position().x, 3, 1e-3);
    // The drag has to begin over the drag object. This sets the flag without which the move above
    // was ignored.
    TouchGestures::TwoFingerDragBegin->Invoke(OnScreen(3, 0), OnScreen(3, 0));
    EXPECT_TRUE(sample->dragging);
    TouchGestures::TwoFingerDragMove->Invoke(OnScreen(1, -1), Vector2(1, 1));
    // The object goes to the point under the fingers, (1, -1). The delta of (1, 1) passed along
    // with the move plays no part in where it lands.
    EXPECT_NEAR(Handle(drag)->get_transform()->get_position().x, 1, 1e-3);
    EXPECT_NEAR(Handle(drag)->get_transform()->get_position().y, -1, 1e-3);
    TouchGestures::TwoFingerDragEnd->Invoke(OnScreen(1, -1));
    EXPECT_EQ(Status(sample), "Dropped by two fingers");
    EXPECT_FALSE(sample->dragging);
}

TEST_F(TwoFingerSamples, EachDragModeShowsItsSurfaceAndPutsTheObjectsBack) {
    // StartGestures is not called here: this sample is driven by its button and by direct calls,
    // and its results are read from the router.
    GameObject& settings = m_Scene->Make("Drag settings");
    ScriptRef<Plugins::TBGestureRouter> router = Add<Plugins::TBGestureRouter>(settings);
    GameObject& surfaceA = MakeBox("Surface A", Vector3f(0, -2, 0));
    GameObject& surfaceB = MakeBox("Surface B", Vector3f(0, 2, 0));
    GameObject& movable = MakeBox("Movable", Vector3f(1, 1, 0));
    ScriptRef<DragSurfaceSample> sample = AddSample<DragSurfaceSample>("Surfaces");
    sample->dragSettings = router;
    sample->surfaceA = Handle(surfaceA)->get_collider();
    sample->surfaceB = Handle(surfaceB)->get_collider();
    sample->movableObjects = ScriptArrayOf<ScriptRef<OrvexEngine::Transform>>::Create(1);
    sample->movableObjects->Set(0, Handle(movable)->get_transform());
    // The router doubles as the behaviour to switch, since any component with an enabled flag will
    // do.
    sample->toggledBehaviour = router;
    sample->modeButtonRect = OrvexEngine::Rect(10, 300, 100, 40);
    // Set beforehand so that the check after start-up can show that free mode leaves an earlier
    // surface alone.
    router->dragSurface = sample->surfaceB;
    // Start-up notes where the movable object stands, (1, 1, 0), and applies the first mode, which
    // hides both surfaces.
    Run("", 1);
    EXPECT_EQ(sample->mode, DragSurfaceMode::Free);
    EXPECT_FALSE(surfaceA.IsActive());
    EXPECT_FALSE(surfaceB.IsActive());
    EXPECT_EQ(router->dragPlane, Plugins::DragPlaneKind::XY);
    EXPECT_TRUE(OrvexEngine::Object::op_Equality(router->dragSurface, sample->surfaceB));   // free leaves the reference
    OrvexTest::PanelGUI gui(600, 400, [&] { sample->OnGUI(); });
    // The rows follow the button's order from free: surface B first, then surface A, then free
    // again.
    const struct { DragSurfaceMode mode; bool aShown, bShown; } steps[] = {
        {DragSurfaceMode::SurfaceB, false, true}, {DragSurfaceMode::SurfaceA, true, false}, {DragSurfaceMode::Free, false, false}};
    for (const auto& step : steps) {
        // Moved away before every press, so that x being 1 afterwards proves the mode change put
        // it back and not that it had never moved.
        Handle(movable)->get_transform()->set_position(Vector3(5, 5, 0));
        Press(gui, Vector2(60, 320));
        EXPECT_EQ(sample->mode, step.mode);
        EXPECT_EQ(surfaceA.IsActive(), step.aShown);
        EXPECT_EQ(surfaceB.IsActive(), step.bShown);
        EXPECT_FLOAT_EQ(Handle(movable)->get_transform()->get_position().x, 1);
        if (step.aShown || step.bShown) {
            EXPECT_EQ(router->dragPlane, Plugins::DragPlaneKind::Surface);
            EXPECT_TRUE(OrvexEngine::Object::op_Equality(router->dragSurface, step.aShown ? sample->surfaceA : sample->surfaceB));
        }
    }
    // An unknown mode is only stored.
    Handle(movable)->get_transform()->set_position(Vector3(5, 5, 0));
    sample->SetMode(DragSurfaceMode(7));
    EXPECT_EQ(sample->mode, DragSurfaceMode(7));
    // The object stays at 5: an unknown mode does not even put the objects back, which the known
    // modes do.
    EXPECT_FLOAT_EQ(Handle(movable)->get_transform()->get_position().x, 5);
    // While the help window is open the button is not offered.
    sample->SetMode(DragSurfaceMode::Free);
    sample->ui->showHelp = true;
    Press(gui, Vector2(60, 320));
    // A press that got through would have moved on from free to surface B.
    EXPECT_EQ(sample->mode, DragSurfaceMode::Free);
    sample->ToggleBehaviour();
    EXPECT_FALSE(router->get_enabled());
    sample->ToggleBehaviour();
    EXPECT_TRUE(router->get_enabled());
}

TEST_F(TwoFingerSamples, TheToggleAndTextSamplesDoOnlyWhatTheySay) {
    GameObject& first = m_Scene->Make("First");
    GameObject& second = m_Scene->Make("Second");
    // Routers stand in for any two components here; just their enabled flags matter.
    ScriptRef<Plugins::TBGestureRouter> a = Add<Plugins::TBGestureRouter>(first);
    ScriptRef<Plugins::TBGestureRouter> b = Add<Plugins::TBGestureRouter>(second);
    ScriptRef<BehaviourToggleSample> toggles = AddSample<BehaviourToggleSample>("Toggles");
    toggles->behaviourA = a;
    toggles->behaviourB = b;
    toggles->ToggleA();
    EXPECT_FALSE(a->get_enabled());
    EXPECT_TRUE(b->get_enabled());
    // B goes off while A is already off, then A comes back on alone. A toggle that touched both,
    // or copied one flag to the other, would fail one of the checks.
    toggles->ToggleB();
    toggles->ToggleA();
    EXPECT_TRUE(a->get_enabled());
    EXPECT_FALSE(b->get_enabled());
    ScriptRef<ConfigurableTextSample> texts = AddSample<ConfigurableTextSample>("Texts");
    // The default is there as soon as the component is added. The two values are then replaced
    // before the first frame, which is when they are passed on to the screen.
    EXPECT_EQ(ToUtf8(texts->helpTextValue), "Follow the instructions on the screen.");
    texts->helpTextValue = ScriptString::FromUtf8("Scene help");
    texts->statusTextValue = ScriptString::FromUtf8("Scene status");
    Run("", 1);
    EXPECT_EQ(ToUtf8(texts->ui->helpText), "Scene help");
    EXPECT_EQ(Status(texts), "Scene status");
    // The toggle sample was started by the same frame and fills in a help text of its own.
    EXPECT_NE(ToUtf8(toggles->ui->helpText), "");
}

}}  // namespace ::ORVEX_FILE_ID
