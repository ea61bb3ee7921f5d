/*
 * Holds the defaults and the render hook the swirls share: the hook hands the current fields and
 * the material to one common blit.
 */
#include "Managed/Game/RotationalDistortionEffect.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// One size fills both axes, so 0.3 gives a radius of (0.3, 0.3). The centre (0.5, 0.5) is the
// middle of the viewport.
void RotationalDistortionEffect::SetDefaults(float radiusSize) {
    radius = OrvexEngine::Vector2(radiusSize, radiusSize);
    angle = 50.0f;
    center = OrvexEngine::Vector2(0.5f, 0.5f);
}

void RotationalDistortionEffect::OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination) {
    ImageEffectUtility::BlitRotationalDistortion(get_material(), source, destination, angle, center, radius);
}

}  // namespace Game

ORVEX_REGISTER(Game::RotationalDistortionEffect, Game::kGameImage, "", "RotationalDistortionEffect") {
    c.field(ORVEX_FIELD(Public, radius)).field(ORVEX_FIELD(Public, angle)).field(ORVEX_FIELD(Public, center))
     .method(ORVEX_METHOD(Private, OnRenderImage), {"source", "destination"});
}
