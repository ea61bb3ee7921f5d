/*
 * Leaves the whole movement to the inherited ApproachTarget and supplies only the settings for it.
 */
#include "Managed/Game/OrbitingRadiusModule.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void OrbitingRadiusModule::Init(const ScriptRef<EnemyBehavior>& enemy) { InitNamed(enemy, "OrbitingRadiusModule"_s); }

// Speed is handed on without frame-time scaling here. approachRate is read on each call, so a
// change applies from the next step.
void OrbitingRadiusModule::Step(float speed) { ApproachTarget(speed, Approach{approachRate, 0.1f, false, true}); }

}  // namespace Game

ORVEX_REGISTER(Game::OrbitingRadiusModule, Game::kGameImage, "", "OrbitingRadiusModule") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Step), {"speed"});
}
