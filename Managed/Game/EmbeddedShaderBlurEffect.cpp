/*
 * Blurs the camera image by shrinking it to a quarter of each side, running several four-tap
 * passes between two temporary textures, and stretching the result over the destination.
 * OnRenderImage drives this each time an image is rendered, and each blit goes through the
 * material that get_material builds on demand from the embedded shader text. Start switches the
 * component off where the device cannot run the effect. OnDisable destroys the shared material,
 * and the next get_material call builds a new one.
 */
#include "Managed/Game/EmbeddedShaderBlurEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Vector2;

// Has to run before shaderText or sharedMaterial is read, which is why get_material and OnDisable
// both begin with it.
void EmbeddedShaderBlurEffect::EnsureStaticFields() {
    // The mean of the four taps of a multi-tap blit, on both devices.
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] {
        // The two subprograms do the same work in two dialects: version 300 es needs in/out
        // variables, texture() and a declared output colour. The weight 0.25 keeps the brightness:
        // taps of 1, 1, 0 and 0 give 0.5. Depth test, depth write and culling are off so that the
        // full-screen quad is drawn whatever is in the depth buffer.
        shaderText =
            "Shader \"Hidden/Embedded Four Tap Blur\" {\n"
            "Properties { _MainTex (\"\", 2D) = \"white\" {} }\n"
            "SubShader { Pass { ZTest Always Cull Off ZWrite Off Fog { Mode Off }\n"
            "Program \"vp\" {\n"
            "SubProgram \"gles \" { \"!!GLES\n"
            "#ifdef VERTEX\n"
            "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; attribute vec4 _glesMultiTexCoord1;\n"
            "attribute vec4 _glesMultiTexCoord2; attribute vec4 _glesMultiTexCoord3; uniform mat4 glstate_matrix_mvp;\n"
            "varying mediump vec2 uv0; varying mediump vec2 uv1; varying mediump vec2 uv2; varying mediump vec2 uv3;\n"
            "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv0 = _glesMultiTexCoord0.xy; uv1 = _glesMultiTexCoord1.xy;\n"
            "uv2 = _glesMultiTexCoord2.xy; uv3 = _glesMultiTexCoord3.xy; }\n"
            "#endif\n"
            "#ifdef FRAGMENT\n"
            "uniform sampler2D _MainTex;\n"
            "varying mediump vec2 uv0; varying mediump vec2 uv1; varying mediump vec2 uv2; varying mediump vec2 uv3;\n"
            "void main() { gl_FragColor = (texture2D(_MainTex, uv0) + texture2D(_MainTex, uv1) + texture2D(_MainTex, uv2)\n"
            "+ texture2D(_MainTex, uv3)) * 0.25; }\n"
            "#endif\n"
            "\" }\n"
            "SubProgram \"gles3 \" { \"!!GLES3\n"
            "#version 300 es\n"
            "#ifdef VERTEX\n"
            "in vec4 _glesVertex; in vec4 _glesMultiTexCoord0; in vec4 _glesMultiTexCoord1;\n"
            "in vec4 _glesMultiTexCoord2; in vec4 _glesMultiTexCoord3; uniform mat4 glstate_matrix_mvp;\n"
            "out mediump vec2 uv0; out mediump vec2 uv1; out mediump vec2 uv2; out mediump vec2 uv3;\n"
            "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv0 = _glesMultiTexCoord0.xy; uv1 = _glesMultiTexCoord1.xy;\n"
            "uv2 = _glesMultiTexCoord2.xy; uv3 = _glesMultiTexCoord3.xy; }\n"
            "#endif\n"
            "#ifdef FRAGMENT\n"
            "uniform sampler2D _MainTex;\n"
            "in mediump vec2 uv0; in mediump vec2 uv1; in mediump vec2 uv2; in mediump vec2 uv3;\n"
            "out lowp vec4 fragColor;\n"
            "void main() { fragColor = (texture(_MainTex, uv0) + texture(_MainTex, uv1) + texture(_MainTex, uv2)\n"
            "+ texture(_MainTex, uv3)) * 0.25; }\n"
            "#endif\n"
            "\" }\n"
            "}\n"
            "} }\n"
            "Fallback Off\n"
            "}\n"_s;
    });
}

void EmbeddedShaderBlurEffect::ctor() {
    // With these defaults the three passes use tap offsets of 0.5, 1.1 and 1.7 texels.
    passCount = 3;
    spreadPerPass = 0.6f;
}

ScriptRef<OrvexEngine::Material> EmbeddedShaderBlurEffect::get_material() {
    EnsureStaticFields();
    // Tests for a live object, not just a set reference: OnDisable destroys the material without
    // clearing the field, and a destroyed one counts as false here and is replaced.
    if (!OrvexEngine::Object::op_Implicit(sharedMaterial)) {
        sharedMaterial = New<OrvexEngine::Material>(shaderText);
        // Objects with these flags are neither saved with the scene nor unloaded with it, so they
        // last until OnDisable destroys them. The shader is an object of its own and needs the
        // flags too.
        sharedMaterial->set_hideFlags(OrvexEngine::HideFlags::HideAndDontSave);
        sharedMaterial->get_shader()->set_hideFlags(OrvexEngine::HideFlags::HideAndDontSave);
    }
    return sharedMaterial;
}

void EmbeddedShaderBlurEffect::Start() {
    if (!OrvexEngine::SystemInfo::get_supportsImageEffects()) {
        set_enabled(false);
        return;
    }
    // Asking for the shader builds the material, so the cheaper device check above comes first.
    if (!get_material()->get_shader()->get_isSupported()) set_enabled(false);
}

void EmbeddedShaderBlurEffect::OnDisable() {
    EnsureStaticFields();
    if (!OrvexEngine::Object::op_Implicit(sharedMaterial)) return;
    // The shader goes first because it is reached through the material, which must still exist at
    // that point.
    OrvexEngine::Object::DestroyImmediate(sharedMaterial->get_shader());
    OrvexEngine::Object::DestroyImmediate(sharedMaterial);
}

void EmbeddedShaderBlurEffect::BlurPass(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination, int32_t pass) {
    // Pass 0 starts half a texel out and each further pass reaches wider: pass 2 with a spread of
    // 0.6 gives 0.5 + 2 * 0.6 = 1.7. The four taps are the corners of a square around the pixel.
    const float o = 0.5f + static_cast<float>(pass) * spreadPerPass;
    ImageEffectUtility::FourTapBlit(source, destination, get_material(), Vector2(-o, -o), Vector2(-o, o), Vector2(o, o), Vector2(o, -o));
}

void EmbeddedShaderBlurEffect::QuarterDownsample(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    // At a quarter of the size each target pixel covers 4 by 4 source texels. With bilinear
    // filtering, a tap one texel out along both axes averages a 2 by 2 block, so the four taps
    // together cover all sixteen.
    ImageEffectUtility::FourTapBlit(source, destination, get_material(), Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1));
}

void EmbeddedShaderBlurEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    // Integer division drops the remainder: 1366 by 768 becomes 341 by 192. Both textures must
    // match in size, since the passes read from one and write to the other.
    ScriptRef<RenderTexture> first = ImageEffectUtility::Temporary(source->get_width() / 4, source->get_height() / 4);
    ScriptRef<RenderTexture> second = ImageEffectUtility::Temporary(source->get_width() / 4, source->get_height() / 4);
    QuarterDownsample(source, first);
    ScriptRef<RenderTexture> result = ImageEffectUtility::PingPong(
        first, second, passCount, [this](const ScriptRef<RenderTexture>& from, const ScriptRef<RenderTexture>& to, int32_t pass) {
            BlurPass(from, to, pass);
        });
    // The result may be either of the two textures, so neither is released until it has been
    // copied out.
    OrvexEngine::Graphics::Blit(result, destination);
    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(second);
}

}  // namespace Game

// The material property has a getter only; kNoAccessor fills the setter's place.
ORVEX_REGISTER(Game::EmbeddedShaderBlurEffect, Game::kGameImage, "", "EmbeddedShaderBlurEffect") {
    c.field(ORVEX_FIELD(Public, passCount)).field(ORVEX_FIELD(Public, spreadPerPass))
     .field(ORVEX_FIELD(Private, shaderText)).field(ORVEX_FIELD(Private, sharedMaterial))
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("material", ORVEX_METHOD(Protected, get_material), kNoAccessor)
     .method(ORVEX_METHOD(Public, BlurPass), {"source", "destination", "pass"})
     .method(ORVEX_METHOD(Public, QuarterDownsample), {"source", "destination"})
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"});
}
