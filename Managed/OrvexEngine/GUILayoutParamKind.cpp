/*
 * Gives scripts each kind's name and number; the numbers repeat those of the enum, so both lists
 * have to change together.
 */
#include "Managed/OrvexEngine/GUILayoutParamKind.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::GUILayoutParamKind, kEngineImage, "OrvexEngine", "GUILayoutParamKind") {
    c.constant("fixedWidth", 0).constant("fixedHeight", 1).constant("minWidth", 2).constant("maxWidth", 3)
     .constant("minHeight", 4).constant("maxHeight", 5).constant("stretchWidth", 6).constant("stretchHeight", 7)
     .constant("spacing", 13);
}
