/*
 * Draws the source image into the destination through the effect's material, with the lookup
 * texture bound to it.
 */
#include "Managed/Game/LookupTextureEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void LookupTextureEffect::ctor() {}

void LookupTextureEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    // Set on each call and before the blit, so that a lookup texture swapped while the game runs
    // takes effect with the next image drawn.
    get_material()->SetTexture("_LookupTex"_s, lookupTexture);
    OrvexEngine::Graphics::Blit(source, destination, get_material());
}

}  // namespace Game

ORVEX_REGISTER(Game::LookupTextureEffect, Game::kGameImage, "", "LookupTextureEffect") {
    c.field(ORVEX_FIELD(Public, lookupTexture)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"});
}
