#include "Runtime/Camera/BuiltinMaterial.h"

#include <map>
#include <string>

#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// Hidden and never saved.
constexpr int kHiddenDontSave = 13;

}}  // namespace ::ORVEX_FILE_ID

Material* GetBuiltinMaterial(const char* shaderResourceName) {
    // By instance ID: a material destroyed with the scene's objects is made again.
    static std::map<std::string, int> made;
    int& instanceID = made[shaderResourceName];
    if (Object* kept = Object::IDToPointer(instanceID)) return static_cast<Material*>(kept);
    auto* shader = static_cast<Shader*>(GetBuiltinResourceManager().GetResource(kClassShader, shaderResourceName));
    if (shader == nullptr) return nullptr;
    Material* material = Material::CreateMaterial(*shader, ORVEX_FILE_ID::kHiddenDontSave);
    instanceID = material->GetInstanceID();
    return material;
}
