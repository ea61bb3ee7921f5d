/*
 * Pulls or pushes two masses toward a rest length by adding equal and opposite forces to them.
 * Nothing here moves a mass or clears a force, so the forces of several springs on one mass add up
 * until other code uses and resets them. SegmentDistance stands apart: it only measures how near
 * two springs come to each other.
 */
#include "Managed/MeshKit/MeshDeformRopeSpring.h"

#include <cmath>

#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshDeformRopeMass.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Vector3;

void MeshDeformRopeSpring::ctor(int32_t a, int32_t b, float springStiffness, float springDamping, const Rope& rope) {
    massA = a;
    massB = b;
    stiffness = springStiffness;
    damping = springDamping;
    // Both masses must already be in the list and in their starting places.
    restLength = Vector3::Distance(rope->masses->get_Item(a)->position, rope->masses->get_Item(b)->position);
}

void MeshDeformRopeSpring::ApplyForce(const Rope& rope) {
    const ScriptRef<MeshDeformRopeMass> a = rope->masses->get_Item(massA), b = rope->masses->get_Item(massB);
    const Vector3 d = a->position - b->position;
    // Coinciding masses give no direction to push in; length then keeps its earlier value.
    if (d == Vector3::get_zero()) return;
    const float len = d.get_magnitude();
    // d points from b to a, hence the minus: at length 3, rest 2 and stiffness 10, a is pulled
    // toward b with 10.
    const Vector3 f = -stiffness * ((len - restLength) * d.get_normalized());
    a->force = a->force + f;
    b->force = b->force - f;
    length = len;
}

// Over one sub-step the damping takes at most a quarter of the speed along the spring (a mass sits
// in up to four springs): on light masses the full force reverses that speed at every step, and
// the chain swings ever wider until it is no number.
float MeshDeformRopeSpring::BoundedDamping(float force, float speedAlong, float inverseMasses, float dt) {
    // At speed 2, inverse masses of 2 together and a step of 0.01 the bound is 25. A force of 40
    // is cut to that and takes 25 * 2 * 0.01 = 0.5 off the speed, a quarter. Without a step or
    // inverse mass the force passes uncut.
    const float bound = dt > 0 && inverseMasses > 0 ? std::fabs(speedAlong) / (4 * dt * inverseMasses) : std::fabs(force);
    return std::fabs(force) > bound ? std::copysign(bound, force) : force;
}

void MeshDeformRopeSpring::ApplyDampedForce(const Rope& rope) {
    const ScriptRef<MeshDeformRopeMass> a = rope->masses->get_Item(massA), b = rope->masses->get_Item(massB);
    const Vector3 d = a->position - b->position;
    const float len = d.get_magnitude();
    if (len == 0) return;
    const float fs = (len - restLength) * stiffness;
    // Still multiplied by the distance, as d is not of unit length; the next line divides it out.
    const float along = Vector3::Dot(a->velocity - b->velocity, d);
    const float fd = BoundedDamping(along * damping / len, along / len, a->inverseMass + b->inverseMass, rope->timeStep);
    const Vector3 f = (d * (1 / len)) * -(fs + fd);
    a->force = a->force + f;
    b->force = b->force - f;
}

float MeshDeformRopeSpring::SegmentDistance(const Rope& rope, const ScriptRef<MeshDeformRopeSpring>& s1,
                                            const ScriptRef<MeshDeformRopeSpring>& s2) {
    constexpr float kSmall = 1e-7f;
    const Vector3 p0 = rope->masses->get_Item(s1->massA)->position, p1 = rope->masses->get_Item(s1->massB)->position;
    const Vector3 q0 = rope->masses->get_Item(s2->massA)->position, q1 = rope->masses->get_Item(s2->massB)->position;
    const Vector3 u = p1 - p0, v = q1 - q0, w = p0 - q0;
    const float a = Vector3::Dot(u, u), b = Vector3::Dot(u, v), c = Vector3::Dot(v, v);
    const float d = Vector3::Dot(u, w), e = Vector3::Dot(v, w);
    const float D = a * c - b * b;
    float sN, sD = D, tN, tD = D;
    // Nearly parallel segments have no single closest pair, so the first one's start is taken and
    // only the other's parameter is sought.
    if (D < kSmall) {
        sN = 0;
        sD = 1;
        tN = e;
        tD = c;
    } else {
        sN = b * e - c * d;
        tN = a * e - b * d;
        // Parameters are kept as numerator over denominator. Below 0 the first segment is held at
        // its start, above 1 at its end, and t is found anew from there.
        if (sN < 0) {
            sN = 0;
            tN = e;
            tD = c;
        } else if (sN > sD) {
            sN = sD;
            tN = e + b;
            tD = c;
        }
    }
    // The other segment's parameter left its range: clamp it and find this one's again.
    const auto clampS = [&](float k) {
        // The wanted parameter is k / a; comparing k with 0 and a tests its range without
        // dividing.
        if (k < 0) sN = 0;
        else if (k > a) sN = sD;
        else {
            sN = k;
            sD = a;
        }
    };
    if (tN < 0) {
        tN = 0;
        clampS(-d);
    } else if (tN > tD) {
        tN = tD;
        clampS(b - d);
    }
    // Also spares a segment of no length from 0 / 0.
    const float sc = OrvexEngine::Mathf::Abs(sN) < kSmall ? 0 : sN / sD;
    const float tc = OrvexEngine::Mathf::Abs(tN) < kSmall ? 0 : tN / tD;
    return (w + sc * u - tc * v).get_magnitude();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeSpring, MeshKit::kMeshKitImage, "", "MeshDeformRopeSpring") {
    c.field(ORVEX_FIELD(Public, massA)).field(ORVEX_FIELD(Public, massB)).field(ORVEX_FIELD(Public, restLength))
     .field(ORVEX_FIELD(Public, stiffness)).field(ORVEX_FIELD(Public, damping)).field(ORVEX_FIELD(Public, length))
     .ctor(ORVEX_METHOD(Public, ctor), {"massA", "massB", "stiffness", "damping", "rope"})
     .method(ORVEX_METHOD(Public, ApplyForce), {"rope"}).method(ORVEX_METHOD(Public, ApplyDampedForce), {"rope"})
     .method(ORVEX_STATIC_METHOD(Public, SegmentDistance), {"rope", "s1", "s2"});
}
