#include "Managed/OrvexEngine/EngineObjectClasses.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace OrvexEngine {

bool Behaviour::get_enabled() { return ORVEX_ICALL("OrvexEngine.Behaviour::get_enabled", bool(ScriptObject*))(this); }
void Behaviour::set_enabled(bool value) { ORVEX_ICALL("OrvexEngine.Behaviour::set_enabled", void(ScriptObject*, bool))(this, value); }

void ScriptableObject::ctor() {
    ORVEX_ICALL("OrvexEngine.ScriptableObject::Internal_CreateScriptableObject", void(ScriptObject*))(this);
}

ScriptRef<ScriptableObject> ScriptableObject::CreateInstance(const ScriptRef<System::Type>& type) {
    return ScriptRef<ScriptableObject>::FromObject(
        ORVEX_ICALL("OrvexEngine.ScriptableObject::CreateInstanceFromType", ScriptObject*(ScriptObject*))(type.Object()));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Behaviour, kEngineImage, "OrvexEngine", "Behaviour") {
    c.property("enabled", ORVEX_METHOD(Public, get_enabled), ORVEX_METHOD(Public, set_enabled));
}
ORVEX_REGISTER(OrvexEngine::MonoBehaviour, kEngineImage, "OrvexEngine", "MonoBehaviour") {}
ORVEX_REGISTER(OrvexEngine::Camera, kEngineImage, "OrvexEngine", "Camera") {}
ORVEX_REGISTER(OrvexEngine::Collider, kEngineImage, "OrvexEngine", "Collider") {}
ORVEX_REGISTER(OrvexEngine::Terrain, kEngineImage, "OrvexEngine", "Terrain") {}
ORVEX_REGISTER(OrvexEngine::ScriptableObject, kEngineImage, "OrvexEngine", "ScriptableObject") {
    c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, CreateInstance), {"type"});
}
ORVEX_REGISTER(OrvexEngine::Texture, kEngineImage, "OrvexEngine", "Texture") {}
ORVEX_REGISTER(OrvexEngine::Texture2D, kEngineImage, "OrvexEngine", "Texture2D") {}
ORVEX_REGISTER(OrvexEngine::Cubemap, kEngineImage, "OrvexEngine", "Cubemap") {}
ORVEX_REGISTER(OrvexEngine::RenderTexture, kEngineImage, "OrvexEngine", "RenderTexture") {}
ORVEX_REGISTER(OrvexEngine::Mesh, kEngineImage, "OrvexEngine", "Mesh") {}
ORVEX_REGISTER(OrvexEngine::Material, kEngineImage, "OrvexEngine", "Material") {}
