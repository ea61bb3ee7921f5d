/*
 * Checks two sets of static helpers: interpolation arithmetic, and the mouse read as a touch. The
 * interpolation tests pass plain numbers in and compare the results, with the clamped and
 * unclamped forms side by side. The mouse test works on the fixture's input state: it sets key
 * states and a position, then asks for the phase and for whether the button is active, in the
 * order in which one frame would see them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/Game/InterpolationHelper.h"
#include "Managed/Game/iPhoneToMouse.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"

namespace { namespace ORVEX_FILE_ID {

using Game::InterpolationHelper;
using Game::iPhoneToMouse;
using Phase = iPhoneToMouse::Phase;

TEST(InterpolationHelper, ClampedFormsStopAtTheEndsAndUnclampedOnesRunOn) {
    struct Case { float (*f)(float, float, float); float a, b, t, expected; };
    // InverseLerp takes a falling range as well: (3 - 6) / (2 - 6) = 0.75. SmoothStep at 0.25
    // weighs 3 * 0.0625 - 2 * 0.015625 = 0.15625, giving 1.5625 of 10; unclamped at 2 the weight
    // is 12 - 16 = -4, giving -40.
    for (Case c : {Case{&InterpolationHelper::Lerp, 2, 6, 0.25f, 3}, {&InterpolationHelper::Lerp, 2, 6, -1, 2},
                   {&InterpolationHelper::Lerp, 2, 6, 3, 6}, {&InterpolationHelper::LerpUnclamped, 2, 6, 1.5f, 8},
                   {&InterpolationHelper::InverseLerp, 2, 6, 3, 0.25f}, {&InterpolationHelper::InverseLerp, 2, 6, 9, 1},
                   {&InterpolationHelper::InverseLerp, 2, 6, 1, 0}, {&InterpolationHelper::InverseLerp, 6, 2, 3, 0.75f},
                   {&InterpolationHelper::InverseLerp, 6, 2, 7, 0}, {&InterpolationHelper::InverseLerp, 6, 2, 1, 1},
                   {&InterpolationHelper::InverseLerpUnclamped, 2, 6, 10, 2},
                   {&InterpolationHelper::SmoothStep, 0, 10, 0.5f, 5}, {&InterpolationHelper::SmoothStep, 0, 10, 0.25f, 1.5625f},
                   {&InterpolationHelper::SmoothStep, 0, 10, 2, 10}, {&InterpolationHelper::SmoothStepUnclamped, 0, 10, 2, -40}})
        EXPECT_FLOAT_EQ(c.f(c.a, c.b, c.t), c.expected) << c.a << " " << c.b << " " << c.t;
}

TEST(InterpolationHelper, RemapClampsIntoTheSourceRangeEitherWayRound) {
    // The target range comes first, then the source range, then the value: 3 is halfway from 2 to
    // 4, so the answer is 50. With the source turned round, 9 lies beyond its start at 4 and gives
    // 0.
    EXPECT_FLOAT_EQ(InterpolationHelper::Remap(0, 100, 2, 4, 3), 50);
    EXPECT_FLOAT_EQ(InterpolationHelper::Remap(0, 100, 2, 4, 9), 100);
    EXPECT_FLOAT_EQ(InterpolationHelper::Remap(0, 100, 4, 2, 9), 0);
    EXPECT_FLOAT_EQ(InterpolationHelper::Remap(0, 100, 4, 2, 3.5f), 25);
    EXPECT_FLOAT_EQ(InterpolationHelper::RemapUnclamped(0, 100, 2, 4, 6), 200);
}

TEST(InterpolationHelper, ColourAndVectorLerpsAnswerTheNearerEndOutsideTheRange) {
    const OrvexEngine::Vector3 from{0, 0, 0}, to{2, 4, 8};
    const OrvexEngine::Vector3 mid = InterpolationHelper::LerpVector3(from, to, 0.5f);
    EXPECT_EQ(mid.x, 1);
    EXPECT_EQ(mid.z, 4);
    EXPECT_EQ(InterpolationHelper::LerpVector3(from, to, 7).y, 4);
    EXPECT_EQ(InterpolationHelper::LerpVector2({1, 1}, {3, 3}, -2).x, 1);
    EXPECT_EQ(InterpolationHelper::LerpVector4({0, 0, 0, 0}, {4, 4, 4, 4}, 0.25f).w, 1);
    EXPECT_EQ(InterpolationHelper::LerpColor({0, 0, 0, 0}, {1, 1, 1, 1}, 2).a, 1);
}

// Mouse button 0 is key code 323.
class MouseAsTouchTest : public OrvexTest::InputManagerFixture {};

// A held button and an idle one share the phase HeldOrIdle, so IsMouseActive is what tells them
// apart.
TEST_F(MouseAsTouchTest, ThePhaseOfAFrameIsItsLastTestAndTheButtonCountsWhileHeldOrJustReleased) {
    EXPECT_FALSE(iPhoneToMouse::IsMouseActive());
    EXPECT_EQ(iPhoneToMouse::GetPos(0).MousePhase, Phase::HeldOrIdle);
    m_Input->mousePosition[0] = 12.0f;
    m_Input->mousePosition[1] = 34.0f;
    m_Input->SetKeyState(323, true);   // down and held this frame
    iPhoneToMouse::pos held = iPhoneToMouse::GetPos(0);
    EXPECT_EQ(held.MousePhase, Phase::HeldOrIdle);
    EXPECT_EQ(held.x, 12.0f);
    EXPECT_EQ(held.y, 34.0f);
    EXPECT_TRUE(iPhoneToMouse::IsMouseActive());
    m_Input->SetKeyState(323, false);   // and up again in the same frame
    // The press and the release now both belong to this frame; the release is tested last and
    // decides the phase.
    EXPECT_EQ(iPhoneToMouse::GetPos(0).MousePhase, Phase::Released);
    EXPECT_TRUE(iPhoneToMouse::IsMouseActive());
    // Clearing the frame's input drops the release, and with the button no longer held nothing
    // keeps the mouse active.
    m_Input->ClearFrameInput();
    EXPECT_FALSE(iPhoneToMouse::IsMouseActive());
    EXPECT_EQ(iPhoneToMouse::GetPos(1).MousePhase, Phase::HeldOrIdle);
}

}}  // namespace ::ORVEX_FILE_ID
