/*
 * Each frame turns the object a little about the world's z axis, so its distance from that axis
 * stays as it was placed.
 */
#include "Managed/Game/OriginOrbiter.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// At 20 degrees per second a full circle takes 18 seconds.
void OriginOrbiter::ctor() { degreesPerSecond = 20.0f; }

void OriginOrbiter::Update() {
    using OrvexEngine::Vector3;
    // A frame of 0.05 s turns it by 1 degree; a negative rate reverses the direction.
    get_transform()->RotateAround(Vector3(0, 0, 0), Vector3(0, 0, 1), degreesPerSecond * OrvexEngine::Time::get_deltaTime());
}

}  // namespace Game

ORVEX_REGISTER(Game::OriginOrbiter, Game::kGameImage, "", "OriginOrbiter") {
    c.field(ORVEX_FIELD(Public, degreesPerSecond)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update));
}
