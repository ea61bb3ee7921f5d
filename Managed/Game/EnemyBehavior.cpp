#include "Managed/Game/EnemyBehavior.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyBehavior::ctor() { OrbitMover::ctor(); }

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBehavior, Game::kGameImage, "", "EnemyBehavior") {
    c.field(ORVEX_FIELD(Public, reward)).ctor(ORVEX_METHOD(Public, ctor));
}
