/*
 * Registers the enum's three constants by name, with the same numbers as the enumerators in the
 * header.
 */
#include "Managed/SecondaryScripts/FootstepKind.h"

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(SecondaryGame::FootstepKind, SecondaryGame::kSecondaryScriptsImage, "", "FootstepKind") {
    c.constant("First", 0).constant("Second", 1).constant("Third", 2);
}
