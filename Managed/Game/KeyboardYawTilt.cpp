/*
 * Yaws a named child by one degree a frame, either by key or back towards rest. The key branches
 * return early, so D wins over A and the way back runs just in frames where neither key turned the
 * child. The returning flag is set by a key turn and cleared at rest, so a child at rest is
 * neither turned nor logged.
 */
#include "Managed/Game/KeyboardYawTilt.h"

#include <cmath>
#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
// A quaternion's y at 60 degrees of yaw.
constexpr float kYawLimit = 0.5f;
// For a pure yaw this is about 1.15 degrees either side of zero, wider than the one-degree step,
// so the way back cannot jump over it.
constexpr float kRestTolerance = 0.01f;
}  // namespace ORVEX_FILE_ID
}  // namespace

using OrvexEngine::Input;
using OrvexEngine::KeyCode;
using OrvexEngine::Vector3;

void KeyboardYawTilt::Start() { tiltChild = get_transform()->Find(Name<Names::kTiltChildName>()); }

void KeyboardYawTilt::Update() {
    if (!tiltChild) return;
    // For a pure yaw, y is the sine of half the angle: 30 degrees gives about 0.26.
    const float y = tiltChild->get_localRotation().y;
    if (y > -ORVEX_FILE_ID::kYawLimit && Input::GetKey(KeyCode::D)) {
        tiltChild->Rotate(Vector3(0, -1, 0));
        returning = true;
        return;
    }
    if (y < ORVEX_FILE_ID::kYawLimit && Input::GetKey(KeyCode::A)) {
        tiltChild->Rotate(Vector3(0, 1, 0));
        returning = true;
        return;
    }
    if (!returning) return;
    LogLine("KeyboardYawTilt: yaw " + std::to_string(y));
    // Turns against the sign of y: at 0.26 the step is -1 degree, and at exactly 0 there is none.
    tiltChild->Rotate(Vector3(0, y < 0.0f ? 1.0f : y > 0.0f ? -1.0f : 0.0f, 0));
    if (std::fabs(tiltChild->get_localRotation().y) < ORVEX_FILE_ID::kRestTolerance) {
        // Removes the fraction of a degree that whole steps leave, and keeps the child's pitch and
        // roll.
        const Vector3 euler = tiltChild->get_localEulerAngles();
        tiltChild->set_localEulerAngles(Vector3(euler.x, 0, euler.z));
        returning = false;
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::KeyboardYawTilt, Game::kGameImage, "", "KeyboardYawTilt") {
    c.field(ORVEX_FIELD(Public, tiltChild)).field(ORVEX_FIELD(Public, returning))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
