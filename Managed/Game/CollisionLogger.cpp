#include "Managed/Game/CollisionLogger.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void CollisionLogger::OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision) {
    LogLine("CollisionLogger: collision");
    const int32_t layer = collision->get_gameObject()->get_layer();
    if (layer == 23 || layer == 25) LogLine("CollisionLogger: collision with a watched layer");
}

}  // namespace Game

ORVEX_REGISTER(Game::CollisionLogger, Game::kGameImage, "", "CollisionLogger") {
    c.method(ORVEX_METHOD(Private, OnCollisionEnter), {"collision"});
}
