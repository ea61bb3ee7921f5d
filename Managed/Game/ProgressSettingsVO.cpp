/*
 * Registers the settings fields with the script runtime by name and marks the type as public,
 * sealed and serializable.
 */
#include "Managed/Game/ProgressSettingsVO.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::ProgressSettingsVO, Game::kGameImage, "", "ProgressSettingsVO") {
    c.field(ORVEX_FIELD(Public, slotPrices)).field(ORVEX_FIELD(Public, defaultSlotCount)).field(ORVEX_FIELD(Public, maxSlotCount))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
