/*
 * Draws the source image into the destination through a noise material that gets new random values
 * every frame. Start decides whether the effect may run at all and whether colour noise is
 * possible, and leaves that second answer in colorFallback. OnRenderImage then clamps the
 * settings, advances the scratch timer, asks get_material for the material that fits, and fills in
 * its textures and vectors before the blit. The materials are made on first use and destroyed in
 * OnDisable.
 */
#include "Managed/Game/FilmGrainEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Mathf;
using OrvexEngine::Object;
using OrvexEngine::Random;

// Each default lies inside the range that SanitizeParameters enforces, so an untouched effect
// passes through the clamps unchanged.
void FilmGrainEffect::ctor() {
    grayscale = true;
    grainMinimum = 0.1f;
    grainMaximum = 0.2f;
    grainScale = 2.0f;
    scratchMinimum = 0.05f;
    scratchMaximum = 0.25f;
    scratchRate = 10.0f;
    scratchWobble = 0.01f;
}

// The checks run from the platform to the shaders, and the first that fails switches the component
// off. An unsupported basic shader ends the effect because it is also what the colour mode falls
// back on; an unsupported colour shader only costs the colour.
void FilmGrainEffect::Start() {
    if (!OrvexEngine::SystemInfo::get_supportsImageEffects()) {
        set_enabled(false);
        return;
    }
    // Both shaders must be set, even with grayscale on, since get_material builds the colour
    // material whatever that flag says.
    if (!Object::op_Implicit(basicNoiseShader) || !Object::op_Implicit(colorNoiseShader)) {
        OrvexEngine::Debug::Log("The film grain effect lacks a noise shader and is switched off."_s);
        set_enabled(false);
        return;
    }
    if (!basicNoiseShader->get_isSupported()) {
        set_enabled(false);
        return;
    }
    if (!colorNoiseShader->get_isSupported()) colorFallback = true;
}

// Materials are tested on every call and built when there is none. The colour material is skipped
// only under colorFallback, so switching grayscale at run time just changes which of the two is
// returned.
ScriptRef<OrvexEngine::Material> FilmGrainEffect::get_material() {
    if (!Object::op_Implicit(basicNoiseMaterial)) basicNoiseMaterial = ImageEffectUtility::HiddenMaterial(basicNoiseShader);
    if (!Object::op_Implicit(colorNoiseMaterial) && !colorFallback) colorNoiseMaterial = ImageEffectUtility::HiddenMaterial(colorNoiseShader);
    return colorFallback || grayscale ? basicNoiseMaterial : colorNoiseMaterial;
}

void FilmGrainEffect::OnDisable() {
    ImageEffectUtility::DestroyAlive(basicNoiseMaterial);
    ImageEffectUtility::DestroyAlive(colorNoiseMaterial);
}

// The fields are public and can hold any number, so OnRenderImage calls this before it reads them.
// The lower bounds of scratchRate and grainScale matter most: both are divisors there, and zero
// must not reach them.
void FilmGrainEffect::SanitizeParameters() {
    grainMinimum = Mathf::Clamp(grainMinimum, 0.0f, 5.0f);
    grainMaximum = Mathf::Clamp(grainMaximum, 0.0f, 5.0f);
    scratchMinimum = Mathf::Clamp(scratchMinimum, 0.0f, 5.0f);
    scratchMaximum = Mathf::Clamp(scratchMaximum, 0.0f, 5.0f);
    scratchRate = Mathf::Clamp(scratchRate, 1.0f, 30.0f);
    scratchWobble = Mathf::Clamp(scratchWobble, 0.0f, 1.0f);
    grainScale = Mathf::Clamp(grainScale, 0.1f, 50.0f);
}

void FilmGrainEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    SanitizeParameters();
    // The wait is random between 0 and 2 / scratchRate seconds, which averages to 1 / scratchRate.
    // At a rate of 10 the scratches stay put for 0 to 0.2 seconds, 0.1 on average.
    if (scratchTimeRemaining <= 0.0f) {
        scratchTimeRemaining = Random::get_value() * 2.0f / scratchRate;
        scratchOffsetX = Random::get_value();
        scratchOffsetY = Random::get_value();
    }
    scratchTimeRemaining -= OrvexEngine::Time::get_deltaTime();
    ScriptRef<Material> material = get_material();
    material->SetTexture("_GrainTex"_s, grainPattern);
    material->SetTexture("_ScratchTex"_s, scratchPattern);
    // A larger scale means fewer repeats and so coarser grain: a grainScale of 2 gives a factor of
    // 0.5, which halves the tiling on both axes.
    const float grainFactor = 1.0f / grainScale;
    const float screenWidth = static_cast<float>(OrvexEngine::Screen::get_width());
    const float screenHeight = static_cast<float>(OrvexEngine::Screen::get_height());
    const float grainX = Random::get_value();
    const float grainY = Random::get_value();
    // A pattern the scene left unset tiles as one pixel, as the occlusion's noise does, rather than
    // failing every frame.
    const OrvexEngine::Vector2 grainTiling = ImageEffectUtility::Tiling(grainPattern, screenWidth, screenHeight) * grainFactor;
    material->SetVector("_GrainOffsetScale"_s, OrvexEngine::Vector4(grainX, grainY, grainTiling.x, grainTiling.y));
    // The wobble is drawn anew each frame and added to the held offset without being stored, so
    // the scratches tremble about one place and do not drift between jumps.
    const float wobbleX = Random::get_value() * scratchWobble;
    const float wobbleY = Random::get_value() * scratchWobble;
    const OrvexEngine::Vector2 scratchTiling = ImageEffectUtility::Tiling(scratchPattern, screenWidth, screenHeight);
    material->SetVector("_ScratchOffsetScale"_s,
                        OrvexEngine::Vector4(scratchOffsetX + wobbleX, scratchOffsetY + wobbleY, scratchTiling.x, scratchTiling.y));
    // Both strengths are redrawn every frame, so the noise flickers even while the scratches keep
    // their place. Equal minimum and maximum give a steady strength.
    const float grainStrength = Random::Range(grainMinimum, grainMaximum);
    const float scratchStrength = Random::Range(scratchMinimum, scratchMaximum);
    material->SetVector("_Intensity"_s, OrvexEngine::Vector4(grainStrength, scratchStrength, 0, 0));
    OrvexEngine::Graphics::Blit(source, destination, material);
}

}  // namespace Game

ORVEX_REGISTER(Game::FilmGrainEffect, Game::kGameImage, "", "FilmGrainEffect") {
    c.field(ORVEX_FIELD(Public, grainPattern)).field(ORVEX_FIELD(Public, scratchPattern)).field(ORVEX_FIELD(Public, basicNoiseShader))
     .field(ORVEX_FIELD(Public, colorNoiseShader)).field(ORVEX_FIELD(Private, basicNoiseMaterial))
     .field(ORVEX_FIELD(Private, colorNoiseMaterial)).field(ORVEX_FIELD(Public, grayscale)).field(ORVEX_FIELD(Private, colorFallback))
     .field(ORVEX_FIELD(Public, grainMinimum)).field(ORVEX_FIELD(Public, grainMaximum)).field(ORVEX_FIELD(Public, grainScale))
     .field(ORVEX_FIELD(Public, scratchMinimum)).field(ORVEX_FIELD(Public, scratchMaximum)).field(ORVEX_FIELD(Public, scratchRate))
     .field(ORVEX_FIELD(Public, scratchWobble)).field(ORVEX_FIELD(Private, scratchTimeRemaining))
     .field(ORVEX_FIELD(Private, scratchOffsetX)).field(ORVEX_FIELD(Private, scratchOffsetY))
     .ctor(ORVEX_METHOD(Public, ctor)).property("material", ORVEX_METHOD(Public, get_material), kNoAccessor)
     .method(ORVEX_METHOD(Public, SanitizeParameters)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"});
}
