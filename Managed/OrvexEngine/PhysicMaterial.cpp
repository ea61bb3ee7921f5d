/*
 * Registers the physics material class with the script runtime, without listing any members.
 */
#include "Managed/OrvexEngine/PhysicMaterial.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::PhysicMaterial, kEngineImage, "OrvexEngine", "PhysicMaterial") {}
