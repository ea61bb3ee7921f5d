/*
 * Registers the leaderboard settings with the script runtime as a public, sealed, serializable
 * class with one field.
 */
#include "Managed/Game/LeaderboardSettingsVO.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::LeaderboardSettingsVO, Game::kGameImage, "", "LeaderboardSettingsVO") {
    c.field(ORVEX_FIELD(Public, leaderboardId))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
