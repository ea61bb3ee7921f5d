/*
 * Registers the slot base class with its one field and adds no behaviour.
 */
#include "Managed/Game/StoreWeaponSlot.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::StoreWeaponSlot, Game::kGameImage, "", "StoreWeaponSlot") { c.field(ORVEX_FIELD(Public, slotRoot)); }
