/*
 * Lets scripts read whether the display buffer is 32-bit. Each read asks the engine afresh, as
 * nothing is cached.
 */
#include "Managed/OrvexEngine/Handheld.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

bool OrvexEngine::Handheld::get_use32BitDisplayBuffer() {
    return ORVEX_ICALL("OrvexEngine.Handheld::get_use32BitDisplayBuffer", bool())();
}

ORVEX_REGISTER(OrvexEngine::Handheld, kEngineImage, "OrvexEngine", "Handheld") {
    // With kNoAccessor in the setter's place the property is read-only.
    c.property("use32BitDisplayBuffer", ORVEX_STATIC_METHOD(Public, get_use32BitDisplayBuffer), kNoAccessor);
}
