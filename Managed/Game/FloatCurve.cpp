/*
 * Builds cubic coefficients into the keys and evaluates them in one of two forms that share the
 * same fields. The Bezier form runs over a fraction from 0 to 1 and keeps its constant term in
 * value; the Hermite form runs over the time since the key and uses all four coefficients. The
 * evaluator must therefore match the last build: Evaluate after BuildBezier, EvaluateHermite after
 * BuildHermite. The times and curveKeys run in parallel and need equal lengths.
 */
#include "Managed/Game/FloatCurve.h"

#include "Managed/Game/FloatCurveKey.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/KeyedSegmentFraction.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void FloatCurve::BuildBezier() { BuildBezierScaled(kTangentScale); }

// The inner control points sit a third of the segment from its ends, along the scaled tangents.
// Values 0 and 1 with zero tangents give coefficients -2, 3 and 0, so halfway the curve is -0.25 +
// 0.75 = 0.5.
void FloatCurve::BuildBezierScaled(float scale) {
    ScriptArrayOf<float>& times = *keys;
    for (int32_t i = 0; i + 1 < times.GetLength(); ++i) {
        FloatCurveKey& key = *curveKeys->Get(i);
        FloatCurveKey& next = *curveKeys->Get(i + 1);
        const float d = (times[i + 1] - times[i]) / 3.0f;
        const float p0 = key.value, p3 = next.value;
        const float p1 = p0 + key.outTangent * scale * d;
        const float p2 = p3 + next.inTangent * scale * d;
        key.coef1 = p3 + 3.0f * (p1 - p2) - p0;
        key.coef2 = 3.0f * (p2 - 2.0f * p1 + p0);
        key.coef3 = 3.0f * (p1 - p0);
    }
}

void FloatCurve::BuildHermite() {
    ScriptArrayOf<float>& times = *keys;
    for (int32_t i = 0; i + 1 < times.GetLength(); ++i) {
        FloatCurveKey& key = *curveKeys->Get(i);
        FloatCurveKey& next = *curveKeys->Get(i + 1);
        const float dt = times[i + 1] - times[i];
        const float dv = next.value - key.value;
        // A slope is the tangent over its handle time; a handle of no length counts as flat, which
        // avoids dividing by zero.
        const float m0 = key.outHandleTime == 0 ? 0.0f : key.outTangent / key.outHandleTime;
        const float m1 = next.inHandleTime == 0 ? 0.0f : next.inTangent / next.inHandleTime;
        // Keys at one time make a step, no cubic: its terms would divide by no length.
        key.coef0 = dt == 0.0f ? 0.0f : (dt * m0 + dt * m1 - 2.0f * dv) / (dt * dt * dt);
        key.coef1 = dt == 0.0f ? 0.0f : (3.0f * dv - 2.0f * dt * m0 - dt * m1) / (dt * dt);
        key.coef2 = m0;
        key.coef3 = key.value;
    }
}

float FloatCurve::Evaluate(float time) {
    ScriptArrayOf<float>& times = *keys;
    // A single key makes a constant curve: there is no segment to search and no second key to
    // read.
    if (times.GetLength() == 1) return curveKeys->Get(0)->value;
    const int32_t segment = FindSegment(time);
    const float s = KeyedSegmentFraction(times, segment, time);
    const float result = EvaluateSegment(s, segment);
    cachedSegment = segment;
    cachedTime = time;
    return result;
}

// Callers that hold the curve as its base type get the Bezier form through this override.
float FloatCurve::EvaluateValue(float time) { return Evaluate(time); }

float FloatCurve::EvaluateHermite(float time) {
    ScriptArrayOf<float>& times = *keys;
    if (times.GetLength() == 1) return curveKeys->Get(0)->value;
    const int32_t segment = FindSegment(time);
    const float t0 = times[segment], t1 = times[segment + 1];
    const float s = KeyedSegmentFraction(times, segment, time);
    // The fraction is turned back into time since the key, the unit that BuildHermite's
    // coefficients expect.
    const float u = (t0 + (t1 - t0) * s) - t0;
    const FloatCurveKey& key = *curveKeys->Get(segment);
    return ((key.coef0 * u + key.coef1) * u + key.coef2) * u + key.coef3;
}

float FloatCurve::EvaluateSegment(float s, int32_t segment) {
    const FloatCurveKey& key = *curveKeys->Get(segment);
    // The two ends return the stored key values themselves, so rounding in the cubic cannot shift
    // them.
    if (s == 0) lastValue = key.value;
    else if (s == 1) lastValue = curveKeys->Get(segment + 1)->value;
    else lastValue = key.coef1 * s * s * s + key.coef2 * s * s + key.coef3 * s + key.value;
    return lastValue;
}

// The start is p0, the controls are p2 and then p4, and the end is p3. Heights of 0, 0, 1 and 1 in
// that order give coefficients -200, 300 and 0, which sum to the end value of 100. That end is not
// stored here, so the next key must hold it.
void FloatCurve::BezierKeyFromPoints(const ScriptRef<FloatCurveKey>& key, OrvexEngine::Vector2 p0, OrvexEngine::Vector2,
                                     OrvexEngine::Vector2 p2, OrvexEngine::Vector2 p3, OrvexEngine::Vector2 p4,
                                     OrvexEngine::Vector2) {
    const float a = p0.y * 100.0f, b = p2.y * 100.0f, c = p4.y * 100.0f, d = p3.y * 100.0f;
    key->value = a;
    key->coef3 = 3.0f * (b - a);
    key->coef2 = 3.0f * (a - 2.0f * b + c);
    key->coef1 = d - a + 3.0f * (b - c);
}

}  // namespace Game

ORVEX_REGISTER(Game::FloatCurve, Game::kGameImage, "", "FloatCurve") {
    c.field(ORVEX_FIELD(Public, curveKeys)).field(ORVEX_FIELD(Public, lastValue))
     .method(ORVEX_METHOD(Public, BuildBezier)).method(ORVEX_METHOD(Public, BuildBezierScaled), {"scale"})
     .method(ORVEX_METHOD(Public, BuildHermite)).method(ORVEX_METHOD(Public, Evaluate), {"time"})
     .method(ORVEX_METHOD(Public, EvaluateValue), {"time"}).method(ORVEX_METHOD(Public, EvaluateHermite), {"time"})
     .method(ORVEX_METHOD(Public, EvaluateSegment), {"s", "segment"})
     .method(ORVEX_STATIC_METHOD(Public, BezierKeyFromPoints), {"key", "p0", "p1", "p2", "p3", "p4", "p5"})
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
