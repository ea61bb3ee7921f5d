#include "Managed/Game/CollisionEventRelay.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void CollisionEventRelay::OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision) {
    RaiseEvent(Collided, get_gameObject(), collision);
}

}  // namespace Game

ORVEX_REGISTER(Game::CollisionEventRelay, Game::kGameImage, "", "CollisionEventRelay") {
    c.event(ORVEX_EVENT_OF(Public, Collided)).method(ORVEX_METHOD(Private, OnCollisionEnter), {"collision"});
}
