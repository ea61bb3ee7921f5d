// The base of the modules that carry the owner from a start radius to a target radius, and tell
// its state machine (event 1) when it gets there. Each kind picks its rate, threshold and whether
// it keeps settling and orbiting.
#pragma once
#include "Managed/Game/EnemyModule.h"

namespace Game {

class RadiusModule : public EnemyModule {
    ORVEX_SCRIPT_CLASS(RadiusModule);
public:
    float startRadius;
    float targetRadius;
    float approachRate;

    void ctor();
    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void WriteParameters() override;
    void ReadParameters(const ScriptRef<System::Hashtable>& table) override;

protected:
    struct Approach {
        float rate;
        float threshold;
        bool everyFrame;   // the radius moves on every frame and arrival is reported on every frame
        bool orbits;
    };
    // One frame of the approach, then the orbit step at `speed` when the kind orbits.
    void ApproachTarget(float speed, const Approach& approach);
    // The run of the kinds that do not orbit by the owner's speed: a step at speed 0, then placement.
    void RunStill();
    // `Init` of the radius base with the kind's own name.
    void InitNamed(const ScriptRef<EnemyBehavior>& enemy, ScriptString* name);
};

}  // namespace Game
