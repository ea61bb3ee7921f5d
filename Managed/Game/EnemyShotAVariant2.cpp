#include "Managed/Game/EnemyShotAVariant2.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::EnemyShotAVariant2::ctor() { EnemyShotA::ctor(); }

ORVEX_REGISTER(Game::EnemyShotAVariant2, Game::kGameImage, "", "EnemyShotAVariant2") {
    c.ctor(ORVEX_METHOD(Public, ctor));
}
