/*
 * Reads its position afresh at each call, so a spawner that moves places each copy where it stands
 * then; its own rotation and parent are not passed on.
 */
#include "Managed/Game/PositionSpawner.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void PositionSpawner::SpawnHere(const ScriptRef<OrvexEngine::Object>& prefab) {
    Instantiate(prefab, get_transform()->get_position(), OrvexEngine::Quaternion::get_identity());
}

}  // namespace Game

ORVEX_REGISTER(Game::PositionSpawner, Game::kGameImage, "", "PositionSpawner") {
    c.method(ORVEX_METHOD(Public, SpawnHere), {"prefab"});
}
