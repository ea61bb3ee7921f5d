/*
 * Registers an item type that adds nothing to its base.
 */
#include "Managed/Game/PlainItemDataVO.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::PlainItemDataVO, Game::kGameImage, "", "PlainItemDataVO") {}
