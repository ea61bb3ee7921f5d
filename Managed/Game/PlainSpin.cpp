/*
 * Registers a spinning type that adds nothing to its base.
 */
#include "Managed/Game/PlainSpin.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::PlainSpin, Game::kGameImage, "", "PlainSpin") {}
