// Orbits the owner toward a building the building manager picks for it, in the direction its
// speed gives, and tells its state machine (event 5) once it is over the building.
#pragma once
#include "Managed/Game/OrbitingAimModule.h"

namespace Game {

class Building;

class BuildingSeekModule : public OrbitingAimModule {
    ORVEX_SCRIPT_CLASS(BuildingSeekModule);
public:
    ScriptRef<Building> seekTarget;
    float angleToGo;
    float seekAngle;
    bool seekDone;
    float currentAngle;

    void Init(const ScriptRef<EnemyBehavior>& enemy) override;
    void Run() override;
    void Step(float speed) override;
    void Stop(bool release) override;

private:
    void SeekBuilding(float speed);
};

}  // namespace Game
