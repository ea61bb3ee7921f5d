/*
 * Registers the holder's four value fields and its empty Main under the class name, with no
 * namespace; there is no behaviour to implement here.
 */
#include "Managed/SecondaryScripts/FieldOnlyHolder.h"

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(SecondaryGame::FieldOnlyHolder, SecondaryGame::kSecondaryScriptsImage, "", "FieldOnlyHolder") {
    c.field(ORVEX_FIELD(Public, amount)).field(ORVEX_FIELD(Public, number)).field(ORVEX_FIELD(Public, flag))
     .field(ORVEX_FIELD(Public, offset))
     .method(ORVEX_METHOD(Public, Main));
}
