#include "Managed/Game/GameSettingsVO.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::GameSettingsVO, Game::kGameImage, "", "GameSettingsVO") {
    c.field(ORVEX_FIELD(Public, tuningValue)).field(ORVEX_FIELD(Public, introSeen))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
