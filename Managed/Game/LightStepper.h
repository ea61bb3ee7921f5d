// Moves the scene's lighting from step to step: the ambient colour, the light's intensity and the
// lighting value of the lit materials follow the step over its duration.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

#include <cstdint>

namespace OrvexEngine {
class Light;
class Renderer;
}  // namespace OrvexEngine

namespace Game {

class LightStep;

class LightStepper final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LightStepper);
public:
    ScriptRef<OrvexEngine::Light> light;
    ScriptRef<OrvexEngine::Renderer> firstRenderer;
    ScriptRef<OrvexEngine::Renderer> secondRenderer;
    ScriptRef<OrvexEngine::Renderer> thirdRenderer;
    ScriptRef<System::List<ScriptRef<OrvexEngine::Renderer>>> litRenderers;
    ScriptRef<System::List<ScriptRef<LightStep>>> steps;
    ScriptRef<System::List<float>> durations;
    int32_t currentStep;
    // A step to move to on the next `Next`; -1 when none is pending.
    int32_t requestedStep;
    // Kept for the scene's settings; nothing here reads them.
    float stepValue;
    float factor;
    float materialValue;

    void ctor();
    void Start();
    void Apply();
    void Next();

private:
    Enumerator StepLighting();
    // The lighting value into the first renderer's and the lit renderers' shared materials.
    void WriteLighting(float value);
};

}  // namespace Game
