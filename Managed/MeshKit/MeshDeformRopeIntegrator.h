// Steps a rope's masses by one sub-step. The integrators hold no state: everything lives in the
// rope and its masses. The base holds what both kinds share: the constraint passes, the world
// collision along gravity, the contact response and the walk over pairs of masses that are too
// close.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {
struct RaycastHit;
}

namespace MeshKit {

class MeshDeformRope;

class MeshDeformRopeIntegrator : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeIntegrator);
public:
    using Rope = ScriptRef<MeshDeformRope>;
    using Vector3 = OrvexEngine::Vector3;

    virtual void Reset();
    virtual void Step(const Rope& rope, float dt);

    void SatisfyConstraints(const Rope& rope);

protected:
    // Pushes masses that overlap the world out along a downward sphere cast from above their
    // previous position. The Verlet form tests at the present position and marks the masses.
    void CollideAlongGravity(const Rope& rope, float dt, bool verlet);
    // The velocity kept along the contact normal; the Verlet form also cancels its implicit one.
    static void Respond(int32_t massIndex, const OrvexEngine::RaycastHit& hit, const Rope& rope, bool verlet);
    // For each mass i from the first, with p a working copy of its position that separations may
    // move, `separate(i, j, p, n)` for every later mass j that is not its neighbour and lies closer
    // than two radii; n points from p to mass j. `begin(i, p)` runs before each i's pairs.
    template <class Begin, class Separate> static void SeparateClosePairs(const Rope& rope, bool squared, Begin begin, Separate separate);
};

}  // namespace MeshKit
