// A keyed Vector3 curve: the float curve's Bezier build and evaluation per component.
#pragma once
#include "Managed/MeshKit/KeyedInterpolator.h"

namespace Game {

class VectorCurvePoint;

class VectorCurve final : public MeshKit::KeyedInterpolator {
    ORVEX_SCRIPT_CLASS(VectorCurve);
public:
    static constexpr float kTangentScale = 4800.0f;

    ScriptRef<ScriptArrayOf<ScriptRef<VectorCurvePoint>>> points;
    OrvexEngine::Vector3 lastValue;

    void Scale(float factor);
    void ScaleAxes(float x, float y, float z);
    void Rebuild();
    OrvexEngine::Vector3 EvaluateSegment(float s, int32_t segment);
    OrvexEngine::Vector3 Evaluate(float time);
    OrvexEngine::Vector3 EvaluatePoint(float time) override;
};

}  // namespace Game
