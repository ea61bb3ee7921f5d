// Text fields, text areas and password fields edited through the device's on-screen keyboard
// model: a press opens the keyboard, typing reaches the field on repaint, Done reports the change.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/TextEditor.h"
#include "Managed/OrvexEngine/TouchScreenKeyboard.h"
#include "Platform/Device/EventScript.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Tests/Managed/OrvexEngine/GUIPassTest.h"
#include "Tests/Managed/OrvexEngine/KeyboardTestSupport.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GUI;
using OrvexEngine::GUIUtility;
using OrvexEngine::Rect;
using OrvexEngine::TextEditor;

// Event types as plain numbers, the form Pass takes and CurrentType answers. An event reads as
// kUsed once a control has consumed it.
constexpr uint32_t kMouseDown = 0, kMouseUp = 1, kRepaint = 7, kLayout = 8, kUsed = 12;

// Pass runs a piece of GUI code under one event type at one mouse position. The on-screen keyboard
// outlives a single pass, so a test presses in one pass, types between passes and reads the result
// in a later one.
class GUITextFieldTest : public OrvexTest::GUIPassTest {
protected:
    void TearDown() override {
        GUIPassTest::TearDown();
        // A keyboard left open here would still exist in the next test, and one test expects that
        // none exists after a press that misses.
        OrvexTest::ResetKeyboard();
    }
    // Tests that type call this after the press and before Type, even where they drop the result;
    // keep that order.
    static KeyboardDelegate& Shown() { return OrvexTest::ShownKeyboard(); }
    // The editor is looked up by control ID, so a test can inspect between passes the same state
    // the field works with.
    static ScriptRef<TextEditor> EditorOf(int id) {
        return script_cast<TextEditor>(GUIUtility::QueryStateObject(OrvexEngine::TypeOfClass<TextEditor>(), id));
    }
    // Only for a field whose keyboard is open: touchKeyboard is empty again after Done or after a
    // press on another field.
    static std::string KeyboardTextOf(int id) { return ToUtf8(EditorOf(id)->touchKeyboard->get_text()); }

    // Spans y 50 to 80, so a press at (20, 60) lands here and one at (20, 20) does not.
    const Rect below{10, 50, 100, 30};
};

std::string Utf8(const ScriptRef<ScriptString>& text) { return ToUtf8(text); }

TEST_F(GUITextFieldTest, AMaximumLengthCutsTheTextOnEntryAndFromTheKeyboard) {
    // A limit of 0 is a real limit that leaves nothing; it does not mean unlimited.
    EXPECT_EQ(Pass(kRepaint, 0, 0, [&] { return Utf8(GUI::TextField(area, "hello"_s, 0)); }), "");
    EXPECT_EQ(Pass(kLayout, 0, 0, [&] { return Utf8(GUI::TextField(area, "abcdef"_s, 3)); }), "abc");

    ScriptRef<ScriptString> text = "ab"_s;
    // Stores the answer back as a script would, so the next pass starts from what the field last
    // returned.
    auto field = [&] { return Utf8(text = GUI::TextField(area, text, 3)); };
    Pass(kMouseDown, 20, 20, field);
    Shown();
    GetDeviceKeyboard().Type("cdef");
    // The keyboard itself is not limited: it holds all six characters, and only the field's answer
    // on repaint is cut to the first 3.
    EXPECT_EQ(KeyboardTextOf(GUIUtility::get_keyboardControl()), "abcdef");
    EXPECT_EQ(Pass(kRepaint, 20, 20, field), "abc");
}

// A character outside the basic plane takes two units; a cut between them would leave half of it,
// drawn as a broken glyph and handed to the script as a broken string. The cut goes before it.
TEST_F(GUITextFieldTest, AMaximumLengthKeepsACharacterOfTwoUnitsWholeOrDropsIt) {
    const std::string smile = "\xF0\x9F\x98\x80";
    const ScriptRef<ScriptString> typed = ScriptString::FromUtf8("ab" + smile + "c");
    // Four characters but five units: a, b, the two halves of the smile, then c. The limits below
    // count units.
    ASSERT_EQ(typed->GetLength(), 5);
    // Limit 3 would cut between units 3 and 4, the halves of the smile, so it falls back to "ab".
    // Limit 4 ends right after the smile and keeps it.
    for (const auto& [limit, kept] : {std::pair{2, "ab"}, {3, "ab"}, {4, "ab\xF0\x9F\x98\x80"}, {1, "a"}}) {
        EXPECT_EQ(Pass(kLayout, 0, 0, [&] { return Utf8(GUI::TextField(area, typed, limit)); }), kept) << limit;
    }

    ScriptRef<ScriptString> text = "ab"_s;
    auto field = [&] {
        text = GUI::TextField(area, text, 3);
        return static_cast<int>(text->GetLength());
    };
    Pass(kMouseDown, 20, 20, field);
    Shown();
    // "ab" and the smile make 4 units against a limit of 3, so the same fallback must work for
    // keyboard text and leave 2 units.
    GetDeviceKeyboard().Type(smile);
    EXPECT_EQ(Pass(kRepaint, 20, 20, field), 2);
    EXPECT_EQ(Utf8(text), "ab");
}

TEST_F(GUITextFieldTest, PressingAnotherFieldGivesItAFreshKeyboardWithItsText) {
    ScriptRef<ScriptString> first = "alpha"_s, second = "beta"_s;
    auto fields = [&] {
        first = GUI::TextField(area, first);
        second = GUI::TextField(below, second);
        return 0;
    };
    Pass(kMouseDown, 20, 20, fields);
    const int firstID = GUIUtility::get_keyboardControl();
    EXPECT_EQ(CurrentType(), kUsed);
    EXPECT_EQ(KeyboardTextOf(firstID), "alpha");
    EXPECT_FALSE(Shown().multiline());

    // Only one field may own a keyboard: this press must take it from the first field before the
    // second opens its own with "beta".
    Pass(kMouseDown, 20, 60, fields);
    const int secondID = GUIUtility::get_keyboardControl();
    EXPECT_NE(secondID, firstID);
    EXPECT_EQ(GUI::s_HotTextFieldId, secondID);
    EXPECT_FALSE(EditorOf(firstID)->touchKeyboard);
    EXPECT_EQ(KeyboardTextOf(secondID), "beta");
    Shown();
    GetDeviceKeyboard().Type("!");
    // Both fields run in this repaint, but the typed text may reach only the one that owns the
    // keyboard.
    Pass(kRepaint, 0, 0, fields);
    EXPECT_EQ(Utf8(second), "beta!");
    EXPECT_EQ(Utf8(first), "alpha");
}

TEST_F(GUITextFieldTest, APressOutsideDoesNothingAndTheReleaseLetsGoOfTheMouse) {
    auto field = [&] { return Utf8(GUI::TextField(area, "kept"_s)); };
    Pass(kMouseDown, 300, 300, field);
    // The press missed the field, so the event must stay unconsumed for other controls.
    EXPECT_EQ(CurrentType(), kMouseDown);
    EXPECT_EQ(Hot(), 0);
    EXPECT_EQ(KeyboardDelegate::Existing(), nullptr);

    Pass(kMouseDown, 20, 20, field);
    const int id = Hot();
    EXPECT_NE(id, 0);
    EXPECT_EQ(GUIUtility::get_keyboardControl(), id);
    // The release is far outside the field. The hot control must still take it, or it would hold
    // the mouse for good.
    Pass(kMouseUp, 200, 200, field);
    EXPECT_EQ(Hot(), 0);
    EXPECT_EQ(CurrentType(), kUsed);
    // Other controls get the mouse again.
    EXPECT_FALSE(Pass(kMouseDown, 20, 60, [&] { return GUI::Button(below, "OK"_s); }));
    // A button answers false on the press, so the hot control is what shows that it took the
    // mouse.
    EXPECT_NE(Hot(), 0);
}

TEST_F(GUITextFieldTest, AChangeIsReportedOnceWhenTheKeyboardIsDone) {
    ScriptRef<ScriptString> text = "x"_s;
    auto field = [&] {
        text = GUI::TextField(area, text);
        return GUI::get_changed();
    };
    Pass(kMouseDown, 20, 20, field);
    const int id = GUIUtility::get_keyboardControl();
    Shown();
    GetDeviceKeyboard().Type("yz");
    // Typing alone updates the text but does not count as a change yet.
    EXPECT_FALSE(Pass(kRepaint, 0, 0, field));
    EXPECT_EQ(Utf8(text), "xyz");
    GetDeviceKeyboard().PressKey(kDeviceKeyboardDone);
    // The pass that sees Done reports the change and drops the keyboard, which is why the repaint
    // after it has nothing left to report.
    EXPECT_TRUE(Pass(kRepaint, 0, 0, field));
    EXPECT_FALSE(EditorOf(id)->touchKeyboard);
    EXPECT_FALSE(Pass(kRepaint, 0, 0, field));
    EXPECT_EQ(Utf8(text), "xyz");
}

TEST_F(GUITextFieldTest, APasswordFieldShowsTheMaskAndOpensASecureKeyboardWithThePassword) {
    // Only a repaint gets the mask, one mask character for each of the six letters; a layout pass
    // gets the password itself.
    EXPECT_EQ(Pass(kRepaint, 0, 0, [&] { return Utf8(GUI::MaskedPasswordText("secret"_s, u'*')); }), "******");
    EXPECT_EQ(Pass(kLayout, 0, 0, [&] { return Utf8(GUI::MaskedPasswordText("secret"_s, u'*')); }), "secret");

    ScriptRef<ScriptString> password = "secret"_s;
    auto field = [&] {
        password = GUI::PasswordField(area, password, u'*');
        return Utf8(password);
    };
    EXPECT_EQ(Pass(kMouseDown, 20, 20, field), "secret");
    const int id = GUIUtility::get_keyboardControl();
    EXPECT_TRUE(Shown().TextFieldInput().secure);
    EXPECT_EQ(KeyboardTextOf(id), "secret");
    GetDeviceKeyboard().Type("!");
    // Until the keyboard is done the field answers the password it was given.
    EXPECT_EQ(Pass(kRepaint, 0, 0, field), "secret");
    GetDeviceKeyboard().PressKey(kDeviceKeyboardDone);
    // The password is stored back in this pass, so the next repaint still answers "secret!"
    // although the keyboard is gone.
    EXPECT_EQ(Pass(kRepaint, 0, 0, field), "secret!");
    EXPECT_TRUE(GUI::get_changed());
    EXPECT_EQ(Pass(kRepaint, 0, 0, field), "secret!");
}

TEST_F(GUITextFieldTest, ATextAreaOpensAMultiLineKeyboard) {
    Pass(kMouseDown, 20, 20, [&] { return Utf8(GUI::TextArea(area, "lines"_s)); });
    EXPECT_TRUE(Shown().multiline());
    EXPECT_EQ(KeyboardTextOf(GUIUtility::get_keyboardControl()), "lines");
}

TEST_F(GUITextFieldTest, FieldsOutsideAGUIPassRaise) {
    // Leaves the pass that is open when a test body starts, so the calls below run outside any.
    // Begin at the end opens one again, as the fixture had it.
    End();
    EXPECT_NE(OrvexTest::RaisedMessage([&] { GUI::TextField(area, "x"_s, skin->get_textField()); }), "");
    EXPECT_NE(OrvexTest::RaisedMessage([&] { GUI::PasswordField(area, "x"_s, u'*'); }), "");
    Begin();
}

}}  // namespace ::ORVEX_FILE_ID
