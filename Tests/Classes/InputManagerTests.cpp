#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "Classes/InputKeyNames.h"
#include "Classes/InputManager.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

TEST(KeyNames, TableHas478NamesAndConvertsBothWays) {
    int named = 0;
    for (int code = 0; code < kKeyCodeCount; ++code) {
        const std::string& name = KeyToString(code);
        if (name.empty()) continue;
        ++named;
        EXPECT_EQ(StringToKey(name), code) << name;
    }
    EXPECT_EQ(named, 478);
    struct Case { int code; const char* name; };
    const Case cases[] = {{32, "space"}, {97, "a"}, {48, "0"}, {160, "world 0"}, {256, "[0]"}, {271, "enter"},
                          {276, "left"}, {296, "f15"}, {306, "left ctrl"}, {323, "mouse 0"}, {330, "joystick button 0"},
                          {351, "joystick 1 button 1"}, {569, "joystick 11 button 19"}};
    for (const Case& c : cases) EXPECT_EQ(KeyToString(c.code), c.name) << c.code;
    EXPECT_EQ(KeyToString(65), "");
    EXPECT_EQ(KeyToString(37), "");
    EXPECT_EQ(KeyToString(-1), "");
    EXPECT_EQ(KeyToString(570), "");
    EXPECT_EQ(StringToKey("Space"), 0);
    EXPECT_EQ(StringToKey(""), 0);
}

TEST(InputManager, KeyStateTracksDownUpAndHeldAndIgnoresBadCodes) {
    InputManager input(kMemManager);
    const int a = StringToKey("a");
    input.SetKeyState(a, true);
    input.SetKeyState(a, false);
    EXPECT_TRUE(input.GetKeyDown(a));
    EXPECT_TRUE(input.GetKeyUp(a));
    EXPECT_TRUE(input.GetKey(a));
    input.ClearFrameInput();
    EXPECT_FALSE(input.GetKey(a));

    input.SetKeyState(a, true);
    input.SetKeyState(a, true);  // a repeat is not a second press
    input.ClearFrameInput();
    EXPECT_TRUE(input.GetKey(a));
    EXPECT_FALSE(input.GetKeyDown(a));
    EXPECT_FALSE(input.GetAnyKeyDown());

    for (int bad : {-1, 570, 100000}) {
        input.SetKeyState(bad, true);
        EXPECT_FALSE(input.GetKey(bad));
        EXPECT_FALSE(input.GetKeyDown(bad));
    }
    input.SetKeyState(StringToKey("mouse 1"), true);
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    // Past "mouse 6" come the joystick buttons, and before "mouse 0" the function keys.
    input.SetKeyState(StringToKey("joystick button 0"), true);
    input.SetKeyState(StringToKey("undo"), true);
    for (int bad : {7, -1, 1000}) {
        EXPECT_FALSE(input.GetMouseButton(bad)) << bad;
        EXPECT_FALSE(input.GetMouseButtonDown(bad)) << bad;
    }
    input.SetKeyState(StringToKey("joystick button 0"), false);
    EXPECT_FALSE(input.GetMouseButtonUp(7));
}

TEST(InputManager, KeyAxisMovesSnapsAndFallsBack) {
    InputManager input(kMemManager);
    const int right = StringToKey("right"), left = StringToKey("left");
    // One frame: the axes update, and the frame's down and up state is cleared at its end.
    auto frame = [&](float dt) { input.ProcessInput(dt); input.ClearFrameInput(); };
    input.SetKeyState(right, true);
    frame(0.1f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.3f, 1e-5f);
    input.SetKeyState(right, false);
    input.SetKeyState(left, true);
    frame(0.1f);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);  // snap
    frame(0.1f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-5f);
    input.SetKeyState(right, true);
    frame(0.1f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-5f);  // both held: frozen
    input.SetKeyState(right, false);
    input.SetKeyState(left, false);
    frame(0.05f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.15f, 1e-5f);
    frame(0.1f);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);  // never past 0
}

TEST(InputManager, JoysticksCombineAndPassTheDeadZone) {
    struct Case { float stick, horizontal; };
    const Case cases[] = {{0.19f, 0.0f}, {-0.1f, 0.0f}, {1.0f, 1.0f}, {0.595f, 0.5f}, {2.0f, 1.0f}};
    for (const Case& c : cases) {
        InputManager input(kMemManager);
        input.SetJoystickAxis(1, 0, c.stick);
        input.ProcessInput(0.0f);
        EXPECT_NEAR(input.GetAxis("Horizontal"), c.horizontal, 1e-5f) << c.stick;
    }
    InputManager input(kMemManager);
    input.SetJoystickAxis(3, 1, -0.8f);
    input.SetJoystickAxis(1, 1, 0.5f);
    input.SetJoystickAxis(12, 0, 1.0f);   // outside the table: ignored
    input.SetJoystickAxis(0, 20, 1.0f);
    input.ProcessInput(0.0f);
    EXPECT_FLOAT_EQ(input.GetJoystickAxis(0, 1), -0.8f);
    EXPECT_EQ(input.GetJoystickAxis(12, 0), 0.0f);
    EXPECT_GT(input.GetAxis("Vertical"), 0.0f);  // the default joystick axis is inverted
    EXPECT_EQ(input.GetAxis("Unknown"), 0.0f);
}

// A dead zone of the whole range: only a full stick gets past it, and it reads as full.
TEST(InputManager, ADeadZoneOfTheWholeRangePassesOnlyAFullStickAsFull) {
    const float cases[][2] = {{1.0f, 1.0f}, {-1.0f, -1.0f}, {0.99f, 0.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        InputManager input(kMemManager);
        for (InputAxis& axis : input.m_Axes)
            if (axis.type == InputAxis::kJoystickAxis) axis.dead = 1.0f;
        input.SetJoystickAxis(1, 0, c[0]);
        input.ProcessInput(0.0f);
        EXPECT_EQ(input.GetAxis("Horizontal"), c[1]) << c[0];
    }
}

TEST(InputManager, ButtonDownAndResets) {
    InputManager input(kMemManager);
    input.SetKeyState(StringToKey("joystick button 3"), true);
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    EXPECT_FALSE(input.GetButtonDown("Fire1"));
    input.mouseDelta[0] = 5;
    input.ProcessInput(0.1f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 0.5f);
    input.mousePosition[0] = 9;
    input.ResetInput();
    EXPECT_FALSE(input.GetKey(StringToKey("joystick button 3")));
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(input.mousePosition[0], 9.0f);
    input.m_Axes.pop_back();
    input.Reset();
    EXPECT_EQ(input.m_Axes.size(), 15u);
}

TEST(InputManager, AxesRoundTripWithButtonsAsKeyNames) {
    InputManager input(kMemManager);
    input.m_Axes.resize(2);
    InputAxis& custom = input.m_Axes[1];
    custom.m_Name = "Boost";
    custom.descriptiveName = "faster";
    custom.positiveButton = StringToKey("left shift");
    custom.negativeButton = 65;  // no name: stored as "" and read back as no key
    custom.type = InputAxis::kJoystickAxis;
    custom.axis = 7;
    custom.joyNum = 3;
    custom.snap = true;
    custom.value = 0.5f;  // run time only
    dynamic_array<uint8_t> first, second;
    WriteObjectToBuffer(input, first, 0);

    InputManager copy(kMemManager);
    ReadObjectFromBuffer(copy, first, 0);
    ASSERT_EQ(copy.m_Axes.size(), 2u);
    const InputAxis& read = copy.m_Axes[1];
    EXPECT_EQ(read.m_Name, "Boost");
    EXPECT_EQ(read.descriptiveName, "faster");
    EXPECT_EQ(read.positiveButton, StringToKey("left shift"));
    EXPECT_EQ(read.negativeButton, 0);
    EXPECT_EQ(read.type, InputAxis::kJoystickAxis);
    EXPECT_EQ(read.axis, 7);
    EXPECT_EQ(read.joyNum, 3);
    EXPECT_TRUE(read.snap);
    EXPECT_EQ(read.value, 0.0f);
    WriteObjectToBuffer(copy, second, 0);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size()), 0);

    TypeTree tree;
    BuildTypeTree(input, tree, 0);
    ASSERT_EQ(tree.m_Children.size(), 1u);
    EXPECT_EQ(tree.m_Children.front().m_Name, "m_Axes");
    EXPECT_EQ(tree.m_Children.front().m_MetaFlag & 0x800u, 0x800u);
}

// A damaged file's setting of no number would make the axis's value no number for good.
TEST(InputManager, AnAxisSettingThatIsNoFiniteNumberIsReportedAndReadAsANewAxisHasIt) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
    InputManager input(kMemManager);
    input.m_Axes.resize(1);
    InputAxis& axis = input.m_Axes[0];
    axis.m_Name = "Throttle";
    axis.positiveButton = StringToKey("up");
    axis.negativeButton = StringToKey("down");
    axis.gravity = kInf;
    axis.dead = kNaN;
    axis.sensitivity = kNaN;
    dynamic_array<uint8_t> data;
    WriteObjectToBuffer(input, data, 0);

    InputManager copy(kMemManager);
    OrvexTest::LogCapture log;
    ReadObjectFromBuffer(copy, data, 0);
    ASSERT_EQ(copy.m_Axes.size(), 1u);
    const InputAxis fresh;
    EXPECT_EQ(copy.m_Axes[0].gravity, fresh.gravity);
    EXPECT_EQ(copy.m_Axes[0].dead, fresh.dead);
    EXPECT_EQ(copy.m_Axes[0].sensitivity, fresh.sensitivity);
    ASSERT_EQ(log.Get().size(), 3u);
    EXPECT_NE(log.Get()[0].message.find("Input axis 'Throttle'"), std::string::npos) << log.Get()[0].message;

    copy.SetKeyState(StringToKey("up"), true);
    copy.ProcessInput(0.0f);
    copy.ProcessInput(0.5f);
    EXPECT_FLOAT_EQ(copy.GetAxis("Throttle"), 0.05f);
}

// Below 0 the dead zone's scaling moves a stick at rest: a resting stick read -0.33 with -0.5.
TEST(InputManager, ADeadZoneBelowZeroIsReportedAndReadAsANewAxisHasIt) {
    InputManager input(kMemManager);
    for (InputAxis& axis : input.m_Axes)
        if (axis.type == InputAxis::kJoystickAxis) axis.dead = -0.5f;
    dynamic_array<uint8_t> data;
    WriteObjectToBuffer(input, data, 0);

    InputManager copy(kMemManager);
    OrvexTest::LogCapture log;
    ReadObjectFromBuffer(copy, data, 0);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_NE(log.Get()[0].message.find("Input axis 'Horizontal': its dead zone -0.5"), std::string::npos) << log.Get()[0].message;
    const InputAxis fresh;
    for (const InputAxis& axis : copy.m_Axes) {
        if (axis.type == InputAxis::kJoystickAxis) {
            EXPECT_EQ(axis.dead, fresh.dead);
        }
    }
    copy.ProcessInput(0.0f);
    EXPECT_EQ(copy.GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(copy.GetAxis("Vertical"), 0.0f);
}

TEST(InputManager, CheckConsistencyClearsTheInputState) {
    InputManager input(kMemManager);
    input.SetKeyState(StringToKey("a"), true);
    input.SetJoystickAxis(2, 0, 1.0f);
    input.CheckConsistency();
    EXPECT_FALSE(input.GetKey(StringToKey("a")));
    EXPECT_EQ(input.GetJoystickAxis(2, 0), 0.0f);
    EXPECT_EQ(input.GetClassID(), 13);
}

}}  // namespace ::ORVEX_FILE_ID
