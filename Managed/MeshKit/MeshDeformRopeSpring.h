// A spring between two masses of a rope, named by their indices in the rope's mass list.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace MeshKit {

class MeshDeformRope;

class MeshDeformRopeSpring final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeSpring);
public:
    using Rope = ScriptRef<MeshDeformRope>;

    int32_t massA;
    int32_t massB;
    float restLength;
    float stiffness;
    float damping;
    float length;

    // The rest length is the masses' distance now.
    void ctor(int32_t a, int32_t b, float springStiffness, float springDamping, const Rope& rope);
    // The elastic force alone; records the current length.
    void ApplyForce(const Rope& rope);
    // The elastic force with damping along the spring.
    void ApplyDampedForce(const Rope& rope);
    // The closest distance between the two springs taken as segments.
    static float SegmentDistance(const Rope& rope, const ScriptRef<MeshDeformRopeSpring>& s1, const ScriptRef<MeshDeformRopeSpring>& s2);

private:
    float BoundedDamping(float force, float speedAlong, float inverseMasses, float dt);
};

}  // namespace MeshKit
