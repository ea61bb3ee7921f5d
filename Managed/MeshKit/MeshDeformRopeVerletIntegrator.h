// Position Verlet: the velocity is implicit in position minus previous position, scaled by the
// rope's drag; masses pushed out of the world or apart lose it.
#pragma once
#include "Managed/MeshKit/MeshDeformRopeIntegrator.h"

namespace MeshKit {

class MeshDeformRopeVerletIntegrator final : public MeshDeformRopeIntegrator {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeVerletIntegrator);
public:
    void Step(const Rope& rope, float dt) override;
    void AccumulateForces(const Rope& rope);
    void Collide(const Rope& rope, float dt);
    void RespondToContact(int32_t massIndex, const OrvexEngine::RaycastHit& hit, const Rope& rope);

    // Masses that are not neighbours kept two radii apart: a mass touching the world stays and its
    // partner yields; otherwise both move apart about their midpoint.
    void SelfCollide(const Rope& rope);
    // As SelfCollide, but free pairs are pulled back along their own last motion.
    void SelfCollideAlongPaths(const Rope& rope);
    // The higher mass of each pair moves, and masses that jumped further than two radii are logged.
    void SelfCollideLogged(const Rope& rope);
};

}  // namespace MeshKit
