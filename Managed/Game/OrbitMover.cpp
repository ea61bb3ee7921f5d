/*
 * Keeps an angle, as a rotation, and a radius, and turns them into a local position and rotation.
 * Advance and PlaceAt change only that state, apart from the first PlaceAt, which also fetches the
 * transform; ApplyPlacement writes it out, and Move does both. PlaceAt has to come before the
 * first ApplyPlacement, which uses the fetched transform.
 */
#include "Managed/Game/OrbitMover.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void OrbitMover::ctor() {
    orientation = OrvexEngine::Quaternion::get_identity();
    spinAxis = {0.0f, 1.0f, 0.0f};
}

void OrbitMover::Advance(float angle, float radiusChange) {
    radius += radiusChange;
    // The step is added to the present angle: after PlaceAt(90, 5), an Advance of 90 leads back to
    // +Y. orbitAxis is static, so changing it affects all movers.
    orientation = orientation * OrvexEngine::Quaternion::AngleAxis(angle, orbitAxis);
}

void OrbitMover::Move(float angle, float radiusChange) {
    Advance(angle, radiusChange);
    ApplyPlacement();
}

void OrbitMover::Launch(const ScriptRef<StepDriver>& path, float angle, float distance) {
    // Placing comes first so that the transform and the starting state exist before the path takes
    // over.
    PlaceAt(angle, distance);
    FollowPath(path);
}

void OrbitMover::ApplyPlacement() {
    // The +Y axis is angle zero: an angle of 90 from PlaceAt with radius 5 gives (-5, 0, 0), and
    // the up axis below then points along -X.
    body->set_localPosition(orientation * OrvexEngine::Vector3{0.0f, 1.0f, 0.0f} * radius);
    const OrvexEngine::Vector3 p = body->get_localPosition();
    body->set_localRotation(OrvexEngine::Quaternion::LookRotation({0.0f, 0.0f, 1.0f}, {p.x, p.y, 0.0f}));
}

void OrbitMover::PlaceAt(float angle, float distance) {
    if (!body) {
        body = get_transform();
        body->set_position({angle, distance, 0.0f});   // replaced by the next placement
    }
    orientation = OrvexEngine::Quaternion::Euler(0.0f, 0.0f, angle);
    radius = distance;
}

}  // namespace Game

ORVEX_REGISTER(Game::OrbitMover, Game::kGameImage, "", "OrbitMover") {
    c.field(ORVEX_FIELD(Public, orbitAxis)).field(ORVEX_FIELD(Public, orientation)).field(ORVEX_FIELD(Public, radius))
     .field(ORVEX_FIELD(Public, spinAxis))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Advance), {"angle", "radiusChange"})
     .method(ORVEX_METHOD(Public, Move), {"angle", "radiusChange"})
     .method(ORVEX_METHOD(Public, Launch), {"path", "angle", "distance"})
     .method(ORVEX_METHOD(Public, ApplyPlacement)).method(ORVEX_METHOD(Public, PlaceAt), {"angle", "distance"});
}
