/*
 * Makes, looks up and destroys the terrain's helper objects, with separate texture paths for the
 * main and loading threads.
 */
#include "Runtime/Terrain/TerrainObjects.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"

Texture2D* ResolveTerrainTexture(const PPtr<Texture2D>& texture, bool threadSafe) {
    const int id = texture.GetInstanceID();
    if (id == 0) return nullptr;
    Object* object = threadSafe ? Object::IDToPointerThreadSafe(id) : ResolveInstanceID(id);
    // A reference can name an object of another class, so the class is checked before the cast; a
    // mismatch gives null.
    return object != nullptr && object->IsDerivedFrom(kClassTexture2D) ? static_cast<Texture2D*>(object) : nullptr;
}

Texture2D* NewTerrainTexture() {
    return static_cast<Texture2D*>(ProduceObject<Texture2D>(kMemTexture, kCreateDeferred));
}

Texture2D* CreateTerrainTexture() {
    auto* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    texture->FinishLoad(kAwakeFromCode);
    return texture;
}

void DestroyTerrainObject(Object* object) {
    if (object == nullptr) return;
    // A texture from NewTerrainTexture may still have ID 0. It gets one first, so that registered
    // and unregistered objects are destroyed the same way.
    if (object->GetInstanceID() == 0) Object::AllocateInstanceID(object);
    Object::DestroySingleObject(object);
}

Material* CreateTerrainMaterial(Shader* shader) {
    return shader != nullptr ? Material::CreateMaterial(*shader, kTerrainHideFlags) : nullptr;
}

Shader* FindTerrainShader(const std::string& name) {
    ScriptMapper* mapper = GetScriptMapperPtr();
    return mapper != nullptr ? mapper->FindShader(name) : nullptr;
}

// Logs on each call, before the lookup, and can still return null when there is no mapper or no
// such shader.
Shader* FallBackToDiffuseShader() {
    ErrorString("Unable to find shaders used for the terrain engine. Please include Nature/Terrain/Diffuse shader in "
                "Graphics settings.");
    return FindTerrainShader("Diffuse");
}
