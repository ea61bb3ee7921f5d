/*
 * Moves an orientation forward each frame and lets SpherePose turn it into a place on the sphere.
 * The ship that fires the bullet supplies its starting heading and orientation, and a delayed
 * Destroy set in Start ends its flight.
 */
#include "Managed/Game/KeyboardSphereShipBullet.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/SpherePose.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void KeyboardSphereShipBullet::ctor() {
    sphereRadius = 0.6f;
    // Goes through the same argument of Moved as the ship's moveRate, whose default is 180, so a
    // bullet draws ahead of a moving ship.
    bulletSpeed = 270.0f;
    orientation = OrvexEngine::Quaternion::get_identity();
    axis = OrvexEngine::Vector3(1, 1, 1);
}

void KeyboardSphereShipBullet::Start() { Destroy(get_gameObject(), 1.0f); }

void KeyboardSphereShipBullet::Update() {
    axis = SpherePose::AxisOf(heading);
    orientation = SpherePose::Moved(orientation, axis, 0.0f, bulletSpeed);
    SpherePose::Apply(get_transform(), orientation, axis, sphereRadius);
}

}  // namespace Game

ORVEX_REGISTER(Game::KeyboardSphereShipBullet, Game::kGameImage, "", "KeyboardSphereShipBullet") {
    c.field(ORVEX_FIELD(Public, sphereRadius)).field(ORVEX_FIELD(Public, bulletSpeed)).field(ORVEX_FIELD(Public, heading))
     .field(ORVEX_FIELD(Public, orientation)).field(ORVEX_FIELD(Public, axis))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
