#include "Managed/Game/LevelSettingsVariant.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::LevelSettingsVariant::ctor() { LevelSettings::ctor(); }

ORVEX_REGISTER(Game::LevelSettingsVariant, Game::kGameImage, "", "LevelSettingsVariant") { c.ctor(ORVEX_METHOD(Public, ctor)); }
