/*
 * Registers a serializable record of five public fields and no methods, so it carries data and
 * leaves all behaviour to its users.
 */
#include "Managed/SecondaryScripts/CollectedEntry.h"

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(SecondaryGame::CollectedEntry, SecondaryGame::kSecondaryScriptsImage, "", "CollectedEntry") {
    c.field(ORVEX_FIELD(Public, reference)).field(ORVEX_FIELD(Public, first)).field(ORVEX_FIELD(Public, second))
     .field(ORVEX_FIELD(Public, third)).field(ORVEX_FIELD(Public, flag))
     .attributes(kTypePublic | kTypeSerializable);
}
