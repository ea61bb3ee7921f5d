/*
 * Registers this marker class by name, with no members listed.
 */
#include "Managed/Game/EmptyMarkerBehaviour.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::EmptyMarkerBehaviour, Game::kGameImage, "", "EmptyMarkerBehaviour") {}
