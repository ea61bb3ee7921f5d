/*
 * Steps with the same approach values as FixedRateRadiusModule but inherits Run from its settling
 * base.
 */
#include "Managed/Game/FixedRateRadiusModuleB.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kFixedRate = 3.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

// The base Init runs first and the name is stored after it, so this class's name replaces any that
// the base has set.
void FixedRateRadiusModuleB::Init(const ScriptRef<EnemyBehavior>& enemy) {
    SettlingRadiusModuleB::Init(enemy);
    moduleName = ScriptRef<ScriptString>("FixedRateRadiusModuleB"_s);
}

void FixedRateRadiusModuleB::Step(float speed) { ApproachTarget(speed, Approach{ORVEX_FILE_ID::kFixedRate, 0.1f, false, false}); }

}  // namespace Game

ORVEX_REGISTER(Game::FixedRateRadiusModuleB, Game::kGameImage, "", "FixedRateRadiusModuleB") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Step), {"speed"});
}
