/*
 * Rotates its object on each Update by a public angular velocity.
 */
#include "Managed/Plugins/ConstantSpin.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void ConstantSpin::ctor() { angularVelocity = OrvexEngine::Vector3(0.0f, 40.0f, 0.0f); }

void ConstantSpin::Update() { get_transform()->Rotate(angularVelocity * OrvexEngine::Time::get_deltaTime()); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ConstantSpin, Plugins::kPluginsImage, "", "ConstantSpin") {
    c.field(ORVEX_FIELD(Public, angularVelocity)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Update));
}
