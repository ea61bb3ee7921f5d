/*
 * Describes the enemy details record to the script runtime as a public, sealed, serializable type;
 * it registers fields and no methods, since the record only carries data.
 */
#include "Managed/Game/EnemyDetails.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::EnemyDetails, Game::kGameImage, "", "EnemyDetails") {
    c.field(ORVEX_FIELD(Public, id)).field(ORVEX_FIELD(Public, title)).field(ORVEX_FIELD(Public, description))
     .field(ORVEX_FIELD(Public, type)).field(ORVEX_FIELD(Public, health)).field(ORVEX_FIELD(Public, speed))
     .field(ORVEX_FIELD(Public, reward)).field(ORVEX_FIELD(Public, imageName))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
