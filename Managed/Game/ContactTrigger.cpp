/*
 * Filters trigger contacts down to live colliders whose object carries the projectile tag, then
 * passes each on. The single callback receives the collider, while the Triggered event that
 * follows carries no argument.
 */
#include "Managed/Game/ContactTrigger.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Replaces the earlier handler rather than adding to it; a null handler turns the callback off and
// leaves the event working.
void ContactTrigger::SetCallback(const ScriptRef<HitCallback>& handler) { callback = handler; }

void ContactTrigger::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    if (!IsLive(other) || !other->get_gameObject()->CompareTag(Name<Names::kProjectileTag>())) return;
    if (ScriptRef<HitCallback> hit = callback) hit->Invoke(other);
    RaiseEvent(Triggered);
}

}  // namespace Game

ORVEX_REGISTER(Game::ContactTrigger, Game::kGameImage, "", "ContactTrigger") {
    c.field(ORVEX_FIELD(Public, callback)).event(ORVEX_EVENT_OF(Public, Triggered))
     .method(ORVEX_METHOD(Public, SetCallback), {"handler"}).method(ORVEX_METHOD(Public, OnTriggerEnter), {"other"});
}
