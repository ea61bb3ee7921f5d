/*
 * Holds a joint's two local anchors and hands them out scaled for building the library's joint.
 * The setters store a value and rebuild a joint that already exists, while loaded values pass
 * through CheckConsistency. ScaledAnchors scales each anchor by its own side's scale and reports
 * whether both can be used.
 */
#include "Runtime/Physics2D/AnchoredJoint2D.h"

#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Serialize/Vector2fTransfer.h"

namespace { namespace ORVEX_FILE_ID {

// The factory given to RegisterClass below: asking for an object of this base class yields null.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

// One bad component discards the whole vector, so (NaN, 3) becomes (0, 0) and not (0, 3).
void ZeroUnlessFinite(Vector2f& v) {
    if (!IsFinite(v)) v = Vector2f();
}

}}  // namespace ::ORVEX_FILE_ID

void AnchoredJoint2D::Reset() {
    Joint2D::Reset();
    m_Anchor = m_ConnectedAnchor = Vector2f();
}

void AnchoredJoint2D::CheckConsistency() {
    ORVEX_FILE_ID::ZeroUnlessFinite(m_Anchor);
    ORVEX_FILE_ID::ZeroUnlessFinite(m_ConnectedAnchor);
}

void AnchoredJoint2D::SetAnchor(const Vector2f& anchor) {
    m_Anchor = anchor;
    // With no joint built there is nothing to rebuild; the stored anchor is read by ScaledAnchors
    // later.
    if (m_Joint != nullptr) RecreateJoint();
}

void AnchoredJoint2D::SetConnectedAnchor(const Vector2f& anchor) {
    m_ConnectedAnchor = anchor;
    if (m_Joint != nullptr) RecreateJoint();
}

// An anchor is held to the reach of a shape point: from about 10^19 the joint's mass terms overflow,
// its impulses become no number, and the step puts both bodies back at the origin.
bool AnchoredJoint2D::ScaledAnchors(Vector2f& anchor, Vector2f& connectedAnchor) {
    const Vector3f scale = GetGameObject().GetTransformPtr()->GetLossyScale();
    // An anchor of (1, 2) on an object scaled by (2, 3) becomes (2, 6); z takes no part.
    anchor = Vector2f(m_Anchor.x * scale.x, m_Anchor.y * scale.y);
    const Vector2f connectedScale = ConnectedScale();
    connectedAnchor = Vector2f(m_ConnectedAnchor.x * connectedScale.x, m_ConnectedAnchor.y * connectedScale.y);
    return IsUsableShapePoint(Vector3f(anchor.x, anchor.y, 0.0f)) &&
           IsUsableShapePoint(Vector3f(connectedAnchor.x, connectedAnchor.y, 0.0f));
}

void AnchoredJoint2D::RegisterClass() {
    // The parent class must be known before this one is registered under it.
    if (Object::ClassIDToRTTI(kClassJoint2D) == nullptr) Joint2D::RegisterClass();
    Object::RegisterClass(kClassAnchoredJoint2D, kClassJoint2D, "AnchoredJoint2D", sizeof(AnchoredJoint2D),
                          &ORVEX_FILE_ID::ProduceNothing, true);
}

ORVEX_REGISTER_CLASS_CALLBACKS(AnchoredJoint2D, kClassAnchoredJoint2D, &AnchoredJoint2D::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void AnchoredJoint2D::Transfer(TransferFunction& transfer) {
    Joint2D::Transfer(transfer);
    transfer.Transfer(m_Anchor, "m_Anchor", 0x200000);
    transfer.Transfer(m_ConnectedAnchor, "m_ConnectedAnchor", 0x200000);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AnchoredJoint2D)
