/*
 * Advances its own heading by the frame's time and writes it over the transform's yaw, keeping the
 * other two angles as read.
 */
#include "Managed/Game/YawAngleAnimator.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void YawAngleAnimator::Update() {
    // Repeat keeps the heading from 0 up to 360, for negative rates too: 350 at 90 degrees per
    // second over 0.2 s reaches 368 and is stored as 8.
    angle = OrvexEngine::Mathf::Repeat(angle + degreesPerSecond * OrvexEngine::Time::get_deltaTime(), 360.0f);
    const ScriptRef<OrvexEngine::Transform> transform = get_transform();
    OrvexEngine::Vector3 euler = transform->get_eulerAngles();
    euler.y = angle;
    transform->set_eulerAngles(euler);
}

}  // namespace Game

ORVEX_REGISTER(Game::YawAngleAnimator, Game::kGameImage, "", "YawAngleAnimator") {
    c.field(ORVEX_FIELD(Public, degreesPerSecond)).field(ORVEX_FIELD(Public, angle)).method(ORVEX_METHOD(Private, Update));
}
