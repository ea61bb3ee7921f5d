/*
 * Registers the variant under its own name, with no members listed.
 */
#include "Managed/Game/LevelSettingsVariant.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::LevelSettingsVariant, Game::kGameImage, "", "LevelSettingsVariant") {}
