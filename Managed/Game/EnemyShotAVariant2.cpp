/*
 * Registers the type under its own name, with no members listed.
 */
#include "Managed/Game/EnemyShotAVariant2.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::EnemyShotAVariant2, Game::kGameImage, "", "EnemyShotAVariant2") {}
