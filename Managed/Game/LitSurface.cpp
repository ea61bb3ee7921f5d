/*
 * Registers the marker component, which adds no fields or methods.
 */
#include "Managed/Game/LitSurface.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::LitSurface, Game::kGameImage, "", "LitSurface") {}
