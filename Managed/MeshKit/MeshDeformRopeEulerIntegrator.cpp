/*
 * Moves a rope's masses through one sub-step using forces, velocities and positions kept in the
 * masses themselves. Step gathers the forces, integrates each mass, runs the constraint passes and
 * then, where the rope asks for it, resolves contacts with the world and between its own masses.
 * The contact methods first correct a position, and those for the world then hand the hit to the
 * base class's response, which changes the velocity.
 */
#include "Managed/MeshKit/MeshDeformRopeEulerIntegrator.h"

#include "Managed/MeshKit/MeshDeformRopeIntegratorPairs.h"
#include "Managed/MeshKit/MeshDeformRopeSpring.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Physics;
using OrvexEngine::RaycastHit;

void MeshDeformRopeEulerIntegrator::Step(const Rope& rope, float dt) {
    AccumulateForces(rope);
    for (int32_t i = 0; i < rope->masses->get_Count(); ++i) {
        const ScriptRef<MeshDeformRopeMass> m = rope->masses->get_Item(i);
        // Saved before the move, because the world collision starts its casts from here.
        m->previousPosition = m->position;
        // Velocity is updated first and the move uses the new value: from rest, a force of -10
        // with inverse mass 1 and dt 0.01 gives a velocity of -0.1 and a move of -0.001.
        m->velocity = m->velocity + (dt * m->force) * m->inverseMass;
        m->position = m->position + m->velocity * dt;
        // A factor per sub-step, not per second: 1 keeps the speed, and more sub-steps damp more.
        // It comes after the move, so it first affects the next one.
        m->velocity = m->velocity * rope->velocityDamping;
    }
    // Contacts are resolved after the constraints, so that a constraint cannot pull a mass back
    // into a surface within the same sub-step.
    SatisfyConstraints(rope);
    if (rope->collide) Collide(rope, dt);
    if (rope->selfCollide) SelfCollide(rope);
}

void MeshDeformRopeEulerIntegrator::AccumulateForces(const Rope& rope) {
    for (int32_t i = 0; i < rope->masses->get_Count(); ++i) {
        const ScriptRef<MeshDeformRopeMass> m = rope->masses->get_Item(i);
        // An assignment, which drops the force of the last sub-step. The springs must therefore
        // come after this loop, or their share would be overwritten.
        m->force = rope->gravity * m->mass;
        m->force = m->force + (-m->velocity) * rope->drag;
    }
    for (int32_t i = 0; i < rope->springs->get_Count(); ++i) rope->springs->get_Item(i)->ApplyDampedForce(rope);
}

// In this form the overlap test uses the position before the move, so an overlap that begins in
// this sub-step is met in the next.
void MeshDeformRopeEulerIntegrator::Collide(const Rope& rope, float dt) { CollideAlongGravity(rope, dt, false); }

void MeshDeformRopeEulerIntegrator::RespondToContact(int32_t massIndex, const RaycastHit& hit, const Rope& rope) {
    Respond(massIndex, hit, rope, false);
}

void MeshDeformRopeEulerIntegrator::CollideAlongVelocity(const Rope& rope, float dt) {
    for (int32_t i = 0; i < rope->masses->get_Count(); ++i) {
        const ScriptRef<MeshDeformRopeMass> m = rope->masses->get_Item(i);
        // The overlap test at the present position spares masses in free space the longer cast,
        // which sweeps twice the distance of one sub-step from the previous position.
        if (!Physics::CheckSphere(m->position, rope->radius, rope->collisionLayers)) continue;
        RaycastHit hit{};
        if (!Physics::SphereCast(m->previousPosition, rope->radius, m->velocity.get_normalized(), hit,
                                 m->velocity.get_magnitude() * dt * 2, rope->collisionLayers))
            continue;
        m->position = hit.get_point() + hit.get_normal() * (rope->radius * 1.05f);
        RespondToContact(i, hit, rope);
    }
}

void MeshDeformRopeEulerIntegrator::CollideSegment(int32_t k, const Rope& rope) {
    // The last mass has no following one to form a segment with. For the others the capsule spans
    // both masses, but only the first is moved.
    if (k >= rope->masses->get_Count() - 1) return;
    const ScriptRef<MeshDeformRopeMass> m = rope->masses->get_Item(k);
    RaycastHit hit{};
    if (!Physics::CapsuleCast(m->position, rope->masses->get_Item(k + 1)->position, rope->radius, m->velocity.get_normalized(), hit, 0.1f,
                              rope->collisionLayers))
        return;
    m->position = hit.get_point() + hit.get_normal() * (rope->radius * 1.01f);
    RespondToContact(k, hit, rope);
}

void MeshDeformRopeEulerIntegrator::SelfCollide(const Rope& rope) {
    const float minDist = 2 * rope->radius;
    // The lower mass of a pair stays and supports the higher; at equal height the later one moves.
    // With radius 0.1 the pair ends up 0.2 apart.
    SeparateClosePairs(rope, false, [](int32_t, Vector3&) {}, [&](int32_t i, int32_t j, Vector3& p, Vector3 n) {
        const ScriptRef<MeshDeformRopeMass> b = rope->masses->get_Item(j);
        if (p.y <= b->position.y) {
            b->position = p + n * minDist;
        } else {
            // p is the walk's working copy, so it must change together with the mass: the
            // remaining pairs of i are measured from it.
            p = b->position - n * minDist;
            rope->masses->get_Item(i)->position = p;
        }
    });
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeEulerIntegrator, MeshKit::kMeshKitImage, "", "MeshDeformRopeEulerIntegrator") {
    c.method(ORVEX_METHOD(Public, Step), {"rope", "dt"}).method(ORVEX_METHOD(Public, AccumulateForces), {"rope"})
     .method(ORVEX_METHOD(Public, Collide), {"rope", "dt"}).method(ORVEX_METHOD(Public, CollideAlongVelocity), {"rope", "dt"})
     .method(ORVEX_METHOD(Public, CollideSegment), {"massIndex", "rope"}).method(ORVEX_METHOD(Public, SelfCollide), {"rope"});
}
