/*
 * Builds a glow in four blits per frame: bright parts go into a quarter-size buffer, are blurred
 * across and then down, and are combined with the untouched source. The setup steps find the
 * shader, test the device, choose a buffer format and create the material, which the frame step
 * uses without checking. The flash level is the state shared between calls: triggerFlash raises it
 * and each rendered frame wears it down.
 */
#include "Managed/SecondaryScripts/FlashGlowEffect.h"

#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/SecondaryScripts/QualityLevelManager.h"
#include "Managed/SecondaryScripts/EffectSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kRGB565 = 4;
constexpr int32_t kDefaultFormat = 7;
}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::Graphics;
using OrvexEngine::RenderTexture;

void FlashGlowEffect::ctor() {
    threshold = 0.5f;
    tint = OrvexEngine::Color{1, 1, 1, 1};
    intensity = 0.25f;
    // This is only a starting value, since checkResources chooses the format again on a supported
    // device.
    textureFormat = ORVEX_FILE_ID::kDefaultFormat;
}

// The shader has to come first, because both the support test and the material creation read it.
void FlashGlowEffect::setUp() {
    findShader();
    checkResources();
    createMaterial();
}

void FlashGlowEffect::findShader() {
    ORVEX_FRAME();
    // A shader that is already assigned is kept, and the lookup by name only fills an empty
    // reference.
    if (!glowShader) glowShader = OrvexEngine::Shader::Find("SecondaryGame/Flash Glow"_s);
}

void FlashGlowEffect::createMaterial() {
    ORVEX_FRAME();
    // A shader that was never found leaves the effect without a material.
    if (!OrvexEngine::Object::op_Implicit(glowMaterial) && OrvexEngine::Object::op_Implicit(glowShader))
        glowMaterial = CreateEffectMaterial(glowShader);
}

// Sets the level and does not add to it, so a second trigger during a flash restarts the fade. At
// 2.75 per second, a full flash is gone after about 0.36 seconds.
void FlashGlowEffect::triggerFlash() { flash = 1; }

bool FlashGlowEffect::isSupported() { return DeviceRunsEffectShader(glowShader); }

bool FlashGlowEffect::checkResources() {
    if (!isSupported()) {
        // An unsupported device switches the component off and leaves textureFormat as it was.
        set_enabled(false);
        return false;
    }
    // The 16-bit format is preferred where the device can render to it. The choice is kept as an
    // integer and cast when the buffers are requested.
    textureFormat = OrvexEngine::SystemInfo::SupportsRenderTextureFormat(ORVEX_FILE_ID::kRGB565) ? ORVEX_FILE_ID::kRGB565
                                                                                                   : ORVEX_FILE_ID::kDefaultFormat;
    return true;
}

void FlashGlowEffect::releaseMaterial() { DestroyEffectMaterial(glowMaterial); }

void FlashGlowEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    ORVEX_FRAME();
    // Fades before the level is used, so a flash is never drawn at its full 1. With a frame time
    // of 0.02 seconds, the first frame after a trigger works with 1 - 0.055 = 0.945.
    flash = OrvexEngine::Mathf::Clamp01(flash - OrvexEngine::Time::get_deltaTime() * 2.75f);
    // Integer division drops the remainder: a 1366 by 768 source gives buffers of 341 by 192.
    const int32_t width = source->get_width() / 4;
    const int32_t height = source->get_height() / 4;
    const auto format = static_cast<OrvexEngine::RenderTextureFormat>(textureFormat);
    ScriptRef<RenderTexture> glow = RenderTexture::GetTemporary(width, height, 0, format, OrvexEngine::RenderTextureReadWrite::Default, 1);
    ScriptRef<RenderTexture> blurred = RenderTexture::GetTemporary(width, height, 0, format, OrvexEngine::RenderTextureReadWrite::Default, 1);
    glowMaterial->SetColor("_GlowTint"_s, tint);
    // With the constructor's values, x is 0.25 * 0.25 = 0.0625 and w is 1 - 0.5 - 0 = 0.5 at rest.
    // A flash of 0.945 takes w down to -0.445, so the shader has to accept a negative value there.
    glowMaterial->SetVector("_GlowParams"_s, OrvexEngine::Vector4{intensity * 0.25f, 0, 0, 1 - threshold - flash});
    // The flash pass is used while the level is at least 0.5, which is roughly the first 0.18
    // seconds after a trigger.
    Graphics::Blit(source, glow, glowMaterial, flash >= 0.5f ? kFlashExtractPass : kExtractPass);
    // The two buffers swap roles so that no blit reads the texture it writes. After the second
    // blur the result is back in glow, which the composite reads.
    Graphics::Blit(glow, blurred, glowMaterial, kBlurAcrossPass);
    Graphics::Blit(blurred, glow, glowMaterial, kBlurDownPass);
    glowMaterial->SetTexture("_GlowTex"_s, glow);
    Graphics::Blit(source, destination, glowMaterial,
                   QualityLevelManager::currentLevel > QualityLevel::Basic ? kCompositePass : kCompositeSimplePass);
    // Both buffers go back only after the composite, because that blit still samples glow through
    // the material.
    RenderTexture::ReleaseTemporary(glow);
    RenderTexture::ReleaseTemporary(blurred);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::FlashGlowEffect, SecondaryGame::kSecondaryScriptsImage, "", "FlashGlowEffect") {
    c.field(ORVEX_FIELD(Public, glowShader)).field(ORVEX_FIELD(Public, glowMaterial)).field(ORVEX_FIELD(Public, threshold))
     .field(ORVEX_FIELD(Public, tint)).field(ORVEX_FIELD(Public, intensity)).field(ORVEX_FIELD(Public, flash))
     .field(ORVEX_FIELD(Public, textureFormat))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, setUp)).method(ORVEX_METHOD(Public, findShader))
     .method(ORVEX_METHOD(Public, createMaterial)).method(ORVEX_METHOD(Public, triggerFlash))
     .method(ORVEX_METHOD(Public, isSupported)).method(ORVEX_METHOD(Public, checkResources))
     .method(ORVEX_METHOD(Public, releaseMaterial))
     .method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"}).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDisable));
}
