/*
 * Rotates by elapsed time, so the turning rate does not depend on the frame rate. Clearing
 * s_Spinning halts every instance where it stands, and setting it lets them go on from there.
 */
#include "Managed/Plugins/OrbitSpin.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

// At 30 degrees per second, a frame of 0.02 seconds turns the object by 0.6 degrees.
void OrbitSpin::ctor() { speed = 30.0f; }

void OrbitSpin::Update() {
    if (s_Spinning)
        get_transform()->Rotate(OrvexEngine::Vector3(0.0f, 1.0f, 0.0f), speed * OrvexEngine::Time::get_deltaTime(), OrvexEngine::Space::World);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::OrbitSpin, Plugins::kPluginsImage, "", "OrbitSpin") {
    c.field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, s_Spinning))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Update));
}
