/*
 * Implements a collider that is a single ray, built as a very thin swept capsule. The local centre
 * is the ray's upper end, and length and scale give the capsule's height and midpoint. CreateShape
 * builds the shape; later changes of length, centre or transform adjust that live shape and do not
 * rebuild it. Without a shape the setters only store their values, which CreateShape reads when it
 * runs.
 */
#include "Runtime/Physics/RaycastCollider.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

// A half turn about x: the capsule's own y axis points down the transform's.
constexpr Quaternionf kDownTurn(1.0f, 0.0f, 0.0f, -4.371139e-08f);
constexpr float kRayRadius = 1e-5f;
// A trigger ray is much thicker than a solid one.
constexpr float kTriggerRayRadius = 0.05f;

}}  // namespace ::ORVEX_FILE_ID

// The absolute value keeps a mirrored scale from giving a negative height: length 2 under a y
// scale of -3 is 6. The lower limit keeps the height above zero for a flattened object.
float RaycastCollider::GetWorldLength() {
    const Vector3f scale = GetGameObject().GetTransformPtr()->GetLossyScale();
    return std::max(1e-5f, std::fabs(m_Length * scale.y));
}

// Answers the middle of the ray, half its length below the centre: centre 0 and length 2 give
// local y = -1, for a ray from 0 to -2.
void RaycastCollider::GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) {
    Transform& transform = *GetGameObject().GetTransformPtr();
    position = transform.TransformPoint(m_Center + Vector3f(0.0f, -m_Length * 0.5f, 0.0f));
    rotation = transform.GetRotation() * ORVEX_FILE_ID::kDownTurn;
}

// The collider's transform is ignored, because GetShapeWorldPose reads it from the game object.
bool RaycastCollider::GetRelativePose(Transform&, Transform& bodyTransform, Matrix4x4f& out) {
    Vector3f position;
    Quaternionf rotation;
    GetShapeWorldPose(position, rotation);
    return RelativePose(position, rotation, bodyTransform, out);
}

void RaycastCollider::CreateShape(Rigidbody* ignore) {
    using namespace ORVEX_FILE_ID;
    // Lets go of any earlier shape before a new one is described.
    Cleanup();
    PhysicsKit::ShapeDesc desc;
    desc.type = PhysicsKit::kShapeCapsule;
    desc.height = GetWorldLength();
    desc.radius = m_IsTrigger ? kTriggerRayRadius : kRayRadius;
    desc.capsuleFlags = PhysicsKit::kCapsuleSwept;
    CreateShapeFromDesc(desc, true, ignore);
}

// Only the height follows the scale; the radius keeps the value chosen in CreateShape.
void RaycastCollider::ScaleChanged() {
    if (m_Shape != nullptr) m_Shape->SetHeight(GetWorldLength());
}

// No owner change is followed and the body's mass is left alone: the ray carries none.
void RaycastCollider::TransformChanged(int mask) {
    if (m_Shape == nullptr) return;
    // Placing the shape may end in this collider's destruction, so the watch is asked before any
    // member is used again.
    const ObjectDestroyWatch self(*this);
    if (!PoseShapeInOwner()) UpdateStaticPose();
    if (!self.Gone() && (mask & kChangeScale)) ScaleChanged();
}

void RaycastCollider::SetLength(float length) {
    if (length == m_Length) return;
    m_Length = length;
    if (m_Shape != nullptr) m_Shape->SetHeight(GetWorldLength());
}

void RaycastCollider::SetCenter(const Vector3f& center) {
    if (center == m_Center) return;
    m_Center = center;
    // Moving the centre leaves the height alone, so the scale flag is not passed.
    if (m_Shape != nullptr) TransformChanged(kChangeRotation | kChangePosition);
}

void RaycastCollider::FinishLoad(int awakeMode) {
    // Resizing and placing a live shape may log, and a script told of the line may destroy this
    // collider (adding one at no finite place does).
    const ObjectDestroyWatch self(*this);
    if (m_Shape != nullptr) {
        m_Shape->SetHeight(GetWorldLength());
        if (!self.Gone()) TransformChanged(kChangeRotation | kChangePosition);
    }
    if (!self.Gone()) Collider::FinishLoad(awakeMode);
}

// Writes the fields directly and leaves a live shape as it is; FinishLoad brings the shape into
// line.
void RaycastCollider::Reset() {
    Collider::Reset();
    m_Center = Vector3f();
    m_Length = 1.0f;
}

void RaycastCollider::ResetWithAuthoredDefaults() {
    AABB bounds;
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !GetLocalAABBFromRendererOrMesh(*gameObject, bounds)) {
        SetLength(1.0f);
        SetCenter(Vector3f());
        return;
    }
    // The extent is half the bounds' height, so the ray runs from their centre to their bottom:
    // centre y 1 and extent 1 give a ray from 1 to 0.
    SetLength(bounds.m_Extent.y);
    SetCenter(bounds.m_Center);
}

void RaycastCollider::RegisterClass() {
    // The base class must be known before a class derived from it is registered.
    if (Object::ClassIDToRTTI(kClassCollider) == nullptr) Collider::RegisterClass();
    Object::RegisterClass(kClassRaycastCollider, kClassCollider, "RaycastCollider", sizeof(RaycastCollider),
                          &ProduceObject<RaycastCollider>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(RaycastCollider, kClassRaycastCollider, &RaycastCollider::RegisterClass, nullptr,
                               nullptr, nullptr)

template <class TransferFunction>
void RaycastCollider::Transfer(TransferFunction& transfer) {
    // The base class's fields come first, then the alignment and this class's two; stored data
    // depends on that order.
    Collider::Transfer(transfer);
    transfer.Align();
    transfer.Transfer(m_Center, "m_Center", 2048);
    transfer.Transfer(m_Length, "m_Length", 2048);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(RaycastCollider)
