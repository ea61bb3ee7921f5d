/*
 * Compares the weapon id of each first-shot event with the allowed weapon and marks the objective
 * failed on a difference; Evaluate leaves the verdict to the base's guard.
 */
#include "Managed/Game/OnlyWeaponObjective.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void OnlyWeaponObjective::Activate() {
    Objective::Activate();
    // For this class the kind text is itself a weapon id, so it needs no parameter.
    allowed = kind;
}

// Adding and removing must name the same handler, or the subscription would remain.
void OnlyWeaponObjective::Subscribe() { Listen(&WeaponBehaviour::add_FirstShotFired, "OnGameEvent"); }
void OnlyWeaponObjective::Unsubscribe() { Listen(&WeaponBehaviour::remove_FirstShotFired, "OnGameEvent"); }
void OnlyWeaponObjective::Evaluate() { EvaluateGuard(); }

// Failed, but it keeps listening until the level's end settles it.
void OnlyWeaponObjective::OnGameEvent(const Str& weaponId) {
    if (ToUtf8(weaponId) != ToUtf8(allowed)) state = Failed;
}

}  // namespace Game

ORVEX_REGISTER(Game::OnlyWeaponObjective, Game::kGameImage, "", "OnlyWeaponObjective") {
    c.field(ORVEX_FIELD(Public, allowed))
     .method(ORVEX_METHOD(Public, Activate)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, Evaluate)).method(ORVEX_METHOD(Public, OnGameEvent), {"weaponId"});
}
