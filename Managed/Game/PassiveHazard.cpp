/*
 * Passes the hit query straight to the base hazard and registers that override under this type's
 * own name.
 */
#include "Managed/Game/PassiveHazard.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"

namespace Game {

bool PassiveHazard::CanHit(const ScriptRef<OrvexEngine::GameObject>& target) { return Hazard::CanHit(target); }

}  // namespace Game

ORVEX_REGISTER(Game::PassiveHazard, Game::kGameImage, "", "PassiveHazard") {
    c.method(ORVEX_METHOD(Public, CanHit), {"target"});
}
