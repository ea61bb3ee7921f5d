/*
 * Keeps the friction and bounciness of a 2-D surface as a serialized object: Reset gives the
 * defaults, Transfer carries both values through a stream, and CheckConsistency brings them into
 * range.
 */
#include "Runtime/Physics2D/PhysicsMaterial2D.h"

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

void PhysicsMaterial2D::Reset() {
    NamedObject::Reset();
    m_Friction = 0.4f;
    m_Bounciness = 0.0f;
}

void PhysicsMaterial2D::CheckConsistency() {
    m_Friction = ClampOrLow(m_Friction, 0.0f, 100000.0f);
    // A bounciness of 1.5 becomes 1, so a bounce gives back no more speed than came in.
    m_Bounciness = ClampOrLow(m_Bounciness, 0.0f, 1.0f);
}

void PhysicsMaterial2D::RegisterClass() {
    // The parent class has to be known before a class names it as its base.
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassPhysicsMaterial2D, kClassNamedObject, "PhysicsMaterial2D", sizeof(PhysicsMaterial2D),
                          &ProduceObject<PhysicsMaterial2D>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(PhysicsMaterial2D, kClassPhysicsMaterial2D, &PhysicsMaterial2D::RegisterClass, nullptr,
                               nullptr, nullptr)

template <class TransferFunction>
void PhysicsMaterial2D::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_Friction, "friction", 2048);
    transfer.Transfer(m_Bounciness, "bounciness", 2048);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(PhysicsMaterial2D)
