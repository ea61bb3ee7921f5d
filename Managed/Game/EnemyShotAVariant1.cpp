/*
 * Registers a type that adds no members, so it behaves as EnemyShotA does.
 */
#include "Managed/Game/EnemyShotAVariant1.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::EnemyShotAVariant1, Game::kGameImage, "", "EnemyShotAVariant1") {}
