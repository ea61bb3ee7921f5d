/*
 * Hands the fixed rate to the inherited ApproachTarget on each Step, while Run goes straight to
 * RunStill; the class adds no state.
 */
#include "Managed/Game/FixedRateRadiusModule.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// FixedRateRadiusModuleB has its own copy of this rate, so changing one leaves the other as it is.
constexpr float kFixedRate = 3.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void FixedRateRadiusModule::Init(const ScriptRef<EnemyBehavior>& enemy) { InitNamed(enemy, "FixedRateRadiusModule"_s); }

void FixedRateRadiusModule::Step(float speed) { ApproachTarget(speed, Approach{ORVEX_FILE_ID::kFixedRate, 0.1f, false, false}); }

void FixedRateRadiusModule::Run() { RunStill(); }

}  // namespace Game

ORVEX_REGISTER(Game::FixedRateRadiusModule, Game::kGameImage, "", "FixedRateRadiusModule") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Step), {"speed"}).method(ORVEX_METHOD(Public, Run));
}
