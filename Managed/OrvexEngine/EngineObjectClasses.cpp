/*
 * Registers Terrain, a Behaviour, and Cubemap, a Texture, by name with no members added here.
 */
#include "Managed/OrvexEngine/EngineObjectClasses.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::Terrain, kEngineImage, "OrvexEngine", "Terrain") {}
ORVEX_REGISTER(OrvexEngine::Cubemap, kEngineImage, "OrvexEngine", "Cubemap") {}
