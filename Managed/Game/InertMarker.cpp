/*
 * Registers the marker with the script runtime and defines its empty but callable operation.
 */
#include "Managed/Game/InertMarker.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::InertMarker::Mark() {}

ORVEX_REGISTER(Game::InertMarker, Game::kGameImage, "", "InertMarker") { c.method(ORVEX_METHOD(Public, Mark)); }
