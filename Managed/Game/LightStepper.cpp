/*
 * Fades the scene's lighting from one step to the next in a coroutine. Start collects the light,
 * the renderers and the lit surfaces; Next picks a step index and restarts the coroutine, which
 * writes the ambient colour, the intensity and the material values frame by frame. The shared
 * state is materialValue, the lighting value last written by a fade: one that is cut short leaves
 * its value there as the starting point of the next. The lists steps and durations are read with
 * the same index, so they must be kept in step with each other.
 */
#include "Managed/Game/LightStepper.h"

#include <algorithm>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LightStep.h"
#include "Managed/Game/LightingRig.h"
#include "Managed/Game/LightingSurfaces.h"
#include "Managed/Game/LitSurface.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/RenderSettings.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// The glow runs over this range while the lighting value runs over 0 to 1.
constexpr float kGlowLow = 3.5f;
constexpr float kGlowSpan = 8.0f - kGlowLow;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Renderer;

void LightStepper::ctor() {
    litRenderers = New<System::List<ScriptRef<Renderer>>>();
    steps = New<System::List<ScriptRef<LightStep>>>();
    durations = New<System::List<float>>();
    // With -1 the first Next that has no request moves to step 0.
    currentStep = -1;
    requestedStep = -1;
    stepValue = 0.17f;
    factor = 1.0f;
}

void LightStepper::Start() {
    const ScriptRef<LightingRig> rig = FindExact<LightingRig>();
    const ScriptRef<LightingSurfaces> surfaces = FindExact<LightingSurfaces>();
    if (!IsLive(rig) || !IsLive(surfaces)) {
        LogWarningLine("LightStepper: the scene has no lighting rig or no lighting surfaces");
        return;
    }
    light = rig->light;
    firstRenderer = surfaces->first;
    secondRenderer = surfaces->second;
    thirdRenderer = surfaces->third;
    // Read from the material rather than assumed, so that the first fade starts from the value the
    // scene already shows.
    materialValue = firstRenderer->get_sharedMaterial()->GetFloat(Name<Names::kLightingProperty>());
    const ScriptRef<ScriptArray> lit = FindObjectsOfType(OrvexEngine::TypeOfClass<LitSurface>());
    for (int32_t i = 0; i < lit->GetLength(); ++i)
        litRenderers->Add(script_cast<LitSurface>(lit->GetReference(i))->GetComponent<Renderer>());
}

void LightStepper::WriteLighting(float value) {
    const ScriptRef<ScriptString> property = Name<Names::kLightingProperty>();
    // The values go to shared materials, so renderers that use the same material change together.
    firstRenderer->get_sharedMaterial()->SetFloat(property, value);
    for (int32_t i = 0; i < litRenderers->get_Count(); ++i) litRenderers->get_Item(i)->get_sharedMaterial()->SetFloat(property, value);
}

void LightStepper::Apply() {
    WriteLighting(materialValue);
    thirdRenderer->get_material()->SetFloat(Name<Names::kGlowProperty>(), materialValue);
}

void LightStepper::Next() {
    // A request within the list wins and is used up once. Otherwise the index moves on by one and
    // stops at the last step: with three steps, 1 goes to 2, and 2 stays at 2 and fades to that
    // step again.
    if (requestedStep >= 0 && requestedStep < steps->get_Count()) {
        currentStep = requestedStep;
        requestedStep = -1;
    } else {
        currentStep = std::min(currentStep + 1, steps->get_Count() - 1);
    }
    const ScriptRef<ScriptString> stepping = Name<Names::kLightStepMethod>();
    // The running fade is stopped first, under the same name it was started with; two fades at
    // once would both write the ambient colour, the intensity and the materials.
    StopCoroutine(stepping);
    StartCoroutine(stepping);
}

Enumerator LightStepper::StepLighting() {
    using namespace OrvexEngine;
    float t = 0.0f;
    // The starting value and colour are taken once, before the loop, so that both move evenly with
    // t.
    const float from = materialValue;
    const ScriptRef<LightStep> step = steps->get_Item(currentStep);
    const float to = step->value;
    const Color startAmbient = RenderSettings::get_ambientLight();
    while (t < 1.0f) {
        // Each frame adds its share of the duration: at 0.5 s a frame, a step of 2 s adds 0.25 and
        // takes four passes. The loop tests t before adding, so the pass that brings it to 1 still
        // writes its values.
        t += Time::get_deltaTime() / durations->get_Item(currentStep);
        RenderSettings::set_ambientLight(Color::Lerp(startAmbient, step->ambient, t));
        // Unlike the colour, the intensity starts from where it is now on each pass, so it nears
        // its target sooner: from 0 to 1, passes at t 0.25 and 0.5 give 0.25 and then 0.625.
        light->set_intensity(Mathf::Lerp(light->get_intensity(), step->intensity, t));
        materialValue = Mathf::Lerp(from, to, t);
        WriteLighting(materialValue);
        thirdRenderer->get_material()->SetFloat(Name<Names::kGlowProperty>(),
                                                ORVEX_FILE_ID::kGlowLow + materialValue * ORVEX_FILE_ID::kGlowSpan);
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::LightStepper, Game::kGameImage, "", "LightStepper") {
    c.field(ORVEX_FIELD(Public, light)).field(ORVEX_FIELD(Public, firstRenderer)).field(ORVEX_FIELD(Public, secondRenderer))
     .field(ORVEX_FIELD(Public, thirdRenderer)).field(ORVEX_FIELD(Public, litRenderers)).field(ORVEX_FIELD(Public, steps))
     .field(ORVEX_FIELD(Public, durations)).field(ORVEX_FIELD(Public, currentStep)).field(ORVEX_FIELD(Public, requestedStep))
     .field(ORVEX_FIELD(Public, stepValue)).field(ORVEX_FIELD(Public, factor)).field(ORVEX_FIELD(Public, materialValue))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Public, Apply))
     .method(ORVEX_METHOD(Public, Next)).method(ORVEX_METHOD(Private, StepLighting));
}
