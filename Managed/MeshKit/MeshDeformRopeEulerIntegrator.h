// Explicit Euler with damped springs, linear drag and a velocity factor per sub-step.
#pragma once
#include "Managed/MeshKit/MeshDeformRopeIntegrator.h"

namespace MeshKit {

class MeshDeformRopeEulerIntegrator final : public MeshDeformRopeIntegrator {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeEulerIntegrator);
public:
    void Step(const Rope& rope, float dt) override;
    void AccumulateForces(const Rope& rope);
    void Collide(const Rope& rope, float dt);
    void RespondToContact(int32_t massIndex, const OrvexEngine::RaycastHit& hit, const Rope& rope);
    // Alternatives to Collide: a cast along each mass's velocity, and one along a segment.
    void CollideAlongVelocity(const Rope& rope, float dt);
    void CollideSegment(int32_t massIndex, const Rope& rope);
    // Masses that are not neighbours kept two radii apart: the higher of a pair moves.
    void SelfCollide(const Rope& rope);
};

}  // namespace MeshKit
