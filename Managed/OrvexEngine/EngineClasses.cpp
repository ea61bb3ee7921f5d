/*
 * Registers six managed classes by name in the engine image, with empty bodies, so no fields or
 * methods are added here. Five derive directly from ScriptObject, while TrackedReference builds on
 * NativeStateHandle.
 */
#include "Managed/OrvexEngine/EngineClasses.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::TrackedReference, kEngineImage, "OrvexEngine", "TrackedReference") {}
ORVEX_REGISTER(OrvexEngine::DetailPrototype, kEngineImage, "OrvexEngine", "DetailPrototype") {}
ORVEX_REGISTER(OrvexEngine::TreePrototype, kEngineImage, "OrvexEngine", "TreePrototype") {}
ORVEX_REGISTER(OrvexEngine::SplatPrototype, kEngineImage, "OrvexEngine", "SplatPrototype") {}
ORVEX_REGISTER(OrvexEngine::CachedFile, kEngineImage, "OrvexEngine", "CachedFile") {}
ORVEX_REGISTER(OrvexEngine::ProceduralPropertyDescription, kEngineImage, "OrvexEngine", "ProceduralPropertyDescription") {}
