/*
 * Stores a curve through keyed points as one cubic polynomial per segment, for each of x, y and z.
 * Rebuild turns positions and tangents into coefficients, and Evaluate finds the segment for a
 * time and computes its polynomial. Each point pairs with the key at the same index. After a
 * change to keys, positions or tangents, Rebuild must run before the curve is evaluated.
 */
#include "Managed/Game/VectorCurve.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/KeyedSegmentFraction.h"
#include "Managed/Game/VectorCurvePoint.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void VectorCurve::Scale(float factor) { ScaleAxes(factor, factor, factor); }

void VectorCurve::ScaleAxes(float x, float y, float z) {
    const Vector3 scale(x, y, z);
    for (int32_t i = 0; i < points->GetLength(); ++i) {
        VectorCurvePoint& point = *points->Get(i);
        point.position = Vector3::Scale(point.position, scale);
        // Tangents scale along with the positions, so the curve's shape stretches instead of
        // bending differently.
        point.inTangent = Vector3::Scale(point.inTangent, scale);
        point.outTangent = Vector3::Scale(point.outTangent, scale);
    }
    Rebuild();
}

void VectorCurve::Rebuild() {
    ScriptArrayOf<float>& times = *keys;
    // The last point starts no segment: four keys give three builds, and the fourth point's
    // coefficients are left alone.
    for (int32_t i = 0; i + 1 < times.GetLength(); ++i) {
        VectorCurvePoint& point = *points->Get(i);
        const VectorCurvePoint& next = *points->Get(i + 1);
        // A third of the key distance places the inner Bezier control points: keys at 1 and 2.5
        // give 0.5.
        const float d = (times[i + 1] - times[i]) / 3.0f;
        const Vector3 p0 = point.position, p3 = next.position;
        const Vector3 p1 = p0 + point.outTangent * (kTangentScale * d);
        const Vector3 p2 = p3 + next.inTangent * (kTangentScale * d);
        // Bezier control points expanded into powers of s. For one component at 0, 1, 2 and 3, the
        // cubic and square terms are 0 and the linear term is 3, so s = 0.5 gives 1.5.
        point.coefCubic = p3 + (p1 - p2) * 3.0f - p0;
        point.coefSquare = (p2 - p1 * 2.0f + p0) * 3.0f;
        point.coefLinear = (p1 - p0) * 3.0f;
    }
}

Vector3 VectorCurve::EvaluateSegment(float s, int32_t segment) {
    const VectorCurvePoint& point = *points->Get(segment);
    // The ends return the stored positions exactly, free of rounding from the polynomial.
    if (s == 0) lastValue = point.position;
    else if (s == 1) lastValue = points->Get(segment + 1)->position;
    else lastValue = point.coefCubic * (s * s * s) + point.coefSquare * (s * s) + point.coefLinear * s + point.position;
    return lastValue;
}

Vector3 VectorCurve::Evaluate(float time) {
    ScriptArrayOf<float>& times = *keys;
    // A single key has no segment to search; this path leaves lastValue and the cached fields
    // unchanged.
    if (times.GetLength() == 1) return points->Get(0)->position;
    const int32_t segment = FindSegment(time);
    const float s = KeyedSegmentFraction(times, segment, time);
    const Vector3 result = EvaluateSegment(s, segment);
    cachedSegment = segment;
    cachedTime = time;
    return result;
}

Vector3 VectorCurve::EvaluatePoint(float time) { return Evaluate(time); }

}  // namespace Game

ORVEX_REGISTER(Game::VectorCurve, Game::kGameImage, "", "VectorCurve") {
    c.field(ORVEX_FIELD(Public, points)).field(ORVEX_FIELD(Public, lastValue))
     .method(ORVEX_METHOD(Public, Scale), {"factor"}).method(ORVEX_METHOD(Public, ScaleAxes), {"x", "y", "z"})
     .method(ORVEX_METHOD(Public, Rebuild)).method(ORVEX_METHOD(Public, EvaluateSegment), {"s", "segment"})
     .method(ORVEX_METHOD(Public, Evaluate), {"time"}).method(ORVEX_METHOD(Public, EvaluatePoint), {"time"})
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
