/*
 * Builds one of two library joints from the same stored distance: one that holds the anchors at
 * that length, or a rope that only limits how far apart they get. Joint2D::RecreateJoint drives
 * it, removing the old joint, clamping through CheckConsistency and then calling
 * BuildLibraryJoint. The setters merely store, so a new value takes hold at the next rebuild.
 */
#include "Runtime/Physics2D/DistanceJoint2D.h"

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Physics2D/Library/p2DistanceJoint.h"
#include "Runtime/Physics2D/Library/p2RopeJoint.h"

void DistanceJoint2D::Reset() {
    AnchoredJoint2D::Reset();
    m_Distance = 1.0f;
    m_MaxDistanceOnly = false;
}

void DistanceJoint2D::CheckConsistency() {
    AnchoredJoint2D::CheckConsistency();
    // A stored distance of 0 becomes 0.005, so neither kind of joint is built with zero length.
    m_Distance = ClampOrLow(m_Distance, 0.005f, 1000000.0f);
}

void DistanceJoint2D::BuildLibraryJoint() {
    if (!CanBuild()) return;
    Vector2f a, b;
    if (!ScaledAnchors(a, b)) return;
    // The rope has no lower bound: with a distance of 3 the anchors may close to 0 but not part
    // beyond 3.
    if (m_MaxDistanceOnly) {
        p2RopeJointDef def{};
        def.type = e_ropeJoint;
        def.localAnchorA = p2Vec2(a.x, a.y);
        def.localAnchorB = p2Vec2(b.x, b.y);
        def.maxLength = m_Distance;
        CreateLibraryJoint(def);
        return;
    }
    p2DistanceJointDef def{};
    def.type = e_distanceJoint;
    def.localAnchorA = p2Vec2(a.x, a.y);
    def.localAnchorB = p2Vec2(b.x, b.y);
    def.length = m_Distance;
    // Zero frequency turns the library's spring off, which leaves a rigid rod.
    def.frequencyHz = 0.0f;
    def.dampingRatio = 1.0f;
    CreateLibraryJoint(def);
}

void DistanceJoint2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassAnchoredJoint2D) == nullptr) AnchoredJoint2D::RegisterClass();
    Object::RegisterClass(kClassDistanceJoint2D, kClassAnchoredJoint2D, "DistanceJoint2D", sizeof(DistanceJoint2D),
                          &ProduceObject<DistanceJoint2D>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(DistanceJoint2D, kClassDistanceJoint2D, &DistanceJoint2D::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void DistanceJoint2D::Transfer(TransferFunction& transfer) {
    AnchoredJoint2D::Transfer(transfer);
    transfer.Transfer(m_Distance, "m_Distance");
    transfer.Transfer(m_MaxDistanceOnly, "m_MaxDistanceOnly");
    // Pads after the one-byte bool so that data following it starts aligned.
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(DistanceJoint2D)
