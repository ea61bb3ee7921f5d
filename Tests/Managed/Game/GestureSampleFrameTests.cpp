// The touch phase monitor and the gesture listener template on scripted touches, and the gesture
// samples' shared frame, menu and screen helpers: the virtual screen, the help window, the menu's
// entries and sub-nodes, and the picks and plane points under a touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/Demos/GestureSampleBase.h"
#include "Managed/Game/Demos/GestureSampleNames.h"
#include "Managed/Game/Demos/HelpTextSample.h"
#include "Managed/Game/Demos/SampleMenu.h"
#include "Managed/Game/Demos/SampleMenuEntry.h"
#include "Managed/Game/Demos/SampleScreenUI.h"
#include "Managed/Game/GestureListenerTemplate.h"
#include "Managed/Game/TouchPhaseMonitor.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Classes/InputEvent.h"
#include "Tests/Managed/Game/GestureSampleWorld.h"
#include "Tests/Managed/OrvexEngine/PanelGUI.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector2;
using OrvexTest::PanelGUI;
using Plugins::TouchGestures;

// Plays short touch scripts and GUI clicks into the sample components, then checks their state,
// their log lines and their event subscriptions. Both fixtures build on GestureSampleWorld, whose
// Run steps the device and the scene together, so components must be added before the run that is
// meant to reach them. A script line gives the tick, the phase, the finger and the point. GUI
// tests wrap a component's OnGUI in a PanelGUI and send it raw events or clicks on a control
// chosen by style and index. Log checks keep only messages that begin with a given prefix, in
// order, so unrelated output does not disturb them.
std::vector<std::string> Lines(const OrvexTest::LogCapture& log, const std::string& start) {
    std::vector<std::string> lines;
    for (const auto& message : log.Get())
        if (message.message.rfind(start, 0) == 0) lines.push_back(message.message);
    return lines;
}

class GestureSampleFrame : public OrvexTest::GestureSampleWorld {};

TEST_F(GestureSampleFrame, ThePhaseMonitorLogsEachChangeOfTheFirstTouchAndShowsTheEndOnce) {
    GameObject& object = m_Scene->Make("Monitor");
    ScriptRef<TouchPhaseMonitor> monitor = Add<TouchPhaseMonitor>(object);
    OrvexTest::LogCapture log;
    // A tick without an event leaves a held finger Stationary: began at 1, moved at 4 and ended at
    // 10 give five changes. Ticks 11 to 13 have no touch and log nothing, so the phase is still
    // Ended when the second touch begins at 14. That touch is never lifted, which keeps touching
    // true after the run.
    Run("1 touch began 0 40 40\n4 touch moved 0 50 40\n10 touch ended 0 50 40\n14 touch began 0 20 20\n", 16);
    EXPECT_EQ(Lines(log, "Touch phase"),
              (std::vector<std::string>{"Touch phase changed from Cancelled to Began", "Touch phase changed from Began to Stationary",
                                        "Touch phase changed from Stationary to Moved", "Touch phase changed from Moved to Stationary",
                                        "Touch phase changed from Stationary to Ended", "Touch phase changed from Ended to Began",
                                        "Touch phase changed from Began to Stationary"}));
    EXPECT_TRUE(monitor->touching);
    log.Clear();
    // Setting the phase it already has must log nothing; the log was cleared first so that only
    // this call could fill it.
    monitor->SetPhase(monitor->GetPhase());
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(GestureSampleFrame, ThePhaseMonitorShowsTheFixedTextWithoutATouch) {
    GameObject& object = m_Scene->Make("Monitor");
    ScriptRef<TouchPhaseMonitor> monitor = Add<TouchPhaseMonitor>(object);
    // The run goes on past the end at tick 3, so the monitor also sees a frame without a touch:
    // touching drops, while the last phase stays Ended.
    Run("1 touch began 0 40 40\n3 touch ended 0 40 40\n", 5);
    EXPECT_FALSE(monitor->touching);
    EXPECT_EQ(monitor->GetPhase(), OrvexEngine::TouchStage::Ended);
}

TEST_F(GestureSampleFrame, TheListenerTemplateHearsEveryGlobalEventWhileEnabled) {
    GameObject& object = m_Scene->Make("Listener");
    Add<GestureListenerTemplate>(object);
    // Read only after the listener is added, because an event without subscribers is null. No
    // gesture object is started in this test, so the listener is expected to be the sole entry in
    // each invocation list.
    const ScriptRef<System::Delegate> events[] = {
        TouchGestures::FingerDown, TouchGestures::FingerStationaryBegin, TouchGestures::FingerStationary,
        TouchGestures::FingerStationaryEnd, TouchGestures::FingerMoveBegin, TouchGestures::FingerMove, TouchGestures::FingerMoveEnd,
        TouchGestures::FingerUp, TouchGestures::FingerLongPress, TouchGestures::FingerTap, TouchGestures::FingerSwipe,
        TouchGestures::FingerDragBegin, TouchGestures::FingerDragMove, TouchGestures::FingerDragEnd, TouchGestures::LongPress,
        TouchGestures::Tap, TouchGestures::Swipe, TouchGestures::DragBegin, TouchGestures::DragMove, TouchGestures::DragEnd,
        TouchGestures::PinchBegin, TouchGestures::PinchMove, TouchGestures::PinchEnd, TouchGestures::RotationBegin,
        TouchGestures::RotationMove, TouchGestures::RotationEnd, TouchGestures::TwoFingerLongPress, TouchGestures::TwoFingerTap,
        TouchGestures::TwoFingerSwipe, TouchGestures::TwoFingerDragBegin, TouchGestures::TwoFingerDragMove,
        TouchGestures::TwoFingerDragEnd};
    for (const auto& event : events) {
        ASSERT_TRUE(event);
        EXPECT_EQ(event->GetInvocationList().size(), 1u);
    }
    TouchGestures::RotationEnd->Invoke(Vector2(), Vector2(), 90.0f);   // empty handlers run and change nothing
    object.Deactivate();
    // The static events are read afresh, as the array still holds the delegates from before. With
    // its only handler removed, an event is null again.
    EXPECT_FALSE(TouchGestures::FingerDown);
    EXPECT_FALSE(TouchGestures::RotationMove);
    EXPECT_FALSE(TouchGestures::TwoFingerDragEnd);
}

TEST_F(GestureSampleFrame, ScreenPointsMeetThePlaneAndPickTheBoxUnderThem) {
    GameObject& box = MakeBox("Box", Vector3f(3, 0, 0));
    // Pixel (64, 64) is the middle of the 128 x 128 screen, where the camera's axis meets the
    // plane z = 0 at the origin.
    const OrvexEngine::Vector3 centre = GestureSampleBase::GetScreenWorldPoint(Vector2(64, 64));
    EXPECT_NEAR(centre.x, 0, 1e-4);
    EXPECT_NEAR(centre.y, 0, 1e-4);
    EXPECT_NEAR(centre.z, 0, 1e-4);
    // A round trip: OnScreen projects the world point to a pixel, and the helper casts it back
    // onto the plane. At about 11 pixels a unit, (3, 1) lies near pixel (97, 75).
    const OrvexEngine::Vector3 right = GestureSampleBase::GetScreenWorldPoint(OnScreen(3, 1));
    EXPECT_NEAR(right.x, 3, 1e-3);
    EXPECT_NEAR(right.y, 1, 1e-3);
    EXPECT_TRUE(OrvexEngine::Object::op_Equality(GestureSampleBase::PickObject(OnScreen(3, 0)), Handle(box)));
    // The unit box spans x from 2.5 to 3.5, so the ray through the origin misses it and the pick
    // is null.
    EXPECT_FALSE(GestureSampleBase::PickObject(OnScreen(0, 0)));
}

TEST_F(GestureSampleFrame, AFrameWithoutHelpOffersNoHelpButtonAndTheVirtualScreenScalesEverything) {
    StartGestures();
    ScriptRef<GestureSampleBase> plain = AddSample<GestureSampleBase>("Plain");
    ScriptRef<HelpTextSample> helped = AddSample<HelpTextSample>("Helped");
    // Both samples start in this frame; their ui is read only afterwards.
    Run("", 1);
    ScriptRef<SampleScreenUI> bare = plain->ui, frame = helped->ui;
    ASSERT_TRUE(bare && frame);
    EXPECT_EQ(ToUtf8(bare->helpText), "");
    EXPECT_NE(ToUtf8(frame->helpText), "");
    // On a 1200 x 800 screen the help button sits at twice (515, 2, 80, 46): its centre at (1110, 48).
    PanelGUI bareGUI(1200, 800, [&] { bare->OnGUI(); });
    // A press and a release at one point make a click. The same click opens the help of the other
    // frame below, so here it shows that the button is absent.
    bareGUI.Call(kInputEventMouseDown, Vector2(1110, 48));
    bareGUI.Call(kInputEventMouseUp, Vector2(1110, 48));
    EXPECT_FALSE(bare->showHelp);
    PanelGUI gui(1200, 800, [&] { frame->OnGUI(); });
    gui.Call(kInputEventRepaint, Vector2(0, 0));
    const OrvexEngine::Matrix4x4 matrix = OrvexEngine::GUI::get_matrix();
    // m00 and m11 are the horizontal and vertical scales: 1200 x 800 at scale 2 is a virtual
    // screen of 600 x 400.
    EXPECT_FLOAT_EQ(matrix.m00, 2.0f);
    EXPECT_FLOAT_EQ(matrix.m11, 2.0f);
    gui.Call(kInputEventMouseDown, Vector2(1110, 48));
    gui.Call(kInputEventMouseUp, Vector2(1110, 48));
    EXPECT_TRUE(frame->showHelp);
    // The help window's close button is laid out in its area; pressed, the window closes.
    gui.SetScale(2);
    gui.Click("button", 0);
    EXPECT_FALSE(frame->showHelp);
}

class SampleMenuTest : public OrvexTest::GestureSampleWorld {
protected:
    // Builds a tree that covers the three kinds of entry: a node with children (One finger), a
    // leaf with a level (Tap) and leaves with neither. The order in which children are made is the
    // order of the buttons the tests click.
    ScriptRef<SampleMenu> Menu() {
        GameObject& root = m_Scene->Make("Samples");
        GameObject& one = m_Scene->MakeChild("One finger", root);
        GameObject& tap = m_Scene->MakeChild("Tap", one);
        m_Scene->MakeChild("Nothing", one);
        m_Scene->MakeChild("Leaf without entry", root);
        Add<SampleMenuEntry>(tap)->sceneName = ScriptString::FromUtf8("TapSample");
        // Kept inactive until root is set, so that the menu does not wake without its tree.
        GameObject& holder = m_Scene->Make("Menu", false);
        ScriptRef<SampleMenu> menu = Add<SampleMenu>(holder);
        menu->root = Handle(root)->get_transform();
        holder.Activate();
        Run("", 1);
        return menu;
    }
    static size_t Buttons(PanelGUI& gui) {
        size_t count = 0;
        for (const PanelGUI::Control& control : gui.Controls()) count += control.style == "button";
        return count;
    }
};

TEST_F(SampleMenuTest, EntriesOpenTheirNodeStartTheirLevelOrDoNothingAndBackReturns) {
    ScriptRef<SampleMenu> menu = Menu();
    EXPECT_TRUE(OrvexEngine::Object::op_Equality(menu->get_Current(), menu->root));
    PanelGUI gui(600, 400, [&] { menu->OnGUI(); });
    // One button for each child of the root, and no back button there.
    EXPECT_EQ(Buttons(gui), 2u);
    gui.Click("button", 1);   // no entry and no children
    EXPECT_TRUE(OrvexEngine::Object::op_Equality(menu->get_Current(), menu->root));
    gui.Click("button", 0);
    EXPECT_EQ(ToUtf8(menu->get_Current()->get_name()), "One finger");
    EXPECT_EQ(Buttons(gui), 3u);   // two entries and back
    OrvexTest::LogCapture log;   // the test's build lists no level
    // Tap names a level, so the click tries to load it. The load leaves one log line, and the menu
    // stays at its node.
    gui.Click("button", 0);
    EXPECT_EQ(ToUtf8(menu->get_Current()->get_name()), "One finger");
    EXPECT_EQ(Lines(log, "Level 'TapSample'").size(), 1u);
    // The two entries take indices 0 and 1, so the back button is 2.
    gui.Click("button", 2);
    EXPECT_TRUE(OrvexEngine::Object::op_Equality(menu->get_Current(), menu->root));
    // Moves off the root first; otherwise the reset would have nothing to undo.
    menu->set_Current(menu->root->GetChild(0));
    menu->ResetToRoot();
    EXPECT_TRUE(OrvexEngine::Object::op_Equality(menu->get_Current(), menu->root));
}

}}  // namespace ::ORVEX_FILE_ID
