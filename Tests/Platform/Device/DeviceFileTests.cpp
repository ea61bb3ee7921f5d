/*
 * Checks the readers for the two text files that set up a run: the device profile, with one key
 * per line, and the event script, with one event per line led by its tick. Both skip comments and
 * a byte-order mark, and both answer a bad line with false and a single logged error that names
 * the line. On failure the profile stays as it was, while the event list comes back empty. The
 * last tests cover how EventScript hands parsed events out by tick and how a script is loaded from
 * disk.
 */
#include <gtest/gtest.h>

#include "Platform/Device/DeviceProfile.h"
#include "Platform/Device/EventScript.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

TEST(DeviceProfileFile, ReadsEveryKeyAndKeepsDefaultsForTheRest) {
    DeviceProfile profile;
    const std::string text =
        "# a retina phone\n"
        "model iPhone4,1\n"
        "generation 9\n"
        "\n"
        "os 5.1.1\r\n"
        "screen 320x480\n"
        "scale 2\n"
        "identifier abc123\n"
        "statusbar 40\n";
    // The comment, the blank line and the carriage return after 5.1.1 must leave no trace in the
    // values. The text has no language line, so "en" is the default showing through.
    ASSERT_TRUE(ParseDeviceProfile(text, profile));
    EXPECT_EQ(profile.model, "iPhone4,1");
    EXPECT_EQ(profile.generation, 9);
    EXPECT_EQ(profile.osVersion, "5.1.1");
    EXPECT_EQ(profile.screenWidth, 320);
    EXPECT_EQ(profile.screenHeight, 480);
    EXPECT_FLOAT_EQ(profile.scale, 2.0f);
    EXPECT_EQ(profile.identifier, "abc123");
    EXPECT_EQ(profile.statusBarHeight, 40);
    EXPECT_EQ(profile.language, "en");
}

TEST(DeviceProfileFile, RefusesBadLinesNamingTheLineAndKeepsTheProfile) {
    // Besides unknown keys and missing or extra words, this covers numbers that are zero,
    // negative, out of range, not finite or too long for an int, and text that is not UTF-8. The
    // string with a zero byte passes its length of 10, as it would otherwise end at that byte.
    const std::string bad[] = {
        "colour red\n",
        "model\n",
        "model a b\n",
        "screen 320\n",
        "screen 0x480\n",
        "screen 320x99999999999999999999\n",
        "scale nan\n",
        "scale 100\n",
        "generation -1\n",
        "generation 3x\n",
        "model a\nmodel b\n",
        std::string("model a\0b\n", 10),
        "camera side 640x480 Back\n",
        "camera back 640 Back\n",
        "camera back 0x480 Back\n",
        "camera back 640x480\n",
        "npot maybe\n",
        "npot no\nnpot no\n",
        "model iPhone\xff\n",
        "camera back 640x480 Cam\xe9ra\n",
    };
    for (const std::string& text : bad) {
        OrvexTest::LogCapture log;
        DeviceProfile profile;
        // Shows that nothing is written until the whole file is good: in "model a, model b" the
        // first line is valid, yet the model must still be "kept" after the second is refused as a
        // repeat.
        profile.model = "kept";
        EXPECT_FALSE(ParseDeviceProfile(text, profile)) << text;
        EXPECT_EQ(profile.model, "kept") << text;
        ASSERT_EQ(log.Get().size(), 1u) << text;
        EXPECT_NE(log.Get()[0].message.find("device file line"), std::string::npos) << log.Get()[0].message;
        EXPECT_EQ(log.Get()[0].mode, kLogModeError);
    }
}

TEST(DeviceProfileFile, CamerasRepeatInOrderAndTexturesCanBePowerOfTwoOnly) {
    DeviceProfile profile;
    EXPECT_TRUE(profile.cameras.empty()) << "no camera by default";
    EXPECT_TRUE(profile.anySizeTextures);
    // Camera is the key that may repeat, where a second model or npot line is an error. The name
    // is the rest of the line, so it can hold blanks.
    ASSERT_TRUE(ParseDeviceProfile("camera back 1280x720 Back Camera\ncamera front 640x480 Front\nnpot no\n", profile));
    ASSERT_EQ(profile.cameras.size(), 2u);
    EXPECT_EQ(profile.cameras[0].name, "Back Camera");
    EXPECT_FALSE(profile.cameras[0].frontFacing);
    EXPECT_EQ(profile.cameras[0].maxWidth, 1280);
    EXPECT_EQ(profile.cameras[0].maxHeight, 720);
    EXPECT_EQ(profile.cameras[1].name, "Front");
    EXPECT_TRUE(profile.cameras[1].frontFacing);
    EXPECT_FALSE(profile.anySizeTextures);
}

// A file that cannot be read is reported once in the log, as a bad line is, and not taken as an
// empty profile.
TEST(DeviceProfileFile, MissingFileIsAnError) {
    OrvexTest::LogCapture log;
    DeviceProfile profile;
    EXPECT_FALSE(LoadDeviceProfile("/nonexistent/device.txt", profile));
    ASSERT_EQ(log.Get().size(), 1u);
}

TEST(EventScriptFile, ReadsEveryKind) {
    std::vector<DeviceEvent> events;
    const std::string text =
        "0 life launch\n"
        "1 touch began 3 10.5 20\n"
        "1 key down space\n"
        "2 accel 0 -1 0.25\n"
        "2 controller 1 5 0.5 -0.5 0 1\n"
        "3 text hello  world\n"
        "3 keyboard done\n"
        "4 rotate 3\n"
        "5 url http://localhost/x\n"
        "6 touch ended 3 11 21\n"
        "7 key up joystick  1 button 3\n"
        "8 gl lose\n";
    // Each line becomes one event, in file order. Kinds share the same fields: a touch puts its
    // finger in index and x, y in values, while a controller line fills index, buttons and four
    // values, so its last number, 1, lands in values[3].
    ASSERT_TRUE(ParseEventScript(text, events));
    ASSERT_EQ(events.size(), 12u);
    EXPECT_EQ(events[0].kind, DeviceEventKind::kLifeCycle);
    EXPECT_EQ(events[0].action, kDeviceLaunch);
    EXPECT_EQ(events[1].kind, DeviceEventKind::kTouch);
    EXPECT_EQ(events[1].action, kDeviceTouchBegan);
    EXPECT_EQ(events[1].index, 3);
    EXPECT_FLOAT_EQ(events[1].values[0], 10.5f);
    EXPECT_FLOAT_EQ(events[1].values[1], 20.0f);
    EXPECT_EQ(events[2].text, "space");
    EXPECT_EQ(events[2].action, kDeviceKeyDown);
    EXPECT_FLOAT_EQ(events[3].values[2], 0.25f);
    EXPECT_EQ(events[4].index, 1);
    EXPECT_EQ(events[4].buttons, 5u);
    EXPECT_FLOAT_EQ(events[4].values[3], 1.0f);
    // Blanks between words shrink to one, so the two in the script are not kept.
    EXPECT_EQ(events[5].text, "hello world");
    EXPECT_EQ(events[6].action, kDeviceKeyboardDone);
    EXPECT_EQ(events[7].action, 3);
    EXPECT_EQ(events[8].text, "http://localhost/x");
    EXPECT_EQ(events[9].action, kDeviceTouchEnded);
    EXPECT_EQ(events[9].tick, 6);
    EXPECT_EQ(events[10].text, "joystick 1 button 3");  // names with blanks, as the key-name table has them
    EXPECT_EQ(events[10].action, kDeviceKeyUp);
    EXPECT_EQ(events[11].kind, DeviceEventKind::kContextLoss);
}

TEST(EventScriptFile, RefusesBadLinesAndReturnsNoEvents) {
    // Some of these are well formed but out of bounds: 3e38 fits a float yet is too large for a
    // coordinate, as is -1000001, and 4294967296 is one more than 32 button bits can hold. Ticks
    // may repeat but not go back, so 4 after 5 is refused.
    const char* const bad[] = {
        "x touch began 0 1 1\n",
        "-1 key down a\n",
        "1\n",
        "1 jump\n",
        "1 touch hover 0 1 1\n",
        "1 touch began 0 1\n",
        "1 touch began -2 1 1\n",
        "1 touch began 0 inf 1\n",
        "1 touch began 0 3e38 1\n",
        "1 touch moved 0 1 -1000001\n",
        "1 key sideways a\n",
        "1 rotate 5\n",
        "1 key down\n",
        "1 controller 11 0 0 0 0 0\n",
        "1 controller 0 4294967296 0 0 0 0\n",
        "1 life nap\n",
        "1 keyboard enter\n",
        "1 text\n",
        "1 gl\n",
        "1 gl keep\n",
        "1 gl lose now\n",
        "5 key down a\n4 key up a\n",
        "99999999999999999999 key down a\n",
        // Not UTF-8: a Latin-1 letter, a sequence cut short, a surrogate's code.
        "1 text caf\xe9\n",
        "1 text \xc3\n",
        "1 url x://\xed\xa0\x80\n",
        "0 touch began 0 1 1\n1 notification local \xff\n",
    };
    for (const char* text : bad) {
        OrvexTest::LogCapture log;
        // Starts with one event in the list, so the check for an empty one proves that the parser
        // clears it. It also drops events already read: the last case has a good first line.
        std::vector<DeviceEvent> events(1);
        EXPECT_FALSE(ParseEventScript(text, events)) << text;
        EXPECT_TRUE(events.empty()) << text;
        ASSERT_EQ(log.Get().size(), 1u) << text;
        EXPECT_NE(log.Get()[0].message.find("event file line"), std::string::npos) << log.Get()[0].message;
    }
}

// Copied on its way to the app, a payload nested this deep took the player's stack.
TEST(EventScriptFile, RefusesARemotePayloadNestedPastTheBound) {
    std::string text = "5 notification remote k";
    // Builds a key of 100000 parts. The script reader has to refuse it while parsing, before any
    // such payload is built and passed on.
    for (int i = 1; i < 100000; ++i) text += ".k";
    text += "=1\n";
    OrvexTest::LogCapture log;
    std::vector<DeviceEvent> events;
    EXPECT_FALSE(ParseEventScript(text, events));
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("event file line 1: payload words"), std::string::npos) << log.Get()[0].message;
}

// Text in UTF-8 is taken as it is; only the lines a file keeps are read, so a comment may be in
// any encoding.
TEST(EventScriptFile, TakesUTF8TextAndCommentsInAnyEncoding) {
    std::vector<DeviceEvent> events;
    // The text holds characters of two, three and four bytes, which must come back byte for byte.
    // The lone \xe9 in the comment would be refused in an event line.
    ASSERT_TRUE(ParseEventScript("# caf\xe9\n1 text caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\n", events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80");
}

// A byte-order mark before the first line is the file's encoding, not its first word: both file
// kinds read on, where it stood for a bad tick or an unknown key.
TEST(EventScriptFile, BothFileKindsReadPastAByteOrderMark) {
    std::vector<DeviceEvent> events;
    // The literal is split because a hex escape takes in every hex digit after it: joined, \xBF
    // and the 3 would be read as one number.
    ASSERT_TRUE(ParseEventScript("\xEF\xBB\xBF" "3 key down a\n", events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].tick, 3);
    DeviceProfile profile;
    ASSERT_TRUE(ParseDeviceProfile("\xEF\xBB\xBF" "model iPad\n", profile));
    EXPECT_EQ(profile.model, "iPad");
}

TEST(EventScriptFile, HandsOutEventsTickByTick) {
    std::vector<DeviceEvent> events;
    ASSERT_TRUE(ParseEventScript("0 key down a\n2 key up a\n2 key down b\n5 key up b\n", events));
    EventScript script(std::move(events));
    // Hands out the events that are due by the given tick and not yet taken. Asking for 3
    // therefore returns both events of tick 2, in file order, and a tick with nothing new returns
    // an empty list.
    EXPECT_EQ(script.TakeUntil(0).size(), 1u);
    EXPECT_EQ(script.TakeUntil(1).size(), 0u);
    const std::vector<DeviceEvent> two = script.TakeUntil(3);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].text, "a");
    EXPECT_EQ(two[1].text, "b");
    // The event at tick 5 is still waiting; the script is finished only when the last event has
    // been taken, not when time has passed it.
    EXPECT_FALSE(script.Finished());
    EXPECT_EQ(script.TakeUntil(10).size(), 1u);
    EXPECT_TRUE(script.Finished());
}

TEST(EventScriptFile, LoadsFromDisk) {
    OrvexTest::TemporaryFolder folder;
    const std::string text = "3 touch began 0 1 2\n";
    // An ASSERT, so that a failed write is not mistaken for a fault in the loader.
    ASSERT_TRUE(WriteBytesToFile(text.data(), text.size(), folder.Join("events.txt")));
    std::vector<DeviceEvent> events;
    ASSERT_TRUE(LoadEventScript(folder.Join("events.txt"), events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].tick, 3);
}

}}  // namespace ::ORVEX_FILE_ID
