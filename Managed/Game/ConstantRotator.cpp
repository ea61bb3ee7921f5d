/*
 * Rotates its object a little on each Update, scaling the rate by the frame's duration so that the
 * speed does not depend on the frame rate.
 */
#include "Managed/Game/ConstantRotator.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::ConstantRotator::Update() {
    // At 90 degrees per second, a frame of 0.02 seconds turns the object by 1.8 degrees.
    get_transform()->Rotate(degreesPerSecond * OrvexEngine::Time::get_deltaTime(), OrvexEngine::Space::World);
}

ORVEX_REGISTER(Game::ConstantRotator, Game::kGameImage, "", "ConstantRotator") {
    c.field(ORVEX_FIELD(Public, degreesPerSecond)).method(ORVEX_METHOD(Private, Update));
}
