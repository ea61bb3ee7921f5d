#include "Managed/OrvexEngine/EngineObjectClasses.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::Collider, kEngineImage, "OrvexEngine", "Collider") {}
ORVEX_REGISTER(OrvexEngine::Terrain, kEngineImage, "OrvexEngine", "Terrain") {}
ORVEX_REGISTER(OrvexEngine::Texture, kEngineImage, "OrvexEngine", "Texture") {}
ORVEX_REGISTER(OrvexEngine::Texture2D, kEngineImage, "OrvexEngine", "Texture2D") {}
ORVEX_REGISTER(OrvexEngine::Cubemap, kEngineImage, "OrvexEngine", "Cubemap") {}
ORVEX_REGISTER(OrvexEngine::RenderTexture, kEngineImage, "OrvexEngine", "RenderTexture") {}
ORVEX_REGISTER(OrvexEngine::Mesh, kEngineImage, "OrvexEngine", "Mesh") {}
ORVEX_REGISTER(OrvexEngine::Material, kEngineImage, "OrvexEngine", "Material") {}
ORVEX_REGISTER(OrvexEngine::Shader, kEngineImage, "OrvexEngine", "Shader") {}
