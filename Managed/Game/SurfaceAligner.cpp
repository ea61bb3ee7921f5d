/*
 * Casts a ray from the object towards the world origin and, on a hit, moves the object to the hit
 * point and turns its up axis to the surface normal. Start does this once, and Align can be called
 * again later.
 */
#include "Managed/Game/SurfaceAligner.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void SurfaceAligner::Start() { Align(); }

bool SurfaceAligner::Align() {
    const ScriptRef<OrvexEngine::Transform> own = get_transform();
    const Vector3 position = own->get_position();
    // Below is towards the planet's centre, the world origin.
    OrvexEngine::RaycastHit hit{};
    // A miss leaves position and rotation untouched.
    if (!OrvexEngine::Physics::Raycast(position, -position.get_normalized(), hit)) return false;
    const Vector3 up = hit.get_normal();
    const Vector3 forward = own->get_forward();
    own->set_position(hit.get_point());
    // Taking out the part of forward along up leaves the heading within the surface: up (0, 1, 0)
    // and forward (0, -0.6, 0.8) give (0, 0, 0.8).
    own->set_rotation(OrvexEngine::Quaternion::LookRotation(forward - up * Vector3::Dot(forward, up), up));
    return true;
}

}  // namespace Game

ORVEX_REGISTER(Game::SurfaceAligner, Game::kGameImage, "", "SurfaceAligner") {
    c.method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Public, Align));
}
