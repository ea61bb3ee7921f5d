#include "Managed/OrvexEngine/EngineObjectClasses.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void OrvexEngine::Font::InvokeFontTextureRebuildCallback_Internal(const ScriptRef<Font>&) {}

ORVEX_REGISTER(OrvexEngine::Component, kEngineImage, "OrvexEngine", "Component") {}
ORVEX_REGISTER(OrvexEngine::Behaviour, kEngineImage, "OrvexEngine", "Behaviour") {}
ORVEX_REGISTER(OrvexEngine::MonoBehaviour, kEngineImage, "OrvexEngine", "MonoBehaviour") {}
ORVEX_REGISTER(OrvexEngine::Camera, kEngineImage, "OrvexEngine", "Camera") {}
ORVEX_REGISTER(OrvexEngine::Collider, kEngineImage, "OrvexEngine", "Collider") {}
ORVEX_REGISTER(OrvexEngine::Terrain, kEngineImage, "OrvexEngine", "Terrain") {}
ORVEX_REGISTER(OrvexEngine::ScriptableObject, kEngineImage, "OrvexEngine", "ScriptableObject") {}
ORVEX_REGISTER(OrvexEngine::Texture, kEngineImage, "OrvexEngine", "Texture") {}
ORVEX_REGISTER(OrvexEngine::RenderTexture, kEngineImage, "OrvexEngine", "RenderTexture") {}
ORVEX_REGISTER(OrvexEngine::Mesh, kEngineImage, "OrvexEngine", "Mesh") {}
ORVEX_REGISTER(OrvexEngine::Font, kEngineImage, "OrvexEngine", "Font") {
    c.method(ORVEX_STATIC_METHOD(Private, InvokeFontTextureRebuildCallback_Internal), {"font"});
}
