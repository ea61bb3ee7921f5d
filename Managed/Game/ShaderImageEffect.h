// The base of the camera image effects that draw through one shader: it switches itself off on a
// device or shader that cannot run it, and keeps the material it makes from the shader until it is
// disabled.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Material; class RenderTexture; class Shader; }

namespace Game {

class ShaderImageEffect : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ShaderImageEffect);
public:
    using RenderTexture = OrvexEngine::RenderTexture;

    ScriptRef<OrvexEngine::Shader> shader;

    ScriptRef<OrvexEngine::Material> get_material();

protected:
    void Start();
    void OnDisable();

private:
    ScriptRef<OrvexEngine::Material> createdMaterial;
};

}  // namespace Game
