// What the image effects share about materials and device support.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Matrix4x4.h"

namespace OrvexEngine { class Camera; class Material; class RenderTexture; class Shader; class Transform; enum class DepthTextureMode : int32_t; }

namespace SecondaryGame {

// A material for the shader, kept out of saved scenes; none when it could not be made.
ScriptRef<OrvexEngine::Material> CreateEffectMaterial(const ScriptRef<OrvexEngine::Shader>& shader);
// Destroys the material at once and clears the reference; nothing when it is gone already.
void DestroyEffectMaterial(ScriptRef<OrvexEngine::Material>& material);
// The device runs image effects into render textures and the shader exists and runs here.
bool DeviceRunsEffectShader(const ScriptRef<OrvexEngine::Shader>& shader);
bool AliveAndEnabled(const ScriptRef<OrvexEngine::Behaviour>& behaviour);
// A side of a work target: the float quotient truncated towards zero.
int32_t ShrunkSide(int32_t side, float divisor);
// One blur down (offsets (0, down)) from `image` into `work`, then one across (offsets
// (across, 0)) back into `image`, through every pass of the blur material.
void BlurDownThenAcross(const ScriptRef<OrvexEngine::Material>& blur, const ScriptRef<OrvexEngine::RenderTexture>& image,
                        const ScriptRef<OrvexEngine::RenderTexture>& work, float down, float across);
// The same through one pass of the blur material.
void BlurDownThenAcross(const ScriptRef<OrvexEngine::Material>& blur, const ScriptRef<OrvexEngine::RenderTexture>& image,
                        const ScriptRef<OrvexEngine::RenderTexture>& work, float down, float across, int32_t pass);

// Adds the flag to the camera's depth-texture mode, keeping the flags already set.
void RequestDepthTexture(const ScriptRef<OrvexEngine::Camera>& camera, OrvexEngine::DepthTextureMode flag);

// The camera's four far-plane corner rays as rows 0 to 3 (top left, top right, bottom right,
// bottom left), each of the one length `length` that the top-left ray has.
struct FarCornerRays {
    OrvexEngine::Matrix4x4 corners;
    float length;
    OrvexEngine::Vector3 toRight;   // from the near plane's centre to its right edge
    OrvexEngine::Vector3 toTop;     // and to its top edge
};
FarCornerRays MakeFarCornerRays(const ScriptRef<OrvexEngine::Transform>& view, float nearClip, float farClip, float fieldOfView,
                                float aspect);

}  // namespace SecondaryGame
