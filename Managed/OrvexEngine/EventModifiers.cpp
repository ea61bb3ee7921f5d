/*
 * Registers the modifier bits with the script runtime as a flags enum, so scripts can combine
 * them: Modifier1 with FunctionKey is 1 | 64 = 65.
 */
#include "Managed/OrvexEngine/EventModifiers.h"

#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::EventModifiers, kEngineImage, "OrvexEngine", "EventModifiers") {
    c.attribute<System::FlagsAttribute>().constant("Modifier1", 1).constant("Modifier2", 2)
     .constant("Modifier4", 4).constant("Modifier8", 8).constant("Modifier16", 16).constant("Modifier32", 32)
     .constant("FunctionKey", 64);
}
