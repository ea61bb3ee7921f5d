/*
 * Registers a plain serializable data holder. GameDataRegistry::Load reads its weapons and
 * progress, which must both be set, and its achievements, which may be missing.
 */
#include "Managed/Game/GameDataVO.h"

#include "Managed/Game/AchievementDefinition.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/ProgressSettingsVO.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::GameDataVO, Game::kGameImage, "", "GameDataVO") {
    c.field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, weapons)).field(ORVEX_FIELD(Public, progress))
     .field(ORVEX_FIELD(Public, achievements))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
