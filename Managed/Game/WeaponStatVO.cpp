/*
 * Registers a stat's text and bar value with the script runtime as a sealed, serializable data
 * class.
 */
#include "Managed/Game/WeaponStatVO.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::WeaponStatVO, Game::kGameImage, "", "WeaponStatVO") {
    c.field(ORVEX_FIELD(Public, text)).field(ORVEX_FIELD(Public, value))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
