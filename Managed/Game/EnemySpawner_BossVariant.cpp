/*
 * Registers the class with the game image, its constructor the sole member listed.
 */
#include "Managed/Game/EnemySpawner_BossVariant.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::EnemySpawner_BossVariant, Game::kGameImage, "", "EnemySpawner_BossVariant") { c.ctor(ORVEX_METHOD(Public, ctor)); }
