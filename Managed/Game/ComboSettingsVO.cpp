#include "Managed/Game/ComboSettingsVO.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::ComboSettingsVO, Game::kGameImage, "", "ComboSettingsVO") {
    c.field(ORVEX_FIELD(Public, bonusPerLevel)).field(ORVEX_FIELD(Public, window)).field(ORVEX_FIELD(Public, cap))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
