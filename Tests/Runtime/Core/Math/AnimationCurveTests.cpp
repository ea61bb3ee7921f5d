#include "Runtime/Core/Math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "Tests/Runtime/Core/Math/MathTestUtilities.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

constexpr float kInf = std::numeric_limits<float>::infinity();

Keyframe Key(float time, float value, float inSlope = 0.0f, float outSlope = 0.0f) {
    Keyframe key(time, value);
    key.inSlope = inSlope;
    key.outSlope = outSlope;
    return key;
}

AnimationCurve MakeCurve(std::initializer_list<Keyframe> keys, int preWrapMode = 8, int postWrapMode = 8) {
    AnimationCurve curve(kMemAnimation);
    for (const Keyframe& key : keys) EXPECT_GE(curve.AddKey(key), 0);
    curve.SetPreInfinity(preWrapMode);
    curve.SetPostInfinity(postWrapMode);
    return curve;
}

// A curve whose two halves differ, so mirrored and shifted times are told apart.
AnimationCurve WavyCurve(int preWrapMode, int postWrapMode) {
    return MakeCurve({Key(1.0f, 0.0f, 0.0f, 2.0f), Key(2.0f, 1.5f, -1.0f, -1.0f), Key(3.0f, 0.5f, 0.5f, 0.0f)},
                     preWrapMode, postWrapMode);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    AnimationCurve empty(kMemAnimation);
    for (float t : {-5.0f, 0.0f, 3.0f}) {
        EXPECT_EQ(empty.Evaluate(t), 0.0f);
        EXPECT_EQ(empty.EvaluateClamped(t), 0.0f);
    }
    EXPECT_EQ(empty.GetTimeRange(), std::make_pair(kInf, -kInf));
    EXPECT_EQ(empty.FindIndex(0.0f), -1);

    for (int mode : {2, 4, 8}) {
        const AnimationCurve single = MakeCurve({Key(1.0f, 7.0f, 3.0f, 3.0f)}, mode, mode);
        for (float t : {-100.0f, 0.5f, 1.0f, 2.0f, 100.0f}) {
            EXPECT_EQ(single.Evaluate(t), 7.0f) << mode << " " << t;
            EXPECT_EQ(single.EvaluateClamped(t), 7.0f) << mode << " " << t;
        }
    }
}

TEST(AnimationCurve, SegmentCacheHoldsTheCubic) {
    const AnimationCurve curve = MakeCurve({Key(0.0f, 1.0f, 0.0f, 0.7f), Key(2.0f, -1.0f, 0.2f, 0.0f)});
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f + 1.0f * (0.7f + 1.0f * (-2.3f + 1.0f * 0.725f)));
    const AnimationCurve::Cache& cache = curve.GetEvaluationCache();
    EXPECT_EQ(cache.index, 0);
    EXPECT_EQ(cache.time, 0.0f);
    EXPECT_EQ(cache.timeEnd, 2.0f);
    EXPECT_FLOAT_EQ(cache.a, 0.725f);
    EXPECT_FLOAT_EQ(cache.b, -2.3f);
    EXPECT_FLOAT_EQ(cache.c, 0.7f);
    EXPECT_FLOAT_EQ(cache.d, 1.0f);
    // Ends of the segment give the keys' values and slopes.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_NEAR(curve.Evaluate(1.999f), -1.0f, 1e-3f);
}

TEST(AnimationCurve, ForwardSamplingStaysInTheCachedSegment) {
    const AnimationCurve curve = WavyCurve(8, 8);
    AnimationCurve fresh = WavyCurve(8, 8);
    curve.Evaluate(1.1f);
    for (float t = 1.1f; t < 2.0f; t += 0.1f) {
        const float value = curve.Evaluate(t);
        EXPECT_EQ(curve.GetEvaluationCache().index, 0);
        EXPECT_EQ(curve.GetEvaluationCache().time, 1.0f);
        fresh.ResetCaches();
        EXPECT_EQ(value, fresh.Evaluate(t));
    }
    curve.Evaluate(2.5f);
    EXPECT_EQ(curve.GetEvaluationCache().index, 1);
    EXPECT_EQ(curve.GetEvaluationCache().time, 2.0f);
    // The clamped form keeps its own cache.
    curve.EvaluateClamped(1.2f);
    EXPECT_EQ(curve.GetEvaluationCache().index, 1);
    EXPECT_EQ(curve.GetClampCache().index, 0);
}

TEST(AnimationCurve, SteppedSegmentsNeedPlusInfinity) {
    const AnimationCurve stepped = MakeCurve({Key(0.0f, 2.0f, 0.0f, kInf), Key(1.0f, 5.0f), Key(2.0f, 9.0f)});
    for (float t : {0.0f, 0.3f, 0.99f}) EXPECT_EQ(stepped.Evaluate(t), 2.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
    const AnimationCurve steppedIn = MakeCurve({Key(0.0f, 2.0f), Key(1.0f, 5.0f, kInf, 0.0f)});
    EXPECT_EQ(steppedIn.EvaluateClamped(0.5f), 2.0f);
    const AnimationCurve minusInfinity = MakeCurve({Key(0.0f, 2.0f, 0.0f, -kInf), Key(1.0f, 5.0f)});
    EXPECT_FALSE(minusInfinity.Evaluate(0.5f) == 2.0f);
}

TEST(AnimationCurve, CachedAndUncachedPathsOnATinySegment) {
    // The cache widens the segment to 0.0001; the uncached Hermite uses the real spacing.
    const AnimationCurve curve = MakeCurve({Key(0.0f, 0.0f), Key(0.00005f, 1.0f)}, 8, 4);
    EXPECT_NEAR(curve.Evaluate(0.000025f), 0.15625f, 1e-3f);
    EXPECT_NEAR(curve.Evaluate(0.000075f), 0.5f, 1e-3f);  // ping-pong back to 0.000025
}

TEST(AnimationCurve, ASegmentWhoseCubicOverflowsGivesItsKeyValueAtItsStart) {
    // Keys 1e-30 s apart with the slopes of their rise: the widened segment's cubic overflows,
    // and a read at the key's time must not meet 0 times infinity.
    struct Case { float inner, outer; } const cases[] = {{4e30f, 4e30f}, {3e38f, 0.0f}, {-kInf, 0.0f}};
    for (const Case& c : cases) {
        const AnimationCurve curve =
            MakeCurve({Key(0.0f, 0.0f, 0.0f, c.inner), Key(1e-30f, 4.0f, c.inner, c.outer), Key(1.0f, 5.0f)});
        EXPECT_EQ(curve.Evaluate(0.0f), 0.0f) << c.inner;
        EXPECT_EQ(curve.EvaluateClamped(0.0f), 0.0f) << c.inner;
        EXPECT_EQ(curve.Evaluate(1e-30f), 4.0f) << c.inner;
    }
    // Ping-pong reads without the cache; 4 mirrors onto the first key, whose slope times the
    // segment's length is infinite.
    const AnimationCurve mirrored = MakeCurve({Key(0.0f, 0.0f, 0.0f, 3e38f), Key(2.0f, 1.0f)}, 4, 4);
    EXPECT_EQ(mirrored.Evaluate(4.0f), 0.0f);
    EXPECT_EQ(mirrored.Evaluate(-4.0f), 0.0f);
}

TEST(AnimationCurve, ClampedEnds) {
    const AnimationCurve curve = WavyCurve(8, 8);
    EXPECT_EQ(curve.Evaluate(3.0f), 0.5f);
    EXPECT_EQ(curve.GetEvaluationCache().time, 3.0f);
    EXPECT_EQ(curve.GetEvaluationCache().timeEnd, kInf);
    EXPECT_EQ(curve.Evaluate(50.0f), 0.5f);

    EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(curve.GetEvaluationCache().time, 0.5f - 1000.0f);
    EXPECT_EQ(curve.GetEvaluationCache().timeEnd, 1.0f);
    EXPECT_EQ(curve.Evaluate(-900.0f), 0.0f);

    // At exactly the last key the clamped form builds an empty segment on that key.
    EXPECT_EQ(curve.EvaluateClamped(3.0f), 0.5f);
    EXPECT_EQ(curve.GetClampCache().index, 2);
    EXPECT_EQ(curve.GetClampCache().time, 3.0f);
    EXPECT_EQ(curve.GetClampCache().timeEnd, 3.0f);
    EXPECT_EQ(curve.EvaluateClamped(3.5f), 0.5f);
    EXPECT_EQ(curve.GetClampCache().timeEnd, kInf);
    EXPECT_EQ(curve.EvaluateClamped(-2.0f), 0.0f);
    EXPECT_EQ(curve.GetClampCache().time, -1002.0f);
}

// The constant end segments were read through the cubic: at an infinite time that is 0 times
// infinity, and a fill at -infinity left a segment from -infinity that every later time before the
// first key read as no number.
TEST(AnimationCurve, InfiniteTimesGiveTheClampedEnds) {
    const AnimationCurve curve = WavyCurve(8, 8);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(curve.Evaluate(kInf), 0.5f) << pass;
        EXPECT_EQ(curve.Evaluate(-kInf), 0.0f) << pass;
        EXPECT_EQ(curve.EvaluateClamped(kInf), 0.5f) << pass;
        EXPECT_EQ(curve.EvaluateClamped(-kInf), 0.0f) << pass;
    }
    EXPECT_TRUE(std::isfinite(curve.GetEvaluationCache().time));
    EXPECT_EQ(curve.Evaluate(-5.0f), 0.0f);
    EXPECT_EQ(curve.EvaluateClamped(-5.0f), 0.0f);
    EXPECT_EQ(curve.EvaluateClamped(kInf), 0.5f);
    EXPECT_EQ(curve.EvaluateClamped(50.0f), 0.5f);

    AnimationCurveVec3 path(kMemAnimation);
    path.AddKey(KeyframeTpl<Vector3f>(0.0f, Vector3f(1.0f, 2.0f, 3.0f)));
    path.AddKey(KeyframeTpl<Vector3f>(1.0f, Vector3f(4.0f, 5.0f, 6.0f)));
    EXPECT_EQ(path.EvaluateClamped(kInf), Vector3f(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(path.EvaluateClamped(-kInf), Vector3f(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(path.EvaluateClamped(-1.0f), Vector3f(1.0f, 2.0f, 3.0f));
}

TEST(AnimationCurve, RepeatCachesTheShiftedSegment) {
    const AnimationCurve reference = WavyCurve(8, 8);
    const AnimationCurve curve = WavyCurve(2, 2);
    EXPECT_NEAR(curve.Evaluate(6.5f), reference.Evaluate(2.5f), 1e-5f);
    EXPECT_EQ(curve.GetEvaluationCache().index, 1);
    EXPECT_EQ(curve.GetEvaluationCache().time, 6.0f);
    EXPECT_EQ(curve.GetEvaluationCache().timeEnd, 7.0f);
    EXPECT_NEAR(curve.Evaluate(6.9f), reference.Evaluate(2.9f), 1e-5f);
    EXPECT_EQ(curve.GetEvaluationCache().time, 6.0f);
    EXPECT_NEAR(curve.Evaluate(-0.5f), reference.Evaluate(1.5f), 1e-5f);
    EXPECT_NEAR(curve.Evaluate(3.0f), reference.Evaluate(1.0f), 1e-5f);
}

// A segment shifted into another period ends a rounding past it; the first key's time, read after
// a time in the period before, took the end of the last segment and gave the last key's value.
TEST(AnimationCurve, ARepeatedCurveGivesItsFirstValueAtTheStartOfAPeriodWhateverWasReadBefore) {
    const Keyframe first = Key(-0.522118866f, 0.889288425f, -0.751368046f, 2.89393854f);
    const Keyframe last = Key(0.837658405f, 2.90029716f, 2.61917925f, -2.22969961f);
    const float range = last.time - first.time;
    for (float before = first.time - 4.0f * range; before < last.time + 4.0f * range; before += 0.01f) {
        const AnimationCurve curve = MakeCurve({first, last}, 2, 2);
        curve.Evaluate(before);
        EXPECT_NEAR(curve.Evaluate(first.time), first.value, 1e-4f) << before;
        curve.Evaluate(before);
        EXPECT_NEAR(curve.Evaluate(last.time), first.value, 1e-4f) << before;
    }
}

// A rising curve repeated after its last key: a time a few steps past the last key cached the
// first segment shifted into the next period from a start that rounded below the last key, and
// the float just before the last key then read the start of the loop instead of its end.
TEST(AnimationCurve, ATimeJustBeforeTheLastKeyOfARepeatedCurveReadsItsOwnSegment) {
    const float cases[][2] = {{-2.8f, 2.97f}, {-3.95f, 3.99f}, {-2.08f, 2.01f}, {-1.15f, 1.09f}};
    for (const auto& c : cases) {
        const float first = c[0], last = c[0] + c[1];
        const AnimationCurve curve = MakeCurve({Key(first, 0.0f, 0.0f, 1.0f / c[1]), Key(last, 1.0f, 1.0f / c[1], 0.0f)}, 8, 2);
        const float before = std::nextafter(last, -kInf);
        for (int steps = 1; steps <= 200; ++steps) {
            float after = last;
            for (int i = 0; i < steps; ++i) after = std::nextafter(after, kInf);
            curve.Evaluate(after);
            ASSERT_NEAR(curve.Evaluate(before), 1.0f, 1e-4f) << first << " " << last << " after " << steps << " steps";
        }
    }
}

TEST(AnimationCurve, PingPongMirrorsWithoutCaching) {
    const AnimationCurve reference = WavyCurve(8, 8);
    const AnimationCurve curve = WavyCurve(4, 4);
    const struct {
        float time, mirrored;
    } cases[] = {{4.0f, 2.0f}, {6.0f, 2.0f}, {-0.5f, 2.5f}, {3.5f, 2.5f}, {5.25f, 1.25f}, {0.25f, 1.75f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.time), reference.Evaluate(c.mirrored), 1e-5f) << c.time;
        EXPECT_EQ(curve.GetEvaluationCache().time, kInf) << c.time;
    }
}

// Far from the keys a float time is coarser than a segment: the shifted segment rounds away from
// the time, or the wrapped time out of the keys, and the cubic was read far outside its segment.
TEST(AnimationCurve, WrappedTimesFarFromTheKeysGiveTheCurvesValues) {
    const float times[] = {123456.79f, 5.55e6f, 9.99e6f, 1.6777e7f, 3e7f, 4.1e7f, 7.3e7f, 1.11e8f,
                           2.5e8f, 1.2345e9f, 7.77e12f, 1e20f, 1e30f, -1e30f, 3.3e38f, -3.3e38f};
    for (int wrap : {2, 4}) {
        for (float time : times) {
            const AnimationCurve curve = MakeCurve({Key(0.1f, 0.0f, 1.0f, 1.0f), Key(0.8f, 1.0f, 1.0f, 1.0f)}, wrap, wrap);
            const float value = curve.Evaluate(time);
            EXPECT_TRUE(value >= -0.5f && value <= 1.5f) << wrap << " " << time << " " << value;
        }
    }
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRejectsDuplicates) {
    AnimationCurve curve(kMemAnimation);
    EXPECT_EQ(curve.AddKey(Key(2.0f, 1.0f)), 0);
    EXPECT_EQ(curve.AddKey(Key(0.0f, 2.0f)), 0);
    EXPECT_EQ(curve.AddKey(Key(1.0f, 3.0f)), 1);
    EXPECT_EQ(curve.AddKey(Key(5.0f, 4.0f)), 3);
    curve.Evaluate(0.5f);
    curve.EvaluateClamped(0.5f);
    EXPECT_EQ(curve.AddKey(Key(1.0f, 99.0f)), -1);
    ASSERT_EQ(curve.GetKeyCount(), 4);
    const float times[] = {0.0f, 1.0f, 2.0f, 5.0f}, values[] = {2.0f, 3.0f, 1.0f, 4.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(curve.GetKey(i).time, times[i]);
        EXPECT_EQ(curve.GetKey(i).value, values[i]);
    }
    EXPECT_EQ(curve.GetEvaluationCache().time, kInf);
    EXPECT_EQ(curve.GetClampCache().time, kInf);
    EXPECT_EQ(curve.GetEvaluationCache().index, 0);
    EXPECT_EQ(curve.GetTimeRange(), std::make_pair(0.0f, 5.0f));
}

// A key at a time of no number, wherever it comes among the others, is refused like a clash: a
// stored one would break the time order that every later insertion and evaluation searches.
TEST(AnimationCurve, AddKeyRefusesATimeOfNoNumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Keyframe keys[] = {Key(0.0f, 0.0f, 0.0f, 1.0f), Key(1.0f, 1.0f, 1.0f, 1.0f), Key(2.0f, 4.0f, 1.0f, 0.0f)};
    const AnimationCurve clean = MakeCurve({keys[0], keys[1], keys[2]});
    for (int at = 0; at <= 3; ++at) {
        AnimationCurve curve(kMemAnimation);
        for (int i = 0; i <= 3; ++i) {
            if (i == at) {
                EXPECT_EQ(curve.AddKey(Key(nan, 9.0f)), -1) << at;
            }
            if (i < 3) {
                EXPECT_EQ(curve.AddKey(keys[i]), i) << at;
            }
        }
        ASSERT_EQ(curve.GetKeyCount(), 3) << at;
        EXPECT_EQ(curve.GetTimeRange(), std::make_pair(0.0f, 2.0f)) << at;
        for (float t : {0.5f, 1.5f, 1.0f, -1.0f, 3.0f}) {
            EXPECT_EQ(curve.Evaluate(t), clean.Evaluate(t)) << at << " " << t;
            EXPECT_EQ(curve.EvaluateClamped(t), clean.EvaluateClamped(t)) << at << " " << t;
        }
    }
    AnimationCurveVec3 vectors(kMemAnimation);
    KeyframeTpl<Vector3f> key;
    key.time = nan;
    EXPECT_EQ(vectors.AddKey(key), -1);
    EXPECT_EQ(vectors.GetKeyCount(), 0);
}

// A key at an infinite time has a place in the order but none on the curve: its segment is
// infinitely long, and every sample of it (the cubic's coefficients are 0 times infinity) was no
// number. It is refused as a time of no number is, and dropped where keys are read.
TEST(AnimationCurve, AKeyAtAnInfiniteTimeIsRefusedAndDroppedOnRead) {
    for (float time : {kInf, -kInf}) {
        AnimationCurve curve = MakeCurve({Key(0.0f, 0.0f), Key(1.0f, 1.0f)});
        EXPECT_EQ(curve.AddKey(Key(time, 5.0f)), -1) << time;
        EXPECT_EQ(curve.GetKeyCount(), 2) << time;
        curve.GetKeys().insert(time > 0.0f ? curve.GetKeys().end() : curve.GetKeys().begin(), Key(time, 5.0f));
        OrvexTest::LogCapture log;
        curve.DropKeysReadWithoutTime();
        EXPECT_EQ(log.Get().size(), 1u) << time;
        ASSERT_EQ(curve.GetKeyCount(), 2) << time;
        for (float t : {-0.5f, 0.5f, 1.5f}) EXPECT_TRUE(std::isfinite(curve.Evaluate(t))) << time << " " << t;
    }
}

TEST(AnimationCurve, WrapModesMapToStoredCodes) {
    const struct {
        int set, stored, read;
    } cases[] = {{1, 2, 8}, {2, 1, 2}, {4, 0, 4}, {8, 2, 8}, {0, 2, 8}};
    for (const auto& c : cases) {
        AnimationCurve curve(kMemAnimation);
        curve.SetPostInfinity(c.set);
        curve.SetPreInfinity(c.set);
        EXPECT_EQ(curve.GetPostInfinityCode(), c.stored) << c.set;
        EXPECT_EQ(curve.GetPreInfinityCode(), c.stored) << c.set;
        EXPECT_EQ(curve.GetPostInfinity(), c.read) << c.set;
        EXPECT_EQ(curve.GetPreInfinity(), c.read) << c.set;
    }
}

TEST(AnimationCurve, FindIndexAndFindSegmentDifferAtKeyTimes) {
    const AnimationCurve curve =
        MakeCurve({Key(0.0f, 0.0f), Key(1.0f, 1.0f), Key(2.0f, 0.0f), Key(3.0f, 1.0f), Key(4.0f, 0.0f), Key(5.0f, 1.0f)});
    EXPECT_EQ(curve.FindIndex(2.0f), 1);
    AnimationCurve::Cache noHint{};
    noHint.index = -1;
    int left, right;
    curve.FindSegment(noHint, 2.0f, left, right);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 3);
    for (float t : {-1.0f, 0.0f, 5.0f, 6.0f}) EXPECT_EQ(curve.FindIndex(t), -1) << t;

    // Hints change where the search starts, never the answer.
    for (float t = 0.25f; t < 5.0f; t += 0.25f) {
        const int expected = curve.FindIndex(t);
        int expectedLeft, expectedRight;
        curve.FindSegment(noHint, t, expectedLeft, expectedRight);
        EXPECT_EQ(expected, static_cast<int>(std::ceil(t)) - 1) << t;
        EXPECT_EQ(expectedLeft, static_cast<int>(std::floor(t))) << t;
        for (int hint = -1; hint < curve.GetKeyCount(); ++hint) {
            EXPECT_EQ(curve.FindIndex(hint, t), expected) << t << " hint " << hint;
            AnimationCurve::Cache cache{};
            cache.index = hint;
            curve.FindSegment(cache, t, left, right);
            EXPECT_EQ(left, expectedLeft) << t << " hint " << hint;
            EXPECT_EQ(right, expectedRight) << t << " hint " << hint;
        }
    }
}

TEST(AnimationCurve, RemoveKeysAndScaleTime) {
    AnimationCurve curve = MakeCurve({Key(0.0f, 0.0f), Key(1.0f, 1.0f, 2.0f, 4.0f), Key(2.0f, 0.0f), Key(3.0f, 1.0f)});
    const float before = curve.Evaluate(1.5f);
    curve.ScaleTime(2.0f);
    EXPECT_EQ(curve.GetKey(1).time, 2.0f);
    EXPECT_EQ(curve.GetKey(1).inSlope, 1.0f);
    EXPECT_EQ(curve.GetKey(1).outSlope, 2.0f);
    EXPECT_EQ(curve.GetEvaluationCache().time, kInf);
    EXPECT_NEAR(curve.Evaluate(3.0f), before, 1e-6f);

    curve.RemoveKeys(1, 3);
    ASSERT_EQ(curve.GetKeyCount(), 2);
    EXPECT_EQ(curve.GetKey(1).time, 6.0f);
    EXPECT_EQ(curve.GetEvaluationCache().time, kInf);

    LogCapture log;
    curve.RemoveKeys(1, 5);
    curve.RemoveKeys(-1, 1);
    EXPECT_EQ(curve.GetKeyCount(), 2);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeError);
}

TEST(AnimationCurve, Vector3ComponentsStepOnTheirOwn) {
    AnimationCurveVec3 curve(kMemAnimation);
    KeyframeTpl<Vector3f> left(0.0f, Vector3f(0.0f, 0.0f, 0.0f)), right(1.0f, Vector3f(1.0f, 2.0f, 3.0f));
    left.outSlope = Vector3f(0.5f, -0.5f, kInf);
    curve.AddKey(left);
    curve.AddKey(right);
    const Vector3f mid = curve.EvaluateClamped(0.5f);
    EXPECT_EQ(mid.z, 0.0f);
    EXPECT_GT(mid.x, 0.0f);
    EXPECT_GT(mid.y, 0.0f);
    ExpectVectorNear(curve.EvaluateClamped(1.0f), right.value, 1e-6f);
    ExpectVectorNear(curve.EvaluateClamped(-1.0f), left.value, 0.0f);

    Vector3f value(7.0f, 8.0f, 9.0f), slope(1.0f, 1.0f, 1.0f);
    ApplySteppedValue(left, right, value);
    ApplySteppedSlope(left, right, slope);
    ExpectVectorNear(value, Vector3f(7.0f, 8.0f, 0.0f), 0.0f);
    EXPECT_EQ(slope.x, 1.0f);
    EXPECT_EQ(slope.z, kInf);
}

TEST(AnimationCurve, QuaternionSegmentsStepWhole) {
    AnimationCurveQuat curve(kMemAnimation);
    KeyframeTpl<Quaternionf> left(0.0f, Quaternionf(0.0f, 0.0f, 0.0f, 1.0f));
    KeyframeTpl<Quaternionf> right(1.0f, Quaternionf(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(left.inSlope, Quaternionf(0.0f, 0.0f, 0.0f, 0.0f));
    curve.AddKey(left);
    curve.AddKey(right);
    const Quaternionf smooth = curve.EvaluateClamped(0.5f);
    EXPECT_NEAR(smooth.y, 0.5f, 1e-6f);
    EXPECT_NEAR(smooth.w, 0.5f, 1e-6f);  // the raw cubic, not normalised

    right.inSlope = Quaternionf(0.0f, 0.0f, kInf, 0.0f);
    AnimationCurveQuat stepped(kMemAnimation);
    stepped.AddKey(left);
    stepped.AddKey(right);
    EXPECT_EQ(stepped.EvaluateClamped(0.5f), left.value);

    Quaternionf value(0.5f, 0.5f, 0.5f, 0.5f), slope(1.0f, 1.0f, 1.0f, 1.0f);
    ApplySteppedValue(left, right, value);
    ApplySteppedSlope(left, right, slope);
    EXPECT_EQ(value, left.value);
    EXPECT_EQ(slope, Quaternionf(1.0f, 1.0f, kInf, 1.0f));
}

}}  // namespace ::ORVEX_FILE_ID
