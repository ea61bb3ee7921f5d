#include "Managed/Game/EnemyShotAVariant1.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::EnemyShotAVariant1::ctor() { EnemyShotA::ctor(); }

ORVEX_REGISTER(Game::EnemyShotAVariant1, Game::kGameImage, "", "EnemyShotAVariant1") {
    c.ctor(ORVEX_METHOD(Public, ctor));
}
