// Control IDs matched by hint in call order, and the clip stack and GUI matrix as OnGUI sees them.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Managed/OrvexEngine/GUIClip.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/IMGUI/GUIScripts/GUIScriptScene.h"
#include "Tests/Runtime/IMGUI/GUIScripts/GUITestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::GUIClip;
using OrvexEngine::Matrix4x4;
using OrvexEngine::Rect;
using OrvexEngine::Vector2;

class GUIControlIDTest : public GUIScriptTest {};

// Finds the text anywhere within an error message. The same words logged as a warning or a plain
// message do not count.
bool Logged(const LogCapture& log, const std::string& text) {
    for (const LoggedMessage& m : log.Get())
        if (m.message.find(text) != std::string::npos && m.mode == kLogModeError) return true;
    return false;
}

TEST_F(GUIControlIDTest, SameHintIDsKeepTheirOrderFromEventToEvent) {
    Add("a");
    std::vector<std::vector<int>> seen;
    bool insertFirst = false;
    // The action runs in every OnGUI call of the scene's behaviours. It holds the test's locals by
    // reference, so frames may be rendered with it only while those are alive.
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
        std::vector<int> ids;
        // A hint other than 5, so this control cannot be taken for one of the two after it.
        if (insertFirst) ids.push_back(GetGUIState().GetControlID(9, kGUIFocusNative));
        ids.push_back(OrvexEngine::GUIUtility::GetControlID(5, OrvexEngine::FocusType::Native));
        ids.push_back(OrvexEngine::GUIUtility::GetControlID(5, OrvexEngine::FocusType::Native));
        seen.push_back(ids);
    };
    Frame({MouseEvent(kInputEventMouseDown, 1, 1)});
    // One frame with a mouse event calls OnGUI four times; further down, two frames without an
    // event make four calls together.
    ASSERT_EQ(seen.size(), 4u);
    // Two requests with the same hint in one call are told apart by their order.
    EXPECT_NE(seen[0][0], seen[0][1]);
    for (const auto& ids : seen) EXPECT_EQ(ids, seen[0]);
    // A control inserted in front gives the later ones new records, which they keep from then on.
    const std::vector<int> before = seen[0];
    seen.clear();
    insertFirst = true;
    Frame({});
    Frame({});
    ASSERT_EQ(seen.size(), 4u);
    // With the inserted control at index 0, the earlier pair has moved to 1 and 2, hence the
    // shifted comparison.
    EXPECT_NE(seen[0][1], before[0]);
    EXPECT_NE(seen[0][2], before[1]);
    for (const auto& ids : seen) EXPECT_EQ(ids, seen[0]);
    // Outside OnGUI every request is a new permanent ID.
    const int outside = GetGUIState().GetControlID(5, kGUIFocusNative);
    // The hint is not used for matching here: the same hint again gives the next number.
    EXPECT_EQ(GetGUIState().GetControlID(5, kGUIFocusNative), outside + 1);
}

TEST_F(GUIControlIDTest, ABehaviourThatDestroysItselfInOnGUIGetsPermanentIDsForTheRestOfTheCall) {
    Add("a");
    Add("b");
    std::vector<int> after;
    bool destroyed = false;
    GUIScriptAction() = [&](MonoBehaviour& behaviour, const std::string& name, int) {
        // Acts a single time: later calls, and those for the other behaviour, leave the recorded
        // IDs alone.
        if (name != "a" || destroyed) return;
        destroyed = true;
        // The behaviour is destroyed while its own OnGUI is still running; nothing after this line
        // may touch it.
        DestroyObjectHighLevel(&behaviour);
        // The rest of the call asks for controls as code outside any GUI call does.
        const int first = GetGUIState().GetControlID(5, kGUIFocusKeyboard);
        after = {first, GetGUIState().GetControlID(5, kGUIFocusKeyboard)};
    };
    Frame({});
    ASSERT_EQ(after.size(), 2u);
    // Consecutive numbers show that both IDs are permanent ones, as for requests made outside
    // OnGUI.
    EXPECT_EQ(after[1], after[0] + 1);
    // The other behaviour's GUI goes on as before.
    int seenB = 0;
    // Replaces the action before the next frame, so the count starts after the destruction and
    // covers that frame alone.
    GUIScriptAction() = [&](MonoBehaviour&, const std::string& name, int) {
        if (name == "b") ++seenB;
    };
    Frame({});
    EXPECT_GT(seenB, 0);
}

TEST_F(GUIControlIDTest, AGroupReadsThePointerInItsOwnCoordinates) {
    Add("a");
    std::vector<std::string> seen;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int type) {
        if (type != kInputEventMouseDown) return;
        // The group starts at (10, 10) and is 100 x 50. The pointer at (15, 20) becomes (5, 10)
        // and is inside; the one at (200, 20) becomes (190, 10), past the width of 100, and is
        // outside.
        GUIClip::Push(Rect(10, 10, 100, 50), Vector2(0, 0), Vector2(0, 0), false);
        // Read after the push, because the push is what moves the event's position into the
        // group's coordinates.
        const InputEvent& event = GetGUIState().GetCurrentEvent();
        seen.push_back(std::to_string(int(event.mousePosition[0])) + "," + std::to_string(int(event.mousePosition[1])) +
                       (GetGUIState().GetClipState().GetMouseInside() ? " inside" : " outside"));
        // The way back adds the group's origin: (5, 10) gives (15, 20), wherever the pointer is.
        const Vector2 back = GUIClip::Unclip(Vector2(5, 10));
        seen.push_back(std::to_string(int(back.x)) + "," + std::to_string(int(back.y)));
        // Each push needs its pop before OnGUI returns; the next test shows the error that follows
        // otherwise.
        GUIClip::Pop();
    };
    Frame({MouseEvent(kInputEventMouseDown, 15, 20), MouseEvent(kInputEventMouseDown, 200, 20)});
    EXPECT_EQ(seen, (std::vector<std::string>{"5,10 inside", "15,20", "190,10 outside", "15,20"}));
}

TEST_F(GUIControlIDTest, ClipStackAndMatrixFaultsAreLoggedAndSurvived) {
    Add("a");
    Matrix4x4 kept{};
    bool unbalanced = false;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int type) {
        // Limits the action to the key event, so the faults happen once in a frame and not in its
        // other OnGUI calls.
        if (type != kInputEventKeyDown) return;
        // Nothing was pushed in this call, so there is nothing of its own to pop.
        GUIClip::Pop();
        Matrix4x4 flat = Matrix4x4::get_identity();
        // A scale of 0 on z makes the determinant 0, and the matrix has no inverse.
        flat.m22 = 0;
        GUIClip::SetMatrix(flat);
        kept = GUIClip::GetMatrix();
        if (unbalanced) GUIClip::Push(Rect(0, 0, 10, 10), Vector2(0, 0), Vector2(0, 0), false);
    };
    LogCapture log;
    Frame({KeyEvent('p')});
    EXPECT_TRUE(Logged(log, "Invalid GUIClip stack popping"));
    EXPECT_TRUE(Logged(log, "Ignoring invalid matrix assinged to GUI.matrix - the matrix needs to be invertible. Did you scale by 0 on Z-axis?"));
    // The matrix in force is still the identity, whose m22 is 1; the refused one would give 0.
    EXPECT_EQ(kept.m22, 1.0f);
    // The refused pop left the stack as it was, so the check for balance at the end has nothing to
    // report.
    EXPECT_FALSE(Logged(log, "GUI Error"));
    unbalanced = true;
    log.Clear();
    Frame({KeyEvent('p')});
    int pushing = 0;
    // Compares the whole message, so this counts exactly the report of too many pushes: one push
    // left over, one message.
    for (const LoggedMessage& m : log.Get())
        pushing += m.message == "GUI Error: You are pushing more GUIClips than you are popping. Make sure they are balanced)" ? 1 : 0;
    EXPECT_EQ(pushing, 1);
}

// A matrix with an entry that is no number or infinite has no usable inverse: it would turn every
// mouse position after it into NaN.
TEST_F(GUIControlIDTest, MatrixWithNonFiniteEntryIsRefusedAndKept) {
    Add("a");
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Matrix4x4 kept{};
        float mouseX = 0.0f;
        GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int type) {
            if (type != kInputEventMouseDown) return;
            Matrix4x4 broken = Matrix4x4::get_identity();
            // m03 is the shift along x, the entry that goes straight into the pointer's x.
            broken.m03 = bad;
            GUIClip::SetMatrix(broken);
            kept = GUIClip::GetMatrix();
            mouseX = GetGUIState().GetCurrentEvent().mousePosition[0];
        };
        LogCapture log;
        Frame({MouseEvent(kInputEventMouseDown, 15, 20)});
        EXPECT_TRUE(Logged(log, "Ignoring invalid matrix assinged to GUI.matrix")) << bad;
        EXPECT_EQ(kept.m03, 0.0f) << bad;
        // mouseX starts at 0, so 15 proves that the action ran and that the pointer kept its
        // position. The matrix check alone would not: `kept` starts out all zero.
        EXPECT_EQ(mouseX, 15.0f) << bad;
    }
}

// Rotating and scaling the GUI around a pivot keep the pivot in place; an angle, a scale or a pivot
// of no number is refused and leaves the matrix as it was, not at the identity the rotation finds
// its pivot under.
TEST_F(GUIControlIDTest, TurningAroundAPivotKeepsThePivotAndOfNoNumberKeepsTheMatrix) {
    using OrvexEngine::GUIUtility;
    Add("a");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One way of turning the GUI, with a single number standing for the angle or for the scale on
    // both axes. The lambdas capture nothing and so convert to plain function pointers.
    struct Case {
        const char* turn;
        void (*apply)(float value, Vector2 pivot);
    };
    const Case cases[] = {
        {"rotate", [](float angle, Vector2 pivot) { GUIUtility::RotateGUIAroundPivot(angle, pivot); }},
        {"scale", [](float scale, Vector2 pivot) { GUIUtility::ScaleGUIAroundPivot(Vector2(scale, scale), pivot); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        Vector2 pivot, step;
        std::vector<float> kept;
        GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int type) {
            if (type != kInputEventMouseDown) return;
            // Rotates by 90 degrees or scales by 3, both around (5, 5).
            c.apply(c.turn[0] == 'r' ? 90.0f : 3.0f, Vector2(5, 5));
            pivot = GUIUtility::GUIPointToScreen(Vector2(5, 5));
            // A point one unit to the right of the pivot shows what the turn did: rotated it lands
            // at (5, 6), scaled at 5 + 1 * 3 = 8 on x.
            step = GUIUtility::GUIPointToScreen(Vector2(6, 5));
            Matrix4x4 doubled = Matrix4x4::get_identity();
            doubled.m00 = doubled.m11 = 2.0f;
            // First the value is no number with a good pivot, then the pivot with a good value;
            // either must be refused.
            for (const auto& [value, at] : {std::pair{nan, Vector2(5, 5)}, std::pair{1.0f, Vector2(nan, 5)}}) {
                // Starts from a matrix that is not the identity. If the refusal left the identity
                // behind, m00 would be 1 instead of 2.
                GUIClip::SetMatrix(doubled);
                c.apply(value, at);
                kept.push_back(GUIClip::GetMatrix().m00);
            }
        };
        LogCapture log;
        Frame({MouseEvent(kInputEventMouseDown, 15, 20)});
        // A small tolerance, since the rotation goes through rounded sines and cosines.
        EXPECT_NEAR(pivot.x, 5.0f, 1e-4f);
        EXPECT_NEAR(pivot.y, 5.0f, 1e-4f);
        if (c.turn[0] == 'r') {
            EXPECT_NEAR(step.x, 5.0f, 1e-4f);
            EXPECT_NEAR(step.y, 6.0f, 1e-4f);
        } else {
            EXPECT_NEAR(step.x, 8.0f, 1e-4f);
            EXPECT_NEAR(step.y, 5.0f, 1e-4f);
        }
        // Two entries, one for each refused call, which also shows that the action ran once for
        // this case.
        EXPECT_EQ(kept, (std::vector<float>{2.0f, 2.0f}));
        EXPECT_TRUE(Logged(log, "Ignoring invalid matrix assinged to GUI.matrix"));
    }
}

}}  // namespace ::ORVEX_FILE_ID
