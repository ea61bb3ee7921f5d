#include "Managed/Game/GameSettingsVO.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::GameSettingsVO, Game::kGameImage, "", "GameSettingsVO") {
    c.field(ORVEX_FIELD(Public, tuningValue)).field(ORVEX_FIELD(Public, introSeen))
     .field(ORVEX_FIELD(Public, allPlanetsUnlocked)).field(ORVEX_FIELD(Public, groupFocus)).field(ORVEX_FIELD(Public, planetKey))
     .field(ORVEX_FIELD(Public, layoutKind))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
