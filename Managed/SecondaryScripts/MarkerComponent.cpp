/*
 * Registers the component's two fields and its empty Main with the script runtime; there is no
 * other behaviour to define.
 */
#include "Managed/SecondaryScripts/MarkerComponent.h"

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(SecondaryGame::MarkerComponent, SecondaryGame::kSecondaryScriptsImage, "", "MarkerComponent") {
    c.field(ORVEX_FIELD(Public, marked)).field(ORVEX_FIELD(Public, value)).method(ORVEX_METHOD(Public, Main));
}
