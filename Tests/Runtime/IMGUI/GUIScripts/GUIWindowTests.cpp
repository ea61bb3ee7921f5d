// Windows declared from OnGUI through the window calls and through the managed GUI: raising and
// focus on a press, dragging (also through the window's matrix), ordering, the one modal window,
// keyboard focus by control name and the window's skin.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIClip.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Mono/ScriptingWrapper.h"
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

// The windows sit directly in front of the front-most behaviour of depth 1 or more, else in front of
// the back-most one: input reaches them just before that behaviour, the repaint draws them just after.
TEST_F(GUIWindowTest, WindowsTakeInputAndDrawNextToTheBehaviourTheDepthsChoose) {
    struct Case { int depthA, depthB; std::vector<std::string> input, repaint; };
    for (const Case& c : {Case{0, 5, {"a", "w", "b"}, {"b", "w", "a"}}, Case{5, 5, {"w", "a", "b"}, {"b", "a", "w"}},
                          Case{0, 0, {"a", "w", "b"}, {"b", "w", "a"}}, Case{5, 0, {"b", "w", "a"}, {"a", "w", "b"}},
                          Case{1, 5, {"w", "a", "b"}, {"b", "a", "w"}}}) {
        SCOPED_TRACE(std::to_string(c.depthA) + " " + std::to_string(c.depthB));
        MonoBehaviour& host = Add("a");
        Add("b");
        const ScriptRef<ScriptObject> function = MakeWindowFunction(host);
        std::vector<std::string> input, repaint;
        auto record = [&](const std::string& who, int type) {
            if (type == kInputEventMouseUp) input.push_back(who);
            if (type == kInputEventRepaint) repaint.push_back(who);
        };
        GUIScriptAction() = [&](MonoBehaviour&, const std::string& name, int type) {
            GetGUIState().depth = name == "a" ? c.depthA : c.depthB;
            if (name == "a") Declare(1, Rectf(0, 0, 50, 50), function.Object());
            record(name, type);
        };
        GUIWindowAction() = [&](int, int type) { record("w", type); };
        // A release over the window, which no control there uses; with no control hot it goes to
        // the window under the pointer.
        GetGUIState().SetHotControl(0);
        Frame({MouseEvent(kInputEventMouseUp, 5, 5)});
        EXPECT_EQ(input, c.input);
        EXPECT_EQ(repaint, c.repaint);
        GUIScriptAction() = nullptr;
        GUIWindowAction() = nullptr;
        TearDown();
    }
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

TEST_F(GUIWindowTest, WindowsDeclaredByAWindowFunctionWhileTheWindowsRepaintJoinAfterThePass) {
    MonoBehaviour& host = Add("host");
    const ScriptRef<ScriptObject> function = MakeWindowFunction(host);
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) { Declare(1, Rectf(0, 0, 50, 50), function.Object()); };
    // Only in the repaint, so the windows it declares are new in every repaint and grow the
    // array the repaint walks.
    std::vector<int> repainted;
    GUIWindowAction() = [&](int id, int type) {
        if (type != kInputEventRepaint) return;
        repainted.push_back(id);
        if (id != 1) return;
        for (int nested = 10; nested < 40; ++nested) Declare(nested, Rectf(float(nested), 0, 5, 5), function.Object());
    };
    Frame({});
    Frame({});
    // Each repaint called the window that was declared in its layout pass, once; the nested ones
    // joined the array after it.
    EXPECT_EQ(repainted, (std::vector<int>{1, 1}));
    EXPECT_EQ(Windows().windows.size(), 31u);
}

// A window function makes window 1 modal while a pass walks the windows: window 1 leaves the
// array under the walk, and every other window still runs once in that pass.
TEST_F(GUIWindowTest, AWindowMadeModalFromAWindowFunctionMidWalkLeavesEachOtherWindowOneCall) {
    struct Case {
        const char* pass;
        uint32_t type;
        int promoter;
        std::vector<int> calls;
    };
    const Case cases[] = {
        // Front to back: window 1 makes itself modal; the window behind it still lays out.
        {"layout", kInputEventLayout, 1, {1, 2, 3}},
        // Back to front: the back window makes the front one modal; none runs twice.
        {"repaint", kInputEventRepaint, 3, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pass);
        const ScriptRef<ScriptObject> function = MakeWindowFunction(Add("host"));
        GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
            for (int id = 1; id <= 3; ++id) Declare(id, Rectf(float(id) * 100, 0, 50, 50), function.Object());
        };
        std::vector<int> calls;
        bool promote = false;
        GUIWindowAction() = [&](int id, int type) {
            if (uint32_t(type) != c.type) return;
            calls.push_back(id);
            if (id == c.promoter && promote) Declare(1, Rectf(100, 0, 50, 50), function.Object(), true);
        };
        Frame({});
        promote = true;
        calls.clear();
        Frame({});
        ASSERT_TRUE(Windows().modal);
        EXPECT_EQ(Windows().modal->id, 1);
        EXPECT_EQ(calls, c.calls);
        TearDown();
    }
}

// Window 2 leaves its function early; window 1 records what it is left with. The repaint calls 2
// first, the other events 1 first.
class GUIWindowLeavingTest : public GUIWindowTest {
protected:
    void SetUp() override {
        function = MakeWindowFunction(Add("host"));
        GUIScriptAction() = [this](MonoBehaviour&, const std::string&, int) {
            Declare(1, Rectf(10, 10, 100, 100), function.Object());
            Declare(2, Rectf(300, 300, 100, 100), function.Object());
        };
    }

    ScriptRef<ScriptObject> function;
};

TEST_F(GUIWindowLeavingTest, AWindowThatLeavesFromInsideAGroupLeavesTheNextWindowItsOwnClip) {
    // Window 2 leaves from inside a group and a nested one.
    std::vector<std::pair<int, Rectf>> seen;
    GUIWindowAction() = [&](int id, int type) {
        if (id == 1) {
            const GUIClipState& clip = GetGUIState().GetClipState();
            seen.emplace_back(int(clip.GetStack().size()), clip.GetStack().back().physicalRect);
            return;
        }
        OrvexEngine::GUIClip::Push(OrvexEngine::Rect(5, 5, 20, 20), OrvexEngine::Vector2(0, 0), OrvexEngine::Vector2(0, 0), false);
        OrvexEngine::GUIClip::Push(OrvexEngine::Rect(1, 1, 5, 5), OrvexEngine::Vector2(0, 0), OrvexEngine::Vector2(0, 0), false);
        if (type == kInputEventRepaint || type == kInputEventLayout) OrvexEngine::GUIUtility::AbortOnGUI();
        RaiseSystemException("InvalidOperationException", "window broke");
    };
    LogCapture log;
    Frame({KeyEvent('k')});
    Frame({});
    ASSERT_FALSE(seen.empty());
    for (const auto& [depth, rect] : seen) {
        EXPECT_EQ(depth, 2);
        EXPECT_EQ(rect, Rectf(10, 10, 100, 100));
    }
    for (const LoggedMessage& m : log.Get()) EXPECT_EQ(m.message.find("GUI Error"), std::string::npos) << m.message;
}

TEST_F(GUIWindowLeavingTest, AWindowThatLeavesFromInsideAScrollViewLeavesNoOpenScrollViewToTheNext) {
    std::vector<bool> scrolled;
    GUIWindowAction() = [&](int id, int) {
        using OrvexEngine::GUIStyle;
        if (id == 1) {
            scrolled.push_back(OrvexEngine::GUI::ScrollTowards(OrvexEngine::Rect(0, 500, 10, 10), 5.0f));
            return;
        }
        OrvexEngine::GUI::BeginScrollView(OrvexEngine::Rect(0, 0, 50, 50), OrvexEngine::Vector2(0, 0),
                                          OrvexEngine::Rect(0, 0, 50, 1000), false, false, GUIStyle::get_none(),
                                          GUIStyle::get_none(), GUIStyle::get_none());
        OrvexEngine::GUIUtility::AbortOnGUI();
    };
    Frame({KeyEvent('k')});
    Frame({});
    ASSERT_FALSE(scrolled.empty());
    for (bool s : scrolled) EXPECT_FALSE(s);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GUI;
using OrvexEngine::GUIUtility;

void DestroyScriptObject(const ScriptRef<OrvexEngine::GUISkin>& skin) {
    DestroyObjectHighLevel(static_cast<Object*>(ScriptingWrapper::GetCachedPtr(skin.Object())));
}

// Windows declared through the managed GUI, with a skin of the script's own.
class GUIScriptWindowTest : public GUIWindowTest {
protected:
    void SetUp() override {
        skin = OrvexEngine::ScriptableObject::CreateInstance<OrvexEngine::GUISkin>();
        ASSERT_TRUE(skin);
    }
    void TearDown() override {
        GUIWindowTest::TearDown();
        DestroyScriptObject(skin);
    }
    ScriptRef<GUI::WindowFunction> Function(MonoBehaviour& host) {
        return ScriptRef<GUI::WindowFunction>::FromObject(MakeWindowFunction(host).Object());
    }
    static OrvexEngine::Rect Managed(const Rectf& r) { return OrvexEngine::Rect(r.x, r.y, r.width, r.height); }
    static Rectf Native(const OrvexEngine::Rect& r) { return Rectf(r.x, r.y, r.width, r.height); }

    ScriptRef<OrvexEngine::GUISkin> skin;
};

TEST_F(GUIScriptWindowTest, AWindowDragsFromAnyPointAndKeepsItsForcedSize) {
    MonoBehaviour& host = Add("host");
    const ScriptRef<GUI::WindowFunction> function = Function(host);
    OrvexEngine::Rect rect(10, 10, 100, 80);
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
        GUI::set_skin(skin);
        rect = GUI::Window(1, rect, function, "title"_s);
    };
    GUIWindowAction() = [](int, int) { GUI::DragWindow(); };
    Frame({});
    ASSERT_EQ(Windows().windows.size(), 1u);
    EXPECT_TRUE(Windows().windows[0]->forceRect);
    Frame({MouseEvent(kInputEventMouseDown, 100, 80)});
    EXPECT_NE(GetGUIState().GetHotControl(), 0);
    Frame({MouseEvent(kInputEventMouseDrag, 120, 90, 20, 10)});
    Frame({MouseEvent(kInputEventMouseUp, 120, 90)});
    EXPECT_EQ(GetGUIState().GetHotControl(), 0);
    EXPECT_EQ(Native(rect), Rectf(30, 20, 100, 80));

    // Outside a window function nothing moves and the error says why.
    LogCapture log;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) { GUI::DragWindow(); };
    Frame({});
    int refused = 0;
    for (const LoggedMessage& m : log.Get()) refused += m.message == "Dragwindow can only be called within a window callback";
    EXPECT_EQ(refused, 2);
}

TEST_F(GUIScriptWindowTest, AModalWindowSwallowsClicksOutsideIt) {
    MonoBehaviour& host = Add("host");
    const ScriptRef<GUI::WindowFunction> function = Function(host);
    bool modal = false, clicked = false;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
        GUI::set_skin(skin);
        if (modal) GUI::ModalWindow(2, OrvexEngine::Rect(0, 0, 50, 50), function, "modal"_s);
        clicked = GUI::Button(OrvexEngine::Rect(100, 100, 50, 30), "OK"_s, skin->get_button()) || clicked;
    };
    Frame({MouseEvent(kInputEventMouseDown, 120, 110)});
    Frame({MouseEvent(kInputEventMouseUp, 120, 110)});
    EXPECT_TRUE(clicked);

    modal = true;
    clicked = false;
    Frame({});
    ASSERT_TRUE(Windows().modal);
    Frame({MouseEvent(kInputEventMouseDown, 120, 110)});
    Frame({MouseEvent(kInputEventMouseUp, 120, 110)});
    EXPECT_FALSE(clicked);
    EXPECT_EQ(GetGUIState().GetHotControl(), 0);
}

TEST_F(GUIScriptWindowTest, BringingAWindowToTheBackPutsItBehindTheOthers) {
    MonoBehaviour& host = Add("host");
    const ScriptRef<GUI::WindowFunction> function = Function(host);
    int toBack = 0, toFront = 0;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
        GUI::set_skin(skin);
        GUI::Window(1, OrvexEngine::Rect(0, 0, 100, 100), function, "one"_s);
        GUI::Window(2, OrvexEngine::Rect(50, 50, 100, 100), function, "two"_s);
        GUI::Window(3, OrvexEngine::Rect(80, 80, 100, 100), function, "three"_s);
        // The same ID again is the same window.
        GUI::Window(1, OrvexEngine::Rect(0, 0, 100, 100), function, "one"_s);
        if (toBack != 0) GUI::BringWindowToBack(std::exchange(toBack, 0));
        if (toFront != 0) GUI::BringWindowToFront(std::exchange(toFront, 0));
    };
    auto order = [&] {
        std::vector<int> ids;
        for (const auto& window : Windows().windows) ids.push_back(window->id);
        return ids;
    };
    Frame({});
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3}));
    toBack = 1;
    Frame({});
    Frame({});
    EXPECT_EQ(order(), (std::vector<int>{2, 3, 1}));
    // The front window now takes the press where two and three overlap.
    Frame({MouseEvent(kInputEventMouseDown, 90, 90)});
    EXPECT_EQ(Windows().focused, 2);
    toFront = 3;
    Frame({});
    Frame({});
    EXPECT_EQ(order(), (std::vector<int>{3, 2, 1}));
}

TEST_F(GUIScriptWindowTest, FocusByControlNameFocusesTheControlAndItsWindow) {
    MonoBehaviour& host = Add("host");
    const ScriptRef<GUI::WindowFunction> function = Function(host);
    std::string focusName, focusedName;
    bool focus = false;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
        GUI::set_skin(skin);
        GUI::Window(1, OrvexEngine::Rect(0, 0, 100, 100), function, "one"_s);
        GUI::Window(4, OrvexEngine::Rect(200, 0, 100, 100), function, "four"_s);
        if (std::exchange(focus, false)) GUI::FocusControl(ScriptString::FromUtf8(focusName));
        focusedName = ToUtf8(GUI::GetNameOfFocusedControl());
    };
    GUIWindowAction() = [&](int id, int) {
        if (id != 4) return;
        GUI::SetNextControlName("name"_s);
        GUI::TextField(OrvexEngine::Rect(10, 20, 80, 20), "named"_s, skin->get_textField());
        GUI::TextField(OrvexEngine::Rect(10, 50, 80, 20), "plain"_s, skin->get_textField());
    };
    Frame({});
    focusName = "name";
    focus = true;
    Frame({});
    Frame({});
    EXPECT_EQ(focusedName, "name");
    EXPECT_NE(GetGUIState().GetKeyboardControl(), 0);
    EXPECT_EQ(Windows().focused, 4);
    // A press on the field that has no name.
    Frame({MouseEvent(kInputEventMouseDown, 220, 60)});
    Frame({MouseEvent(kInputEventMouseUp, 220, 60)});
    EXPECT_NE(GetGUIState().GetKeyboardControl(), 0);
    EXPECT_EQ(focusedName, "");
    focusName = "nobody";
    focus = true;
    Frame({});
    EXPECT_EQ(GetGUIState().GetKeyboardControl(), 0);
    EXPECT_EQ(Windows().focused, -1);
    EXPECT_EQ(focusedName, "");
}

TEST_F(GUIScriptWindowTest, AWindowFunctionRunsWithTheWindowsSkinAndTheScriptsSkinComesBack) {
    MonoBehaviour& host = Add("host");
    const ScriptRef<GUI::WindowFunction> function = Function(host);
    const ScriptRef<OrvexEngine::GUISkin> windowSkin = OrvexEngine::ScriptableObject::CreateInstance<OrvexEngine::GUISkin>();
    ScriptObject* seen = nullptr;
    ScriptObject* after = nullptr;
    GUIWindowAction() = [&](int, int) { seen = GUI::get_skin().Object(); };
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
        GUI::set_skin(skin);
        GUI::CallWindowDelegate(function, 7, windowSkin, 1, 100, 50, skin->get_window());
        after = GUI::get_skin().Object();
    };
    Frame({});
    EXPECT_EQ(seen, windowSkin.Object());
    EXPECT_EQ(after, skin.Object());
    DestroyScriptObject(windowSkin);
}

// Window 1's function declares window 2, plain or modal: window 2 is the same window from frame to
// frame, so a press on its button in one frame and the release in the next click it, and its
// automatic layout is laid out in every layout pass. It went at each layout pass and came back new.
TEST_F(GUIScriptWindowTest, AWindowDeclaredInsideAnotherStaysTheSameWindowFromFrameToFrame) {
    using OrvexEngine::GUILayoutUtility;
    using OrvexEngine::Rect;
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "modal" : "plain");
        MonoBehaviour& host = Add(modal ? "modal host" : "plain host");
        const ScriptRef<GUI::WindowFunction> function = Function(host);
        bool declaring = true, clicked = false;
        GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
            GUI::set_skin(skin);
            if (declaring) GUI::Window(1, Rect(0, 0, 100, 100), function, "outer"_s);
        };
        GUIWindowAction() = [&](int id, int) {
            if (id == 1) {
                if (modal) GUI::ModalWindow(2, Rect(200, 0, 100, 100), function, "inner"_s);
                else GUI::Window(2, Rect(200, 0, 100, 100), function, "inner"_s);
                return;
            }
            GUILayoutUtility::GetRect(80, 20, nullptr);
            clicked = GUI::Button(Rect(10, 40, 80, 30), "OK"_s, skin->get_button()) || clicked;
        };
        const auto inner = [&]() -> const GUIWindow* {
            if (modal) return Windows().modal.get();
            for (const auto& window : Windows().windows)
                if (window->id == 2) return window.get();
            return nullptr;
        };
        LogCapture log;
        Frame({});
        Frame({});
        const GUIWindow* const declared = inner();
        ASSERT_NE(declared, nullptr);
        Frame({MouseEvent(kInputEventMouseDown, 250, 50)});
        Frame({MouseEvent(kInputEventMouseUp, 250, 50)});
        EXPECT_TRUE(clicked);
        EXPECT_EQ(inner(), declared);
        EXPECT_EQ(GetGUIState().GetHotControl(), 0);
        // Drawing the skin's styles without a font is logged; a layout missed raises.
        for (const LoggedMessage& m : log.Get()) EXPECT_EQ(m.message.find("Exception"), std::string::npos) << m.message;
        // Nobody declares window 1 now: both go.
        declaring = false;
        Frame({});
        Frame({});
        EXPECT_EQ(inner(), nullptr);
        EXPECT_TRUE(Windows().windows.empty());
    }
}

// A button on modal dialog 1 closes it and opens dialog 2 in its place: the repaint of that very
// frame lays out and draws dialog 2 (the rest of the click's own event still refuses it, dialog 1
// being declared there).
TEST_F(GUIScriptWindowTest, AModalDialogReplacedByAnotherInOneFrameIsLaidOutAndDrawnAtOnce) {
    using OrvexEngine::GUILayoutUtility;
    using OrvexEngine::Rect;
    MonoBehaviour& host = Add("host");
    const ScriptRef<GUI::WindowFunction> function = Function(host);
    int dialog = 1;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
        GUI::set_skin(skin);
        GUI::ModalWindow(dialog, Rect(0, 0, 100, 100), function, "dialog"_s);
    };
    std::vector<int> repainted;
    GUIWindowAction() = [&](int id, int type) {
        GUILayoutUtility::GetRect(80, 20, nullptr);
        if (GUI::Button(Rect(10, 40, 80, 30), "Next"_s, skin->get_button())) dialog = 2;
        if (type == kInputEventRepaint) repainted.push_back(id);
    };
    LogCapture log;
    Frame({});
    Frame({MouseEvent(kInputEventMouseDown, 50, 50)});
    repainted.clear();
    Frame({MouseEvent(kInputEventMouseUp, 50, 50)});
    ASSERT_EQ(dialog, 2);
    ASSERT_NE(Windows().modal, nullptr);
    EXPECT_EQ(Windows().modal->id, 2);
    EXPECT_TRUE(Windows().windows.empty());
    EXPECT_EQ(repainted, std::vector<int>{2});
    // Drawing the skin's styles without a font is logged; a layout missed raises.
    for (const LoggedMessage& m : log.Get()) EXPECT_EQ(m.message.find("Exception"), std::string::npos) << m.message;
    Frame({});
    EXPECT_EQ(repainted, (std::vector<int>{2, 2}));
}

// The same with the new dialog a plain window until then, declared by window 0's function and
// behind it: in the frame of the swap it is laid out as the modal window and drawn once, on top.
TEST_F(GUIScriptWindowTest, APlainWindowMadeModalInPlaceOfAnotherIsDrawnOnceOnTop) {
    using OrvexEngine::GUILayoutUtility;
    using OrvexEngine::Rect;
    MonoBehaviour& host = Add("host");
    const ScriptRef<GUI::WindowFunction> function = Function(host);
    bool swapped = false;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
        GUI::set_skin(skin);
        if (!swapped) GUI::ModalWindow(1, Rect(0, 0, 100, 100), function, "dialog"_s);
        GUI::Window(0, Rect(200, 0, 100, 100), function, "owner"_s);
    };
    std::vector<int> repainted;
    GUIWindowAction() = [&](int id, int type) {
        if (type == kInputEventRepaint) repainted.push_back(id);
        if (id == 0) {
            if (swapped) {
                GUI::ModalWindow(3, Rect(0, 200, 100, 100), function, "next"_s);
            } else {
                GUI::Window(3, Rect(0, 200, 100, 100), function, "next"_s);
                GUI::BringWindowToBack(3);
            }
            return;
        }
        GUILayoutUtility::GetRect(80, 20, nullptr);
        if (GUI::Button(Rect(10, 40, 80, 30), "Next"_s, skin->get_button())) swapped = true;
    };
    LogCapture log;
    Frame({});
    Frame({MouseEvent(kInputEventMouseDown, 50, 50)});
    repainted.clear();
    Frame({MouseEvent(kInputEventMouseUp, 50, 50)});
    ASSERT_TRUE(swapped);
    ASSERT_NE(Windows().modal, nullptr);
    EXPECT_EQ(Windows().modal->id, 3);
    EXPECT_EQ(repainted, (std::vector<int>{0, 3}));
    for (const LoggedMessage& m : log.Get()) EXPECT_EQ(m.message.find("Exception"), std::string::npos) << m.message;
}

// Window 1's function runs a windows pass of its own (the script's BeginWindows and EndWindows)
// declaring window 2, then lets window 1 be dragged: the inner pass neither calls window 1 again
// nor drops it, and window 1's drag still belongs to it.
TEST_F(GUIWindowTest, AWindowsPassInsideAWindowFunctionLeavesThatWindowRunningOnce) {
    MonoBehaviour& host = Add("host");
    const ScriptRef<ScriptObject> function = MakeWindowFunction(host);
    Rectf rect(0, 0, 200, 200);
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) { rect = Declare(1, rect, function.Object()); };
    std::vector<std::pair<int, int>> calls;
    GUIWindowAction() = [&](int id, int type) {
        calls.emplace_back(id, type);
        if (id != 1) return;
        BeginWindows(GetGUIState(), false, true);
        Declare(2, Rectf(10, 10, 50, 50), function.Object());
        EndWindows(GetGUIState(), true);
        DragWindow(GetGUIState(), Rectf(0, 0, 1000, 1000));
    };
    Frame({});
    const std::vector<std::pair<int, int>> frame = {
        {1, kInputEventLayout}, {2, kInputEventLayout}, {1, kInputEventRepaint}, {2, kInputEventRepaint}};
    EXPECT_EQ(calls, frame);
    LogCapture log;
    Frame({MouseEvent(kInputEventMouseDown, 100, 100)});
    Frame({MouseEvent(kInputEventMouseDrag, 120, 110, 20, 10)});
    Frame({MouseEvent(kInputEventMouseUp, 120, 110)});
    EXPECT_EQ(rect, Rectf(20, 10, 200, 200));
    EXPECT_TRUE(log.Get().empty());
    ASSERT_EQ(Windows().windows.size(), 2u);
    EXPECT_EQ(Windows().focused, 1);
}

}}  // namespace ::ORVEX_FILE_ID
