// The device's input models: the on-screen keyboard and its notifications, the accelerometer's
// worker thread and the game-controller framework.
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Device/DeviceGameControllers.h"
#include "Platform/Device/DeviceKeyboard.h"
#include "Platform/Device/DeviceMotion.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"

namespace { namespace ORVEX_FILE_ID {

// Keeps each post's name and end frame at the same index, so notes[0] and frames[0] describe one
// notification. The observers capture this, so the object must stay where it was built until its
// destructor has removed them.
class KeyboardNotes {
public:
    KeyboardNotes() {
        for (const char* name : {kKeyboardDidShowNotification, kKeyboardWillHideNotification, kKeyboardDidChangeFrameNotification})
            m_Tokens.push_back(GetNotificationCenter().AddObserver(name, [this](const std::string& n, const void* info) {
                notes.push_back(n);
                // The payload arrives untyped and is cast unchecked, so all three notifications
                // must carry a DeviceKeyboardInfo. The rectangle is copied out, so the record does
                // not depend on how long the payload lives.
                frames.push_back(static_cast<const DeviceKeyboardInfo*>(info)->endFrame);
            }));
    }
    ~KeyboardNotes() {
        for (uint64_t token : m_Tokens) GetNotificationCenter().RemoveObserver(token);
    }
    std::vector<std::string> notes;
    std::vector<DeviceRect> frames;

private:
    std::vector<uint64_t> m_Tokens;
};

TEST(DeviceKeyboard, ComesUpAlongTheScreenBottomForItsEditorAndTypesIntoIt) {
    DeviceProfile profile;
    profile.screenWidth = 320;
    profile.screenHeight = 480;
    GetDevice().Start(profile, true, 0, 1);
    KeyboardNotes notes;
    DeviceKeyboard& keyboard = GetDeviceKeyboard();
    DeviceTextInput field, other;
    // No editor is first responder yet, so this text is dropped. Had it been kept for later, the
    // field would not read exactly "hello there" below.
    keyboard.Type("lost");
    std::vector<int> keys;
    keyboard.SetKeyHandler([&](int key) { keys.push_back(key); });
    keyboard.PressKey(kDeviceKeyboardDone);  // no keyboard up: no key
    keyboard.BecomeFirstResponder(&field);
    keyboard.Type("hello");
    keyboard.Type(" there");
    keyboard.PressKey(kDeviceKeyboardReturn);
    keyboard.ResignFirstResponder(&other);  // not the first responder: nothing happens
    // 600 is below the 480-point screen, and the notification must still report the frame as
    // given.
    keyboard.MoveFrame({0, 600, 320, 216});
    keyboard.ResignFirstResponder(&field);
    EXPECT_EQ(field.text, "hello there");
    EXPECT_EQ(keys, (std::vector<int>{kDeviceKeyboardReturn}));
    // The missing second hide shows that the resign for the other field changed nothing, and
    // typing or pressing a key posts none of these.
    EXPECT_EQ(notes.notes, (std::vector<std::string>{kKeyboardDidShowNotification, kKeyboardDidChangeFrameNotification,
                                                     kKeyboardWillHideNotification}));
    EXPECT_EQ(notes.frames[0].y, 480.0f - kDeviceKeyboardHeight);
    EXPECT_EQ(notes.frames[0].width, 320.0f);
    EXPECT_EQ(notes.frames[1].y, 600.0f);
    EXPECT_FALSE(keyboard.Visible());
    // The handler refers to the local vector of keys while the keyboard is shared, so it must be
    // gone before the test returns.
    keyboard.SetKeyHandler(nullptr);
    keyboard.Reset();
    GetDevice().Stop();
}

// The delete key takes off the last whole character, however many bytes it has, and is the
// keyboard's own: the editor's key handler never hears it.
TEST(DeviceKeyboard, TheDeleteKeyTakesOffTheLastWholeCharacter) {
    DeviceKeyboard& keyboard = GetDeviceKeyboard();
    std::vector<int> keys;
    keyboard.SetKeyHandler([&](int key) { keys.push_back(key); });
    // The second case ends in a two-byte character and the third in a four-byte one. Taking off a
    // single byte would leave a broken sequence, such as "n\xC3" instead of "n".
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"ab", "a"}, {"n\xC3\xA9", "n"}, {"a\xF0\x9F\x98\x80", "a"}, {"x", ""}, {"", ""},
    };
    for (const auto& c : cases) {
        DeviceTextInput field;
        field.text = c.before;
        keyboard.BecomeFirstResponder(&field);
        keyboard.PressKey(kDeviceKeyboardDelete);
        // The field dies at the end of this pass, so the keyboard has to let go of it first. The
        // press that follows would turn "ab" into nothing instead of "a" if it still reached the
        // field.
        keyboard.ResignFirstResponder(&field);
        keyboard.PressKey(kDeviceKeyboardDelete);  // the keyboard is down: nothing more goes
        EXPECT_EQ(field.text, c.after) << c.before;
    }
    EXPECT_TRUE(keys.empty());
    keyboard.SetKeyHandler(nullptr);
    keyboard.Reset();
}

TEST(DeviceMotion, SamplesRunOnTheAccelerometersThreadAndOnlyWhileItRuns) {
    DeviceMotionManager motion;
    EXPECT_EQ(GetDeviceMotionManager(), &motion);
    EXPECT_FALSE(motion.GyroAvailable());
    std::vector<double> seen;
    std::thread::id thread;
    // A sample delivered before the start is dropped, not queued; otherwise two values would be
    // recorded below.
    motion.DeliverAccelerometerSample({1, 2, 3, 0.5});
    motion.StartAccelerometerUpdates([&](const DeviceAccelerometerData* data) {
        thread = std::this_thread::get_id();
        seen.push_back(data->y);
    });
    motion.DeliverAccelerometerSample({1, 2, 3, 0.5});  // in by the time the call returns
    // Reading the vector without a lock relies on the delivery waiting for the handler to finish.
    // This check also has to come with the next one: a thread id that was never set would differ
    // from this thread's too.
    EXPECT_EQ(seen, std::vector<double>{2});
    EXPECT_NE(thread, std::this_thread::get_id());
    motion.StopAccelerometerUpdates();
    motion.DeliverAccelerometerSample({1, 4, 3, 0.5});
    EXPECT_EQ(seen.size(), 1u);
}

TEST(DeviceGameControllers, TheFrameworkExistsFromOSSevenAndScriptedStatesConnectControllers) {
    // 10.3 sorts before 7.0 as text, so the versions have to be compared as numbers.
    for (const auto& [version, present] : {std::pair{"6.1", false}, std::pair{"7.0", true}, std::pair{"10.3", true}}) {
        DeviceProfile profile;
        profile.osVersion = version;
        GetDevice().Start(profile, true, 0, 1);
        EXPECT_EQ(GetDeviceGameControllers().LoadFramework(), present) << version;
    }
    GetDevice().Stop();
    DeviceGameControllers controllers;
    const float sticks[4] = {0.5f, -0.5f, 0.25f, 1.0f};
    // Setting index 2 on an empty list fills it up to that index, hence three controllers. The
    // four stick values are left x, left y, right x and right y, so -0.5 is read back as leftY and
    // 1.0 as rightY.
    controllers.SetScriptedState(2, (1u << kControllerRightBit) | (1u << kControllerYBit), sticks);
    ASSERT_EQ(controllers.Controllers().size(), 3u);
    const DeviceGamepad& pad = controllers.Controllers()[2]->gamepad;
    EXPECT_EQ(pad.leftY, -0.5f);
    EXPECT_EQ(pad.rightY, 1.0f);
    EXPECT_TRUE(pad.right);
    EXPECT_TRUE(pad.y);
    EXPECT_FALSE(pad.a);
    // The pad's axes are derived from the direction buttons: right alone gives 1 across and 0 up
    // or down.
    EXPECT_EQ(pad.dpadX, 1.0f);
    EXPECT_EQ(pad.dpadY, 0.0f);
    int pauses = 0;
    controllers.Controllers()[2]->pausedHandler = [&](DeviceGameController&) { ++pauses; };
    // Only the change from released to pressed calls the handler. The four states are pressed,
    // still pressed, released and pressed again, which makes two calls.
    controllers.SetScriptedState(2, 1u << kControllerPauseBit, sticks);
    controllers.SetScriptedState(2, 1u << kControllerPauseBit, sticks);
    controllers.SetScriptedState(2, 0, sticks);
    controllers.SetScriptedState(2, 1u << kControllerPauseBit, sticks);
    EXPECT_EQ(pauses, 2);
}

TEST(EventScriptFile, TheKeyboardsReturnKeyIsAKeyboardEvent) {
    std::vector<DeviceEvent> events;
    ASSERT_TRUE(ParseEventScript("1 keyboard return\n2 keyboard cancel\n", events));
    // The key's name in the script ends up as the same constant that PressKey takes, carried in
    // the event's action.
    EXPECT_EQ(events[0].action, kDeviceKeyboardReturn);
    EXPECT_EQ(events[1].action, kDeviceKeyboardCancel);
}

}}  // namespace ::ORVEX_FILE_ID
