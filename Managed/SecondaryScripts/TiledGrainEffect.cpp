/*
 * Draws the source image to the destination as a grid of small quads, each with a randomly placed
 * piece of the grain texture. setUp finds the shader, checks support and creates the material;
 * OnRenderImage then sets the grain values on that material and passes it to drawGrainTiles, which
 * is static and works only from its arguments.
 */
#include "Managed/SecondaryScripts/TiledGrainEffect.h"

#include "Managed/OrvexEngine/GL.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/SecondaryScripts/EffectSupport.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
constexpr float kTilePixels = 64;
constexpr int32_t kQuads = 7;
// Zero counts as positive, so the result is never 0 and a tile's grain window cannot collapse to a
// point.
float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }
}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::GL;

void TiledGrainEffect::ctor() { intensity = 0.075f; }

// The order matters: the support check and the material both need the shader found first. The
// check's result is not used here, so a material is created even when the effect has just been
// disabled.
void TiledGrainEffect::setUp() {
    findShader();
    checkSupport();
    createMaterial();
}

void TiledGrainEffect::findShader() {
    ORVEX_FRAME();
    // A shader already assigned is kept; the lookup by name is only the fallback.
    if (!grainShader) grainShader = OrvexEngine::Shader::Find("SecondaryGame/Tiled Grain"_s);
}

void TiledGrainEffect::createMaterial() {
    ORVEX_FRAME();
    // A shader that was never found leaves the effect without a material.
    if (!OrvexEngine::Object::op_Implicit(grainMaterial) && OrvexEngine::Object::op_Implicit(grainShader))
        grainMaterial = CreateEffectMaterial(grainShader);
}

bool TiledGrainEffect::isSupported() { return DeviceRunsEffectShader(grainShader); }

bool TiledGrainEffect::checkSupport() {
    const bool supported = isSupported();
    if (!supported) set_enabled(false);
    return supported;
}

void TiledGrainEffect::releaseMaterial() { DestroyEffectMaterial(grainMaterial); }

void TiledGrainEffect::OnRenderImage(const ScriptRef<OrvexEngine::RenderTexture>& source,
                                     const ScriptRef<OrvexEngine::RenderTexture>& destination) {
    ORVEX_FRAME();
    // The offset pushes the amount away from zero on either side: with an offset of 0.02, 0.075
    // becomes 0.095 and -0.075 becomes -0.095.
    grainMaterial->SetFloat("_GrainAmount"_s, intensity + intensityOffset * ORVEX_FILE_ID::SignOf(intensity));
    grainMaterial->SetTexture("_GrainTex"_s, grainTexture);
    drawGrainTiles(source, destination, grainMaterial, grainTexture, 0);
}

void TiledGrainEffect::drawGrainTiles(const ScriptRef<OrvexEngine::RenderTexture>& source,
                                      const ScriptRef<OrvexEngine::RenderTexture>& destination,
                                      const ScriptRef<OrvexEngine::Material>& material, const ScriptRef<OrvexEngine::Texture>& grain,
                                      int32_t pass) {
    ORVEX_FRAME();
    using OrvexEngine::Random;
    // The GL calls below draw into the active target, so it is set before any of them.
    OrvexEngine::RenderTexture::set_active(destination);
    const float columns = static_cast<float>(source->get_width()) / ORVEX_FILE_ID::kTilePixels;
    material->set_mainTexture(source);
    // LoadOrtho replaces the current matrices so that 0 to 1 spans the target; the push here and
    // the pop at the end restore them for later drawing.
    GL::PushMatrix();
    GL::LoadOrtho();
    const float stepX = 1 / columns;
    // Scaling by the aspect ratio keeps tiles square in pixels. A 1280 by 720 source gives 20
    // columns, stepX 0.05 and stepY about 0.089, both 64 pixels; the twelfth row runs over the
    // edge.
    const float stepY = stepX * (static_cast<float>(source->get_width()) / static_cast<float>(source->get_height()));
    // This is the share of the grain texture one tile covers, 0.25 for a 256 pixel wide texture,
    // so one grain texel falls on one source pixel. The width is used for both axes.
    const float window = ORVEX_FILE_ID::kTilePixels / static_cast<float>(grain->get_width());
    material->SetPass(pass);
    GL::Begin(ORVEX_FILE_ID::kQuads);
    for (float x = 0; x < 1; x += stepX) {
        for (float y = 0; y < 1; y += stepY) {
            // A new random corner for each tile on each draw keeps the grain moving and hides the
            // repeat. The coordinates can leave 0 to 1, where the texture's wrap mode applies.
            const float u = Random::Range(-1.0f, 1.0f);
            const float v = Random::Range(-1.0f, 1.0f);
            // A negative sign runs the window backwards on both axes, which turns the piece of
            // grain by 180 degrees.
            const float s = ORVEX_FILE_ID::SignOf(Random::Range(-1.0f, 1.0f));
            GL::TexCoord2(u, v);
            GL::Vertex3(x, y, 0.1f);
            GL::TexCoord2(u + window * s, v);
            GL::Vertex3(x + stepX, y, 0.1f);
            GL::TexCoord2(u + window * s, v + window * s);
            GL::Vertex3(x + stepX, y + stepY, 0.1f);
            GL::TexCoord2(u, v + window * s);
            GL::Vertex3(x, y + stepY, 0.1f);
        }
    }
    GL::End();
    GL::PopMatrix();
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::TiledGrainEffect, SecondaryGame::kSecondaryScriptsImage, "", "TiledGrainEffect") {
    c.field(ORVEX_FIELD(Public, grainShader)).field(ORVEX_FIELD(Public, grainTexture)).field(ORVEX_FIELD(Public, grainMaterial))
     .field(ORVEX_FIELD(Public, intensity)).field(ORVEX_FIELD(Public, intensityOffset))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, setUp)).method(ORVEX_METHOD(Public, findShader))
     .method(ORVEX_METHOD(Public, createMaterial)).method(ORVEX_METHOD(Public, isSupported))
     .method(ORVEX_METHOD(Public, checkSupport)).method(ORVEX_METHOD(Public, releaseMaterial))
     .method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_STATIC_METHOD(Public, drawGrainTiles), {"source", "destination", "material", "grain", "pass"})
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDisable));
}
