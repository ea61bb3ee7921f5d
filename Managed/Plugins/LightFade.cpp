/*
 * Runs a light through an optional dark delay and then a timed change of intensity. OnEnable
 * resets both clocks, Start records the intensity to fade from, and Update first counts down
 * `delayLeft`, then advances `elapsed`. Each access to the light goes through LiveLight, so the
 * clocks run with or without one.
 */
#include "Managed/Plugins/LightFade.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void LightFade::ctor() { duration = 1.0f; }

void LightFade::Start() {
    if (ScriptRef<OrvexEngine::Light> light = LiveLight()) startIntensity = light->get_intensity();
}

void LightFade::OnEnable() {
    // Enabling again restarts the delay and the fade, but `startIntensity` is not read again here.
    elapsed = 0.0f;
    delayLeft = startDelay;
    if (startDelay <= 0.0f) return;
    if (ScriptRef<OrvexEngine::Light> light = LiveLight()) light->set_enabled(false);
}

void LightFade::Update() {
    const float step = OrvexEngine::Time::get_deltaTime();
    if (delayLeft > 0.0f) {
        delayLeft -= step;
        if (delayLeft > 0.0f) return;
        // The frame that ends the delay only lights up; the fade starts on the next Update with
        // `elapsed` still 0.
        if (ScriptRef<OrvexEngine::Light> light = LiveLight()) light->set_enabled(true);
        return;
    }
    // With duration 1 and steps of 0.25, the fractions used are 0, 0.25, 0.5 and 0.75, and the
    // fifth Update takes the other branch. A zero duration makes 0/0, which is not below 1, so the
    // fade counts as done at once.
    if (elapsed / duration < 1.0f) {
        if (ScriptRef<OrvexEngine::Light> light = LiveLight())
            light->set_intensity(OrvexEngine::Mathf::Lerp(startIntensity, targetIntensity, elapsed / duration));
        elapsed += step;
    } else if (destroyWhenDone) {
        Destroy(get_gameObject());
    }
}

// Turns a reference that fails the engine's object test into null, so callers need only a null
// check.
ScriptRef<OrvexEngine::Light> LightFade::LiveLight() {
    ScriptRef<OrvexEngine::Light> light = get_light();
    return OrvexEngine::Object::op_Implicit(light) ? light : nullptr;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::LightFade, Plugins::kPluginsImage, "", "LightFade") {
    c.field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Public, startDelay)).field(ORVEX_FIELD(Public, targetIntensity))
     .field(ORVEX_FIELD(Public, destroyWhenDone)).field(ORVEX_FIELD(Private, startIntensity)).field(ORVEX_FIELD(Private, elapsed))
     .field(ORVEX_FIELD(Private, delayLeft))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, Update));
}
