/*
 * Holds what the edge indicators share: their kind, a reset of their placement and the tint for a
 * given closeness. Showing and tinting do nothing here, since the base has no widget; derived
 * indicators override both and take their tint from `ProximityColor`.
 */
#include "Managed/Game/UI_Gameplay_EnemyIndicator.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void UI_Gameplay_EnemyIndicator::ctor() { visible = true; }

void UI_Gameplay_EnemyIndicator::SetVisible(bool) {}

void UI_Gameplay_EnemyIndicator::SetProximity(float) {}

// An indicator from the pool still has the placement of its last use, so position and rotation are
// both reset. The position is relative to the parent.
void UI_Gameplay_EnemyIndicator::Init(int32_t value) {
    kind = value;
    get_transform()->set_localPosition(OrvexEngine::Vector3::get_zero());
    get_transform()->set_rotation(OrvexEngine::Quaternion::get_identity());
}

// With a red channel of 0.2 far and 1.0 near, t = 0.25 gives 0.4.
OrvexEngine::Color UI_Gameplay_EnemyIndicator::ProximityColor(float t) { return OrvexEngine::Color::Lerp(farColor, nearColor, t); }

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_EnemyIndicator, Game::kGameImage, "", "UI_Gameplay_EnemyIndicator") {
    c.field(ORVEX_FIELD(Public, farColor)).field(ORVEX_FIELD(Public, nearColor)).field(ORVEX_FIELD(Public, kind))
     .field(ORVEX_FIELD(Public, visible))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, SetVisible), {"value"}).method(ORVEX_METHOD(Public, SetProximity), {"t"})
     .method(ORVEX_METHOD(Public, Init), {"kind"});
}
