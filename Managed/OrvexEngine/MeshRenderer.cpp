/*
 * Registers the renderer's class with an empty body, as it adds no members.
 */
#include "Managed/OrvexEngine/MeshRenderer.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::MeshRenderer, kEngineImage, "OrvexEngine", "MeshRenderer") {}
