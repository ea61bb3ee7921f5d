/*
 * Each Update changes the vertical speed, moves the object by the new velocity and then turns it
 * toward its direction of travel. The speeds are fields, so each frame builds on the last.
 */
#include "Managed/Game/BallisticArcMover.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979f;
constexpr float kTurnPerFrame = 5.0f;
}  // namespace ORVEX_FILE_ID
}  // namespace

using OrvexEngine::Quaternion;

void BallisticArcMover::ctor() {
    speedX = 4.0f;
    speedY = 4.0f;
    gravityStep = -0.098f;
}

void BallisticArcMover::Update() {
    // Added once per update, not scaled by the frame time: from 4 the speed is 3.902 after one
    // update and turns negative on the 41st.
    speedY += gravityStep;
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    transform->Translate(OrvexEngine::Vector3(speedX, speedY, 0) * OrvexEngine::Time::get_deltaTime(), OrvexEngine::Space::World);
    // With x passed first, atan2 measures clockwise from straight up. Positive z rotation is
    // counterclockwise, hence the minus below: speeds of 4 and 4 give 45 and a target of -45.
    const float heading = std::atan2(speedX, speedY) * ORVEX_FILE_ID::kRadiansToDegrees;
    transform->set_rotation(
        Quaternion::RotateTowards(transform->get_rotation(), Quaternion::Euler(0, 0, -heading), ORVEX_FILE_ID::kTurnPerFrame));
}

}  // namespace Game

ORVEX_REGISTER(Game::BallisticArcMover, Game::kGameImage, "", "BallisticArcMover") {
    c.field(ORVEX_FIELD(Public, speedX)).field(ORVEX_FIELD(Public, speedY)).field(ORVEX_FIELD(Public, gravityStep))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update));
}
