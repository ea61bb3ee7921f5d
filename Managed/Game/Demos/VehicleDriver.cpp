/*
 * Drives a rigidbody while the screen is touched. Awake finds the body, and FixedUpdate then reads
 * the first touch in each physics step, pushes the body forward and sets its turning speed. The
 * `driving` flag marks the change between touched and untouched steps, so the start point is taken
 * once and the distance logged once per drive.
 */
#include "Managed/Game/Demos/VehicleDriver.h"

#include <cstdio>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Input;
using OrvexEngine::Vector3;

void VehicleDriver::ctor() {
    driveForce = 200.0f;
    turnRate = 0.6f;
}

void VehicleDriver::Awake() { body = get_gameObject()->GetComponent<OrvexEngine::Rigidbody>(); }

void VehicleDriver::FixedUpdate() {
    // Without a rigidbody the component does nothing, not even log.
    if (!OrvexEngine::Object::op_Implicit(body)) return;
    const Vector3 at = get_transform()->get_position();
    if (Input::get_touchCount() == 0) {
        // Untouched steps after the first end here. No force or spin is applied without a touch,
        // so the body moves on under physics alone.
        if (!driving) return;
        driving = false;
        char drove[64];
        // This is the straight line from start to end, not the path's length: a full circle logs
        // about 0 m.
        std::snprintf(drove, sizeof drove, " drove %.2f m under a finger", double((at - driveStart).get_magnitude()));
        LogLine(ToUtf8(get_name()) + drove);
        return;
    }
    // Must come before the flag is set, or the start point would never be stored.
    if (!driving) driveStart = at;
    driving = true;
    const float half = 0.5f * float(OrvexEngine::Screen::get_width());
    // Maps the finger to -1 at the left edge, 0 in the middle and 1 at the right. On a screen 1000
    // wide, x 750 gives (750 - 500) / 500 = 0.5, which at a turn rate of 0.6 is 0.3 radians a
    // second.
    const float side = OrvexEngine::Mathf::Clamp((Input::GetTouch(0).get_screenPosition().x - half) / half, -1.0f, 1.0f);
    body->AddForce(get_transform()->get_forward() * driveForce);
    // Seen from above a finger to the right turns it clockwise, about +y.
    Vector3 spin = body->get_angularVelocity();
    // Only y is replaced, so tilting and rolling from collisions and slopes survive.
    spin.y = side * turnRate;
    body->set_angularVelocity(spin);
}

}  // namespace Game

ORVEX_REGISTER(Game::VehicleDriver, Game::kGameImage, "", "VehicleDriver") {
    c.field(ORVEX_FIELD(Public, driveForce)).field(ORVEX_FIELD(Public, turnRate)).field(ORVEX_FIELD(Private, body))
     .field(ORVEX_FIELD(Private, driveStart)).field(ORVEX_FIELD(Private, driving)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, FixedUpdate));
}
