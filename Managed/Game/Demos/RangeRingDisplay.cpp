/*
 * Each frame sizes the ring from the tracker's current area and sets its alpha by how far that
 * area has grown, leaving the other colour channels as they were.
 */
#include "Managed/Game/Demos/RangeRingDisplay.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/SwingTrail.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/ExpandingAreaTracker.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

using OrvexEngine::Vector3;

// Falls in a straight line from 0.7 to 0: a range of 5 with a limit of 10 gives 0.35. The limit is
// tested before the division, so a limit of 0 never divides.
float RangeRingDisplay::RingAlpha(float range, float limit) {
    return OrvexEngine::Mathf::Lerp(0.7f, 0.0f, limit > 0.0f ? range / limit : 1.0f);
}

void RangeRingDisplay::Start() { cachedTransform = get_transform(); }

void RangeRingDisplay::Update() {
    // The area's size is its range vector; the size it grows to is the limit.
    Vector3 scale = rangeSource->get_areaSize() * 2.1f;
    // An area of 10 x 10 x 10 gives a scale of 21 across and 4.2 high.
    scale.y *= 0.2f;
    cachedTransform->set_localScale(scale);
    ScriptRef<OrvexEngine::Material> material = get_renderer()->get_material();
    // The swing trail's tint, so one shader serves both.
    const ScriptRef<ScriptString> tint = ScriptString::FromUtf8(SwingTrail::kTintProperty);
    OrvexEngine::Color colour = material->GetColor(tint);
    // Only x is compared, so the fade follows the growth along that axis.
    colour.a = RingAlpha(rangeSource->get_areaSize().x, rangeSource->fullSize.x);
    material->SetColor(tint, colour);
}

}  // namespace Game

ORVEX_REGISTER(Game::RangeRingDisplay, Game::kGameImage, "", "RangeRingDisplay") {
    c.field(ORVEX_FIELD(Public, rangeSource)).field(ORVEX_FIELD(Private, cachedTransform))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
