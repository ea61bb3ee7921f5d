// The GUI state's behaviour calls and the names scripts give to controls.
#include <gtest/gtest.h>

#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Text/NamedControlTable.h"

namespace { namespace ORVEX_FILE_ID {

// The tests drive a GUIState directly, with a GUI call already open from the fixture and no real
// controls. Naming takes two steps: SetNextControlName leaves a pending name, and
// NameHandedOutControl binds it to the control ID it is given. The name table appears with the
// first binding, so a null GetNamedControls means nothing was named. Focusing by name goes through
// that table.
constexpr int kFocusNative = 0;
constexpr int kFocusKeyboard = 1;

// A state inside one behaviour's GUI call.
class GUIStateTest : public testing::Test {
protected:
    void SetUp() override { state.BeginOnGUI(behaviour); }

    ObjectGUIState behaviour;
    // Declared after behaviour, so it is destroyed first, while the object state it points to
    // still exists.
    GUIState state;
};

TEST_F(GUIStateTest, APendingNameGoesToTheNextControlThatIsNotPassive) {
    EXPECT_EQ(state.GetNamedControls(), nullptr);
    state.SetNextControlName("ok");
    // A passive control neither takes the name nor uses it up, so it is still pending for control
    // 5.
    state.NameHandedOutControl(3, kGUIFocusPassive);
    EXPECT_EQ(state.GetNamedControls(), nullptr);
    state.NameHandedOutControl(5, kFocusKeyboard);
    ASSERT_NE(state.GetNamedControls(), nullptr);
    const std::optional<NamedControl> ok = state.GetNamedControls()->FindNamedControl("ok");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->controlID, 5);
    EXPECT_EQ(ok->windowID, -1);
    // The name was used up; a native control takes the next one.
    state.NameHandedOutControl(6, kFocusKeyboard);
    EXPECT_EQ(state.GetNamedControls()->GetNameOfControl(6), "");
    // An empty string counts as a pending name too: control 7 is found under it.
    state.SetNextControlName("");
    state.NameHandedOutControl(7, kFocusNative);
    EXPECT_EQ(state.GetNamedControls()->FindNamedControl("")->controlID, 7);
}

TEST_F(GUIStateTest, NamesAreGivenOnlyInsideAGUICallAndEndWithIt) {
    state.SetNextControlName("dropped");
    // Ending the call discards the pending name, so control 1 of the next call stays unnamed.
    state.EndOnGUI(nullptr);
    state.BeginOnGUI(behaviour);
    state.NameHandedOutControl(1, kFocusKeyboard);
    EXPECT_EQ(state.GetNamedControls(), nullptr);
    state.EndOnGUI(nullptr);
    state.SetNextControlName("outside");
    state.NameHandedOutControl(2, kFocusKeyboard);
    EXPECT_EQ(state.GetNamedControls(), nullptr);
}

TEST_F(GUIStateTest, FocusMovesByNameAndTheFocusedControlIsNamed) {
    // Without a table nothing is named and nothing can be focused.
    state.SetKeyboardControl(4);
    EXPECT_EQ(state.GetNameOfFocusedControl(), "");
    state.FocusControl("field");
    EXPECT_EQ(state.GetKeyboardControl(), 0);
    state.SetNextControlName("field");
    state.NameHandedOutControl(9, kFocusKeyboard);
    state.FocusControl("field");
    EXPECT_EQ(state.GetKeyboardControl(), 9);
    EXPECT_EQ(state.GetNameOfFocusedControl(), "field");
    // An unknown name clears the focus, here from 9 to 0, rather than leaving it.
    state.FocusControl("absent");
    EXPECT_EQ(state.GetKeyboardControl(), 0);
    EXPECT_EQ(state.GetNameOfFocusedControl(), "");
}

TEST_F(GUIStateTest, AnInnerCallRestoresTheOuterBehavioursState) {
    ObjectGUIState inner;
    EXPECT_EQ(state.GetCurrentObjectState(), &behaviour);
    // BeginOnGUI returns the state it displaced, which EndOnGUI needs back to restore it.
    ObjectGUIState* previous = state.BeginOnGUI(inner);
    EXPECT_EQ(previous, &behaviour);
    EXPECT_EQ(state.GetCurrentObjectState(), &inner);
    EXPECT_EQ(state.GetNestingCount(), 2);
    state.EndOnGUI(previous);
    EXPECT_EQ(state.GetCurrentObjectState(), &behaviour);
    EXPECT_EQ(state.GetNestingCount(), 1);
}

}}  // namespace ::ORVEX_FILE_ID
