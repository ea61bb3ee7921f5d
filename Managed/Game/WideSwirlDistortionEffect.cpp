/*
 * Registers the effect and its constructor, which hands 0.4 to the rotational base's defaults.
 */
#include "Managed/Game/WideSwirlDistortionEffect.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::WideSwirlDistortionEffect, Game::kGameImage, "", "WideSwirlDistortionEffect") { c.ctor(ORVEX_METHOD(Public, ctor)); }
