/*
 * Leaves the work to helpers inherited from RadiusModule and supplies only the name and the
 * approach settings.
 */
#include "Managed/Game/SettlingRadiusModule.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void SettlingRadiusModule::Init(const ScriptRef<EnemyBehavior>& enemy) { InitNamed(enemy, "SettlingRadiusModule"_s); }

// The settings are built on each call, so a changed approachRate counts from the next step.
void SettlingRadiusModule::Step(float speed) { ApproachTarget(speed, Approach{approachRate, 0.2f, true, true}); }

void SettlingRadiusModule::Run() { RunStill(); }

}  // namespace Game

ORVEX_REGISTER(Game::SettlingRadiusModule, Game::kGameImage, "", "SettlingRadiusModule") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Step), {"speed"}).method(ORVEX_METHOD(Public, Run));
}
