/*
 * Copies the camera image from source to destination through the material its base class provides,
 * setting no parameters of its own.
 */
#include "Managed/Game/PlainShaderEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void PlainShaderEffect::ctor() {}

void PlainShaderEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    // The material is fetched for each image, so this class keeps no reference that could go
    // stale.
    OrvexEngine::Graphics::Blit(source, destination, get_material());
}

}  // namespace Game

ORVEX_REGISTER(Game::PlainShaderEffect, Game::kGameImage, "", "PlainShaderEffect") {
    c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"});
}
