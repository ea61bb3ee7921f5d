// The managed AnimationCurve over its native curve: construction from keys, the two builders,
// key editing and the wrap modes as scripts read them.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Animation/AnimationTestEnvironment.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using Curve = OrvexEngine::AnimationCurve;
using Key = OrvexEngine::Keyframe;
using Wrap = OrvexEngine::WrapMode;
using KeyArray = ScriptArrayOf<Key>;

// Copies the keys into a managed array in the order given, without sorting, so a test can hand the
// curve keys that are out of order.
ScriptRef<KeyArray> Keys(std::initializer_list<Key> keys) {
    ScriptRef<KeyArray> array = KeyArray::Create(int32_t(keys.size()));
    int32_t i = 0;
    for (const Key& key : keys) (*array)[i++] = key;
    return array;
}

// Uses EXPECT rather than ASSERT, so one wrong key reports all its differing parts at once.
void ExpectKey(Key key, float time, float value, float inSlope, float outSlope) {
    EXPECT_FLOAT_EQ(key.m_Time, time);
    EXPECT_FLOAT_EQ(key.m_Value, value);
    EXPECT_FLOAT_EQ(key.m_InSlope, inSlope);
    EXPECT_FLOAT_EQ(key.m_OutSlope, outSlope);
}

}}  // namespace ::ORVEX_FILE_ID

TEST(ManagedAnimationCurve, WrapModesReadAsLoopPingPongOrClamp) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<Curve> curve = New<Curve>();
    EXPECT_EQ(curve->get_preWrapMode(), Wrap::ClampForever);
    EXPECT_EQ(curve->get_postWrapMode(), Wrap::ClampForever);
    // Each pair is the raw value set and the value read back. Only 2 and 4 survive the trip; the
    // others tried, 3 among them, read as 8.
    const struct { int32_t set, read; } cases[] = {{2, 2}, {4, 4}, {0, 8}, {1, 8}, {8, 8}, {3, 8}};
    for (const auto& c : cases) {
        curve->set_preWrapMode(Wrap(c.set));
        curve->set_postWrapMode(Wrap(c.set));
        EXPECT_EQ(int32_t(curve->get_preWrapMode()), c.read) << c.set;
        EXPECT_EQ(int32_t(curve->get_postWrapMode()), c.read) << c.set;
    }
}

TEST(ManagedAnimationCurve, TheBuildersMakeASlopedAndAFlatPairOfKeys) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<Curve> line = Curve::StraightLine(0, 0, 2, 1);
    ASSERT_EQ(line->get_length(), 2);
    // The slope is (1 - 0) / (2 - 0) = 0.5 and goes only on the sides that face each other. The
    // outer slopes stay 0.
    ExpectKey(line->get_Item(0), 0, 0, 0, 0.5f);
    ExpectKey(line->get_Item(1), 2, 1, 0.5f, 0);
    EXPECT_FLOAT_EQ(line->Evaluate(1.0f), 0.5f);
    ScriptRef<Curve> step = Curve::SmoothStep(0, 0, 2, 1);
    ExpectKey(step->get_Item(0), 0, 0, 0, 0);
    ExpectKey(step->get_Item(1), 2, 1, 0, 0);
    // Time 0.5 is a quarter of the way through the 2 s, so with u = 0.25 the flat-ended cubic 3u²
    // - 2u³ gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(step->Evaluate(0.5f), 3 * 0.0625f - 2 * 0.015625f);
    // Equal times divide by zero without raising.
    ScriptRef<Curve> upright = Curve::StraightLine(1, 0, 1, 1);
    EXPECT_TRUE(std::isinf(upright->get_Item(0).m_OutSlope));
}

TEST(ManagedAnimationCurve, AStraightLineTooSteepForItsCubicReadsItsValuesAtItsKeys) {
    using namespace ORVEX_FILE_ID;
    // A rise of 10 over 1e-30 s: the cached cubic's coefficients overflow.
    ScriptRef<Curve> steep = Curve::StraightLine(0, 0, 1e-30f, 10);
    EXPECT_EQ(steep->Evaluate(0.0f), 0.0f);
    EXPECT_EQ(steep->Evaluate(1e-30f), 10.0f);
}

TEST(ManagedAnimationCurve, KeysGivenOutOfOrderAreSortedAndCopiedOut) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<Curve> curve = New<Curve>(Keys({Key(2, 20), Key(0, 0), Key(1, 10)}));
    EXPECT_EQ(curve->get_length(), 3);
    ScriptRef<KeyArray> keys = curve->get_keys();
    ASSERT_EQ(keys->GetLength(), 3);
    for (int32_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ((*keys)[i].m_Time, float(i));
    (*keys)[0].m_Value = 99;
    // get_keys returned a copy, so writing 99 into the array leaves the curve's first key at 0.
    EXPECT_FLOAT_EQ(curve->get_Item(0).m_Value, 0);
    // A key already sits at time 1, so the new one is refused with -1 and the count does not
    // change.
    EXPECT_EQ(curve->AddKey(1, 5), -1);
    EXPECT_EQ(curve->get_length(), 3);
    // Time 0.5 falls between the keys at 0 and 1, hence index 1. Moving that key to time 3 puts it
    // behind those at 1 and 2, so MoveKey returns its new index, 3.
    EXPECT_EQ(curve->AddKey(Key(0.5f, 5)), 1);
    EXPECT_EQ(curve->MoveKey(1, Key(3, 30)), 3);
    curve->RemoveKey(3);
    // Null empties the curve instead of raising. Afterwards get_keys still gives an array, of
    // length 0, and Evaluate answers 0.
    curve->set_keys(nullptr);
    ScriptRef<KeyArray> none = curve->get_keys();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetLength(), 0);
    EXPECT_FLOAT_EQ(curve->Evaluate(1), 0);
}

TEST(ManagedAnimationCurve, SmoothingLeavesAOneKeyCurveAndGivesTheLastKeyItsSegmentsSlope) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<Curve> single = New<Curve>(Keys({Key(1, 1, 3, 4)}));
    single->SmoothTangents(0, 0);
    ExpectKey(single->get_Item(0), 1, 1, 3, 4);
    ScriptRef<Curve> pair = New<Curve>(Keys({Key(0, 0), Key(2, 4, 7, 7)}));
    // The last key has a segment only on its left, with slope 4 / 2 = 2, and that replaces both of
    // its old slopes of 7.
    pair->SmoothTangents(1, 0);
    ExpectKey(pair->get_Item(1), 2, 4, 2, 2);
}

TEST(ManagedAnimationCurve, KeysAtATimeOfNoNumberAreLeftOutAndTheRestStaySorted) {
    using namespace ORVEX_FILE_ID;
    const float nan = std::nanf("");
    // Enough keys for the sort to leave its insertion pass, where a NaN broke the order.
    ScriptRef<KeyArray> keys = KeyArray::Create(40);
    // Every third index from 0 to 39 gets a NaN time, 14 in all, which leaves 26 keys. Their times
    // fall as the index rises, so the sort has to turn them round.
    for (int32_t i = 0; i < 40; ++i) (*keys)[i] = Key(i % 3 == 0 ? nan : float(40 - i), float(40 - i));
    OrvexTest::LogCapture log;
    ScriptRef<Curve> curve = New<Curve>(keys);
    // One message covers all 14 dropped keys.
    EXPECT_EQ(log.Get().size(), 1u);
    ASSERT_EQ(curve->get_length(), 26);
    for (int32_t i = 1; i < curve->get_length(); ++i) EXPECT_LT(curve->get_Item(i - 1).m_Time, curve->get_Item(i).m_Time);
    EXPECT_FLOAT_EQ(curve->Evaluate(5), 5);
    // Adding one is refused as a clash is; moving one keeps the key's old time.
    EXPECT_EQ(curve->AddKey(nan, 1), -1);
    EXPECT_EQ(curve->AddKey(Key(nan, 1)), -1);
    EXPECT_EQ(curve->get_length(), 26);
    const float firstTime = curve->get_Item(0).m_Time;
    // Only the time is refused: the key stays at index 0 and still takes the new value, 7.
    EXPECT_EQ(curve->MoveKey(0, Key(nan, 7)), 0);
    EXPECT_FLOAT_EQ(curve->get_Item(0).m_Time, firstTime);
    EXPECT_FLOAT_EQ(curve->get_Item(0).m_Value, 7);
}
