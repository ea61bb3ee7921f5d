/*
 * Steers a ship by a heading angle and an orientation instead of a position. Each frame the
 * heading gives an axis, the keys turn the heading or move the orientation about that axis, and
 * SpherePose sets the transform from the result. Fire is called by name on a repeating timer while
 * the key is down, and hands the ship's current heading and orientation to each new bullet.
 */
#include "Managed/Game/KeyboardSphereShip.h"

#include <limits>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/KeyboardSphereShipBullet.h"
#include "Managed/Game/SpherePose.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Input;
using OrvexEngine::KeyCode;

namespace {
namespace ORVEX_FILE_ID {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}  // namespace ORVEX_FILE_ID
}  // namespace

void KeyboardSphereShip::ctor() {
    sphereRadius = 0.6f;
    moveRate = 180.0f;
    turnRate = 360.0f;
    fireInterval = 0.05f;
    axis = OrvexEngine::Vector3(1, 1, 1);
    orientation = OrvexEngine::Quaternion::get_identity();
}

void KeyboardSphereShip::Update() {
    // Taken before the keys are read, so a turn made in this frame first affects the movement and
    // the pose in the next one.
    axis = SpherePose::AxisOf(heading);
    // The first delay is the smallest positive float, so firing begins practically at once and
    // then repeats every fireInterval seconds: 0.05 gives about 20 shots a second. The repeat goes
    // on until the key's release cancels it by the same name.
    if (Input::GetKeyDown(KeyCode::LeftControl))
        InvokeRepeating(Name<Names::kFireMethod>(), std::numeric_limits<float>::denorm_min(), fireInterval);
    if (Input::GetKeyUp(KeyCode::LeftControl)) CancelInvoke(Name<Names::kFireMethod>());
    const float frame = OrvexEngine::Time::get_deltaTime();
    // turnRate is in degrees per second but heading is in radians, hence the factor: the default
    // 360 makes one full turn in a second of holding the key.
    if (Input::GetKey(KeyCode::LeftArrow)) heading += turnRate * ORVEX_FILE_ID::kDegreesToRadians * frame;
    if (Input::GetKey(KeyCode::RightArrow)) heading -= turnRate * ORVEX_FILE_ID::kDegreesToRadians * frame;
    // Each held key moves the orientation left by the one before it, so keys held together combine
    // within one frame.
    if (Input::GetKey(KeyCode::UpArrow)) orientation = SpherePose::Moved(orientation, axis, 0.0f, moveRate);
    if (Input::GetKey(KeyCode::DownArrow)) orientation = SpherePose::Moved(orientation, axis, 0.0f, -moveRate);
    if (Input::GetKey(KeyCode::A)) orientation = SpherePose::Moved(orientation, axis, moveRate, 0.0f);
    if (Input::GetKey(KeyCode::D)) orientation = SpherePose::Moved(orientation, axis, -moveRate, 0.0f);
    SpherePose::Apply(get_transform(), orientation, axis, sphereRadius);
}

void KeyboardSphereShip::Fire() {
    if (!bulletPrefab) return;
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    ScriptRef<OrvexEngine::GameObject> bullet = script_cast<OrvexEngine::GameObject>(
        Instantiate(bulletPrefab, transform->get_position(), transform->get_rotation()));
    // The bullet goes under the ship's own parent, so that both move over the sphere in the same
    // space.
    bullet->get_transform()->set_parent(transform->get_parent());
    ScriptRef<KeyboardSphereShipBullet> flight = bullet->GetComponent<KeyboardSphereShipBullet>();
    if (!flight) return;
    // These are copies, so turning the ship later does not bend the path of a bullet already in
    // flight.
    flight->heading = heading;
    flight->orientation = orientation;
}

}  // namespace Game

ORVEX_REGISTER(Game::KeyboardSphereShip, Game::kGameImage, "", "KeyboardSphereShip") {
    c.field(ORVEX_FIELD(Public, bulletPrefab)).field(ORVEX_FIELD(Public, sphereRadius)).field(ORVEX_FIELD(Public, moveRate))
     .field(ORVEX_FIELD(Public, turnRate)).field(ORVEX_FIELD(Public, fireInterval)).field(ORVEX_FIELD(Public, heading))
     .field(ORVEX_FIELD(Public, axis)).field(ORVEX_FIELD(Public, orientation))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Public, Fire));
}
