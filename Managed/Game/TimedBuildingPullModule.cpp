#include "Managed/Game/TimedBuildingPullModule.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// The pull needs the block the target gives, so it starts once the target is set.
void TimedBuildingPullModule::InitWithTarget(const ScriptRef<EnemyBehavior>& enemy, const ScriptRef<Building>& building) {
    BuildingPullModule::InitWithTarget(enemy, building);
    StartCoroutine("PullRoutine"_s, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &pullTime));
}

void TimedBuildingPullModule::Stop(bool release) {
    StopCoroutine("PullRoutine"_s);
    BuildingPullModule::Stop(release);
}

}  // namespace Game

ORVEX_REGISTER(Game::TimedBuildingPullModule, Game::kGameImage, "", "TimedBuildingPullModule") {
    c.method(ORVEX_METHOD(Public, InitWithTarget), {"owner", "building"})
     .method(ORVEX_METHOD(Public, Stop), {"release"});
}
