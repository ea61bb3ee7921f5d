// Climbs the owner away with the block it holds; at the climb radius the block is lost, the owner
// escapes unpaid and its state machine hears event 4.
#pragma once
#include "Managed/Game/BuildingHoldModule.h"

namespace Game {

class ClimbAwayModule : public BuildingHoldModule {
    ORVEX_SCRIPT_CLASS(ClimbAwayModule);
public:
    float climbRadius;
    float climbRate;

    void ctor();
    void Step(float speed) override;
    void WriteParameters() override;
    void ReadParameters(const ScriptRef<System::Hashtable>& table) override;
};

}  // namespace Game
