/*
 * Registers the record with its one field as a public, sealed and serializable class.
 */
#include "Managed/Game/ScoreThresholdVO.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::ScoreThresholdVO, Game::kGameImage, "", "ScoreThresholdVO") {
    c.field(ORVEX_FIELD(Public, threshold)).attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
