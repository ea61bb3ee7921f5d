/*
 * Makes a distance joint of the physics library act as a spring, from a rest length, a frequency
 * and a damping ratio. CheckConsistency brings the three values into range, and BuildLibraryJoint
 * copies them into the definition as they stand, so they need to be in range before a build.
 */
#include "Runtime/Physics2D/SpringJoint2D.h"

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Physics2D/Library/p2DistanceJoint.h"

void SpringJoint2D::Reset() {
    AnchoredJoint2D::Reset();
    m_Distance = 1.0f;
    m_DampingRatio = 0.0f;
    m_Frequency = 1.0f;
}

void SpringJoint2D::CheckConsistency() {
    AnchoredJoint2D::CheckConsistency();
    // The low bound is above 0, so the joint never gets a zero rest length from here: 0 becomes
    // 0.005.
    m_Distance = ClampOrLow(m_Distance, 0.005f, 1000000.0f);
    m_DampingRatio = ClampOrLow(m_DampingRatio, 0.0f, 1.0f);
    m_Frequency = ClampOrLow(m_Frequency, 0.0f, 1000000.0f);
}

void SpringJoint2D::BuildLibraryJoint() {
    if (!CanBuild()) return;
    Vector2f a, b;
    if (!ScaledAnchors(a, b)) return;
    p2DistanceJointDef def{};
    def.type = e_distanceJoint;
    def.localAnchorA = p2Vec2(a.x, a.y);
    def.localAnchorB = p2Vec2(b.x, b.y);
    // Passed on unchanged, unlike the anchors, which come out of ScaledAnchors.
    def.length = m_Distance;
    def.frequencyHz = m_Frequency;
    def.dampingRatio = m_DampingRatio;
    CreateLibraryJoint(def);
}

void SpringJoint2D::RegisterClass() {
    // Registration below names the base class as parent, so the base is registered first if
    // nothing has done so yet.
    if (Object::ClassIDToRTTI(kClassAnchoredJoint2D) == nullptr) AnchoredJoint2D::RegisterClass();
    Object::RegisterClass(kClassSpringJoint2D, kClassAnchoredJoint2D, "SpringJoint2D", sizeof(SpringJoint2D),
                          &ProduceObject<SpringJoint2D>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(SpringJoint2D, kClassSpringJoint2D, &SpringJoint2D::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void SpringJoint2D::Transfer(TransferFunction& transfer) {
    AnchoredJoint2D::Transfer(transfer);
    transfer.Transfer(m_Distance, "m_Distance");
    transfer.Transfer(m_DampingRatio, "m_DampingRatio");
    transfer.Transfer(m_Frequency, "m_Frequency");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(SpringJoint2D)
