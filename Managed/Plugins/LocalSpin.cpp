/*
 * Rotates the transform a little on each Update.
 */
#include "Managed/Plugins/LocalSpin.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void LocalSpin::ctor() { space = OrvexEngine::Space::Self; }

// Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per second
// over a 0.02 second frame turns 1.8 degrees.
void LocalSpin::Update() { get_transform()->Rotate(angularVelocity * OrvexEngine::Time::get_deltaTime(), space); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::LocalSpin, Plugins::kPluginsImage, "", "LocalSpin") {
    c.field(ORVEX_FIELD(Public, angularVelocity)).field(ORVEX_FIELD(Public, space))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Update));
}
