// A keyed float curve: keys with tangents turned into one cubic per segment, evaluated as a
// Bezier or a Hermite curve.
#pragma once
#include "Managed/MeshKit/KeyedInterpolator.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace Game {

class FloatCurveKey;

class FloatCurve final : public MeshKit::KeyedInterpolator {
    ORVEX_SCRIPT_CLASS(FloatCurve);
public:
    // Bezier tangents are scaled by this unless a scale is given.
    static constexpr float kTangentScale = 4800.0f;

    // One per key time; the base's `keys` holds the times.
    ScriptRef<ScriptArrayOf<ScriptRef<FloatCurveKey>>> curveKeys;
    float lastValue;

    void BuildBezier();
    void BuildBezierScaled(float scale);
    void BuildHermite();
    float Evaluate(float time);
    float EvaluateValue(float time) override;
    float EvaluateHermite(float time);
    float EvaluateSegment(float s, int32_t segment);
    static void BezierKeyFromPoints(const ScriptRef<FloatCurveKey>& key, OrvexEngine::Vector2 p0, OrvexEngine::Vector2 p1,
                                    OrvexEngine::Vector2 p2, OrvexEngine::Vector2 p3, OrvexEngine::Vector2 p4,
                                    OrvexEngine::Vector2 p5);
};

}  // namespace Game
