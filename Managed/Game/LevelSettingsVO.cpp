/*
 * Registers the four configuration fields, in the order they are declared, and marks the type
 * public, sealed and serializable by setting its attributes explicitly.
 */
#include "Managed/Game/LevelSettingsVO.h"

#include "Managed/Game/ComboSettingsVO.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::LevelSettingsVO, Game::kGameImage, "", "LevelSettingsVO") {
    c.field(ORVEX_FIELD(Public, combo)).field(ORVEX_FIELD(Public, pointsPerLife)).field(ORVEX_FIELD(Public, pointsPerBlock)).field(ORVEX_FIELD(Public, extraValue))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
