/*
 * Applies four stored vectors to the Rigidbody on the same game object at each fixed step.
 * AddToManager puts the component's node into the fixed behaviour manager's list and
 * RemoveFromManager takes it out, so forces act only while the node is listed. The vectors are
 * read anew at each step, so a changed one counts from the next step on.
 */
#include "Runtime/Physics/ConstantForce.h"

#include "Platform/PhysicsKit/KitTypes.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Physics/Rigidbody.h"

void ConstantForce::Reset() {
    Behaviour::Reset();
    force = relativeForce = torque = relativeTorque = Vector3f();
}

void ConstantForce::FixedUpdate() {
    // Looked up at each step and not kept, so a Rigidbody added or removed in between is noticed
    // and no stale pointer is used.
    auto* body = static_cast<Rigidbody*>(GetGameObject().QueryComponentDerived(kClassRigidbody));
    if (body == nullptr) {
        ErrorStringObject("ConstantForce requires a Rigidbody component, but non is present.", GetInstanceID());
        return;
    }
    body->AddForce(force, PhysicsKit::kForce);
    body->AddRelativeForce(relativeForce, PhysicsKit::kForce);
    body->AddTorque(torque, PhysicsKit::kForce);
    body->AddRelativeTorque(relativeTorque, PhysicsKit::kForce);
}

void ConstantForce::AddToManager() { GetFixedBehaviourManager().AddBehaviour(m_FixedUpdateNode, 0); }

void ConstantForce::RemoveFromManager() { GetFixedBehaviourManager().RemoveBehaviour(m_FixedUpdateNode); }

void ConstantForce::RegisterClass() {
    // The parent class has to be known before a class that names it is registered, and the test
    // keeps it from being registered twice.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassConstantForce, kClassBehaviour, "ConstantForce", sizeof(ConstantForce),
                          &ProduceObject<ConstantForce>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(ConstantForce, kClassConstantForce, &ConstantForce::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void ConstantForce::Transfer(TransferFunction& transfer) {
    Behaviour::Transfer(transfer);
    transfer.Transfer(force, "m_Force");
    transfer.Transfer(relativeForce, "m_RelativeForce");
    transfer.Transfer(torque, "m_Torque");
    transfer.Transfer(relativeTorque, "m_RelativeTorque");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ConstantForce)
