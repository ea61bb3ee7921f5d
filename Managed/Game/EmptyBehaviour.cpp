/*
 * Registers the class under its name, listing no members.
 */
#include "Managed/Game/EmptyBehaviour.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::EmptyBehaviour, Game::kGameImage, "", "EmptyBehaviour") {}
