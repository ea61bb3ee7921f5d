// Pushes the Rigidbody on its own game object with four fixed vectors every fixed step: a world
// force, a body-frame force, a world torque and a body-frame torque.
#pragma once
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/BehaviourManager.h"

class ConstantForce : public Behaviour {
public:
    explicit ConstantForce(MemoryLabel label) : Behaviour(label) {}

    void Reset() override;
    int GetClassID() const override { return kClassConstantForce; }
    void FixedUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(ConstantForce)

    Vector3f force;
    Vector3f relativeForce;
    Vector3f torque;
    Vector3f relativeTorque;

private:
    BehaviourListNode m_FixedUpdateNode{this};
};
