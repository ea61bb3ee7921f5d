/*
 * Registers the class with the game image; spawning is all the base's.
 */
#include "Managed/Game/EnemySpawner_Plain.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::EnemySpawner_Plain, Game::kGameImage, "", "EnemySpawner_Plain") { c.ctor(ORVEX_METHOD(Public, ctor)); }
