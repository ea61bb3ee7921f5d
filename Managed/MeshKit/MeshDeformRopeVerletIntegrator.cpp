/*
 * Advances a rope's masses by one position Verlet step and keeps masses that are not neighbours
 * apart. Step gathers forces, moves the masses, then corrects the positions through self
 * collision, constraints and world collision. Motion lives in the gap between position and
 * previousPosition, so a correction that writes both also stops the mass. The self collision
 * variants share SeparateClosePairs and differ in the callbacks that decide which mass of a pair
 * gives way.
 */
#include "Managed/MeshKit/MeshDeformRopeVerletIntegrator.h"

#include "Managed/MeshKit/MeshDeformRopeIntegratorPairs.h"
#include "Managed/MeshKit/MeshDeformRopeSpring.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>

namespace { namespace ORVEX_FILE_ID {

using MeshKit::MeshDeformRopeMass;
using OrvexEngine::Vector3;

// Writing both positions leaves no gap between them, so the mass starts its next step with no
// carried motion.
void PlaceAt(const ScriptRef<MeshDeformRopeMass>& m, Vector3 p) {
    m->position = p;
    m->previousPosition = p;
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using ORVEX_FILE_ID::PlaceAt;

// dt must not be 0, as the velocity is divided by it. Self collision runs again at the end because
// constraints and world contacts can push masses back together.
void MeshDeformRopeVerletIntegrator::Step(const Rope& rope, float dt) {
    AccumulateForces(rope);
    for (int32_t i = 0; i < rope->masses->get_Count(); ++i) {
        const ScriptRef<MeshDeformRopeMass> m = rope->masses->get_Item(i);
        const Vector3 old = m->position;
        // drag is the share of motion kept: from 1.0 to 1.2 with no force, a drag of 1 leads to
        // 1.4 and a drag of 0.5 to 1.3.
        m->position = m->position + (rope->drag * (m->position - m->previousPosition) + m->force * m->inverseMass * dt * dt);
        // Derived from the free move, before the corrections below; the next position comes from
        // the two stored positions instead.
        m->velocity = (m->position - old) / dt;
        m->previousPosition = old;
    }
    if (rope->selfCollide) SelfCollide(rope);
    SatisfyConstraints(rope);
    if (rope->collide) Collide(rope, dt);
    if (rope->selfCollide) SelfCollide(rope);
}

void MeshDeformRopeVerletIntegrator::AccumulateForces(const Rope& rope) {
    for (int32_t i = 0; i < rope->masses->get_Count(); ++i) {
        const ScriptRef<MeshDeformRopeMass> m = rope->masses->get_Item(i);
        // Assigned rather than added, which drops the last step's force; the springs must
        // therefore come after this loop.
        m->force = rope->gravity * m->mass;
    }
    for (int32_t i = 0; i < rope->springs->get_Count(); ++i) rope->springs->get_Item(i)->ApplyForce(rope);
}

void MeshDeformRopeVerletIntegrator::Collide(const Rope& rope, float dt) { CollideAlongGravity(rope, dt, true); }

void MeshDeformRopeVerletIntegrator::RespondToContact(int32_t massIndex, const OrvexEngine::RaycastHit& hit, const Rope& rope) {
    Respond(massIndex, hit, rope, true);
}

void MeshDeformRopeVerletIntegrator::SelfCollide(const Rope& rope) {
    const float minDist = 2 * rope->radius;
    SeparateClosePairs(rope, false, [](int32_t, Vector3&) {}, [&](int32_t i, int32_t j, Vector3& p, Vector3 n) {
        const ScriptRef<MeshDeformRopeMass> a = rope->masses->get_Item(i), b = rope->masses->get_Item(j);
        // a is tested first, so when both touch the world a stays and b is moved.
        if (a->collided) {
            PlaceAt(b, p + n * minDist);
        } else if (b->collided) {
            p = b->position - n * minDist;
            PlaceAt(a, p);
        } else {
            // With radius 0.5, masses at 0 and 0.6 have their midpoint at 0.3 and end at -0.2 and
            // 0.8, one diameter apart.
            const Vector3 mid = (p + b->position) * 0.5f;
            PlaceAt(b, mid + n * rope->radius);
            p = mid - n * rope->radius;
            PlaceAt(a, p);
        }
    });
}

void MeshDeformRopeVerletIntegrator::SelfCollideAlongPaths(const Rope& rope) {
    const float minDist = 2 * rope->radius;
    Vector3 dirI;
    // The first callback stores mass i's direction of motion in dirI for the pair callback to use.
    SeparateClosePairs(
        rope, true, [&](int32_t i, Vector3& p) { dirI = (p - rope->masses->get_Item(i)->previousPosition).get_normalized(); },
        [&](int32_t i, int32_t j, Vector3& p, Vector3 n) {
            const ScriptRef<MeshDeformRopeMass> a = rope->masses->get_Item(i), b = rope->masses->get_Item(j);
            if (a->collided) {
                PlaceAt(b, p + n * minDist);
                return;
            }
            if (b->collided) {
                p = b->position - n * minDist;
                PlaceAt(a, p);
                return;
            }
            const Vector3 dirJ = (b->position - b->previousPosition).get_normalized();
            float dist = Vector3::Distance(p, b->position);
            // Each pass moves both masses back by the whole overlap: head on, 0.6 apart with 1
            // needed, they end 1.4 apart after one pass. Masses moving the same way keep their
            // distance, so the pass count is what ends the loop for them.
            for (int32_t pass = 0; pass < 9 && dist < minDist; ++pass) {
                const float pen = minDist - dist;
                p = p - dirI * pen;
                b->position = b->position - dirJ * pen;
                dist = Vector3::Distance(p, b->position);
            }
            PlaceAt(a, p);
            // Only the position was moved in the loop, so this removes the motion left over.
            b->previousPosition = b->position;
        });
}

void MeshDeformRopeVerletIntegrator::SelfCollideLogged(const Rope& rope) {
    const float minDist = 2 * rope->radius;
    SeparateClosePairs(
        rope, false,
        [&](int32_t i, Vector3& p) {
            if (Vector3::Distance(p, rope->masses->get_Item(i)->previousPosition) > minDist)
                OrvexEngine::Debug::Log(ScriptString::FromUtf8("Rope mass " + std::to_string(i) + " moved further than two radii in one step"));
        },
        [&](int32_t i, int32_t j, Vector3& p, Vector3 n) {
            const ScriptRef<MeshDeformRopeMass> a = rope->masses->get_Item(i), b = rope->masses->get_Item(j);
            // At equal heights b moves. World contact is not considered here, unlike in the other
            // two variants.
            if (p.y <= b->position.y) {
                PlaceAt(b, p + n * minDist);
            } else {
                p = b->position - n * minDist;
                PlaceAt(a, p);
            }
        });
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeVerletIntegrator, MeshKit::kMeshKitImage, "", "MeshDeformRopeVerletIntegrator") {
    c.method(ORVEX_METHOD(Public, Step), {"rope", "dt"}).method(ORVEX_METHOD(Public, AccumulateForces), {"rope"})
     .method(ORVEX_METHOD(Public, Collide), {"rope", "dt"}).method(ORVEX_METHOD(Public, SelfCollide), {"rope"})
     .method(ORVEX_METHOD(Public, SelfCollideAlongPaths), {"rope"}).method(ORVEX_METHOD(Public, SelfCollideLogged), {"rope"});
}
