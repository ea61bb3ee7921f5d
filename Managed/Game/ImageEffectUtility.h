// The blits the camera image effects share: the rotational distortion of the swirls, a plain copy
// and a copy through a material, and the hidden materials and scratch textures they make.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace OrvexEngine { class Material; class Object; class RenderTexture; class Shader; class Texture; }

namespace Game {

class ImageEffectUtility final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ImageEffectUtility);
public:
    using Material = OrvexEngine::Material;
    using RenderTexture = OrvexEngine::RenderTexture;

    void ctor() {}
    static void BlitRotationalDistortion(const ScriptRef<Material>& material, const ScriptRef<RenderTexture>& source,
                                         const ScriptRef<RenderTexture>& destination, float angle, OrvexEngine::Vector2 center,
                                         OrvexEngine::Vector2 radius);
    static void Blit(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
    static void BlitWithMaterial(const ScriptRef<Material>& material, const ScriptRef<RenderTexture>& source,
                                 const ScriptRef<RenderTexture>& destination);

    // Hidden, not saved and not editable, as every effect's own objects are.
    static ScriptRef<Material> HiddenMaterial(const ScriptRef<OrvexEngine::Shader>& shader);
    // The effect's material of the shader in `material`, made hidden on first use.
    static ScriptRef<Material> MaterialOf(ScriptRef<Material>& material, const ScriptRef<OrvexEngine::Shader>& shader);
    // A scratch texture of the pool, never smaller than 1 x 1.
    static ScriptRef<RenderTexture> Temporary(int32_t width, int32_t height);
    // How many times a tiled texture repeats over an area: a missing texture counts as one pixel.
    static OrvexEngine::Vector2 Tiling(const ScriptRef<OrvexEngine::Texture>& texture, float width, float height);
    // Destroyed at once when alive.
    static void DestroyAlive(const ScriptRef<OrvexEngine::Object>& object);
    // One multi-tap blit with four offsets, in source texels.
    static void FourTapBlit(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination,
                            const ScriptRef<Material>& material, OrvexEngine::Vector2 a, OrvexEngine::Vector2 b,
                            OrvexEngine::Vector2 c, OrvexEngine::Vector2 d);
    // Passes 0 to count - 1 between two buffers, the first to the second first; the buffer that
    // holds the last result.
    template <class BlurPass>
    static ScriptRef<RenderTexture> PingPong(const ScriptRef<RenderTexture>& first, const ScriptRef<RenderTexture>& second,
                                             int32_t count, BlurPass blurPass) {
        bool forward = true;
        for (int32_t pass = 0; pass < count; ++pass) {
            if (forward) blurPass(first, second, pass);
            else blurPass(second, first, pass);
            forward = !forward;
        }
        return forward ? first : second;
    }
};

}  // namespace Game
