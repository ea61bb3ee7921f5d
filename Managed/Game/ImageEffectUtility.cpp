/*
 * Gathers the small steps that image effects repeat: making a material on first use, taking a
 * scratch texture, setting shader properties and blitting through the material. The class keeps no
 * state; materials and textures belong to the callers, who pass them in and decide when to destroy
 * them. The blits draw with whatever properties the material holds at that moment, so those have
 * to be set first.
 */
#include "Managed/Game/ImageEffectUtility.h"

#include <algorithm>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

void ImageEffectUtility::BlitRotationalDistortion(const ScriptRef<Material>& material, const ScriptRef<RenderTexture>& source,
                                                  const ScriptRef<RenderTexture>& destination, float angle, OrvexEngine::Vector2 center,
                                                  OrvexEngine::Vector2 radius) {
    // An image stored upside down turns the other way about the mirrored centre.
    if (source->get_texelSize().y < 0.0f) {
        // A centre at y 0.3 moves to 0.7 and an angle of 50 becomes -50; x and the radius are the
        // same either way up. Both parameters are copies, so the caller's values stay as they
        // were.
        center.y = 1.0f - center.y;
        angle = -angle;
    }
    // Built after the flip above, so the matrix and the angle property below agree on the
    // direction.
    const OrvexEngine::Matrix4x4 rotation = OrvexEngine::Matrix4x4::TRS(
        OrvexEngine::Vector3(0, 0, 0), OrvexEngine::Quaternion::Euler(0.0f, 0.0f, angle), OrvexEngine::Vector3(1, 1, 1));
    material->SetMatrix("_RotationMatrix"_s, rotation);
    // Centre and radius share one vector: the centre in x and y, the radius in z and w.
    material->SetVector("_CenterRadius"_s, OrvexEngine::Vector4(center.x, center.y, radius.x, radius.y));
    // Converts degrees to radians, so 90 becomes about 1.571; the Euler call above took the angle
    // in degrees.
    material->SetFloat("_Angle"_s, angle * 0.0174532924f);
    OrvexEngine::Graphics::Blit(source, destination, material);
}

void ImageEffectUtility::Blit(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    OrvexEngine::Graphics::Blit(source, destination);
}

void ImageEffectUtility::BlitWithMaterial(const ScriptRef<Material>& material, const ScriptRef<RenderTexture>& source,
                                          const ScriptRef<RenderTexture>& destination) {
    OrvexEngine::Graphics::Blit(source, destination, material);
}

ScriptRef<OrvexEngine::Material> ImageEffectUtility::HiddenMaterial(const ScriptRef<OrvexEngine::Shader>& shader) {
    ScriptRef<Material> material = New<Material>(shader);
    // The flag keeps the material out of saved scenes and from being unloaded with them, so
    // whoever made it must also destroy it, for example through DestroyAlive.
    material->set_hideFlags(OrvexEngine::HideFlags::HideAndDontSave);
    return material;
}

ScriptRef<OrvexEngine::Material> ImageEffectUtility::MaterialOf(ScriptRef<Material>& material,
                                                                const ScriptRef<OrvexEngine::Shader>& shader) {
    // The parameter is a reference, so the new material lands in the caller's own variable and
    // later calls reuse it. While that material is alive the shader argument is ignored, even if
    // it differs.
    if (!OrvexEngine::Object::op_Implicit(material)) material = HiddenMaterial(shader);
    return material;
}

OrvexEngine::Vector2 ImageEffectUtility::Tiling(const ScriptRef<OrvexEngine::Texture>& texture, float width, float height) {
    if (!OrvexEngine::Object::op_Implicit(texture)) return OrvexEngine::Vector2(width, height);
    // An area 1024 wide over a texture 256 wide gives 4 repeats. The casts make this a fractional
    // division for sizes that do not fit evenly.
    return OrvexEngine::Vector2(width / static_cast<float>(texture->get_width()), height / static_cast<float>(texture->get_height()));
}

ScriptRef<OrvexEngine::RenderTexture> ImageEffectUtility::Temporary(int32_t width, int32_t height) {
    // Repeated halving of a small source can reach 0, as 1 / 2 does in integers; the clamp turns
    // that into 1. The texture comes from a pool, and giving it back is left to the caller.
    return RenderTexture::GetTemporary(std::max(width, 1), std::max(height, 1), 0);
}

void ImageEffectUtility::DestroyAlive(const ScriptRef<OrvexEngine::Object>& object) {
    // The check lets cleanup code pass an object that was never made or is already gone.
    if (OrvexEngine::Object::op_Implicit(object)) OrvexEngine::Object::DestroyImmediate(object);
}

void ImageEffectUtility::FourTapBlit(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination,
                                     const ScriptRef<Material>& material, OrvexEngine::Vector2 a, OrvexEngine::Vector2 b,
                                     OrvexEngine::Vector2 c, OrvexEngine::Vector2 d) {
    // A new array is made on each call, with the offsets in the order a to d.
    auto taps = ScriptArrayOf<OrvexEngine::Vector2>::Create(4);
    (*taps)[0] = a;
    (*taps)[1] = b;
    (*taps)[2] = c;
    (*taps)[3] = d;
    OrvexEngine::Graphics::BlitMultiTap(source, destination, material, taps);
}

}  // namespace Game

ORVEX_REGISTER(Game::ImageEffectUtility, Game::kGameImage, "", "ImageEffectUtility") {
    // Only the three blits and the constructor are registered; the other helpers are for C++
    // callers.
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Public, BlitRotationalDistortion), {"material", "source", "destination", "angle", "center", "radius"})
     .method(ORVEX_STATIC_METHOD(Public, Blit), {"source", "destination"})
     .method(ORVEX_STATIC_METHOD(Public, BlitWithMaterial), {"material", "source", "destination"});
}
