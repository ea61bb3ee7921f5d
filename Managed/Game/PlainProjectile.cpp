/*
 * Registers a projectile type that lists just a constructor beyond its base.
 */
#include "Managed/Game/PlainProjectile.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::PlainProjectile, Game::kGameImage, "", "PlainProjectile") { c.ctor(ORVEX_METHOD(Public, ctor)); }
