// Behaviours with OnGUI receive every queued event and one repaint per frame, each after a layout
// pass, in depth order; unused presses clear the focus and Tab cycles it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Platform/PlatformServices.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/IMGUI/GUIScripts/GUIScriptScene.h"
#include "Tests/Runtime/IMGUI/GUIScripts/GUITestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using Calls = std::vector<std::string>;

constexpr uint16_t kTab = 9;
constexpr int32_t kShift = 1;

class GUIDispatchTest : public GUIScriptTest {};

// With two behaviours and two events the expected list holds 2 x 2(2 + 1) = 12 entries. In it 8 is
// a layout pass, 0 the press, 1 the release and 7 the repaint. The repaint runs "b" before "a",
// the reverse of the layout and input calls, so what "a" draws ends up on top.
TEST_F(GUIDispatchTest, EachEventAndTheRepaintCallOnGUIAfterALayoutPass) {
    Add("a");
    Add("b");
    Calls calls;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string& name, int type) { calls.push_back(name + ":" + std::to_string(type)); };
    Frame({MouseEvent(kInputEventMouseDown, 5, 5), MouseEvent(kInputEventMouseUp, 5, 5)});
    // n events and one repaint: 2(n + 1) calls each.
    EXPECT_EQ(calls, (Calls{"a:8", "b:8", "a:0", "b:0", "a:8", "b:8", "a:1", "b:1", "a:8", "b:8", "b:7", "a:7"}));
    // Mouse moves never reach OnGUI; a frame without events only repaints.
    calls.clear();
    Frame({MouseEvent(kInputEventMouseMove, 9, 9)});
    EXPECT_EQ(calls, (Calls{"a:8", "b:8", "b:7", "a:7"}));
}

// A shell clock the test sets; nothing else of the shell.
class SetClock : public IPlatformServices {
public:
    double GetTimeSinceStartup() override { return seconds; }
    // Setters report failure and getters hand back the caller's default, so code that reads a
    // preference behaves as if none had been stored.
    bool SetPreferenceInt(const std::string&, int) override { return false; }
    int GetPreferenceInt(const std::string&, int defaultValue) override { return defaultValue; }
    bool SetPreferenceString(const std::string&, const std::string&) override { return false; }
    std::string GetPreferenceString(const std::string&, const std::string& defaultValue) override { return defaultValue; }
    std::string GetBundlePath() override { return {}; }
    std::string GetDocumentsFolder() override { return {}; }
    std::string GetCachesFolder() override { return {}; }
    std::string GetLibraryFolder() override { return {}; }
    int ExcludeFromBackup(const std::string&) override { return 0; }
    // Seconds on the shell's clock. The test moves it by hand before each frame, so the times it
    // expects are exact.
    double seconds = 0;
};

// The text cursor's flash starts over at each press, release and key: the time kept for it is the
// scripts' real time since start-up, which counts from the time manager's start, not the shell's.
TEST_F(GUIDispatchTest, ThePressTimeIsOnTheScriptsClock) {
    SetClock clock;
    // The clock stands at 40 before the time manager is produced, so 40 becomes the manager's
    // start. With a start at 0 the shell's time and the scripts' time would agree, and reading the
    // wrong one would go unnoticed.
    clock.seconds = 40;
    SetPlatformServices(&clock);
    auto* time = static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kTimeManagerIndex, time);
    Add("a");
    struct Step { InputEvent event; float kept; };
    // On the shell's clock the steps fall at 43, 43.5, 44 and 44.5. The key, the press and the
    // release are kept as 3, 3.5 and 4.5, while the drag leaves the press's 3.5 in place.
    for (const Step& step : {Step{KeyEvent('x'), 3}, Step{MouseEvent(kInputEventMouseDown, 5, 5), 3.5f},
                             Step{MouseEvent(kInputEventMouseDrag, 6, 6, 1, 1), 3.5f}, Step{MouseEvent(kInputEventMouseUp, 6, 6), 4.5f}}) {
        // The drag comes half a second after the kept time, at 44, so a drag that restarted the
        // flash would show up as 4 instead of 3.5.
        clock.seconds = 40 + step.kept + (step.event.type == kInputEventMouseDrag ? 0.5 : 0.0);
        Frame({step.event});
        EXPECT_FLOAT_EQ(GetGUIManager().GetLastInputEventTime(), step.kept) << step.event.type;
    }
    // The shell reads 44.5 after the last step, and 44.5 - 40 gives the 4.5 since start-up.
    EXPECT_FLOAT_EQ(float(time->GetRealtimeSinceStartup()), 4.5f);
    // The slot is emptied before the manager is destroyed, so the context holds no pointer to a
    // dead object. The platform services are reset too, because the clock is a local of this test.
    // The checks above are EXPECTs, so this clean-up also runs after a mismatch.
    SetManagerPtrInContext(kTimeManagerIndex, nullptr);
    Object::DestroySingleObject(time);
    SetPlatformServices(nullptr);
}

// Event.PopEvent takes the oldest queued events: those already sent or, past them, ones the script
// consumes itself. Every other event still reaches OnGUI once, in order.
TEST_F(GUIDispatchTest, EventsPoppedByOnGUILeaveTheRestOfTheQueueToBeSent) {
    // popOn is the character whose key press does the popping, pops the number of PopEvent calls
    // made then, and sent the characters OnGUI should see in order.
    struct Case { uint16_t popOn; int pops; std::string sent; };
    // Popping starts at the oldest event, "w". On 'w', one pop takes "w" itself, which is already
    // being sent, and a second takes "x", leaving "wyz". On 'y', three pops take "w", "x" and "y"
    // and lose nothing, while a fourth takes "z". On 'x', nine pops outnumber the four events, so
    // the extra ones meet an empty queue and "wx" is all that is sent.
    for (const Case& c : {Case{'w', 0, "wxyz"}, Case{'w', 1, "wxyz"}, Case{'w', 2, "wyz"}, Case{'y', 1, "wxyz"},
                          Case{'y', 3, "wxyz"}, Case{'y', 4, "wxy"}, Case{'x', 9, "wx"}}) {
        SCOPED_TRACE(std::string(1, char(c.popOn)) + " pops " + std::to_string(c.pops));
        Add("a");
        std::string sent;
        auto popped = New<OrvexEngine::Event>();
        GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int type) {
            // Layout passes and the repaint are left out, so a key is recorded once and its pops
            // are made once rather than again in its layout pass.
            if (type != kInputEventKeyDown) return;
            const uint16_t character = GetGUIState().GetCurrentEvent().character;
            sent += char(character);
            if (character == c.popOn)
                for (int i = 0; i < c.pops; ++i) OrvexEngine::Event::PopEvent(popped);
        };
        Frame({KeyEvent('w'), KeyEvent('x'), KeyEvent('y'), KeyEvent('z')});
        EXPECT_EQ(sent, c.sent);
        // The action refers to locals of this iteration, so it is dropped before they go out of
        // scope. TearDown is called by hand to give the next case a scene without this "a". The
        // framework calls it again after the test body, so it has to stand being run repeatedly.
        GUIScriptAction() = nullptr;
        TearDown();
    }
}

// "a" disables or deactivates "b" from its layout call: "b" has left the GUI behaviours, so it
// neither lays out nor receives the event it was collected for.
TEST_F(GUIDispatchTest, ABehaviourTurnedOffByAnEarlierOnGUIGetsNoFurtherCallsInThatEvent) {
    for (const bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "deactivated" : "disabled");
        Add("a");
        MonoBehaviour& b = Add("b");
        Calls calls;
        // "b" is turned off during the layout pass, after the behaviours for this event were
        // collected. That is the moment when a stale list would still call it.
        GUIScriptAction() = [&](MonoBehaviour&, const std::string& name, int type) {
            calls.push_back(name + ":" + std::to_string(type));
            if (name != "a" || type != kInputEventLayout) return;
            if (deactivate) b.GetGameObject().Deactivate();
            else b.SetEnabled(false);
        };
        // A frame without events has one layout pass and the repaint. Had "b" stayed on, the list
        // would read a:8, b:8, b:7, a:7.
        Frame({});
        EXPECT_EQ(calls, (Calls{"a:8", "a:7"}));
        GUIScriptAction() = nullptr;
        TearDown();
    }
}

TEST_F(GUIDispatchTest, DepthOrdersInputFrontToBackAndTheRepaintBackToFront) {
    Add("deep");
    Add("flat");
    Calls calls;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string& name, int type) {
        // The depth is set before the type is looked at, so the layout pass sets it too. The very
        // first key already arrives in depth order, which is possible because its layout pass ran
        // just before. "deep" was added first, so without depths it would also get the key first.
        GetGUIState().depth = name == "deep" ? 5 : 0;
        if (type != kInputEventLayout) calls.push_back(name + ":" + std::to_string(type));
    };
    Frame({KeyEvent('x')});
    // Input goes to the smaller depth first, 0 before 5. The repaint goes the other way, so "flat"
    // is painted over "deep".
    EXPECT_EQ(calls, (Calls{"flat:4", "deep:4", "deep:7", "flat:7"}));
}

TEST_F(GUIDispatchTest, TheRepaintSeesThePointerOfTheLastEvent) {
    Add("a");
    std::vector<float> repaintX;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int type) {
        if (type == kInputEventRepaint) repaintX.push_back(GetGUIState().GetCurrentEvent().mousePosition[0]);
    };
    // The first repaint follows the release at x = 40, not the press at 12. The second frame has
    // no event at all and its repaint still reports 40, so the position is carried over between
    // frames.
    Frame({MouseEvent(kInputEventMouseDown, 12, 3), MouseEvent(kInputEventMouseUp, 40, 3)});
    Frame({});
    EXPECT_EQ(repaintX, (std::vector<float>{40, 40}));
}

TEST_F(GUIDispatchTest, AnUnusedMouseDownClearsTheFocusAndAnUnusedMouseUpKeepsIt) {
    Add("a");
    // The key serves as a way to set the focus from inside OnGUI. 77 is an arbitrary ID that no
    // control here asks for, so nothing else can claim or release it.
    GUIScriptAction() = [](MonoBehaviour&, const std::string&, int type) {
        if (type == kInputEventKeyDown) GetGUIState().SetKeyboardControl(77);
    };
    Frame({KeyEvent('k')});
    EXPECT_EQ(GetGUIState().GetKeyboardControl(), 77);
    // The release is tried before the press, because the press clears the focus and would leave
    // nothing for the release to keep.
    Frame({MouseEvent(kInputEventMouseUp, 1, 1)});
    EXPECT_EQ(GetGUIState().GetKeyboardControl(), 77);
    Frame({MouseEvent(kInputEventMouseDown, 1, 1)});
    EXPECT_EQ(GetGUIState().GetKeyboardControl(), 0);
    // No script used the press, so the manager does not report the mouse as taken by the GUI.
    EXPECT_FALSE(GetGUIManager().GetMouseUsed());
}

TEST_F(GUIDispatchTest, TabAndShiftTabCycleTheFocusOverBehavioursAndWrap) {
    Add("a");
    Add("b");
    std::map<std::string, std::vector<int>> ids;
    // The three IDs are requested in the same order in every call, so they stay the same from
    // frame to frame. Both behaviours pass the same hints, yet the expected order relies on each
    // getting IDs of its own.
    GUIScriptAction() = [&](MonoBehaviour&, const std::string& name, int type) {
        GUIState& state = GetGUIState();
        const int first = state.GetControlID(10, kGUIFocusKeyboard);
        // A passive control sits between the two keyboard ones, and Tab has to step over it.
        state.GetControlID(11, kGUIFocusPassive);
        const int second = state.GetControlID(12, kGUIFocusKeyboard);
        if (type == kInputEventRepaint) ids[name] = {first, second};
    };
    // A frame without keys fills the map, so the IDs are known before the first Tab is sent.
    Frame({});
    const int a1 = ids["a"][0], a2 = ids["a"][1], b1 = ids["b"][0], b2 = ids["b"][1];
    std::vector<int> forward;
    // With no focus at the start, the first Tab lands on the first control of "a". Four controls
    // take keyboard focus, so the fifth Tab wraps to where the first one landed.
    for (int i = 0; i < 5; ++i) {
        Frame({KeyEvent(kTab)});
        forward.push_back(GetGUIState().GetKeyboardControl());
    }
    EXPECT_EQ(forward, (std::vector<int>{a1, a2, b1, b2, a1}));
    // The focus is back on a1, so the first step backwards wraps to the last control of "b" and
    // the second moves to the one before it.
    Frame({KeyEvent(kTab, kShift)});
    EXPECT_EQ(GetGUIState().GetKeyboardControl(), b2);
    Frame({KeyEvent(kTab, kShift)});
    EXPECT_EQ(GetGUIState().GetKeyboardControl(), b1);
}

TEST_F(GUIDispatchTest, AThrowingOnGUIIsLoggedOnceAndTheOthersRun) {
    Add("thrower");
    Add("other");
    Calls calls;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string& name, int type) {
        // The exception is raised for the press alone. The layout passes and the repaint of
        // "thrower" end normally, so one log entry is expected for the whole frame.
        if (name == "other") calls.push_back(std::to_string(type));
        else if (type == kInputEventMouseDown) RaiseSystemException("InvalidOperationException", "gui broke");
    };
    ConsoleCapture console;
    Frame({MouseEvent(kInputEventMouseDown, 3, 3)});
    EXPECT_EQ(calls, (Calls{"8", "0", "8", "7"}));
    const std::string text = console.Text();
    const size_t first = text.find("InvalidOperationException: gui broke");
    EXPECT_NE(first, std::string::npos) << text;
    // The search resumes one character past the first hit. If there was no first hit, npos + 1
    // wraps to 0 and the text is searched again from its start, which finds nothing and adds no
    // second failure.
    EXPECT_EQ(text.find("InvalidOperationException: gui broke", first + 1), std::string::npos) << text;
    // An OnGUI left by an exception must still be unwound, or the nesting count would stay above
    // zero after the frame.
    EXPECT_EQ(GetGUIState().GetNestingCount(), 0);
}

TEST_F(GUIDispatchTest, AGUIExitExceptionEndsOnGUIQuietly) {
    Add("quitter");
    Add("other");
    Calls calls;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string& name, int type) {
        // Leaving this way is a normal end of OnGUI. Compared with a raised exception, "other"
        // gets its calls just the same, but the console stays empty.
        if (name == "other") calls.push_back(std::to_string(type));
        else if (type == kInputEventKeyDown) OrvexEngine::GUIUtility::AbortOnGUI();
    };
    ConsoleCapture console;
    Frame({KeyEvent('q')});
    EXPECT_EQ(calls, (Calls{"8", "4", "8", "7"}));
    EXPECT_EQ(console.Text(), "");
    EXPECT_EQ(GetGUIState().GetNestingCount(), 0);
}

// An OnGUI that throws or leaves from inside a group leaves the pointer in the group's coordinates;
// the behaviours called after it in the same event see it where it is on the screen.
TEST_F(GUIDispatchTest, AnOnGUIThatLeavesFromInsideAGroupLeavesTheOthersThePointerOnTheScreen) {
    using OrvexEngine::GUI;
    using OrvexEngine::Rect;
    Add("leaver");
    Add("other");
    // The same two behaviours serve both rounds: first the exception that is logged, then the
    // quiet exit.
    for (const bool quietly : {false, true}) {
        bool left = false;
        std::vector<std::pair<float, float>> seen;
        GUIScriptAction() = [&](MonoBehaviour&, const std::string& name, int type) {
            const ScriptRef<OrvexEngine::Event> current = OrvexEngine::Event::get_current();
            if (name == "other") {
                if (type == kInputEventMouseDrag) {
                    // This shows that "leaver" has already left its groups during this event.
                    // Without that order the positions below would be right for no reason.
                    EXPECT_TRUE(left);
                    seen.emplace_back(current->get_mousePosition().x, current->get_mousePosition().y);
                    seen.emplace_back(current->get_delta().x, current->get_delta().y);
                }
                return;
            }
            // The groups are nested and add up to an offset of (310, 210). Inside them the pointer
            // at (20, 15) reads (-290, -195), which is what "other" would see if the offset were
            // not undone.
            GUI::BeginGroup(Rect(300, 200, 100, 100));
            GUI::BeginGroup(Rect(10, 10, 50, 50));
            if (type != kInputEventMouseDrag) return;
            left = true;
            // AbortOnGUI does not return, so the exception below it is reached in the first round
            // alone.
            if (quietly) OrvexEngine::GUIUtility::AbortOnGUI();
            RaiseSystemException("InvalidOperationException", "gui broke");
        };
        ConsoleCapture console;
        Frame({MouseEvent(kInputEventMouseDrag, 20, 15, 4, 3)});
        EXPECT_EQ(seen, (std::vector<std::pair<float, float>>{{20, 15}, {4, 3}})) << quietly;
    }
}

TEST_F(GUIDispatchTest, AnOnGUIThatLeavesFromInsideAScrollViewLeavesNoOpenScrollViewBehind) {
    using OrvexEngine::GUI;
    using OrvexEngine::GUIStyle;
    Add("quitter");
    Add("other");
    std::vector<bool> scrolled;
    // The type is ignored, so "quitter" leaves its scroll view open in the layout passes, the key
    // press and both repaints, and "other" is asked after each of them.
    GUIScriptAction() = [&](MonoBehaviour&, const std::string& name, int) {
        const OrvexEngine::Rect area(0, 0, 100, 100);
        if (name == "other") {
            // Outside any scroll view there is nothing to scroll.
            scrolled.push_back(GUI::ScrollTowards(OrvexEngine::Rect(0, 500, 10, 10), 5.0f));
            return;
        }
        // The contents are 1000 high in a view of 100. If this view were still open, the rectangle
        // at y = 500 would lie outside it, and ScrollTowards would have something to scroll and
        // return true.
        GUI::BeginScrollView(area, OrvexEngine::Vector2(0, 0), OrvexEngine::Rect(0, 0, 100, 1000), false, false,
                             GUIStyle::get_none(), GUIStyle::get_none(), GUIStyle::get_none());
        OrvexEngine::GUIUtility::AbortOnGUI();
    };
    Frame({KeyEvent('q')});
    Frame({});
    // Without this check an empty list would let the loop pass without testing anything.
    ASSERT_FALSE(scrolled.empty());
    for (bool s : scrolled) EXPECT_FALSE(s);
}

}}  // namespace ::ORVEX_FILE_ID
