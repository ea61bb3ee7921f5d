/*
 * Holds the steps that rope integrators share, while its own Reset and Step do nothing. A derived
 * Step moves the masses and then calls SatisfyConstraints and the collision pass, which places a
 * mass on the surface before Respond adjusts its velocity. The verlet argument selects the variant
 * that also keeps the contact flag and the previous position in order.
 */
#include "Managed/MeshKit/MeshDeformRopeIntegrator.h"

#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshDeformRopeConstraint.h"
#include "Managed/MeshKit/MeshDeformRopeMass.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Physics;
using OrvexEngine::RaycastHit;

void MeshDeformRopeIntegrator::Reset() {}

void MeshDeformRopeIntegrator::Step(const Rope&, float) {}

// Applying one constraint can disturb another, so the whole list is repeated and later entries
// have the last word in each pass. The active flag is not consulted here.
void MeshDeformRopeIntegrator::SatisfyConstraints(const Rope& rope) {
    for (int32_t pass = 0; pass < rope->constraintIterations; ++pass)
        for (int32_t i = 0; i < rope->constraints->get_Count(); ++i) rope->constraints->get_Item(i)->Apply(rope);
}

void MeshDeformRopeIntegrator::CollideAlongGravity(const Rope& rope, float dt, bool verlet) {
    const float radius = rope->radius;
    const int32_t layers = rope->collisionLayers;
    for (int32_t i = 0; i < rope->masses->get_Count(); ++i) {
        const ScriptRef<MeshDeformRopeMass> m = rope->masses->get_Item(i);
        // Starts 10 above the previous position, so a hit at distance 9.95 puts the sphere's
        // centre 0.05 above it and lifts the mass, while one at 10.3 lies below and is skipped.
        const Vector3 origin = m->previousPosition - Vector3::get_down() * 10;
        // Cleared before the tests, so a mass that has left the surface loses its mark even when
        // the loop skips it.
        if (verlet) m->collided = false;
        if (!Physics::CheckSphere(verlet ? m->position : m->previousPosition, radius, layers)) continue;
        RaycastHit hit{};
        if (!Physics::SphereCast(origin, radius, Vector3::get_down(), hit, m->velocity.get_magnitude() * dt + 20, layers)) continue;
        // Only a surface above the previous position stops the mass.
        if (!(hit.get_distance() < 10)) continue;
        m->position = hit.get_point() + hit.get_normal() * (radius * 1.001f);
        Respond(i, hit, rope, verlet);
        if (verlet) m->collided = true;
    }
}

void MeshDeformRopeIntegrator::Respond(int32_t massIndex, const RaycastHit& hit, const Rope& rope, bool verlet) {
    const ScriptRef<MeshDeformRopeMass> m = rope->masses->get_Item(massIndex);
    const Vector3 n = hit.get_normal();
    m->velocity = n * Vector3::Dot(n, m->velocity) * rope->bounce;
    // With both positions equal, the velocity implied by their difference is zero. The caller must
    // have placed the mass on the surface before this.
    if (verlet) m->previousPosition = m->position;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeIntegrator, MeshKit::kMeshKitImage, "", "MeshDeformRopeIntegrator") {
    c.method(ORVEX_METHOD(Public, Reset)).method(ORVEX_METHOD(Public, Step), {"rope", "dt"})
     .method(ORVEX_METHOD(Public, SatisfyConstraints), {"rope"});
}
