/*
 * Looks for the marker as a case-sensitive piece of the shader's name, at any position in it, and
 * answers false as soon as material, shader or name is missing.
 */
#include "Managed/UIToolkit/UIPremultipliedShader.h"

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/UIToolkit/UITools.h"

namespace UIToolkit {

bool ShaderIsPremultiplied(const ScriptRef<OrvexEngine::Material>& material) {
    if (!IsAlive(material)) return false;
    ScriptRef<OrvexEngine::Shader> shader = material->get_shader();
    if (!IsAlive(shader)) return false;
    ScriptRef<ScriptString> name = shader->get_name();
    return name && name->ToUtf8().find(kPremultipliedShaderMarker) != std::string::npos;
}

}  // namespace UIToolkit
