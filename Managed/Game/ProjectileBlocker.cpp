/*
 * Adds a one-shot block to ProjectileStopper: EnableBlock arms the collider and the flag, and the
 * first projectile contact disarms both and calls the handler.
 */
#include "Managed/Game/ProjectileBlocker.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ProjectileBlocker::SetColliderEnabled(bool on) {
    if (const ScriptRef<OrvexEngine::Collider> own = get_collider(); IsLive(own)) own->set_enabled(on);
}

void ProjectileBlocker::SetHitCallback(const ScriptRef<HitHandler>& handler) {
    hitCallback = handler;
    // Setting a handler leaves the collider off, so EnableBlock has to be called afterwards for
    // shots to be stopped.
    SetColliderEnabled(false);
}

void ProjectileBlocker::EnableBlock() {
    SetColliderEnabled(true);
    blocking = true;
}

void ProjectileBlocker::DisableBlock() {
    SetColliderEnabled(false);
    blocking = false;
}

void ProjectileBlocker::OnContact(const ScriptRef<OrvexEngine::Collider>& other) {
    // The base ends the shot first, whether or not this piece is blocking.
    ProjectileStopper::OnContact(other);
    if (!blocking || !hitCallback || !IsLive(other) || !other->get_gameObject()->CompareTag(Name<Names::kProjectileTag>())) return;
    // Disarmed before the handler runs, so a handler that calls EnableBlock again is not undone,
    // and a further contact is not reported twice.
    DisableBlock();
    hitCallback->Invoke(get_collider());
}

}  // namespace Game

ORVEX_REGISTER(Game::ProjectileBlocker, Game::kGameImage, "", "ProjectileBlocker") {
    c.field(ORVEX_FIELD(Public, hitCallback)).field(ORVEX_FIELD(Public, blocking))
     .method(ORVEX_METHOD(Public, OnContact), {"other"}).method(ORVEX_METHOD(Public, SetHitCallback), {"handler"})
     .method(ORVEX_METHOD(Public, EnableBlock)).method(ORVEX_METHOD(Public, DisableBlock));
}
