/*
 * Keeps a kit sphere in step with a local radius, a local centre and the transform. CreateShape
 * derives the world radius for a new shape; afterwards the setters store their member first and
 * then update the live shape, if there is one. FinishLoad and ResetWithAuthoredDefaults go through
 * the same setters, so loaded or fitted values reach a live shape as well. Poses come from
 * GetShapeWorldPose, on which GetRelativePose builds.
 */
#include "Runtime/Physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/Sdk.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Shaders/Renderer.h"

// A sphere cannot be stretched, so the largest absolute scale counts: radius 0.5 under scale (1,
// -3, 2) gives 1.5. The floor of 1e-5 keeps a zero radius or scale from giving an empty sphere.
float SphereCollider::GetWorldRadius() {
    const Vector3f scale = GetGameObject().GetTransformPtr()->GetLossyScale();
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::max(1e-5f, std::fabs(m_Radius * largest));
}

void SphereCollider::GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) {
    Transform& transform = *GetGameObject().GetTransformPtr();
    // The centre goes through the whole transform, so it is scaled per axis, unlike the radius.
    position = transform.TransformPoint(m_Center);
    rotation = transform.GetRotation();
}

// The collider's own transform is not needed as an argument: the pose is read from the game
// object.
bool SphereCollider::GetRelativePose(Transform&, Transform& bodyTransform, Matrix4x4f& out) {
    Vector3f position;
    Quaternionf rotation;
    GetShapeWorldPose(position, rotation);
    return RelativePose(position, rotation, bodyTransform, out);
}

void SphereCollider::CreateShape(Rigidbody* ignore) {
    Cleanup();
    PhysicsKit::ShapeDesc desc;
    desc.type = PhysicsKit::kShapeSphere;
    desc.radius = GetWorldRadius();
    CreateShapeFromDesc(desc, true, ignore);
}

// Needs a live shape; the pointer is not tested here.
void SphereCollider::ApplyWorldSize() { m_Shape->SetRadius(GetWorldRadius()); }

AABB SphereCollider::GetBounds() {
    if (m_Shape == nullptr) return Collider::GetBounds();
    // The kit's radius: it keeps the old one when refusing a radius that is not finite.
    const float radius = m_Shape->GetDesc().radius;
    // The radius serves as the extent on each axis, which gives the cube around the sphere.
    return AABB(GetGameObject().GetTransformPtr()->TransformPoint(m_Center), Vector3f(radius, radius, radius));
}

PhysicsKit::CcdSkeleton* SphereCollider::CreateCCDSkeleton(float sizeFactor) {
    const float a = sizeFactor * GetWorldRadius();
    // The corners of an octahedron, one on each half axis: a factor of 0.8 and a world radius of
    // 0.5 put them 0.4 from the centre.
    const Vector3f points[6] = {{0, -a, 0}, {-a, 0, 0}, {0, 0, -a}, {a, 0, 0}, {0, 0, a}, {0, a, 0}};
    return GetPhysicsSDK()->CreateCcdSkeleton(points, 6);
}

// The radius is stored as given; sign and floor are dealt with in GetWorldRadius.
void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    ResizeShape(true);
}

void SphereCollider::SetCenter(const Vector3f& center) {
    m_Center = center;
    // Without a shape the centre is only stored, and GetShapeWorldPose reads it when a pose is
    // asked for.
    if (m_Shape != nullptr) TransformChanged(kChangeRepose | kChangeRotation | kChangePosition);
}

void SphereCollider::FinishLoad(int awakeMode) {
    // Resizing and placing a live shape may log, and a script told of the line may destroy this
    // collider (adding one at no finite place does).
    const ObjectDestroyWatch self(*this);
    if (m_Shape != nullptr) {
        // Setting a member to itself looks idle, but it pushes the loaded value into the shape.
        SetRadius(m_Radius);
        if (!self.Gone()) SetCenter(m_Center);
    }
    if (!self.Gone()) Collider::FinishLoad(awakeMode);
}

// Writes the fields only, whereas ResetWithAuthoredDefaults uses the setters and so changes a live
// shape.
void SphereCollider::Reset() {
    Collider::Reset();
    m_Radius = 0.5f;
    m_Center = Vector3f();
}

void SphereCollider::ResetWithAuthoredDefaults() {
    AABB bounds;
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !GetLocalAABBFromRendererOrMesh(*gameObject, bounds)) {
        SetRadius(0.5f);
        SetCenter(Vector3f());
        return;
    }
    // The largest extent makes the sphere reach the farthest faces of the box, though not its
    // corners: extents (1, 2, 0.5) give radius 2.
    SetRadius(std::max({bounds.m_Extent.x, bounds.m_Extent.y, bounds.m_Extent.z}));
    SetCenter(bounds.m_Center);
}

void SphereCollider::RegisterClass() {
    // Registration names Collider as the parent, so that class has to exist first.
    if (Object::ClassIDToRTTI(kClassCollider) == nullptr) Collider::RegisterClass();
    Object::RegisterClass(kClassSphereCollider, kClassCollider, "SphereCollider", sizeof(SphereCollider),
                          &ProduceObject<SphereCollider>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(SphereCollider, kClassSphereCollider, &SphereCollider::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void SphereCollider::Transfer(TransferFunction& transfer) {
    Collider::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Radius, "m_Radius", 2048);
    transfer.Transfer(m_Center, "m_Center");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(SphereCollider)
