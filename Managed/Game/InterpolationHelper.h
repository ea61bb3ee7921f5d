// Interpolation on single-precision floats and on colours and vectors: clamped and unclamped
// linear steps, their inverses, smooth steps and range remapping.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Game {

class InterpolationHelper final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(InterpolationHelper);
public:
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    static float InverseLerp(float a, float b, float v);
    static float InverseLerpUnclamped(float a, float b, float v);
    static float SmoothStep(float a, float b, float t);
    static float SmoothStepUnclamped(float a, float b, float t);
    static float Remap(float a, float b, float c, float d, float v);
    static float RemapUnclamped(float a, float b, float c, float d, float v);
    // Outside [0, 1] each answers the nearer end.
    static OrvexEngine::Color LerpColor(OrvexEngine::Color a, OrvexEngine::Color b, float t);
    static OrvexEngine::Vector2 LerpVector2(OrvexEngine::Vector2 a, OrvexEngine::Vector2 b, float t);
    static OrvexEngine::Vector3 LerpVector3(OrvexEngine::Vector3 a, OrvexEngine::Vector3 b, float t);
    static OrvexEngine::Vector4 LerpVector4(OrvexEngine::Vector4 a, OrvexEngine::Vector4 b, float t);
};

}  // namespace Game
