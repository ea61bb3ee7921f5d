/*
 * Registers a class that adds no members to its base.
 */
#include "Managed/Game/SceneMarker.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::SceneMarker, Game::kGameImage, "", "SceneMarker") {}
