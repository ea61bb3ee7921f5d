// Windows declared from OnGUI through the window calls: raising and focus on a press, dragging
// through the window's matrix, and the one modal window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/IMGUI/GUIScripts/GUIScriptScene.h"
#include "Tests/Runtime/IMGUI/GUIScripts/GUITestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class GUIWindowTest : public GUIScriptTest {
protected:
    static const GUIWindowState& Windows() { return *GetGUIManager().GetKeyboardState().windows; }
    static Rectf Declare(int id, const Rectf& rect, ScriptObject* function, bool modal = false) {
        return DoWindow(GetGUIState(), id, rect, function, GUIContent(), nullptr, nullptr, false, modal);
    }
    static void DragAnywhere() {
        GUIWindowAction() = [](int, int) { DragWindow(GetGUIState(), Rectf(0, 0, 1000, 1000)); };
    }
};

TEST_F(GUIWindowTest, APressOnTheBackWindowRaisesAndFocusesItAndADragMovesIt) {
    MonoBehaviour& host = Add("host");
    const ScriptRef<ScriptObject> function = MakeWindowFunction(host);
    // As scripts do, each declaration passes the rect the last one returned.
    Rectf first(0, 0, 100, 100), second(50, 50, 100, 100);
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
        first = Declare(1, first, function.Object());
        second = Declare(2, second, function.Object());
    };
    DragAnywhere();
    Frame({});
    ASSERT_EQ(Windows().windows.size(), 2u);
    EXPECT_EQ(Windows().windows[0]->id, 1);
    EXPECT_EQ(Windows().focused, -1);

    Frame({MouseEvent(kInputEventMouseDown, 120, 120)});
    EXPECT_EQ(Windows().windows[0]->id, 2);
    EXPECT_EQ(Windows().focused, 2);
    EXPECT_TRUE(GetGUIManager().GetMouseUsed() || GetGUIState().GetHotControl() != 0);
    Frame({MouseEvent(kInputEventMouseDrag, 140, 130, 20, 10)});
    EXPECT_EQ(Windows().windows[0]->rect, Rectf(70, 60, 100, 100));
    Frame({MouseEvent(kInputEventMouseUp, 140, 130)});
    EXPECT_EQ(GetGUIState().GetHotControl(), 0);
    // The next declaration keeps the dragged rect.
    EXPECT_EQ(Windows().windows[0]->rect, Rectf(70, 60, 100, 100));
    // A press on empty screen unfocuses both.
    Frame({MouseEvent(kInputEventMouseDown, 400, 400)});
    EXPECT_EQ(Windows().focused, -1);
    // A focused window that is no longer declared goes with its focus.
    Frame({MouseEvent(kInputEventMouseDown, 10, 10)});
    EXPECT_EQ(Windows().focused, 1);
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) { second = Declare(2, second, function.Object()); };
    Frame({});
    ASSERT_EQ(Windows().windows.size(), 1u);
    EXPECT_EQ(Windows().windows[0]->id, 2);
    EXPECT_EQ(Windows().focused, -1);
}

TEST_F(GUIWindowTest, DraggingAtMatrixScaleTwoMovesTheWindowByHalf) {
    MonoBehaviour& host = Add("host");
    const ScriptRef<ScriptObject> function = MakeWindowFunction(host);
    Rectf rect(10, 10, 50, 50);
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
        Matrix4x4f scale;
        scale.Get(0, 0) = scale.Get(1, 1) = 2.0f;
        GetGUIState().GetClipState().SetMatrix(GetGUIState().GetCurrentEvent(), scale);
        rect = Declare(1, rect, function.Object());
    };
    DragAnywhere();
    Frame({MouseEvent(kInputEventMouseDown, 40, 40)});
    Frame({MouseEvent(kInputEventMouseDrag, 60, 40, 20, 0)});
    EXPECT_EQ(Windows().windows[0]->rect, Rectf(20, 10, 50, 50));
    Frame({MouseEvent(kInputEventMouseUp, 60, 40)});
}

TEST_F(GUIWindowTest, ASecondModalWindowIsRefusedAndTheModalOneSwallowsPressesOutside) {
    MonoBehaviour& host = Add("host");
    const ScriptRef<ScriptObject> function = MakeWindowFunction(host);
    Rectf refused;
    std::vector<int> hostTypes;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int type) {
        Declare(3, Rectf(0, 0, 50, 50), function.Object(), true);
        refused = Declare(4, Rectf(1, 2, 3, 4), function.Object(), true);
        Declare(5, Rectf(100, 0, 50, 50), function.Object());
        Declare(5, Rectf(100, 0, 50, 50), function.Object(), true);
        if (type != kInputEventLayout && type != kInputEventRepaint) hostTypes.push_back(type);
    };
    LogCapture log;
    // The modal window counts from the first event after the one that declared it.
    Frame({});
    hostTypes.clear();
    Frame({MouseEvent(kInputEventMouseDown, 120, 10)});
    EXPECT_EQ(refused, Rectf(1, 2, 3, 4));
    bool twoModal = false, newerNotModal = false;
    for (const LoggedMessage& m : log.Get()) {
        twoModal = twoModal || (m.message == "You cannot show two modal windows at once" && m.mode == kLogModeError);
        newerNotModal = newerNotModal || m.message == "Attempting to show modal windows at once; the newer windows will not be modal";
    }
    EXPECT_TRUE(twoModal);
    EXPECT_TRUE(newerNotModal);
    ASSERT_TRUE(Windows().modal);
    EXPECT_EQ(Windows().modal->id, 3);
    ASSERT_EQ(Windows().windows.size(), 1u);
    EXPECT_EQ(Windows().windows[0]->id, 5);
    // The press on window 5 went to the modal window and reached nobody else.
    EXPECT_EQ(hostTypes, std::vector<int>{kInputEventIgnore});
    // The modal window took the focus and keeps it while it is declared.
    EXPECT_EQ(Windows().focused, 3);
    Frame({});
    EXPECT_EQ(Windows().focused, 3);
}

}}  // namespace ::ORVEX_FILE_ID
