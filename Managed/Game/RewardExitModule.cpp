/*
 * Pays the owner's death once, when the module is bound, and on stop resets the owner before the
 * base class finishes.
 */
#include "Managed/Game/RewardExitModule.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void RewardExitModule::Init(const ScriptRef<EnemyBehavior>& enemy) {
    // This method never assigns owner itself, so the base gets the enemy before owner is used
    // below.
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>("RewardExitModule"_s);
    owner->PayDeath();
}

void RewardExitModule::Run() {}

void RewardExitModule::Stop(bool release) {
    // Without an owner the resets are skipped, but the base Stop still runs.
    if (HasOwner()) {
        owner->moduleRadius = 1.0f;
        owner->orientation = OrvexEngine::Quaternion::get_identity();
        Step(0.0f);
        PlaceOwner();
    }
    EnemyModule::Stop(release);
}

}  // namespace Game

ORVEX_REGISTER(Game::RewardExitModule, Game::kGameImage, "", "RewardExitModule") {
    c.method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Run))
     .method(ORVEX_METHOD(Public, Stop), {"release"});
}
