/*
 * Draws the source frame to the destination through a single material, handing the shader a
 * strength scaled to the frame's shape. The material comes from the base class, which also decides
 * at start whether the effect can stay enabled.
 */
#include "Managed/SecondaryScripts/ScreenDistortionEffect.h"

#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void ScreenDistortionEffect::ctor() {
    strengthX = 0.05f;
    strengthY = 0.05f;
}

void ScreenDistortionEffect::createMaterials() {
    ORVEX_FRAME();
    // The current material is passed in and comes back unchanged while it still uses
    // distortShader, so the call in every frame doesn't build a new one.
    distortMaterial = ensureMaterial(distortShader, distortMaterial);
}

void ScreenDistortionEffect::startHook() {
    createMaterials();
    // False means that no depth texture support is asked for.
    verifySupport(false);
}

void ScreenDistortionEffect::OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                                           const ScriptRef<OrvexEngine::RenderTexture>& destination) {
    ORVEX_FRAME();
    createMaterials();
    constexpr float unit = 80.0f / 512.0f;
    // The casts come before the division, as whole numbers would cut 1920 / 1080 down to 1.
    const float aspect = static_cast<float>(source->get_width()) / static_cast<float>(source->get_height());
    // At 1920 by 1080 with strength 0.05, x is 0.05 * 1.778 * 0.15625, about 0.0139, while y is
    // about 0.0078. Over the frame's width and height in pixels, both come to the same ratio per
    // unit of height.
    const float x = strengthX * aspect * unit;
    const float y = strengthY * unit;
    distortMaterial->SetVector("_Strength"_s, OrvexEngine::Vector4{x, y, x, y});
    OrvexEngine::Graphics::Blit(source, destination, distortMaterial);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ScreenDistortionEffect, SecondaryGame::kSecondaryScriptsImage, "", "ScreenDistortionEffect") {
    c.field(ORVEX_FIELD(Public, distortShader)).field(ORVEX_FIELD(Public, distortMaterial)).field(ORVEX_FIELD(Public, strengthX))
     .field(ORVEX_FIELD(Public, strengthY))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, startHook)).method(ORVEX_METHOD(Public, createMaterials)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, Start));
}
