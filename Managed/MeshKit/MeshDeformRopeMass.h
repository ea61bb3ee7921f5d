// One point mass of a rope, in world space.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace MeshKit {

class MeshDeformRopeMass final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeMass);
public:
    using Vector3 = OrvexEngine::Vector3;

    Vector3 position;
    Vector3 previousPosition;
    Vector3 force;
    Vector3 velocity;
    float mass;
    float inverseMass;
    bool collided;

    void ctor(float m, Vector3 p);
};

}  // namespace MeshKit
