// Scripts reading keys, axes, touches and text through the managed Input class.
#include <gtest/gtest.h>

#include <memory>

#include "Classes/InputManager.h"
#include "Classes/TouchTable.h"
#include "Managed/OrvexEngine/Input.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/DeviceTouch.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Input;
using OrvexEngine::KeyCode;
using OrvexEngine::TouchStage;
using OrvexTest::RaisedMessage;

// Adds named axes to the input manager that the base fixture supplies as m_Input. The managed
// Input calls are static and read that same manager, so tests set native state and read it back
// through the script class.
class ManagedInputTest : public OrvexTest::InputManagerFixture {
protected:
    // Appends without looking for an axis of the same name, so duplicates can coexist, and the
    // order of the calls is the order that settles a tie.
    void AddAxis(const char* name, float value) {
        InputAxis axis;
        axis.m_Name = name;
        axis.value = value;
        m_Input->m_Axes.push_back(axis);
    }
};

TEST_F(ManagedInputTest, KeysAndMouseButtonsReadTheKeyStateAndBadCodesRaise) {
    m_Input->SetKeyState(int(KeyCode::Space), true);
    // Mouse buttons live in the same key table as the keyboard, so one setter serves both.
    m_Input->SetKeyState(324, true);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::get_anyKeyDown());
    // None is an accepted code that reads as not pressed, unlike the codes below that raise.
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButton(1));  // key code 324
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // One code beyond each end of the accepted range; both must raise instead of indexing the key
    // state.
    for (int32_t bad : {570, -1})
        EXPECT_EQ(RaisedMessage([&] { Input::GetKey(KeyCode(bad)); }), "OrvexException: Invalid KeyCode enum.") << bad;
    // Closes the frame of the press, so the release falls in a frame of its own. Afterwards GetKey
    // is false while GetKeyUp is true: one reports the state, the other the change.
    m_Input->ClearFrameInput();
    m_Input->SetKeyState(int(KeyCode::Space), false);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(ManagedInputTest, AxesOfOneNameGiveTheLargestMagnitudeAndTheEarlierOnATie) {
    // Magnitudes are compared but the sign is kept: of 0.3 and -0.8 the result is -0.8. With 0.5
    // and -0.5 neither is larger, so the first one added wins, and swapping them swaps the result.
    const struct { float first, second, result; } cases[] = {
        {0.3f, -0.8f, -0.8f}, {0.5f, -0.5f, 0.5f}, {-0.5f, 0.5f, -0.5f}, {0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        m_Input->m_Axes.clear();
        AddAxis("Probe", c.first);
        // Holds a larger value than either Probe axis and sits between them, so a lookup that
        // ignored names would return 1.
        AddAxis("Other", 1.0f);
        AddAxis("Probe", c.second);
        EXPECT_EQ(Input::GetAxis("Probe"_s), c.result) << c.first << " " << c.second;
    }
    // Unknown names read as an axis at rest and a button not pressed; neither call raises.
    EXPECT_EQ(Input::GetAxis("Missing"_s), 0.0f);
    EXPECT_FALSE(Input::GetButtonDown("Missing"_s));
}

TEST_F(ManagedInputTest, ATapWithinOneFrameBeginsThenEndsAndEachReadOfTheTouchesIsANewArray) {
    // With no touches the result is an empty array, not null, so scripts can loop over it without
    // a check.
    ScriptRef<Input::Touches> none = Input::get_touches();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetLength(), 0);
    EXPECT_EQ(RaisedMessage([] { Input::GetTouch(0); }), "OrvexException: Index out of bounds.");

    DeviceTouch finger;
    finger.view = &m_View;
    finger.x = finger.previousX = 25;
    finger.y = finger.previousY = 75;
    finger.tapCount = 2;
    // Both updates arrive before the frame advances, which puts the start and the end of the touch
    // in one frame.
    UpdateTouches({&finger}, {&finger});
    finger.phase = 3;
    UpdateTouches({&finger}, {&finger});
    // The first advance shows only Began and the end waits for the second; otherwise a script
    // polling once a frame would miss the start of a quick tap. The third leaves no touch.
    AdvanceTouchFrame();
    ASSERT_EQ(Input::get_touchCount(), 1);
    const OrvexEngine::Touch began = Input::GetTouch(0);
    EXPECT_EQ(began.get_stage(), TouchStage::Began);
    EXPECT_EQ(began.get_slot(), 0);
    EXPECT_EQ(began.get_taps(), 2);
    EXPECT_EQ(began.get_screenPosition().x, 25.0f);
    // Screen y is counted from the opposite edge: 75 in the view becomes 25, as in a view 100
    // high. m_ViewPosition keeps the 75 the device gave.
    EXPECT_EQ(began.get_screenPosition().y, 25.0f);
    EXPECT_EQ(began.m_ViewPosition.y, 75.0f);
    // The index equal to the count is the first one out of range.
    EXPECT_EQ(RaisedMessage([] { Input::GetTouch(Input::get_touchCount()); }), "OrvexException: Index out of bounds.");

    ScriptRef<Input::Touches> first = Input::get_touches();
    ScriptRef<Input::Touches> second = Input::get_touches();
    ASSERT_EQ(first->GetLength(), 1);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ((*first)[0].get_stage(), TouchStage::Began);

    AdvanceTouchFrame();
    ASSERT_EQ(Input::get_touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).get_stage(), TouchStage::Ended);
    EXPECT_EQ((*first)[0].get_stage(), TouchStage::Began);  // an earlier read keeps its copy
    AdvanceTouchFrame();
    EXPECT_EQ(Input::get_touches()->GetLength(), 0);
}

TEST_F(ManagedInputTest, MouseTextAndCompositionGoThroughTheInputManager) {
    m_Input->mousePosition[0] = 5.0f;
    m_Input->mousePosition[1] = 6.0f;
    const OrvexEngine::Vector3 mouse = Input::get_mousePosition();
    EXPECT_EQ(mouse.x, 5.0f);
    EXPECT_EQ(mouse.y, 6.0f);
    EXPECT_EQ(mouse.z, 0.0f);
    m_Input->inputString = "typed";
    m_Input->compositionString = "kana";
    EXPECT_EQ(ToUtf8(Input::get_inputString()), "typed");
    EXPECT_EQ(ToUtf8(Input::get_compositionString()), "kana");
    Input::set_imeCompositionMode(OrvexEngine::IMECompositionMode::Off);
    // The mode reaches the manager as a plain number, and Off is 2.
    EXPECT_EQ(m_Input->imeCompositionMode, 2);
    Input::set_compositionCursorPos(OrvexEngine::Vector2(3.0f, 4.0f));
    EXPECT_EQ(m_Input->compositionCursorPos[0], 3.0f);
    EXPECT_EQ(m_Input->compositionCursorPos[1], 4.0f);
    Input::ResetInputAxes();
    // Resetting the axes leaves the typed text alone.
    EXPECT_EQ(m_Input->inputString, "typed");
}

}}  // namespace ::ORVEX_FILE_ID
