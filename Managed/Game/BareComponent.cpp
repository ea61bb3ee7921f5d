/*
 * Registers the component under its name, with no fields or methods.
 */
#include "Managed/Game/BareComponent.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::BareComponent, Game::kGameImage, "", "BareComponent") {}
