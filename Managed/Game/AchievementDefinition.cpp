/*
 * Registers the definition's two string fields with the script runtime and marks the type public,
 * sealed and serializable.
 */
#include "Managed/Game/AchievementDefinition.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::AchievementDefinition, Game::kGameImage, "", "AchievementDefinition") {
    c.field(ORVEX_FIELD(Public, id)).field(ORVEX_FIELD(Public, kind))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
