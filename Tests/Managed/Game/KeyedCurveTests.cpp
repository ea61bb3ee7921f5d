// The corner box and the keyed float and Vector3 curves.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Managed/Game/CornerBox.h"
#include "Managed/Game/FloatCurve.h"
#include "Managed/Game/FloatCurveKey.h"
#include "Managed/Game/VectorCurve.h"
#include "Managed/Game/VectorCurvePoint.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;

ScriptRef<ScriptArrayOf<float>> Times(std::initializer_list<float> times) {
    auto array = ScriptArrayOf<float>::Create(int32_t(times.size()));
    int32_t i = 0;
    for (float t : times) (*array)[i++] = t;
    return array;
}

// The test data fills these fields by position, so their order must not change without changing
// the tables.
struct KeySpec { float time, value, inTangent, outTangent, inHandle, outHandle; };

// The times and the key objects go into two arrays that pair by index and have the same length.
// The curve is returned unbuilt; the caller picks the Bezier or the Hermite build before
// evaluating between keys.
ScriptRef<FloatCurve> MakeFloatCurve(std::initializer_list<KeySpec> specs) {
    ScriptRef<FloatCurve> curve = New<FloatCurve>();
    curve->keys = ScriptArrayOf<float>::Create(int32_t(specs.size()));
    curve->curveKeys = ScriptArrayOf<ScriptRef<FloatCurveKey>>::Create(int32_t(specs.size()));
    int32_t i = 0;
    for (const KeySpec& s : specs) {
        ScriptRef<FloatCurveKey> key = New<FloatCurveKey>();
        key->value = s.value;
        key->inTangent = s.inTangent;
        key->outTangent = s.outTangent;
        key->inHandleTime = s.inHandle;
        key->outHandleTime = s.outHandle;
        (*curve->keys)[i] = s.time;
        // The index moves on here, after the time above was stored under the same i.
        curve->curveKeys->Set(i++, key);
    }
    return curve;
}

TEST(KeyedFloatCurve, TheBezierBuildFollowsTheTangentsAndStaysInsideTheSegmentEnds) {
    // Over three seconds d is 1, so an out tangent of 1/4800 lifts the first control point to 1.
    ScriptRef<FloatCurve> curve = MakeFloatCurve({{0, 0, 0, 1.0f / 4800.0f, 0, 0}, {3, 0, 0, 0, 0, 0}});
    curve->BuildBezier();
    // The four control values are 0, 1, 0, 0. Halfway along, the second has the weight 3 * 0.5 *
    // 0.5 * 0.5, which gives 0.375.
    EXPECT_NEAR(curve->Evaluate(1.5f), 0.375f, 1e-5f);
    EXPECT_EQ(curve->cachedSegment, 0);
    EXPECT_EQ(curve->cachedTime, 1.5f);
    // Asking again for the cached time has to give the remembered value.
    EXPECT_EQ(curve->lastValue, curve->Evaluate(1.5f));
    // Times before the first key and after the last one give the end values, both 0 in this curve.
    EXPECT_EQ(curve->EvaluateValue(-4), 0);
    EXPECT_EQ(curve->Evaluate(9), 0);

    ScriptRef<FloatCurve> flat = MakeFloatCurve({{0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {2, 5, 0, 0, 0, 0}});
    flat->BuildBezierScaled(1);
    // Zero tangents put the inner control values level with their own keys, so halfway gives the
    // mean of the two: 0.5 between 0 and 1, and 3 between 1 and 5.
    EXPECT_NEAR(flat->Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(flat->Evaluate(1), 1);
    EXPECT_NEAR(flat->Evaluate(1.5f), 3.0f, 1e-5f);
}

TEST(KeyedFloatCurve, TheHermiteBuildUsesHandleSlopesOrZero) {
    ScriptRef<FloatCurve> sloped = MakeFloatCurve({{0, 1, 0, 1, 0, 1}, {2, 3, 1, 0, 1, 0}});
    sloped->BuildHermite();
    for (float t : {0.0f, 0.5f, 1.0f, 2.0f}) EXPECT_NEAR(sloped->EvaluateHermite(t), 1 + t, 1e-5f) << t;

    // With handle times of 0 there is nothing to divide the tangents of 5 by, so the slopes are
    // taken as 0. The middle is then the mean of 1 and 3, and time 5 holds the last value.
    ScriptRef<FloatCurve> zero = MakeFloatCurve({{0, 1, 0, 5, 0, 0}, {2, 3, 5, 0, 0, 0}});
    zero->BuildHermite();
    EXPECT_NEAR(zero->EvaluateHermite(0), 1, 1e-6f);
    EXPECT_NEAR(zero->EvaluateHermite(1), 2, 1e-6f);
    EXPECT_NEAR(zero->EvaluateHermite(2), 3, 1e-6f);
    EXPECT_NEAR(zero->EvaluateHermite(5), 3, 1e-6f);
}

TEST(KeyedFloatCurve, ASingleKeyAnswersItsValueAtAnyTime) {
    // One key makes no segment, so neither build is called before evaluating.
    ScriptRef<FloatCurve> curve = MakeFloatCurve({{1, 7, 0, 0, 0, 0}});
    for (float t : {-3.0f, 1.0f, 100.0f}) {
        EXPECT_EQ(curve->Evaluate(t), 7);
        EXPECT_EQ(curve->EvaluateHermite(t), 7);
    }
}

TEST(KeyedVectorCurve, ScalingRebuildsAndEvaluationClampsToTheEndPoints) {
    ScriptRef<VectorCurve> curve = New<VectorCurve>();
    curve->keys = Times({0, 1});
    curve->points = ScriptArrayOf<ScriptRef<VectorCurvePoint>>::Create(2);
    for (int32_t i = 0; i < 2; ++i) {
        ScriptRef<VectorCurvePoint> point = New<VectorCurvePoint>();
        point->position = Vector3(float(i), float(2 * i), float(-i));
        curve->points->Set(i, point);
    }
    // The points and times are assigned directly, so the segments have to be built before the
    // first evaluation.
    curve->Rebuild();
    Vector3 middle = curve->EvaluatePoint(0.5f);
    EXPECT_NEAR(middle.x, 0.5f, 1e-6f);
    EXPECT_NEAR(middle.y, 1.0f, 1e-6f);
    EXPECT_NEAR(middle.z, -0.5f, 1e-6f);
    // The scaling calls rebuild the segments themselves, so no Rebuild follows them. The end point
    // (1, 2, -1) becomes (2, 2, 0) here and (6, 6, 0) after Scale(3).
    curve->ScaleAxes(2, 1, 0);
    middle = curve->Evaluate(0.5f);
    EXPECT_NEAR(middle.x, 1.0f, 1e-6f);
    EXPECT_NEAR(middle.y, 1.0f, 1e-6f);
    EXPECT_NEAR(middle.z, 0.0f, 1e-6f);
    curve->Scale(3);
    const Vector3 after = curve->Evaluate(4);
    EXPECT_EQ(after.x, 6);
    EXPECT_EQ(after.y, 6);
    // The remembered value is updated for a time beyond the last key as well.
    EXPECT_EQ(curve->lastValue.x, 6);
    EXPECT_EQ(curve->Evaluate(-1).x, 0);
}

// Two keys at one time make a segment of no length: a time there took 0 by 0 for its place in the
// segment, and the Hermite build divided by no length, so either curve answered no number.
TEST(KeyedCurves, KeysAtOneTimeAnswerTheFirstOfThemAndNeverNoNumber) {
    // The keys at time 0 hold 5 and 7. Time 0 answers the first, while the segment after them
    // starts from the second: halfway from 7 to 9 is 8.
    ScriptRef<FloatCurve> start = MakeFloatCurve({{0, 5, 0, 0, 1, 1}, {0, 7, 0, 0, 1, 1}, {1, 9, 0, 0, 1, 1}});
    start->BuildBezier();
    EXPECT_EQ(start->Evaluate(0), 5);
    EXPECT_EQ(start->lastValue, 5);
    start->BuildHermite();
    EXPECT_EQ(start->EvaluateHermite(0), 5);
    EXPECT_NEAR(start->EvaluateHermite(0.5f), 8, 1e-5f);

    ScriptRef<FloatCurve> step = MakeFloatCurve({{0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0},
                                                 {2, 6, 0, 0, 0, 0}, {3, 7, 0, 0, 0, 0}, {4, 8, 0, 0, 0, 0}});
    step->BuildBezier();
    EXPECT_EQ(step->Evaluate(2), 2);
    // Segment 2 is the one of no length, between the two keys at time 2. It is the one found, and
    // it answers its first key, 2 and not 6.
    EXPECT_EQ(step->cachedSegment, 2);

    ScriptRef<VectorCurve> curve = New<VectorCurve>();
    curve->keys = Times({0, 0, 1});
    curve->points = ScriptArrayOf<ScriptRef<VectorCurvePoint>>::Create(3);
    for (int32_t i = 0; i < 3; ++i) {
        ScriptRef<VectorCurvePoint> point = New<VectorCurvePoint>();
        point->position = Vector3(float(i + 1), 0, 0);
        curve->points->Set(i, point);
    }
    curve->Rebuild();
    EXPECT_EQ(curve->Evaluate(0), Vector3(1, 0, 0));
}

TEST(CornerBoxes, CornersFollowTheSignTableAndTheExtentCaches) {
    ScriptRef<CornerBox> box = New<CornerBox>();
    // SetSize takes the full size, while the corners lie half of it from the centre: (2, 4, 6)
    // gives corners at 1, 2 and 3.
    box->SetSize(Vector3(2, 4, 6));
    EXPECT_NEAR(box->get_ExtentLength(), Vector3(2, 4, 6).get_magnitude(), 1e-5f);
    const Vector3 first = box->CornerAt(0);
    EXPECT_EQ(first.x, 1);
    EXPECT_EQ(first.y, 2);
    EXPECT_EQ(first.z, 3);
    const Vector3 second = box->CornerAt(2);
    EXPECT_EQ(second.z, -3);
    // Index 7 is the corner with three negative signs, and indices outside the table, 8 and -1,
    // answer that same corner.
    for (int32_t index : {7, 8, -1}) {
        const Vector3 corner = box->GetCorner(index);
        EXPECT_EQ(corner.x, -1) << index;
        EXPECT_EQ(corner.y, -2) << index;
        EXPECT_EQ(corner.z, -3) << index;
    }
    // A cached length of 0 counts as not yet known, so the next read works it out from the half
    // size (1, 2, 3), about 3.74.
    box->extentLength = 0;
    EXPECT_NEAR(box->get_ExtentLength(), Vector3(1, 2, 3).get_magnitude(), 1e-5f);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(ToUtf8(box->ToString()).rfind("cen:", 0), 0u);
}

}}  // namespace ::ORVEX_FILE_ID
