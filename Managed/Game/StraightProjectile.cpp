/*
 * Moves the shot along its own up axis by speed times frame time, on top of what the base
 * projectile sets up.
 */
#include "Managed/Game/StraightProjectile.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void StraightProjectile::ctor() {
    AddoProjectile::ctor();
    Flag = true;
}

// At a Speed of 20 and a frame of 0.05 seconds the shot moves 1 unit; Space::Self makes that
// follow its rotation.
void StraightProjectile::UpdateMotion() {
    get_transform()->Translate(OrvexEngine::Vector3(0, Speed * OrvexEngine::Time::get_deltaTime(), 0), OrvexEngine::Space::Self);
}

}  // namespace Game

ORVEX_REGISTER(Game::StraightProjectile, Game::kGameImage, "", "StraightProjectile") {
    c.field(ORVEX_FIELD(Public, Flag)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, UpdateMotion));
}
