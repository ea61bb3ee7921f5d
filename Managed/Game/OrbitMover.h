// A path mover that reads the driver's movement as polar motion around the planet's centre: an
// angle step and a change of radius. It keeps the object in its parent's XY plane at that angle
// and distance, facing along +Z with its up axis pointing away from the centre.
#pragma once
#include "Managed/Game/PathMover.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class OrbitMover : public PathMover {
    ORVEX_SCRIPT_CLASS(OrbitMover);
public:
    static inline OrvexEngine::Vector3 orbitAxis{0.0f, 0.0f, -1.0f};

    OrvexEngine::Quaternion orientation;
    float radius;
    OrvexEngine::Vector3 spinAxis;

    void ctor();
    // A positive angle turns from +Y toward +X.
    void Advance(float angle, float radiusChange) override;
    void Move(float angle, float radiusChange) override;
    void Launch(const ScriptRef<StepDriver>& path, float angle, float distance) override;
    virtual void ApplyPlacement();
    // A positive angle places the object from +Y toward -X, the opposite sense to `Advance`.
    virtual void PlaceAt(float angle, float distance);
};

}  // namespace Game
