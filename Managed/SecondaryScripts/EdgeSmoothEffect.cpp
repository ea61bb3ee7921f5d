/*
 * Offers several edge-smoothing materials and picks one by mode on every frame. Most modes are a
 * single blit from source to destination; mode 5 goes through a temporary texture with two passes
 * of one material. All six materials are made up front, whichever mode is active, so the mode can
 * change between frames. Some modes also change the source's anisotropic level before reading it.
 */
#include "Managed/SecondaryScripts/EdgeSmoothEffect.h"

#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
// Used for the blit of mode 1 only.
constexpr int32_t kAnisoForBlit = 4;
}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::Graphics;
using OrvexEngine::RenderTexture;

// The two values feed the threshold and the sharpness of mode 3; other modes ignore them.
void EdgeSmoothEffect::ctor() {
    tunedParameterA = 0.2f;
    tunedParameterB = 18;
}

void EdgeSmoothEffect::startHook() {
    createMaterials();
    verifySupport(false);
}

void EdgeSmoothEffect::createMaterials() {
    ORVEX_FRAME();
    anisoMaterial = ensureMaterial(anisoShader, anisoMaterial);
    secondMaterial = ensureMaterial(secondShader, secondMaterial);
    defaultMaterial = ensureMaterial(defaultShader, defaultMaterial);
    tunedMaterial = ensureMaterial(tunedShader, tunedMaterial);
    directMaterial = ensureMaterial(directShader, directMaterial);
    twoPassMaterial = ensureMaterial(twoPassShader, twoPassMaterial);
}

void EdgeSmoothEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    ORVEX_FRAME();
    createMaterials();
    // Takes in negative modes as well, which fall to the default material just as 0 does.
    if (mode < 3) {
        const ScriptRef<OrvexEngine::Material>& material = mode == 2 ? secondMaterial : mode == 1 ? anisoMaterial : defaultMaterial;
        // Has to be set before the blit that samples the source. Afterwards the level becomes 0,
        // whatever it was before.
        if (mode == 1) source->set_anisoLevel(ORVEX_FILE_ID::kAnisoForBlit);
        Graphics::Blit(source, destination, material);
        if (mode == 1) source->set_anisoLevel(0);
    } else if (mode == 4) {
        Graphics::Blit(source, destination, directMaterial);
    } else if (mode == 5) {
        source->set_anisoLevel(0);
        ScriptRef<RenderTexture> work = RenderTexture::GetTemporary(source->get_width(), source->get_height(), 0);
        // Pass 0 writes a full-size intermediate image, and pass 1 or 2 turns that into the
        // result. The source cannot stand in for it, as the second pass reads what the first one
        // wrote.
        Graphics::Blit(source, work, twoPassMaterial, 0);
        Graphics::Blit(work, destination, twoPassMaterial, twoPassAlternate ? 2 : 1);
        RenderTexture::ReleaseTemporary(work);
    } else if (mode == 3) {
        source->set_anisoLevel(0);
        // Written on every frame, so both values can be tuned while running.
        tunedMaterial->SetFloat("_EdgeThreshold"_s, tunedParameterA);
        tunedMaterial->SetFloat("_EdgeSharpness"_s, tunedParameterB);
        Graphics::Blit(source, destination, tunedMaterial, tunedAlternatePass ? 1 : 0);
    } else {
        // Modes of 6 and above copy the frame unchanged, so the destination is still filled.
        Graphics::Blit(source, destination);
    }
}

}  // namespace SecondaryGame

// mode is a plain public integer with no range check here; OnRenderImage gives each value a
// branch.
ORVEX_REGISTER(SecondaryGame::EdgeSmoothEffect, SecondaryGame::kSecondaryScriptsImage, "", "EdgeSmoothEffect") {
    c.field(ORVEX_FIELD(Public, directShader)).field(ORVEX_FIELD(Public, directMaterial))
     .field(ORVEX_FIELD(Public, twoPassShader)).field(ORVEX_FIELD(Public, twoPassMaterial))
     .field(ORVEX_FIELD(Public, tunedShader)).field(ORVEX_FIELD(Public, tunedMaterial))
     .field(ORVEX_FIELD(Public, anisoShader)).field(ORVEX_FIELD(Public, anisoMaterial))
     .field(ORVEX_FIELD(Public, secondShader)).field(ORVEX_FIELD(Public, secondMaterial))
     .field(ORVEX_FIELD(Public, defaultShader)).field(ORVEX_FIELD(Public, defaultMaterial))
     .field(ORVEX_FIELD(Public, mode)).field(ORVEX_FIELD(Public, tunedAlternatePass)).field(ORVEX_FIELD(Public, tunedParameterA))
     .field(ORVEX_FIELD(Public, tunedParameterB)).field(ORVEX_FIELD(Public, twoPassAlternate))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, OnRenderImage), {"source", "destination"})
     .method(ORVEX_METHOD(Public, startHook)).method(ORVEX_METHOD(Public, createMaterials)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Private, Start));
}
