/*
 * Registers a weapon type that lists just a constructor beyond its base.
 */
#include "Managed/Game/PlainWeapon.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::PlainWeapon, Game::kGameImage, "", "PlainWeapon") { c.ctor(ORVEX_METHOD(Public, ctor)); }
