// Smooth pseudo-random offsets from the game clock, for objects that drift or shake; one shared
// fractal-noise generator serves every caller.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Plugins {

class FractalNoise;

class NoiseMotion final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(NoiseMotion);
public:
    // Created on first access.
    static ScriptRef<FractalNoise> get_SharedNoise();
    static OrvexEngine::Vector3 NoiseVector(float speed);
    static float NoiseValue(float speed);

private:
    static ScriptRef<FractalNoise> sharedNoise;
};

}  // namespace Plugins
