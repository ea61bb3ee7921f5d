/*
 * Registers the abstract base of the store's view panels, without members.
 */
#include "Managed/Game/StoreView.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::StoreView, Game::kGameImage, "", "StoreView") {}
