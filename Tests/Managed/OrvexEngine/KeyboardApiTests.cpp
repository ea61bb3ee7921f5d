// Scripts opening the on-screen keyboard through the managed TouchScreenKeyboard and reading
// what the user typed.
#include <gtest/gtest.h>

#include "Classes/UI/Keyboard.h"
#include "Managed/OrvexEngine/TouchScreenKeyboard.h"
#include "Managed/OrvexEngine/iPhoneKeyboard.h"
#include "Platform/Device/DeviceKeyboard.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/OrvexEngine/KeyboardTestSupport.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::KeyboardKind;
using OrvexEngine::TouchScreenKeyboard;
using OrvexTest::RaisedMessage;

// The keyboard delegate, the device keyboard and the main-thread queue are shared by the whole
// process, so TearDown resets them or the next test would start with this one's editor. Shown
// drains the queue before it dereferences the delegate, so it has to come after an Open.
class ManagedKeyboardTest : public testing::Test {
protected:
    void TearDown() override { OrvexTest::ResetKeyboard(); }
    static KeyboardDelegate& Shown() { return OrvexTest::ShownKeyboard(); }
};

TEST_F(ManagedKeyboardTest, TheThreeArgumentOpenIsSingleLineNotSecureWithTheDefaultLook) {
    ScriptRef<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::Open("start"_s, KeyboardKind(4), false);
    // Opening only takes visible effect on a run-loop turn, so the delegate is fetched through
    // Shown before its fields are read.
    KeyboardDelegate& delegate = Shown();
    const DeviceTextInput& field = delegate.TextFieldInput();
    EXPECT_TRUE(delegate.active());
    EXPECT_FALSE(delegate.multiline());
    // A single-line keyboard gives the focus to the text field; a multiline one gives it to the
    // text view.
    EXPECT_EQ(GetDeviceKeyboard().FirstResponder(), &field);
    EXPECT_EQ(field.keyboardType, 4);
    EXPECT_EQ(field.autocorrectionType, 1);  // autocorrection off
    EXPECT_FALSE(field.secure);
    EXPECT_EQ(field.appearance, 0);
    EXPECT_EQ(field.placeholder, "");
    EXPECT_EQ(ToUtf8(keyboard->get_text()), "start");
    EXPECT_NE(keyboard->m_Ptr, nullptr);
    keyboard->Destroy();
}

TEST_F(ManagedKeyboardTest, TheLongerOpensPassTheirOptions) {
    // After the text and the kind, the flags are autocorrection, multiline, secure and alert,
    // followed by the placeholder. Here autocorrection and secure are on and multiline is off.
    ScriptRef<TouchScreenKeyboard> secure = TouchScreenKeyboard::Open(""_s, KeyboardKind(0), true, false, true);
    const DeviceTextInput& field = Shown().TextFieldInput();
    EXPECT_EQ(field.autocorrectionType, 0);  // the platform's default
    EXPECT_TRUE(field.secure);
    EXPECT_EQ(field.appearance, 0);
    ScriptRef<TouchScreenKeyboard> alert =
        TouchScreenKeyboard::Open("a"_s, KeyboardKind(1), true, false, false, true, "hint"_s);
    // The alert flag shows up as appearance 1; without it the appearance is 0.
    EXPECT_EQ(Shown().TextFieldInput().appearance, 1);
    EXPECT_EQ(Shown().TextFieldInput().placeholder, "hint");
    ScriptRef<TouchScreenKeyboard> lines = TouchScreenKeyboard::Open("b"_s, KeyboardKind(0), true, true, false);
    EXPECT_TRUE(Shown().multiline());
    EXPECT_EQ(GetDeviceKeyboard().FirstResponder(), &Shown().TextViewInput());
    // One platform keyboard: every live handle reads it.
    EXPECT_EQ(ToUtf8(secure->get_text()), "b");
    // Each Open made its own handle, so all three are destroyed although they share one keyboard.
    for (TouchScreenKeyboard* keyboard : {secure.Get(), alert.Get(), lines.Get()}) keyboard->Destroy();
}

TEST_F(ManagedKeyboardTest, CancelGivesBackTheOpeningTextAndReshowingEmptiesTheEditor) {
    ScriptRef<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::Open("name:"_s, KeyboardKind(0), true);
    Shown();
    // Typed text goes after the opening text, giving "name:Ada".
    GetDeviceKeyboard().Type("Ada");
    EXPECT_EQ(ToUtf8(keyboard->get_text()), "name:Ada");
    EXPECT_FALSE(keyboard->get_done());
    // Cancel also sets done, so done alone does not tell whether the user accepted. The typed
    // "Ada" is dropped and the text given to Open returns.
    GetDeviceKeyboard().PressKey(kDeviceKeyboardCancel);
    EXPECT_TRUE(keyboard->get_done());
    EXPECT_EQ(ToUtf8(keyboard->get_text()), "name:");
    // Showing the same handle again clears done and starts with an empty editor; the opening text
    // "name:" is not put back.
    keyboard->set_active(true);
    Shown();
    EXPECT_FALSE(keyboard->get_done());
    EXPECT_EQ(ToUtf8(keyboard->get_text()), "");
    keyboard->set_text("set"_s);
    EXPECT_EQ(ToUtf8(keyboard->get_text()), "set");
    // Hiding from the script counts as done, with no key pressed.
    keyboard->set_active(false);
    EXPECT_TRUE(keyboard->get_done());
    keyboard->Destroy();
}

TEST_F(ManagedKeyboardTest, DestroyingTwiceIsHarmlessAndANullHandleRaises) {
    ScriptRef<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::Open("kept"_s, KeyboardKind(0), true);
    Shown();
    // A destroyed handle still answers: getters give an empty text and false, and setters do
    // nothing. That is why set_active(false) below cannot hide the keyboard.
    keyboard->Destroy();
    keyboard->Destroy();
    EXPECT_EQ(keyboard->m_Ptr, nullptr);
    EXPECT_EQ(ToUtf8(keyboard->get_text()), "");
    EXPECT_FALSE(keyboard->get_done());
    keyboard->set_text("x"_s);
    keyboard->set_active(false);
    EXPECT_TRUE(KeyboardDelegate::Existing()->active());  // the keyboard stays on screen
    // Finalize has to cope with a handle that Destroy has already cleared.
    keyboard->Finalize();

    // This one is created directly, without an Open, and must allow the same double Destroy.
    auto older = New<OrvexEngine::iPhoneKeyboard>();
    older->Destroy();
    older->Destroy();
    EXPECT_EQ(older->m_Ptr, nullptr);

    ScriptRef<TouchScreenKeyboard> none;
    // A null reference raises, unlike a destroyed handle. rfind from position 0 is a prefix test,
    // so the rest of the message is left open.
    EXPECT_EQ(RaisedMessage([&] { none->get_done(); }).rfind("NullReferenceException", 0), 0u);
}

}}  // namespace ::ORVEX_FILE_ID
