/*
 * Registers the component with the script runtime, exposing no members.
 */
#include "Managed/Game/EnemyMarker.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::EnemyMarker, Game::kGameImage, "", "EnemyMarker") {}
