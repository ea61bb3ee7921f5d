/*
 * Registers the nine anchors as script constants numbered row * 3 + column, so MiddleRight is 1 *
 * 3 + 2 = 5; they must equal the C++ enum's values.
 */
#include "Managed/OrvexEngine/TextAnchor.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::TextAnchor, kEngineImage, "OrvexEngine", "TextAnchor") {
    c.constant("UpperLeft", 0).constant("UpperCenter", 1).constant("UpperRight", 2).constant("MiddleLeft", 3)
     .constant("MiddleCenter", 4).constant("MiddleRight", 5).constant("LowerLeft", 6).constant("LowerCenter", 7)
     .constant("LowerRight", 8);
}
