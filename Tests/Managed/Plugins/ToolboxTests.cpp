// The gesture toolbox's receivers: the collider check, message sending and what each receiver
// accepts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/TBDrag.h"
#include "Managed/Plugins/TBGestureRouter.h"
#include "Managed/Plugins/TBSwipe.h"
#include "Managed/Plugins/TBFingerDown.h"
#include "Managed/Plugins/TBFingerUp.h"
#include "Managed/Plugins/TBTap.h"
#include "Managed/Plugins/ToolboxMessage.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Plugins/GestureWorld.h"
#include "Tests/Managed/Plugins/RandomTouches.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Switches a drag receiver off from its own drag-start or drag-end event, once.
class DragStopper final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(DragStopper);
public:
    bool armed = true;
    void OnDragStarted(const ScriptRef<Plugins::TBDrag>& drag) {
        if (!armed) return;
        armed = false;
        drag->set_enabled(false);
    }
    void OnDragFinished(const ScriptRef<Plugins::TBDrag>& drag) { OnDragStarted(drag); }
};

// A drag-end handler with a fault of its own.
class DragEndThrower final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(DragEndThrower);
public:
    void OnDragFinished(const ScriptRef<Plugins::TBDrag>&) { Orvex::Script::ThrowNullReference(); }
};

// Writes down, for each drag of a receiver, where its box and finger were when it started, and on
// its end what breaks the box's following: the box moved other than its finger did over the drag.
class DragFollowAudit final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(DragFollowAudit);
public:
    Transform* box = nullptr;
    float pixelsPerUnit = 1;
    bool open = false;
    Vector3f boxAtStart;
    OrvexEngine::Vector2 fingerAtStart{};
    std::string faults;

    void OnDragStarted(const ScriptRef<Plugins::TBDrag>& drag) {
        if (open) faults += "started again before it finished\n";
        open = true;
        boxAtStart = box->GetPosition();
        fingerAtStart = drag->fingerPos;
    }
    void OnDragFinished(const ScriptRef<Plugins::TBDrag>& drag) {
        if (!open) faults += "finished without starting\n";
        open = false;
        const Vector3f moved = box->GetPosition() - boxAtStart;
        const OrvexEngine::Vector2 fingerMoved = drag->fingerPos - fingerAtStart;
        if (std::fabs(moved.x - fingerMoved.x / pixelsPerUnit) > 2e-3f ||
            std::fabs(moved.y - fingerMoved.y / pixelsPerUnit) > 2e-3f || std::fabs(moved.z) > 1e-4f)
            faults += "box moved (" + std::to_string(moved.x) + "," + std::to_string(moved.y) + "," + std::to_string(moved.z) +
                      ") for a finger's (" + std::to_string(fingerMoved.x) + "," + std::to_string(fingerMoved.y) + ")\n";
    }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::DragFollowAudit, OrvexTest::kTestScriptsImage, "", "DragFollowAudit") {
    c.method(ORVEX_METHOD(Public, OnDragStarted), {"drag"}).method(ORVEX_METHOD(Public, OnDragFinished), {"drag"});
}
ORVEX_REGISTER(OrvexTest::DragStopper, OrvexTest::kTestScriptsImage, "", "DragStopper") {
    c.method(ORVEX_METHOD(Public, OnDragStarted), {"drag"}).method(ORVEX_METHOD(Public, OnDragFinished), {"drag"});
}
ORVEX_REGISTER(OrvexTest::DragEndThrower, OrvexTest::kTestScriptsImage, "", "DragEndThrower") {
    c.method(ORVEX_METHOD(Public, OnDragFinished), {"drag"});
}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector2;
using OrvexTest::ScriptEvents;
using OrvexTest::InstanceOf;
using OrvexTest::PluginClass;
using Strings = std::vector<std::string>;

ScriptClass* RecorderClass() {
    return Domain::Get()->FindImage(OrvexTest::kTestScriptsImage)->FindClass("Gestures", "ToolboxMessageRecorder");
}

ScriptRef<OrvexEngine::GameObject> HandleOf(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

template <class T> ScriptRef<T> HandleOfComponent(GameObject& gameObject, int classID) {
    return ScriptRef<T>::FromObject(ObjectToScriptingObject(gameObject.QueryComponentDerived(classID)));
}

class Toolbox : public OrvexTest::GestureWorld {
protected:
    // The gesture object and a router that picks through the scene's camera.
    Plugins::TBGestureRouter& StartRouting() {
        StartGestures();
        GameObject& holder = m_Scene->Make("Router", false);
        auto* router = InstanceOf<Plugins::TBGestureRouter>(m_Scene->Add(holder, PluginClass("TBGestureRouter")));
        router->raycastCamera = HandleOfComponent<OrvexEngine::Camera>(*m_Camera, kClassCamera);
        holder.SetActive(true);
        return *router;
    }
    float WorldX(GameObject& gameObject) { return gameObject.GetTransformPtr()->GetPosition().x; }

    // A receiver of the class on the box, which also records the messages it gets.
    template <class T> T& AddReceiver(GameObject& box, const char* className) {
        m_Scene->Add(box, RecorderClass());
        return *InstanceOf<T>(m_Scene->Add(box, PluginClass(className)));
    }
    template <class T> T& MakeReceiver(const char* name, const char* className) {
        return AddReceiver<T>(MakeBox(name, Vector3f(0, 0, 0)), className);
    }
    // A box four units wide and high at the origin, so that drags start on it.
    GameObject& MakeWideBox(const char* name) {
        GameObject& box = MakeBox(name, Vector3f(0, 0, 0));
        box.GetTransformPtr()->SetLocalScale(Vector3f(4, 4, 1));
        return box;
    }
};

TEST_F(Toolbox, AMessageGoesToItsLiveTargetElseToTheOwnObjectAndADisabledOneNowhere) {
    auto& tap = MakeReceiver<Plugins::TBTap>("Owner", "TBTap");
    GameObject& receiver = m_Scene->Make("Receiver");
    m_Scene->Add(receiver, RecorderClass());
    tap.message->target = HandleOf(receiver);
    EXPECT_TRUE(tap.Send(tap.message));
    EXPECT_EQ(ScriptEvents(), (Strings{"Receiver:OnTap"}));

    ScriptEvents().clear();
    DestroyObjectHighLevel(&receiver, true);
    EXPECT_TRUE(tap.Send(tap.message));
    EXPECT_EQ(ScriptEvents(), (Strings{"Owner:OnTap"}));

    ScriptEvents().clear();
    tap.message->enabled = false;
    EXPECT_FALSE(tap.Send(tap.message));
    EXPECT_TRUE(ScriptEvents().empty());

    // A method that no script has is skipped without complaint.
    OrvexTest::LogCapture log;
    auto unknown = New<Plugins::ToolboxMessage>("NoSuchMethod"_s);
    EXPECT_TRUE(tap.Send(unknown));
    EXPECT_TRUE(ScriptEvents().empty());
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(Toolbox, AReceiverWithoutAColliderReportsOnceAndStaysDisabled) {
    GameObject& bare = m_Scene->Make("Bare");
    MonoBehaviour& lonely = m_Scene->Add(bare, PluginClass("TBFingerDown"));
    GameObject& box = MakeBox("Box", Vector3f(0, 0, 0));
    MonoBehaviour& picked = m_Scene->Add(box, PluginClass("TBFingerDown"));
    OrvexTest::LogCapture log;
    m_Scene->RunFrame();
    m_Scene->RunFrame();
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message.rfind("Bare ", 0), 0u) << log.Get()[0].message;
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
    EXPECT_FALSE(lonely.GetEnabled());
    EXPECT_TRUE(picked.GetEnabled());
}

TEST_F(Toolbox, ATapReceiverTakesOnlyItsRequiredCount) {
    auto& tap = MakeReceiver<Plugins::TBTap>("Button", "TBTap");
    EXPECT_FALSE(tap.RaiseTap(2, Vector2(10, 20), 2));
    EXPECT_TRUE(ScriptEvents().empty());
    EXPECT_EQ(tap.fingerIndex, -1);
    EXPECT_TRUE(tap.RaiseTap(2, Vector2(10, 20), 1));
    EXPECT_EQ(ScriptEvents(), (Strings{"Button:OnTap"}));
    EXPECT_EQ(tap.fingerIndex, 2);
    EXPECT_EQ(tap.fingerPos.x, 10.0f);
    EXPECT_EQ(tap.fingerPos.y, 20.0f);
}

TEST_F(Toolbox, FingerReceiversKeepTheFingerAndSendTheirMessage) {
    auto& down = MakeReceiver<Plugins::TBFingerDown>("Pad", "TBFingerDown");
    EXPECT_TRUE(down.RaiseDown(1, Vector2(5, 6)));
    EXPECT_EQ(down.get_FingerIndex(), 1);
    auto& up = MakeReceiver<Plugins::TBFingerUp>("Key", "TBFingerUp");
    EXPECT_TRUE(up.RaiseUp(3, Vector2(7, 8), 0.75f));
    EXPECT_EQ(up.get_FingerIndex(), 3);
    EXPECT_EQ(up.get_HeldTime(), 0.75f);
    EXPECT_EQ(ScriptEvents(), (Strings{"Pad:OnFingerDown", "Key:OnFingerUp"}));
}

TEST_F(Toolbox, ARoutedSwipeNeedsItsSpeedAndDirectionAndSendsTheDirectionsMessageAfterItsOwn) {
    struct Case { float minVelocity; bool swipeUp; Strings sent; };
    const Case cases[] = {
        {0.0f, true, {"Box:OnSwipe", "Box:OnSwipeUp"}},
        {1e6f, true, {}},
        {0.0f, false, {}},
    };
    StartRouting();
    auto& swipe = MakeReceiver<Plugins::TBSwipe>("Box", "TBSwipe");
    swipe.upMessage->enabled = true;
    for (const Case& c : cases) {
        swipe.minVelocity = c.minVelocity;
        swipe.swipeUp = c.swipeUp;
        ScriptEvents().clear();
        // Up the screen from the box's middle.
        Run("0 touch began 0 64 64\n1 touch moved 0 64 63\n2 touch moved 0 64 50\n3 touch moved 0 64 40\n"
            "4 touch ended 0 64 40\n", 30);
        EXPECT_EQ(ScriptEvents(), c.sent) << c.minVelocity << " " << c.swipeUp;
    }
}

TEST_F(Toolbox, ADoubleTapOnAReceiverThatWantsOneTapSendsNothing) {
    StartRouting();
    MakeReceiver<Plugins::TBTap>("Box", "TBTap");
    Run("0 touch began 0 64 64\n2 touch ended 0 64 64\n5 touch began 0 64 64\n7 touch ended 0 64 64\n", 40);
    EXPECT_TRUE(ScriptEvents().empty());
    Run("0 touch began 0 64 64\n2 touch ended 0 64 64\n", 40);
    EXPECT_EQ(ScriptEvents(), (Strings{"Box:OnTap"}));
}

// The picking ray passes through the layers the router ignores, to the receiver behind them.
TEST_F(Toolbox, APickPassesThroughTheIgnoredLayersToTheObjectBehind) {
    Plugins::TBGestureRouter& router = StartRouting();
    GameObject& front = MakeBox("Front", Vector3f(0, 0, 0));
    front.SetLayer(8);
    AddReceiver<Plugins::TBTap>(front, "TBTap");
    AddReceiver<Plugins::TBTap>(MakeBox("Back", Vector3f(0, 0, 3)), "TBTap");
    const char* tap = "0 touch began 0 64 64\n2 touch ended 0 64 64\n";
    Run(tap, 40);
    EXPECT_EQ(ScriptEvents(), (Strings{"Front:OnTap"}));
    ScriptEvents().clear();
    router.ignoreLayers = 1 << 8;
    Run(tap, 40);
    EXPECT_EQ(ScriptEvents(), (Strings{"Back:OnTap"}));
}

TEST_F(Toolbox, ASecondFingerCannotTakeOverADrag) {
    StartRouting();
    GameObject& box = MakeWideBox("Box");
    AddReceiver<Plugins::TBDrag>(box, "TBDrag");
    // Finger 0 starts dragging the box at x 70 and goes on to 82; finger 1 lands on the box at
    // 80 and drags it back to 50 meanwhile.
    Run("0 touch began 0 64 64\n1 touch moved 0 70 64\n2 touch moved 0 76 64\n"
        "3 touch began 1 80 64\n4 touch moved 1 70 64\n5 touch moved 1 60 64\n6 touch moved 1 50 64\n"
        "7 touch moved 0 82 64\n8 touch ended 0 82 64\n8 touch ended 1 50 64\n", 10);
    // The box followed finger 0 from where its drag began: 12 pixels, at 10 units from the camera.
    const float pixelsPerUnit = 64.0f / (10.0f * std::tan(30.0f * 3.14159265f / 180.0f));
    EXPECT_NEAR(WorldX(box), 12.0f / pixelsPerUnit, 1e-3f);
    EXPECT_EQ(ScriptEvents(), (Strings{"Box:OnDragBegin", "Box:OnDragEnd"}));
}

TEST_F(Toolbox, ASurfaceDragOffTheSurfaceLeavesTheObjectStill) {
    Plugins::TBGestureRouter& router = StartRouting();
    GameObject& surface = MakeBox("Surface", Vector3f(0, 0, 5));
    surface.GetTransformPtr()->SetLocalScale(Vector3f(4, 4, 0.1f));
    router.dragPlane = Plugins::DragPlaneKind::Surface;
    router.dragSurface = HandleOfComponent<OrvexEngine::Collider>(surface, kClassCollider);
    GameObject& box = MakeWideBox("Box");
    AddReceiver<Plugins::TBDrag>(box, "TBDrag");
    // The surface's face covers 14.8 pixels each side of the middle, 14.95 units from the camera.
    Run("0 touch began 0 64 64\n1 touch moved 0 70 64\n2 touch moved 0 74 64\n3 touch moved 0 84 64\n"
        "4 touch moved 0 76 64\n5 touch ended 0 76 64\n", 8);
    // Only the step from 70 to 74 moved it; from 74 to 84 and back to 76 a point was off the surface.
    const float pixelsPerUnit = 64.0f / (14.95f * std::tan(30.0f * 3.14159265f / 180.0f));
    EXPECT_NEAR(WorldX(box), 4.0f / pixelsPerUnit, 1e-4f);
}

TEST_F(Toolbox, DisablingADraggingReceiverEndsTheDragWithItsEndMessage) {
    StartRouting();
    GameObject& box = MakeWideBox("Box");
    auto& drag = AddReceiver<Plugins::TBDrag>(box, "TBDrag");
    Run("0 touch began 0 64 64\n1 touch moved 0 70 64\n2 touch moved 0 76 64\n", 4);
    EXPECT_TRUE(drag.get_dragging());
    const float draggedTo = WorldX(box);
    drag.set_enabled(false);
    EXPECT_FALSE(drag.get_dragging());
    EXPECT_EQ(drag.fingerIndex, -1);
    EXPECT_EQ(ScriptEvents(), (Strings{"Box:OnDragBegin", "Box:OnDragEnd"}));
    // The finger goes on moving; the box no longer follows.
    Run("0 touch moved 0 90 64\n1 touch ended 0 90 64\n", 3);
    EXPECT_FLOAT_EQ(WorldX(box), draggedTo);
}

// A drag-end handler that throws still ends the drag: the box does not follow the finger's next
// drag elsewhere on the screen.
TEST_F(Toolbox, ADragWhoseEndHandlerThrowsStillEnds) {
    StartRouting();
    GameObject& box = MakeWideBox("Box");
    auto& drag = AddReceiver<Plugins::TBDrag>(box, "TBDrag");
    drag.add_DragFinished(BindDelegate<Plugins::TBDrag::Handler>(New<OrvexTest::DragEndThrower>(), "OnDragFinished"));
    OrvexTest::ConsoleCapture console;
    Run("0 touch began 0 64 64\n1 touch moved 0 70 64\n2 touch moved 0 76 64\n3 touch ended 0 76 64\n", 5);
    EXPECT_EQ(console.Text().rfind("NullReferenceException", 0), 0u) << console.Text();
    EXPECT_FALSE(drag.get_dragging());
    EXPECT_EQ(drag.fingerIndex, -1);
    EXPECT_EQ(ScriptEvents(), (Strings{"Box:OnDragBegin", "Box:OnDragEnd"}));
    const float draggedTo = WorldX(box);
    Run("0 touch began 0 10 64\n1 touch moved 0 16 64\n2 touch moved 0 22 64\n3 touch ended 0 22 64\n", 5);
    EXPECT_FLOAT_EQ(WorldX(box), draggedTo);
}

// A script switches the receiver off from its own drag-end event: the drag ends once, with one
// end message.
TEST_F(Toolbox, ADragSwitchedOffAsItEndsEndsOnce) {
    StartRouting();
    GameObject& box = MakeWideBox("Box");
    auto& drag = AddReceiver<Plugins::TBDrag>(box, "TBDrag");
    ScriptRef<OrvexTest::DragStopper> stopper = New<OrvexTest::DragStopper>();
    drag.add_DragFinished(BindDelegate<Plugins::TBDrag::Handler>(stopper, "OnDragFinished"));
    Run("0 touch began 0 64 64\n1 touch moved 0 70 64\n2 touch moved 0 76 64\n3 touch ended 0 76 64\n", 5);
    EXPECT_FALSE(drag.get_enabled());
    EXPECT_FALSE(drag.get_dragging());
    EXPECT_EQ(drag.fingerIndex, -1);
    EXPECT_EQ(ScriptEvents(), (Strings{"Box:OnDragBegin", "Box:OnDragEnd"}));
}

TEST_F(Toolbox, ADragSwitchedOffAsItStartsLeavesTheRouterFollowingTheNextDragOnce) {
    StartRouting();
    GameObject& box = MakeWideBox("Box");
    auto& drag = AddReceiver<Plugins::TBDrag>(box, "TBDrag");
    ScriptRef<OrvexTest::DragStopper> stopper = New<OrvexTest::DragStopper>();
    drag.add_DragStarted(BindDelegate<Plugins::TBDrag::Handler>(stopper, "OnDragStarted"));
    Run("0 touch began 0 64 64\n1 touch moved 0 70 64\n2 touch moved 0 76 64\n3 touch ended 0 76 64\n", 5);
    EXPECT_FALSE(drag.get_dragging());
    EXPECT_FLOAT_EQ(WorldX(box), 0.0f);
    drag.set_enabled(true);
    Run("0 touch began 0 64 64\n1 touch moved 0 70 64\n2 touch moved 0 76 64\n3 touch moved 0 82 64\n"
        "4 touch ended 0 82 64\n", 6);
    // The second drag moved the box by the finger's 12 pixels from where it began, not twice that.
    const float pixelsPerUnit = 64.0f / (10.0f * std::tan(30.0f * 3.14159265f / 180.0f));
    EXPECT_NEAR(WorldX(box), 12.0f / pixelsPerUnit, 1e-3f);
}

TEST_F(Toolbox, AHorizontalDragPlaneUnderACameraLookingDownKeepsTheObjectsHeight) {
    Plugins::TBGestureRouter& router = StartRouting();
    ScriptRef<OrvexEngine::Transform> eye = HandleOfComponent<OrvexEngine::Transform>(*m_Camera, kClassTransform);
    eye->set_position(OrvexEngine::Vector3(0, 10, 0));
    eye->set_eulerAngles(OrvexEngine::Vector3(90, 0, 0));
    router.dragPlane = Plugins::DragPlaneKind::XZ;
    OrvexEngine::Vector3 middle{}, right{};
    ASSERT_TRUE(router.ProjectScreenPoint(Vector2(64, 64), OrvexEngine::Vector3(0, 2, 0), middle));
    ASSERT_TRUE(router.ProjectScreenPoint(Vector2(74, 64), OrvexEngine::Vector3(0, 2, 0), right));
    EXPECT_NEAR(middle.y, 2.0f, 1e-4f);
    EXPECT_NEAR(right.y, 2.0f, 1e-4f);
    const float pixelsPerUnit = 64.0f / (8.0f * std::tan(30.0f * 3.14159265f / 180.0f));
    EXPECT_NEAR(right.x - middle.x, 10.0f / pixelsPerUnit, 1e-4f);
    EXPECT_NEAR(right.z - middle.z, 0.0f, 1e-4f);
}

// The camera at z -10 looks along +z; the screen's middle is its axis.
TEST_F(Toolbox, EachDragPlaneProjectsTheScreenPointOntoItsOwnPlaneThroughTheReference) {
    using OrvexEngine::Vector3;
    using Plugins::DragPlaneKind;
    struct Case { const char* name; DragPlaneKind plane; Vector3 reference; bool projects; Vector3 expected; };
    const Case cases[] = {
        {"XY: as far as the reference's z", DragPlaneKind::XY, Vector3(3, 1, 5), true, Vector3(0, 0, 5)},
        {"ZY: as far as the reference's x", DragPlaneKind::ZY, Vector3(2, 0, 0), true, Vector3(0, 0, -8)},
        {"Surface: above the face along its normal", DragPlaneKind::Surface, Vector3(9, 9, 9), true, Vector3(0, 0, 4.45f)},
        {"facing the camera through the reference", DragPlaneKind::CameraFacing, Vector3(1, 1, 3), true, Vector3(0, 0, 3)},
        {"no such plane", DragPlaneKind(7), Vector3(0, 0, 0), false, Vector3(0, 0, 0)},
    };
    Plugins::TBGestureRouter& router = StartRouting();
    GameObject& surface = MakeBox("Surface", Vector3f(0, 0, 5));
    surface.GetTransformPtr()->SetLocalScale(Vector3f(4, 4, 0.1f));
    router.dragSurface = HandleOfComponent<OrvexEngine::Collider>(surface, kClassCollider);
    router.dragSurfaceOffset = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        router.dragPlane = c.plane;
        Vector3 world(-1, -1, -1);
        EXPECT_EQ(router.ProjectScreenPoint(Vector2(64, 64), c.reference, world), c.projects);
        if (!c.projects) continue;
        EXPECT_NEAR(world.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(world.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(world.z, c.expected.z, 1e-4f);
    }
}

// The switches choose what the router hears when it is switched on; switched off, it lets go of
// everything, also of a gesture whose switch went off meanwhile.
TEST_F(Toolbox, ARouterHearsWhatItsSwitchesAllowedWhenSwitchedOnAndNothingOnceSwitchedOff) {
    Plugins::TBGestureRouter& router = StartRouting();
    GameObject& box = MakeBox("Box", Vector3f(0, 0, 0));
    AddReceiver<Plugins::TBTap>(box, "TBTap");
    m_Scene->Add(box, PluginClass("TBFingerDown"));   // the box's one recorder hears both
    const char* tap = "0 touch began 0 64 64\n2 touch ended 0 64 64\n";
    router.set_enabled(false);
    router.routeTap = false;
    router.set_enabled(true);
    Run(tap, 40);
    EXPECT_EQ(ScriptEvents(), (Strings{"Box:OnFingerDown"}));
    ScriptEvents().clear();
    router.routeTap = true;
    router.routeFingerDown = false;
    Run(tap, 40);
    EXPECT_EQ(ScriptEvents(), (Strings{"Box:OnFingerDown"}));
    ScriptEvents().clear();
    router.set_enabled(false);
    Run(tap, 40);
    EXPECT_TRUE(ScriptEvents().empty()) << testing::PrintToString(ScriptEvents());
}

TEST_F(Toolbox, AStateLoggerWritesEveryChangeOfTheRecognizerBesideIt) {
    StartGestures();
    GameObject& watched = m_Scene->Make("Watched");
    m_Scene->Add(watched, PluginClass("TapGestureRecognizer"));
    m_Scene->Add(watched, PluginClass("GestureStateLogger"));
    OrvexTest::LogCapture log;
    Run("0 touch began 0 64 64\n2 touch ended 0 64 64\n", 30);
    Strings changes;
    for (const OrvexTest::LoggedMessage& m : log.Get())
        if (m.message.find("Watched") != std::string::npos) changes.push_back(m.message.substr(m.message.rfind(": ") + 2));
    EXPECT_EQ(changes, (Strings{"Idle -> Active", "Active -> Completed"}));
}

TEST_F(Toolbox, AFingerDownFollowerMovesUnderTheFingerAtItsDistanceFromTheCamera) {
    GameObject& follower = m_Scene->Make("Follower");
    follower.GetTransformPtr()->SetPosition(Vector3f(0, 0, 5));
    m_Scene->Add(follower, PluginClass("FingerDownFollower"));
    // The main camera must be on for the follower to find it; no frame is rendered here.
    auto* camera = static_cast<Behaviour*>(m_Camera->QueryComponentExactClassID(kClassCamera));
    camera->SetEnabled(true);
    RaiseEvent(Plugins::TouchGestures::FingerDown, int32_t(0), Vector2(74, 64));
    camera->SetEnabled(false);
    const float pixelsPerUnit = 64.0f / (15.0f * std::tan(30.0f * 3.14159265f / 180.0f));
    const Vector3f at = follower.GetTransformPtr()->GetPosition();
    EXPECT_NEAR(at.x, 10.0f / pixelsPerUnit, 1e-4f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, 5.0f, 1e-4f);
}

TEST_F(Toolbox, AFingerDownFollowerWithoutAMainCameraStaysWhereItIs) {
    GameObject& follower = m_Scene->Make("Follower");
    follower.GetTransformPtr()->SetPosition(Vector3f(1, 2, 5));
    m_Scene->Add(follower, PluginClass("FingerDownFollower"));
    // The scene's only camera is off.
    EXPECT_NO_THROW(RaiseEvent(Plugins::TouchGestures::FingerDown, int32_t(0), Vector2(74, 64)));
    const Vector3f at = follower.GetTransformPtr()->GetPosition();
    EXPECT_EQ(at.x, 1.0f);
    EXPECT_EQ(at.y, 2.0f);
    EXPECT_EQ(at.z, 5.0f);
}

TEST_F(Toolbox, ARouterWithoutACameraPicksNothingAndLeavesTheGesturesRunning) {
    // No camera is set and the scene's camera is off, so the router finds no main camera.
    Plugins::TBGestureRouter& router = StartRouting();
    router.raycastCamera = {};
    AddReceiver<Plugins::TBFingerDown>(MakeWideBox("Box"), "TBFingerDown");
    OrvexTest::LogCapture log;
    const Strings heard = RunAndHear("0 touch began 0 64 64\n2 touch ended 0 64 64\n", 30, {"FingerDown", "Tap"});
    EXPECT_FALSE(router.PickObject(Vector2(64, 64)));
    OrvexEngine::Vector3 world{};
    EXPECT_FALSE(router.ProjectScreenPoint(Vector2(64, 64), OrvexEngine::Vector3(0, 0, 0), world));
    EXPECT_TRUE(ScriptEvents().empty());
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    // The finger went down once and the tap it made was still recognised.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].rfind("0: FingerDown", 0), 0u) << heard[0];
    EXPECT_NE(heard[1].find(": Tap (64,64) 1"), std::string::npos) << heard[1];
}

TEST_F(Toolbox, ASurfaceDragWithoutASurfaceLeavesTheObjectStillAndTheGesturesRunning) {
    Plugins::TBGestureRouter& router = StartRouting();
    router.dragPlane = Plugins::DragPlaneKind::Surface;
    router.dragSurface = {};
    GameObject& box = MakeWideBox("Box");
    AddReceiver<Plugins::TBDrag>(box, "TBDrag");
    OrvexTest::LogCapture log;
    const Strings heard = RunAndHear("0 touch began 0 64 64\n1 touch moved 0 70 64\n2 touch moved 0 76 64\n"
                                     "3 touch moved 0 82 64\n4 touch ended 0 82 64\n", 8, {"FingerDragEnd", "FingerSwipe"});
    EXPECT_FLOAT_EQ(WorldX(box), 0.0f);
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    EXPECT_EQ(ScriptEvents(), (Strings{"Box:OnDragBegin", "Box:OnDragEnd"}));
    // The finger's swipe, judged after its drag in each frame, still saw the whole stroke.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].rfind("4: FingerDragEnd", 0), 0u) << heard[0];
    EXPECT_EQ(heard[1].rfind("4: FingerSwipe 0 (70,64) 1 ", 0), 0u) << heard[1];
}

// Random touches of up to five fingers round the middle of a wide box, while the router and the
// receiver are switched off and on at random: over every drag the box moves as far as its finger
// did on either plane facing the camera, one drag at a time, none is left open once every finger
// has lifted, and nothing is logged.
TEST_F(Toolbox, ADragUnderRandomTouchesMovesTheBoxWithItsFingerAndEnds) {
    Plugins::TBGestureRouter& router = StartRouting();
    GameObject& box = MakeWideBox("Box");
    auto& drag = AddReceiver<Plugins::TBDrag>(box, "TBDrag");
    ScriptRef<OrvexTest::DragFollowAudit> audit = New<OrvexTest::DragFollowAudit>();
    audit->box = box.GetTransformPtr();
    audit->pixelsPerUnit = 64.0f / (10.0f * std::tan(30.0f * 3.14159265f / 180.0f));
    drag.add_DragStarted(BindDelegate<Plugins::TBDrag::Handler>(audit, "OnDragStarted"));
    drag.add_DragFinished(BindDelegate<Plugins::TBDrag::Handler>(audit, "OnDragFinished"));
    auto* routerObject = ScriptingObjectToObject<GameObject>(router.get_gameObject().Get());
    for (uint32_t seed = 0; seed < 30; ++seed) {
        OrvexTest::TouchRandom random{seed * 2654435761u + 11};
        const int ticks = 20 + random.Below(150);
        // Fingers land on the box, rest now and then and lift about every 25 frames.
        const std::string events = OrvexTest::RandomTouches(random, ticks, {30, 98, 30, 98, 3, 4, 20, 90, 12});
        router.dragPlane = seed % 2 ? Plugins::DragPlaneKind::XY : Plugins::DragPlaneKind::CameraFacing;
        box.GetTransformPtr()->SetPosition(Vector3f(0, 0, 0));
        audit->faults.clear();
        std::string switches;
        OrvexTest::LogCapture log;
        Run(events.c_str(), ticks + 80, [&](int tick) {
            const int roll = random.Below(100);
            if (tick >= ticks || roll >= 6) return;
            if (roll < 3) routerObject->SetActive(!routerObject->IsActive());
            else drag.set_enabled(!drag.get_enabled());
            switches += std::to_string(tick) + (roll < 3 ? " router " : " receiver ") + "switched\n";
        });
        routerObject->SetActive(true);
        drag.set_enabled(true);
        std::string faults = audit->faults;
        if (drag.get_dragging() || drag.fingerIndex != -1 || audit->open) faults += "still dragging\n";
        for (const auto& entry : log.Get()) faults += "logged: " + entry.message + "\n";
        EXPECT_EQ(faults, "") << "seed " << seed << "\n--- switches\n" << switches << "--- events\n" << events;
        audit->open = false;
    }
}

}}  // namespace ::ORVEX_FILE_ID
