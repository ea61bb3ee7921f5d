/*
 * Registers the enum's constants by name; each number has to match the C++ enum's value.
 */
#include "Managed/Game/JsonKind.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::JsonKind, Game::kGameImage, "", "JsonKind") {
    c.constant("Null", 0).constant("Text", 1).constant("Number", 2).constant("Object", 3).constant("Array", 4)
     .constant("Boolean", 5);
}
