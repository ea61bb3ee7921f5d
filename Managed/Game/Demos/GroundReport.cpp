/*
 * Narrows the controller's contacts down to changes of ground: a contact is logged when its
 * surface faces upward enough and its collider differs from the remembered one, which it then
 * replaces.
 */
#include "Managed/Game/Demos/GroundReport.h"

#include <cstdio>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/ControllerColliderHit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Object;

void GroundReport::OnControllerColliderHit(const ScriptRef<OrvexEngine::ControllerColliderHit>& hit) {
    // Walls and the sides of steps are touched on the way, not walked on.
    constexpr float kGroundNormalY = 0.5f;
    const ScriptRef<OrvexEngine::Collider> touched = hit->get_collider();
    // For a unit normal, a y of 0.5 is a slope of 60 degrees, and steeper contacts are skipped.
    // Walking from A to B and back logs A again.
    if (hit->get_normal().y < kGroundNormalY || Object::op_Equality(touched, ground)) return;
    ground = touched;
    const OrvexEngine::Vector3 at = hit->get_point();
    char where[80];
    std::snprintf(where, sizeof where, ", touching it at %.2f %.2f %.2f", double(at.x), double(at.y), double(at.z));
    LogLine(ToUtf8(get_name()) + " walks on " + ToUtf8(touched->get_name()) + where);
}

}  // namespace Game

ORVEX_REGISTER(Game::GroundReport, Game::kGameImage, "", "GroundReport") {
    c.field(ORVEX_FIELD(Private, ground)).method(ORVEX_METHOD(Private, OnControllerColliderHit), {"hit"});
}
