#include "Managed/Game/EnemyBehavior.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::EnemyBehavior, Game::kGameImage, "", "EnemyBehavior") {
    c.field(ORVEX_FIELD(Public, reward));
}
