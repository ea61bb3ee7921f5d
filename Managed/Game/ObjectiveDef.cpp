/*
 * Registers the six data fields of an objective definition with the script runtime, marking the
 * type public, sealed and serializable; it has no behaviour of its own.
 */
#include "Managed/Game/ObjectiveDef.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::ObjectiveDef, Game::kGameImage, "", "ObjectiveDef") {
    c.field(ORVEX_FIELD(Public, kind)).field(ORVEX_FIELD(Public, id)).field(ORVEX_FIELD(Public, description))
     .field(ORVEX_FIELD(Public, parameter)).field(ORVEX_FIELD(Public, reward)).field(ORVEX_FIELD(Public, skipPrice))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
