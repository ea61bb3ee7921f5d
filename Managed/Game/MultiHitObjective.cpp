/*
 * Turns a projectile's hit report into a finished objective: the parameter text supplies the
 * target, and an event whose hit count equals it completes the objective through the base class.
 */
#include "Managed/Game/MultiHitObjective.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Text that does not parse is logged by ParseParameter and leaves kUnparsable as the target.
void MultiHitObjective::SetParameter(const Str& node) { target = ParseParameter(node); }
void MultiHitObjective::Subscribe() { Listen(&AddoProjectile::add_ShotHit, "OnGameEvent"); }
void MultiHitObjective::Unsubscribe() { Listen(&AddoProjectile::remove_ShotHit, "OnGameEvent"); }

void MultiHitObjective::OnGameEvent(int32_t hits, const ScriptRef<AddoProjectile>&) {
    // The comparison is for equality: with a target of 3, a report of 2 changes nothing and a
    // report of 3 completes.
    if (hits == target) CompleteAndFinish();
}

}  // namespace Game

ORVEX_REGISTER(Game::MultiHitObjective, Game::kGameImage, "", "MultiHitObjective") {
    c.field(ORVEX_FIELD(Public, target))
     .method(ORVEX_METHOD(Public, SetParameter), {"node"}).method(ORVEX_METHOD(Public, Subscribe))
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, OnGameEvent), {"hits", "projectile"});
}
