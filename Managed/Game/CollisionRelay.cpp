#include "Managed/Game/CollisionRelay.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void CollisionRelay::OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision) {
    RaiseEvent(Hit, ScriptRef<CollisionRelay>(this), collision);
}

}  // namespace Game

ORVEX_REGISTER(Game::CollisionRelay::HitHandler, Game::kGameImage, "", "HitHandler") { c.nestedIn<Game::CollisionRelay>(); }
ORVEX_REGISTER(Game::CollisionRelay, Game::kGameImage, "", "CollisionRelay") {
    c.event(ORVEX_EVENT_OF(Public, Hit)).method(ORVEX_METHOD(Private, OnCollisionEnter), {"collision"});
}
