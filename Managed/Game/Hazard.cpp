/*
 * Supplies the default answers that derived hazards can override: not special, and able to hit
 * whatever the target while armed.
 */
#include "Managed/Game/Hazard.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"

namespace Game {

void Hazard::Disarm() { armed = false; }
bool Hazard::IsSpecial() { return false; }
// The event belongs to the class, so the hazard passes itself to tell the handlers which one
// spoke.
void Hazard::Announce() { RaiseEvent(HazardRaised, ScriptRef<Hazard>(this)); }
bool Hazard::CanHit(const ScriptRef<OrvexEngine::GameObject>&) { return armed; }

}  // namespace Game

ORVEX_REGISTER(Game::Hazard::HazardRaisedHandler, Game::kGameImage, "", "HazardRaisedHandler") {
    c.nestedIn<Game::Hazard>();
}
ORVEX_REGISTER(Game::Hazard, Game::kGameImage, "", "Hazard") {
    c.field(ORVEX_FIELD(Public, armed))
     .event(ORVEX_STATIC_EVENT_OF(Public, HazardRaised))
     .method(ORVEX_METHOD(Public, Disarm)).method(ORVEX_METHOD(Public, IsSpecial))
     .method(ORVEX_METHOD(Public, Announce)).method(ORVEX_METHOD(Public, CanHit), {"target"});
}
