/*
 * Registers the marker class by name, with nothing to list.
 */
#include "Managed/Game/EmptyMarker.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::EmptyMarker, Game::kGameImage, "", "EmptyMarker") {}
