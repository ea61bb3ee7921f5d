/*
 * Registers the caption as a public, serializable type whose text field is open to the script
 * runtime.
 */
#include "Managed/SecondaryScripts/TourCaption.h"

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(SecondaryGame::TourCaption, SecondaryGame::kSecondaryScriptsImage, "", "TourCaption") {
    c.field(ORVEX_FIELD(Public, text)).attributes(kTypePublic | kTypeSerializable);
}
