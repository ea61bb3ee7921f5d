/*
 * Registers the swirl effect with the script runtime, exposing just its constructor.
 */
#include "Managed/Game/SwirlDistortionEffect.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::SwirlDistortionEffect, Game::kGameImage, "", "SwirlDistortionEffect") { c.ctor(ORVEX_METHOD(Public, ctor)); }
