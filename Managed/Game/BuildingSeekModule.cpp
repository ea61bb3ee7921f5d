/*
 * Steers an orbiting owner to a claimed building and reports arrival. Step reads the owner's
 * angle, asks the manager for a building while it has no live one, and otherwise lets
 * OrbitingAimModule move the owner until it is within one degree of seekAngle. SeekBuilding relies
 * on the currentAngle that Step has just set.
 */
#include "Managed/Game/BuildingSeekModule.h"

#include <cmath>

#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void BuildingSeekModule::Init(const ScriptRef<EnemyBehavior>& enemy) { InitNamed(enemy, "BuildingSeekModule"_s); }

void BuildingSeekModule::Run() {
    if (!seekDone) OrbitingAimModule::Run();
}

// A positive speed makes the orbit angle fall, a negative one makes it rise.
void BuildingSeekModule::Step(float speed) {
    if (!HasOwner()) return;
    currentAngle = OwnerAngle();
    // A step that looks for a building does not move the owner; if none is found, the next step
    // asks again.
    if (!IsLive(seekTarget)) {
        SeekBuilding(speed);
        return;
    }
    // Arrival with the angle falling: for seekAngle 90, a currentAngle of 90.6 counts and 89.9
    // does not. Speed zero passes neither arrival test.
    if (speed > 0.0f && currentAngle - seekAngle >= 0.0f && currentAngle - seekAngle < 1.0f) {
        NotifyOwner(5);
        return;
    }
    if (speed >= 0.0f) {
        OrbitingAimModule::Step(speed);
        return;
    }
    if (seekAngle - currentAngle >= 0.0f && seekAngle - currentAngle < 1.0f) {
        NotifyOwner(5);
        return;
    }
    OrbitingAimModule::Step(speed);
}

void BuildingSeekModule::SeekBuilding(float speed) {
    LogLine("Seeking a building: " + ToUtf8(get_gameObject()->get_name()));
    const ScriptRef<BuildingManager> manager = BuildingManager::Instance();
    if (!IsLive(manager)) return;
    seekTarget = manager->SelectTarget(owner);
    if (!IsLive(seekTarget)) return;
    const float target = seekTarget->Angle;
    // Handled apart because the sums below would turn an equal angle into a full 360-degree trip.
    if (target == currentAngle) {
        seekAngle = target;
        return;
    }
    // Rising from 350 to 30 gives 360 - 350 + 30 = 40; falling from 30 to 350 gives -(30 + 360 -
    // 350) = -40.
    if (speed <= 0.0f) angleToGo = target > currentAngle ? target - currentAngle : 360.0f - currentAngle + target;
    else angleToGo = target < currentAngle ? -(currentAngle - target) : -(currentAngle + 360.0f - target);
    // fmod keeps the sign: 30 - 40 stays -10, and adding 360 makes it 350.
    seekAngle = std::fmod(currentAngle + angleToGo, 360.0f);
    if (seekAngle < 0.0f) seekAngle += 360.0f;
}

void BuildingSeekModule::Stop(bool release) {
    LogLine("Building seek stops: " + ToUtf8(get_gameObject()->get_name()));
    OrbitingAimModule::Stop(release);
}

}  // namespace Game

ORVEX_REGISTER(Game::BuildingSeekModule, Game::kGameImage, "", "BuildingSeekModule") {
    c.field(ORVEX_FIELD(Public, seekTarget)).field(ORVEX_FIELD(Public, angleToGo)).field(ORVEX_FIELD(Public, seekAngle))
     .field(ORVEX_FIELD(Public, seekDone)).field(ORVEX_FIELD(Public, currentAngle))
     .method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Run))
     .method(ORVEX_METHOD(Public, Step), {"speed"}).method(ORVEX_METHOD(Public, Stop), {"release"});
}
