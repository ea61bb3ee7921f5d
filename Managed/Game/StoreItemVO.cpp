/*
 * Registers the store record's three public fields with the script runtime under their own names.
 */
#include "Managed/Game/StoreItemVO.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::StoreItemVO, Game::kGameImage, "", "StoreItemVO") {
    c.field(ORVEX_FIELD(Public, key)).field(ORVEX_FIELD(Public, group)).field(ORVEX_FIELD(Public, price));
}
