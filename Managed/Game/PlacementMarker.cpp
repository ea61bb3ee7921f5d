/*
 * Registers the marker type, which has no members to list.
 */
#include "Managed/Game/PlacementMarker.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::PlacementMarker, Game::kGameImage, "", "PlacementMarker") {}
