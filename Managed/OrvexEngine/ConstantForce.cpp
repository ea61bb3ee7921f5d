/*
 * Registers the constant force class with the runtime, adding no members.
 */
#include "Managed/OrvexEngine/ConstantForce.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::ConstantForce, kEngineImage, "OrvexEngine", "ConstantForce") {}
