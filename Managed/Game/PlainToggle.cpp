/*
 * Registers a toggle type that adds nothing to its base.
 */
#include "Managed/Game/PlainToggle.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::PlainToggle, Game::kGameImage, "", "PlainToggle") {}
