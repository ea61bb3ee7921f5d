/*
 * Binds the radius module under its own name, logs its settings, and moves the radius towards its
 * target.
 */
#include "Managed/Game/LoggedOrbitingRadiusModule.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void LoggedOrbitingRadiusModule::Init(const ScriptRef<EnemyBehavior>& enemy) {
    InitNamed(enemy, "LoggedOrbitingRadiusModule"_s);
    LogLine("Radius module settings: start " + std::to_string(startRadius) + ", target " + std::to_string(targetRadius) +
            ", spread 10, pause 3");
}

// The rate is read from approachRate on each call, so a change to it counts from the next step;
// the other three settings are fixed here.
void LoggedOrbitingRadiusModule::Step(float speed) { ApproachTarget(speed, Approach{approachRate, 0.1f, false, true}); }

}  // namespace Game

ORVEX_REGISTER(Game::LoggedOrbitingRadiusModule, Game::kGameImage, "", "LoggedOrbitingRadiusModule") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Step), {"speed"});
}
