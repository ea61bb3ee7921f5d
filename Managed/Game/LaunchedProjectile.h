// A shot launched at a point: it flies along its own up axis while active and faces the world
// again when it goes back to the pool.
#pragma once
#include "Managed/Game/AddoProjectile.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class LaunchedProjectile : public AddoProjectile {
    ORVEX_SCRIPT_CLASS(LaunchedProjectile);
public:
    OrvexEngine::Vector3 TargetPoint;

    void UpdateMotion() override;
    void Despawn() override;
    // The second argument is not used.
    virtual void LaunchAt(OrvexEngine::Vector3 target, float ignored);
};

}  // namespace Game
