// The engine bodies behind the managed Input, on-screen keyboard and device classes, called
// through the internal-call table as the managed classes call them.
#include <gtest/gtest.h>

#include "Classes/InputManager.h"
#include "Classes/TouchTable.h"
#include "Classes/UI/Keyboard.h"
#include "Managed/OrvexEngine/TouchScreenKeyboard.h"
#include "Platform/Device/DeviceKeyboard.h"
#include "Platform/Device/DeviceTouch.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::RaisedMessage;

using KeyboardArguments = OrvexEngine::TouchScreenKeyboard_InternalConstructorHelperArguments;

using KeySig = bool(int32_t);
// The key queries share one signature, so only the name varies. The adjacent literals join into
// the full name: KEY_CALL("GetKeyInt") asks for "OrvexEngine.Input::GetKeyInt".
#define KEY_CALL(name) ORVEX_ICALL("OrvexEngine.Input::" name, KeySig)
// Keyboard calls differ in signature, so it is passed along. Commas inside a signature's
// parentheses do not split the macro's arguments.
#define KEYBOARD_CALL(name, Sig) ORVEX_ICALL("OrvexEngine.TouchScreenKeyboard::" name, Sig)

class InputBindingsTest : public OrvexTest::InputManagerFixture {
protected:
    // The base puts the previous manager back and resets the touches. The keyboard delegate, the
    // device keyboard and the main-thread queue live outside the fixture, so they are cleared here
    // by hand. The queue is drained last, so nothing queued by the test or by the steps before it
    // reaches the next test.
    void TearDown() override {
        OrvexTest::InputManagerFixture::TearDown();
        KeyboardDelegate::Destroy();
        GetDeviceKeyboard().Reset();
        GetMainThreadQueue().Drain();
    }

    InputManager& input() { return *m_Input; }
};

TEST_F(InputBindingsTest, EveryCallResolvesWithTheSignatureItsCallerUses) { EXPECT_TRUE(ResolveInternalCalls()); }

TEST_F(InputBindingsTest, KeyQueriesCheckTheCodeAndReadHeldDownAndUp) {
    EXPECT_FALSE(KEY_CALL("GetKeyInt")(0));
    // Valid codes run from 0 to 569, so -1 and 570 lie just past each end. Code 0 is valid and
    // answers false above, while a bad code raises from each of the three queries.
    for (int32_t bad : {-1, 570, 100000}) {
        for (KeySig* call : {KEY_CALL("GetKeyInt"), KEY_CALL("GetKeyDownInt"), KEY_CALL("GetKeyUpInt")})
            EXPECT_EQ(RaisedMessage([&] { call(bad); }), "OrvexException: Invalid KeyCode enum.") << bad;
    }
    const int space = StringToKey("space");
    input().SetKeyState(space, true);
    EXPECT_TRUE(KEY_CALL("GetKeyInt")(space));
    EXPECT_TRUE(KEY_CALL("GetKeyDownInt")(space));
    EXPECT_FALSE(KEY_CALL("GetKeyUpInt")(space));
    // Separates the press from the release, so the release below is read in a frame of its own.
    input().ClearFrameInput();
    input().SetKeyState(space, false);
    EXPECT_FALSE(KEY_CALL("GetKeyInt")(space));
    EXPECT_TRUE(KEY_CALL("GetKeyUpInt")(space));
    // The name has to give a code inside the valid range, or this call would raise instead of
    // answering false.
    EXPECT_FALSE(KEY_CALL("GetKeyInt")(StringToKey("joystick button 19")));
    EXPECT_FALSE(ORVEX_ICALL("OrvexEngine.Input::get_anyKeyDown", bool())());
}

// Button n is key 323 + n; buttons whose code falls outside the key state answer false.
TEST_F(InputBindingsTest, MouseButtonsAreKeysFromMouseZeroAndOutOfRangeButtonsAreUp) {
    auto held = ORVEX_ICALL("OrvexEngine.Input::GetMouseButton", bool(int32_t));
    auto down = ORVEX_ICALL("OrvexEngine.Input::GetMouseButtonDown", bool(int32_t));
    auto up = ORVEX_ICALL("OrvexEngine.Input::GetMouseButtonUp", bool(int32_t));
    // These keys are buttons 0, 246 and -322: 323 + 0 = 323, 323 + 246 = 569 and 323 - 322 = 1. A
    // negative button is therefore no error by itself; only the resulting key code counts.
    input().SetKeyState(323, true);
    input().SetKeyState(569, true);
    input().SetKeyState(1, true);
    EXPECT_TRUE(held(0));
    EXPECT_TRUE(down(0));
    EXPECT_FALSE(up(0));
    EXPECT_TRUE(held(246));   // the last key code
    EXPECT_TRUE(held(-322));  // key code 1
    // 247 gives 570 and -324 gives -1, just past each end, and -323 gives code 0, which is up.
    // 2147483647 + 323 does not fit in 32 bits, so the sum must not wrap round to a valid code.
    // Unlike the key queries, none of these raises.
    for (int32_t outside : {247, -323, -324, 2147483647, int32_t(-2147483647 - 1)}) {
        EXPECT_FALSE(held(outside)) << outside;
        EXPECT_FALSE(down(outside)) << outside;
        EXPECT_FALSE(up(outside)) << outside;
    }
}

TEST_F(InputBindingsTest, AxesButtonsTextAndCompositionGoToTheInputManager) {
    const int right = StringToKey("right");
    input().SetKeyState(right, true);
    // Axis values come from this pass over the key state, so the key has to be set before it and
    // GetAxis read after it.
    input().ProcessInput(1.0f);
    ScriptRef<ScriptString> horizontal = CreateScriptingString("Horizontal");
    const float value = ORVEX_ICALL("OrvexEngine.Input::GetAxis", float(ScriptString*))(horizontal.Get());
    EXPECT_GT(value, 0.0f);
    // An axis name that is not set up answers 0 and raises nothing.
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.Input::GetAxis", float(ScriptString*))(CreateScriptingString("none").Get()), 0.0f);
    EXPECT_FALSE(ORVEX_ICALL("OrvexEngine.Input::GetButtonDown", bool(ScriptString*))(CreateScriptingString("Fire1").Get()));
    // Resetting the axes leaves keys and values as they were.
    ORVEX_ICALL("OrvexEngine.Input::ResetInputAxes", void())();
    EXPECT_TRUE(input().GetKey(right));
    // Exact comparison holds because no input pass runs between the two reads.
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.Input::GetAxis", float(ScriptString*))(horizontal.Get()), value);

    input().inputString = "ab";
    input().compositionString = "c";
    EXPECT_EQ(ScriptingStringToCpp(ORVEX_ICALL("OrvexEngine.Input::get_inputString", ScriptString*())()), "ab");
    EXPECT_EQ(ScriptingStringToCpp(ORVEX_ICALL("OrvexEngine.Input::get_compositionString", ScriptString*())()), "c");
    ORVEX_ICALL("OrvexEngine.Input::set_imeCompositionMode", void(int32_t))(2);
    EXPECT_EQ(input().imeCompositionMode, 2);
    Vector2f cursor(3.0f, 4.0f);
    // The vector goes in by pointer, so the local only has to outlive the call.
    ORVEX_ICALL("OrvexEngine.Input::INTERNAL_set_compositionCursorPos", void(Vector2f*))(&cursor);
    EXPECT_EQ(input().compositionCursorPos[0], 3.0f);
    EXPECT_EQ(input().compositionCursorPos[1], 4.0f);

    input().mousePosition[0] = 5.0f;
    input().mousePosition[1] = 6.0f;
    // The manager is given two coordinates here; the script sees three, with z at 0.
    const Vector3f mouse = ORVEX_ICALL("OrvexEngine.Input::get_mousePosition", Vector3f())();
    EXPECT_EQ(mouse.x, 5.0f);
    EXPECT_EQ(mouse.y, 6.0f);
    EXPECT_EQ(mouse.z, 0.0f);
}

// A world made in memory has no input manager: a camera script that reads the pointer as it
// wakes finds nothing pressed instead of failing.
TEST_F(InputBindingsTest, WithoutAnInputManagerNothingIsPressedAndSettingsGoNowhere) {
    // Only the slot is emptied. The fixture still owns its manager, so input() can be read at the
    // end of the test, and TearDown puts the previous manager back in the slot.
    SetManagerPtrInContext(kInputManagerIndex, nullptr);
    const int space = StringToKey("space");
    // The mouse calls have the same signature as the key queries, so one loop covers both. They
    // take the space code as a button number, which must read as up too.
    for (KeySig* call : {KEY_CALL("GetKeyInt"), KEY_CALL("GetKeyDownInt"), KEY_CALL("GetKeyUpInt"),
                         ORVEX_ICALL("OrvexEngine.Input::GetMouseButton", KeySig), ORVEX_ICALL("OrvexEngine.Input::GetMouseButtonDown", KeySig),
                         ORVEX_ICALL("OrvexEngine.Input::GetMouseButtonUp", KeySig)})
        EXPECT_FALSE(call(space));
    // The code is checked even when there is no manager to ask, so a bad code still raises.
    EXPECT_EQ(RaisedMessage([&] { KEY_CALL("GetKeyInt")(-1); }), "OrvexException: Invalid KeyCode enum.");
    EXPECT_FALSE(ORVEX_ICALL("OrvexEngine.Input::get_anyKeyDown", bool())());
    ScriptRef<ScriptString> horizontal = CreateScriptingString("Horizontal");
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.Input::GetAxis", float(ScriptString*))(horizontal.Get()), 0.0f);
    EXPECT_FALSE(ORVEX_ICALL("OrvexEngine.Input::GetButtonDown", bool(ScriptString*))(CreateScriptingString("Fire1").Get()));
    const Vector3f mouse = ORVEX_ICALL("OrvexEngine.Input::get_mousePosition", Vector3f())();
    EXPECT_EQ(mouse, Vector3f(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(ScriptingStringToCpp(ORVEX_ICALL("OrvexEngine.Input::get_inputString", ScriptString*())()), "");
    EXPECT_EQ(ScriptingStringToCpp(ORVEX_ICALL("OrvexEngine.Input::get_compositionString", ScriptString*())()), "");
    ORVEX_ICALL("OrvexEngine.Input::set_imeCompositionMode", void(int32_t))(2);
    Vector2f cursor(3.0f, 4.0f);
    ORVEX_ICALL("OrvexEngine.Input::INTERNAL_set_compositionCursorPos", void(Vector2f*))(&cursor);
    // The fixture's manager is no longer in the slot, so its mode is untouched by the 2 set above.
    EXPECT_EQ(input().imeCompositionMode, 0);
}

TEST_F(InputBindingsTest, TouchesAreReadByIndexWithinTheFramesCount) {
    auto count = ORVEX_ICALL("OrvexEngine.Input::get_touchCount", int32_t());
    auto touch = ORVEX_ICALL("OrvexEngine.Input::GetTouch", Touch(int32_t));
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(RaisedMessage([&] { touch(0); }), "OrvexException: Index out of bounds.");
    DeviceTouch finger;
    finger.view = &m_View;
    // The previous position equals the current one, so the finger has not moved.
    finger.x = finger.previousX = 25;
    finger.y = finger.previousY = 75;
    UpdateTouches({&finger}, {&finger});
    AdvanceTouchFrame();
    // Stops the test here if the touch did not arrive, since reading index 0 of an empty frame
    // raises.
    ASSERT_EQ(count(), 1);
    const Touch first = touch(0);
    EXPECT_EQ(first.phase, 0);
    EXPECT_EQ(first.position[0], 25.0f);
    // The y axis is turned over: 75 points from the top of the 100-point view is 100 - 75 = 25
    // from the bottom. View and screen have the same size, so no scaling comes in and x stays 25.
    EXPECT_EQ(first.position[1], 25.0f);
    EXPECT_EQ(RaisedMessage([&] { touch(1); }), "OrvexException: Index out of bounds.");
    EXPECT_EQ(RaisedMessage([&] { touch(-1); }), "OrvexException: Index out of bounds.");
}

// A keyboard object as the managed constructor makes it.
ScriptRef<OrvexEngine::TouchScreenKeyboard> OpenKeyboard(const char* text, KeyboardArguments arguments) {
    // New makes the managed object alone; the helper call then connects it to its engine side. The
    // arguments are this function's own copy, so their address stays valid through the call and
    // the drain below.
    auto keyboard = New<OrvexEngine::TouchScreenKeyboard>();
    KEYBOARD_CALL("TouchScreenKeyboard_InternalConstructorHelper", void(ScriptObject*, KeyboardArguments*, ScriptString*, ScriptString*))
    (keyboard.Get(), &arguments, CreateScriptingString(text).Get(), CreateScriptingString("hint").Get());
    GetMainThreadQueue().Drain();  // the editor comes up on the next run-loop turn
    return keyboard;
}

// Reads the text as a script would, through the call table. A null object is allowed and gives an
// empty string.
std::string Text(ScriptObject* keyboard) {
    return ScriptingStringToCpp(KEYBOARD_CALL("get_text", ScriptString*(ScriptObject*))(keyboard));
}
bool Done(ScriptObject* keyboard) { return KEYBOARD_CALL("get_done", bool(ScriptObject*))(keyboard); }

TEST_F(InputBindingsTest, KeyboardOpensWithItsParametersAndCancelGivesBackTheOpeningText) {
    // The numbers are, in order, the keyboard type, autocorrection, multi-line, secure entry and
    // appearance, as the checks here and in the tests below show.
    auto keyboard = OpenKeyboard("start", {3, 0, 0, 1, 1});
    KeyboardDelegate& delegate = *KeyboardDelegate::Existing();
    const DeviceTextInput& field = delegate.TextFieldInput();
    EXPECT_TRUE(delegate.active());
    EXPECT_EQ(field.keyboardType, 3);
    EXPECT_EQ(field.autocorrectionType, 1);  // autocorrection off
    EXPECT_TRUE(field.secure);
    EXPECT_EQ(field.appearance, 1);
    EXPECT_EQ(field.placeholder, "hint");
    EXPECT_EQ(GetDeviceKeyboard().FirstResponder(), &field);
    GetDeviceKeyboard().Type(" typed");
    EXPECT_EQ(Text(keyboard.Get()), "start typed");
    EXPECT_FALSE(Done(keyboard.Get()));
    // Cancel also counts as done, so a script needs the canceled flag to tell the two apart. The "
    // typed" part is lost and the opening text comes back.
    GetDeviceKeyboard().PressKey(kDeviceKeyboardCancel);
    EXPECT_TRUE(Done(keyboard.Get()));
    EXPECT_TRUE(delegate.canceled());
    EXPECT_FALSE(delegate.active());
    EXPECT_EQ(Text(keyboard.Get()), "start");
    EXPECT_EQ(GetDeviceKeyboard().FirstResponder(), nullptr);
    KEYBOARD_CALL("Destroy", void(ScriptObject*))(keyboard.Get());
}

TEST_F(InputBindingsTest, AutocorrectionOnGivesTheDefaultTypeAndDoneOrReturnFinishTheKeyboard) {
    for (int key : {int(kDeviceKeyboardDone), int(kDeviceKeyboardReturn)}) {
        auto keyboard = OpenKeyboard("", {0, 1, 0, 0, 0});
        // The script's flag and the device's type run opposite ways: flag 1 gives type 0, and flag
        // 0 in the test above gives type 1.
        EXPECT_EQ(KeyboardDelegate::Existing()->TextFieldInput().autocorrectionType, 0);
        GetDeviceKeyboard().Type("abc");
        GetDeviceKeyboard().PressKey(key);
        EXPECT_TRUE(Done(keyboard.Get())) << key;
        EXPECT_EQ(Text(keyboard.Get()), "abc") << key;
        KEYBOARD_CALL("Destroy", void(ScriptObject*))(keyboard.Get());
    }
}

TEST_F(InputBindingsTest, ReactivatingEmptiesTheEditorAndASecondKeyboardHidesTheFirst) {
    auto keyboard = OpenKeyboard("first", {0, 1, 1, 0, 0});
    KeyboardDelegate& delegate = *KeyboardDelegate::Existing();
    EXPECT_TRUE(delegate.multiline());
    EXPECT_EQ(GetDeviceKeyboard().FirstResponder(), &delegate.TextViewInput());
    GetDeviceKeyboard().PressKey(kDeviceKeyboardReturn);  // a new line in the multi-line editor
    EXPECT_EQ(Text(keyboard.Get()), "first\n");
    // Return finishes a single-line keyboard but only adds a line here, so this editor is ended
    // with the Done key below.
    EXPECT_FALSE(Done(keyboard.Get()));
    KEYBOARD_CALL("set_text", void(ScriptObject*, ScriptString*))(keyboard.Get(), CreateScriptingString("set").Get());
    EXPECT_EQ(Text(keyboard.Get()), "set");
    GetDeviceKeyboard().PressKey(kDeviceKeyboardDone);
    ASSERT_TRUE(Done(keyboard.Get()));
    KEYBOARD_CALL("set_active", void(ScriptObject*, bool))(keyboard.Get(), true);
    // Coming back on screen goes through the main-thread queue, as the first opening does.
    GetMainThreadQueue().Drain();
    EXPECT_FALSE(Done(keyboard.Get()));
    EXPECT_EQ(Text(keyboard.Get()), "");
    EXPECT_TRUE(delegate.active());

    // One delegate serves both keyboards, so the reference taken from the first now describes the
    // second.
    auto second = OpenKeyboard("second", {0, 1, 0, 0, 0});
    EXPECT_FALSE(delegate.multiline());
    EXPECT_EQ(GetDeviceKeyboard().FirstResponder(), &delegate.TextFieldInput());
    EXPECT_EQ(delegate.TextViewInput().text, "");  // the first editor went down as it was
    EXPECT_EQ(Text(second.Get()), "second");
    KEYBOARD_CALL("set_active", void(ScriptObject*, bool))(second.Get(), false);
    EXPECT_TRUE(Done(second.Get()));
    EXPECT_EQ(GetDeviceKeyboard().FirstResponder(), nullptr);
    KEYBOARD_CALL("Destroy", void(ScriptObject*))(keyboard.Get());
    // The call under the iPhoneKeyboard name takes the same object and clears its pointer in the
    // same way.
    ORVEX_ICALL("OrvexEngine.iPhoneKeyboard::Destroy", void(ScriptObject*))(second.Get());
    EXPECT_EQ(second->m_Ptr, nullptr);
}

TEST_F(InputBindingsTest, AKeyboardWithoutItsRecordAnswersEmptyAndNotDone) {
    auto keyboard = OpenKeyboard("kept", {0, 1, 0, 0, 0});
    // Destroy cuts the managed object from its record but leaves the keyboard up. The calls below
    // must then do nothing: the editor keeps "kept", and a second Destroy is accepted.
    KEYBOARD_CALL("Destroy", void(ScriptObject*))(keyboard.Get());
    EXPECT_EQ(keyboard->m_Ptr, nullptr);
    EXPECT_TRUE(KeyboardDelegate::Existing()->active());  // still on screen
    EXPECT_EQ(Text(keyboard.Get()), "");
    EXPECT_FALSE(Done(keyboard.Get()));
    KEYBOARD_CALL("set_text", void(ScriptObject*, ScriptString*))(keyboard.Get(), CreateScriptingString("x").Get());
    KEYBOARD_CALL("set_active", void(ScriptObject*, bool))(keyboard.Get(), false);
    KEYBOARD_CALL("Destroy", void(ScriptObject*))(keyboard.Get());
    EXPECT_EQ(KeyboardDelegate::Existing()->TextFieldInput().text, "kept");
    EXPECT_TRUE(KeyboardDelegate::Existing()->active());
    EXPECT_EQ(Text(nullptr), "");
    EXPECT_FALSE(Done(nullptr));
}

TEST_F(InputBindingsTest, AKeyboardMovedBelowTheViewIsInactiveButNotDone) {
    auto keyboard = OpenKeyboard("", {0, 1, 0, 0, 0});
    KeyboardDelegate& delegate = *KeyboardDelegate::Existing();
    DeviceRect below = GetDeviceKeyboard().Frame();
    // Far below the 100-point view. Being active depends on where the keyboard's frame lies, while
    // being done depends on the keyboard having been finished, so the two can differ.
    below.y = 100000.0f;
    GetDeviceKeyboard().MoveFrame(below);
    EXPECT_FALSE(delegate.active());
    EXPECT_FALSE(Done(keyboard.Get()));
    KEYBOARD_CALL("Destroy", void(ScriptObject*))(keyboard.Get());
}

}}  // namespace ::ORVEX_FILE_ID

#undef KEY_CALL
#undef KEYBOARD_CALL
