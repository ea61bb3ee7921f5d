/*
 * Moves its object in a straight line whose direction is picked once in Start and applied in each
 * Update, scaled by the frame time.
 */
#include "Managed/Plugins/RandomDrift.h"

#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

using OrvexEngine::Random;
using OrvexEngine::Vector3;

void RandomDrift::ctor() {
    speed = 30.0f;
    baseDirection = Vector3(0.0f, 0.0f, 1.0f);
}

void RandomDrift::Start() {
    // The three parts are never negative, so each offset takes the sign of spread. For (100, 200,
    // 200) the normalized vector is (1/3, 2/3, 2/3); a spread of (0.3, 0, 0) then turns the
    // default direction into (0.1, 0, 1).
    const Vector3 random(Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f));
    direction = baseDirection + Vector3::Scale(spread, random.get_normalized());
}

void RandomDrift::Update() {
    const float step = OrvexEngine::Time::get_deltaTime();
    get_transform()->Translate(direction * speed * step);
    // Gravity acts as a constant velocity here; no falling speed builds up between frames.
    if (useGravity) get_transform()->Translate(OrvexEngine::Physics::get_gravity() * step);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::RandomDrift, Plugins::kPluginsImage, "", "RandomDrift") {
    c.field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, spread)).field(ORVEX_FIELD(Public, baseDirection))
     .field(ORVEX_FIELD(Public, useGravity)).field(ORVEX_FIELD(Private, direction))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
