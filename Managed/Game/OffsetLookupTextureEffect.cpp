/*
 * Draws the camera image through the effect's material, after handing it the lookup texture and
 * the offset; a new effect starts with an offset of 0.
 */
#include "Managed/Game/OffsetLookupTextureEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void OffsetLookupTextureEffect::ctor() { lookupOffset = 0.0f; }

// Both properties are set on every call, so a texture or offset changed at run time shows in the
// next image. They have to be set before Blit, which draws with the material's current values.
void OffsetLookupTextureEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    get_material()->SetTexture("_LookupTex"_s, lookupTexture);
    get_material()->SetFloat("_LookupOffset"_s, lookupOffset);
    OrvexEngine::Graphics::Blit(source, destination, get_material());
}

}  // namespace Game

ORVEX_REGISTER(Game::OffsetLookupTextureEffect, Game::kGameImage, "", "OffsetLookupTextureEffect") {
    c.field(ORVEX_FIELD(Public, lookupTexture)).field(ORVEX_FIELD(Public, lookupOffset)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"});
}
