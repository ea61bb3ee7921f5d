/*
 * Flies a pooled shot straight along its current rotation: LaunchAt stores the target and
 * activates it, UpdateMotion advances it, and Despawn resets it.
 */
#include "Managed/Game/LaunchedProjectile.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void LaunchedProjectile::UpdateMotion() {
    if (!Active) return;
    // TargetPoint does not steer here; the rotation alone gives the direction. At Speed 10, a
    // frame of 0.02 seconds moves the shot 0.2 units.
    get_transform()->Translate(Vector3(0, Speed * OrvexEngine::Time::get_deltaTime(), 0), OrvexEngine::Space::Self);
}

void LaunchedProjectile::Despawn() {
    // Rotation and target are reset before the base takes over, so the next launch does not
    // inherit them.
    get_transform()->set_rotation(OrvexEngine::Quaternion::get_identity());
    TargetPoint = Vector3(0, 0, 0);
    AddoProjectile::Despawn();
}

void LaunchedProjectile::LaunchAt(Vector3 target, float) {
    TargetPoint = target;
    Activate();
}

}  // namespace Game

ORVEX_REGISTER(Game::LaunchedProjectile, Game::kGameImage, "", "LaunchedProjectile") {
    c.field(ORVEX_FIELD(Public, TargetPoint)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, UpdateMotion)).method(ORVEX_METHOD(Public, Despawn))
     .method(ORVEX_METHOD(Public, LaunchAt), {"target", "ignored"});
}
