/*
 * Turns an object about its own Y axis by a fixed step on each constraint update, after an
 * optional random turn when it is enabled.
 */
#include "Managed/Plugins/TurntableConstraint.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void TurntableConstraint::ctor() { speed = 1.0f; }

void TurntableConstraint::OnEnable() {
    ConstraintBase::OnEnable();
    // A random value of 0.25 gives 90 degrees, added to the present rotation, so each enabling
    // during play turns the object again.
    if (OrvexEngine::Application::get_isPlaying() && randomStart)
        xform->Rotate(0.0f, OrvexEngine::Random::get_value() * 360.0f, 0.0f, OrvexEngine::Space::Self);
}

// The step is not scaled by elapsed time.
void TurntableConstraint::OnConstraintUpdate() { xform->Rotate(0.0f, speed, 0.0f, OrvexEngine::Space::Self); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TurntableConstraint, Plugins::kPluginsImage, "", "TurntableConstraint") {
    c.field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, randomStart))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnConstraintUpdate));
}
