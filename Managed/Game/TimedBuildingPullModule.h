// A building pull that starts pulling as soon as it has its target, over its pull time.
#pragma once
#include "Managed/Game/BuildingPullModule.h"

namespace Game {

class TimedBuildingPullModule : public BuildingPullModule {
    ORVEX_SCRIPT_CLASS(TimedBuildingPullModule);
public:
    void InitWithTarget(const ScriptRef<EnemyBehavior>& enemy, const ScriptRef<Building>& building) override;
    void Stop(bool release) override;
};

}  // namespace Game
