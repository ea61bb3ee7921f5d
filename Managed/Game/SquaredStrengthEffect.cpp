/*
 * Copies the source image to the destination through the effect's material, after setting the
 * shader's strength to the square of the public field.
 */
#include "Managed/Game/SquaredStrengthEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// The default of 0.2 reaches the shader as 0.04.
void SquaredStrengthEffect::ctor() { strength = 0.2f; }

void SquaredStrengthEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    // Squaring gives finer control near zero, as 0.5 becomes 0.25, and makes a negative strength
    // act like its positive twin. It is set before each blit, so a changed field shows in the next
    // image.
    get_material()->SetFloat("_Strength"_s, strength * strength);
    OrvexEngine::Graphics::Blit(source, destination, get_material());
}

}  // namespace Game

ORVEX_REGISTER(Game::SquaredStrengthEffect, Game::kGameImage, "", "SquaredStrengthEffect") {
    c.field(ORVEX_FIELD(Public, strength)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"});
}
