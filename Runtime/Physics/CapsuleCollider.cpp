/*
 * Keeps a capsule shape of the physics kit in step with a radius, height, centre and direction
 * held in the object's local space. World sizes are worked out from the transform's lossy scale
 * whenever they are needed, and go either into a new shape's descriptor or into the live shape.
 * Setters store the local value before the live shape is touched, so a later CreateShape starts
 * from the same numbers. Bounds take the opposite path: with a live shape they come from the kit's
 * pose and sizes, not from the fields.
 */
#include "Runtime/Physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

// Lays the kit capsule's own y axis along the chosen direction.
Quaternionf DirectionTurn(int direction) {
    // With components in x, y, z, w order this is a quarter turn about z, which takes y to -x. The
    // sign does not matter, because a capsule looks the same from both ends.
    if (direction == CapsuleCollider::kAxisX) return Quaternionf(0.0f, 0.0f, 0.707107f, 0.707107f);
    if (direction == CapsuleCollider::kAxisZ) return Quaternionf(0.707107f, 0.0f, 0.0f, 0.707107f);
    // Every value other than kAxisX and kAxisZ ends here. The half turn about x takes y to -y,
    // which again leaves the capsule covering the same space.
    return Quaternionf(1.0f, 0.0f, 0.0f, -4.371139e-08f);
}

// The absolute values keep a mirrored object's radius positive: a scale of (-2, 5, 1) gives 2.
float RadiusScale(const Vector3f& scale) { return std::max(std::fabs(scale.x), std::fabs(scale.z)); }

}}  // namespace ::ORVEX_FILE_ID

float CapsuleCollider::GetWorldRadius() {
    // The floor keeps the radius above zero when the scale or the radius is zero. A radius of 0.5
    // under a scale of (2, 1, 3) gives 1.5.
    return std::max(1e-5f, m_Radius * ORVEX_FILE_ID::RadiusScale(GetGameObject().GetTransformPtr()->GetLossyScale()));
}

float CapsuleCollider::GetWorldHeight() {
    const Vector3f scale = GetGameObject().GetTransformPtr()->GetLossyScale();
    const float length = std::max(1e-5f, std::fabs(m_Height * scale.y));
    // Both caps come off the full length: height 2 and radius 0.5 at scale 1 leave 1. Height 1
    // with the same radius leaves 0, which the floor lifts to 1e-5, so the capsule is all but a
    // sphere.
    return std::max(1e-5f, length - 2.0f * m_Radius * ORVEX_FILE_ID::RadiusScale(scale));
}

void CapsuleCollider::GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) {
    Transform& transform = *GetGameObject().GetTransformPtr();
    position = transform.TransformPoint(m_Center);
    // The direction turn is the right-hand factor, so it acts first, in local space, and the
    // object's rotation then carries the result into the world.
    rotation = transform.GetRotation() * ORVEX_FILE_ID::DirectionTurn(m_Direction);
}

bool CapsuleCollider::GetRelativePose(Transform&, Transform& bodyTransform, Matrix4x4f& out) {
    Vector3f position;
    Quaternionf rotation;
    GetShapeWorldPose(position, rotation);
    return RelativePose(position, rotation, bodyTransform, out);
}

void CapsuleCollider::CreateShape(Rigidbody* ignore) {
    Cleanup();
    PhysicsKit::ShapeDesc desc;
    desc.type = PhysicsKit::kShapeCapsule;
    desc.radius = GetWorldRadius();
    desc.height = GetWorldHeight();
    CreateShapeFromDesc(desc, true, ignore);
}

void CapsuleCollider::ApplyWorldSize() {
    // The height less the caps means nothing beside a radius the kit refused.
    if (!m_Shape->SetRadius(GetWorldRadius())) return;
    m_Shape->SetHeight(GetWorldHeight());
}

AABB CapsuleCollider::GetBounds() {
    if (m_Shape == nullptr) return Collider::GetBounds();
    // The kit's sizes: it keeps the old ones when refusing a size that is not finite.
    const PhysicsKit::Pose pose = m_Shape->GetGlobalPose();
    const float half = m_Shape->GetDesc().height * 0.5f;
    const Vector3f top = pose.position + RotateVectorByQuat(pose.rotation, Vector3f(0.0f, half, 0.0f));
    const Vector3f bottom = pose.position + RotateVectorByQuat(pose.rotation, Vector3f(0.0f, -half, 0.0f));
    const float r = m_Shape->GetDesc().radius;
    // The ends are the cap centres, so the box is that of two equal spheres. An unturned capsule
    // at the origin with height 1 and radius 0.5 spans y from -1 to 1. Which end is lower depends
    // on the rotation, hence the min and max on each axis.
    const Vector3f min(std::min(top.x, bottom.x) - r, std::min(top.y, bottom.y) - r, std::min(top.z, bottom.z) - r);
    const Vector3f max(std::max(top.x, bottom.x) + r, std::max(top.y, bottom.y) + r, std::max(top.z, bottom.z) + r);
    return BoundsBetween(min, max);
}

PhysicsKit::CcdSkeleton* CapsuleCollider::CreateCCDSkeleton(float sizeFactor) {
    const float a = sizeFactor * GetWorldRadius();
    const float b = sizeFactor * GetWorldHeight();
    const Vector3f points[10] = {{0, -a - b, 0}, {-a, -b, 0}, {0, -b, -a}, {a, -b, 0}, {0, -b, a},
                                 {-a, b, 0},     {0, b, -a},  {a, b, 0},   {0, b, a},  {0, a + b, 0}};
    return GetPhysicsSDK()->CreateCcdSkeleton(points, 10);
}

void CapsuleCollider::SetRadius(float radius) {
    m_Radius = radius;
    ResizeShape(true);
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = height;
    ResizeShape(true);
}

void CapsuleCollider::SetCenter(const Vector3f& center) {
    m_Center = center;
    // The centre changes no size, so a live shape is only placed again. Without one the stored
    // value is enough.
    if (m_Shape != nullptr) TransformChanged(kChangeRepose | kChangeRotation | kChangePosition);
}

void CapsuleCollider::FinishLoad(int awakeMode) {
    // Resizing and placing a live shape may log, and a script told of the line may destroy this
    // collider (adding one at no finite place does).
    const ObjectDestroyWatch self(*this);
    if (m_Shape != nullptr) {
        SetRadius(m_Radius);
        if (!self.Gone()) SetHeight(m_Height);
        if (!self.Gone()) SetCenter(m_Center);
        if (!self.Gone()) TransformChanged(kChangeRepose);
    }
    if (!self.Gone()) Collider::FinishLoad(awakeMode);
}

void CapsuleCollider::Reset() {
    Collider::Reset();
    m_Radius = 0.5f;
    m_Height = 1.0f;
    m_Direction = kAxisY;
    m_Center = Vector3f();
}

void CapsuleCollider::ResetWithAuthoredDefaults() {
    AABB bounds;
    GameObject* gameObject = GetGameObjectPtr();
    // The bounds are read only after the lookup has succeeded; otherwise a unit-high capsule at
    // the origin is used. Neither path touches m_Direction.
    if (gameObject == nullptr || !GetLocalAABBFromRendererOrMesh(*gameObject, bounds)) {
        SetRadius(0.5f);
        SetHeight(1.0f);
        SetCenter(Vector3f());
        return;
    }
    // Extents are half sizes: a box of 2 by 4 by 1 has extents (1, 2, 0.5) and gives radius 1 and
    // height 4.
    SetRadius(std::max(bounds.m_Extent.x, bounds.m_Extent.z));
    SetHeight(bounds.m_Extent.y * 2.0f);
    SetCenter(bounds.m_Center);
}

void CapsuleCollider::RegisterClass() {
    // The base class has to be known before a class derived from it is registered, and the test
    // avoids registering it twice.
    if (Object::ClassIDToRTTI(kClassCollider) == nullptr) Collider::RegisterClass();
    Object::RegisterClass(kClassCapsuleCollider, kClassCollider, "CapsuleCollider", sizeof(CapsuleCollider),
                          &ProduceObject<CapsuleCollider>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(CapsuleCollider, kClassCapsuleCollider, &CapsuleCollider::RegisterClass, nullptr,
                               nullptr, nullptr)

template <class TransferFunction>
void CapsuleCollider::Transfer(TransferFunction& transfer) {
    Collider::Transfer(transfer);
    transfer.SetVersion(1);
    transfer.Transfer(m_Radius, "m_Radius", 2048);
    transfer.Transfer(m_Height, "m_Height", 2048);
    transfer.Transfer(m_Direction, "m_Direction");
    transfer.Transfer(m_Center, "m_Center");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(CapsuleCollider)
