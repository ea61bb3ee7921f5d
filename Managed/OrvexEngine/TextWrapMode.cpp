/*
 * Gives scripts the wrap mode names with their numbers, which must stay equal to those of the C++
 * enum.
 */
#include "Managed/OrvexEngine/TextWrapMode.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::TextWrapMode, kEngineImage, "OrvexEngine", "TextWrapMode") {
    c.constant("WrapAndClip", 0).constant("Overflow", 1).constant("ShrinkToFit", 2).constant("GrowToFit", 3)
     .constant("BestFit", 4);
}
