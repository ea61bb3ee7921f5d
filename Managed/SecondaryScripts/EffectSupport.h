// What the image effects share about materials and device support.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Material; class Shader; }

namespace SecondaryGame {

// A material for the shader, kept out of saved scenes; none when it could not be made.
ScriptRef<OrvexEngine::Material> CreateEffectMaterial(const ScriptRef<OrvexEngine::Shader>& shader);
// Destroys the material at once and clears the reference; nothing when it is gone already.
void DestroyEffectMaterial(ScriptRef<OrvexEngine::Material>& material);
// The device runs image effects into render textures and the shader exists and runs here.
bool DeviceRunsEffectShader(const ScriptRef<OrvexEngine::Shader>& shader);
bool AliveAndEnabled(const ScriptRef<OrvexEngine::Behaviour>& behaviour);

}  // namespace SecondaryGame
