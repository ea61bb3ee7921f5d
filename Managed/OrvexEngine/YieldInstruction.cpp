/*
 * Registers the base class with the script runtime, without members of its own.
 */
#include "Managed/OrvexEngine/YieldInstruction.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::YieldInstruction, kEngineImage, "OrvexEngine", "YieldInstruction") {}
