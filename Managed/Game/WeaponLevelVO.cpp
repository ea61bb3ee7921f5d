/*
 * Registers the upgrade level's five fields with the script runtime as a sealed, serializable data
 * class; no constructor or method is registered for it.
 */
#include "Managed/Game/WeaponLevelVO.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/WeaponStatVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::WeaponLevelVO, Game::kGameImage, "", "WeaponLevelVO") {
    c.field(ORVEX_FIELD(Public, cost)).field(ORVEX_FIELD(Public, resourcePath)).field(ORVEX_FIELD(Public, label))
     .field(ORVEX_FIELD(Public, iconPath)).field(ORVEX_FIELD(Public, stats))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
