/*
 * Registers the rectangle's two corners as public fields with the script runtime; the class has no
 * behaviour.
 */
#include "Managed/SecondaryScripts/JoystickBounds.h"

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(SecondaryGame::JoystickBounds, SecondaryGame::kSecondaryScriptsImage, "", "JoystickBounds") {
    c.field(ORVEX_FIELD(Public, min)).field(ORVEX_FIELD(Public, max));
}
