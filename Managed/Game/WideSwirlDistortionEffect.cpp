#include "Managed/Game/WideSwirlDistortionEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/OrvexEngine/Graphics.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void WideSwirlDistortionEffect::ctor() { radius = OrvexEngine::Vector2(0.4f, 0.4f); angle = 50.0f; center = OrvexEngine::Vector2(0.5f, 0.5f); }

void WideSwirlDistortionEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    ImageEffectUtility::BlitRotationalDistortion(get_material(), source, destination, angle, center, radius);
}

}  // namespace Game

ORVEX_REGISTER(Game::WideSwirlDistortionEffect, Game::kGameImage, "", "WideSwirlDistortionEffect") {
    c.field(ORVEX_FIELD(Public, radius)).field(ORVEX_FIELD(Public, angle)).field(ORVEX_FIELD(Public, center)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"});
}
