// Holds a building block the owner has carried off, and lets it go: dropped where the owner is,
// or released as lost when the owner gets away with it.
#pragma once
#include "Managed/Game/EnemyModule.h"

namespace Game {

class BuildingBlock;

class BuildingHoldModule : public EnemyModule {
    ORVEX_SCRIPT_CLASS(BuildingHoldModule);
public:
    ScriptRef<BuildingBlock> heldBuilding;

    void Hold(const ScriptRef<EnemyBehavior>& enemy, const ScriptRef<BuildingBlock>& record);
    void Stop(bool release) override;
    virtual void ReleaseAndEscape();
};

}  // namespace Game
