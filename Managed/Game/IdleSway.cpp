/*
 * Sets one Euler angle of the object from a sine of the engine time on each update, keeping the
 * other two as read back.
 */
#include "Managed/Game/IdleSway.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void IdleSway::ctor() { swaySpeed = 0.05f; }

void IdleSway::Update() {
    // Swings between -swayAngle and +swayAngle. The sine takes radians, so at the default speed of
    // 0.05 a full swing lasts about 126 seconds.
    const float angle = swayAngle * std::sin(swaySpeed * OrvexEngine::Time::get_time());
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    OrvexEngine::Vector3 euler = transform->get_eulerAngles();
    // 0 picks x, 1 picks y and any other value picks z.
    if (swayAxis == 0) euler.x = angle;
    else if (swayAxis == 1) euler.y = angle;
    else euler.z = angle;
    transform->set_rotation(OrvexEngine::Quaternion::Euler(euler));
}

}  // namespace Game

ORVEX_REGISTER(Game::IdleSway, Game::kGameImage, "", "IdleSway") {
    c.field(ORVEX_FIELD(Public, swayAxis)).field(ORVEX_FIELD(Public, swayAngle)).field(ORVEX_FIELD(Public, swaySpeed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update));
}
