// Holds one easing function, chosen by an integer kind, for the kit's modifiers' blends.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace MeshKit {

class MeshDeformEaseFunction;

class MeshDeformEase final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformEase);
public:
    ScriptRef<MeshDeformEaseFunction> function;

    void ctor();
    void SetKind(int32_t kind);
    // Kinds outside 0..8 give Linear.
    ScriptRef<MeshDeformEaseFunction> GetFunction(int32_t kind);

    float SineInOut(float start, float end, float value);
    float ExpoInOut(float start, float end, float value);
    float CircInOut(float start, float end, float value);
    float QuadInOut(float start, float end, float value);
    float CubicInOut(float start, float end, float value);
    float QuartInOut(float start, float end, float value);
    float QuintInOut(float start, float end, float value);
    float BackInOut(float start, float end, float value);
    float Step(float start, float end, float value);
    float Linear(float start, float end, float value);
};

}  // namespace MeshKit
