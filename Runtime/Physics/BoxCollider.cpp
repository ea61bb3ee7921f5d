/*
 * Keeps a physics box in step with a local size and centre and with the object's transform. The
 * dimensions handed to the physics kit all come from GetWorldHalfExtents, and the pose comes from
 * GetShapeWorldPose. The setters store the value first and then update the shape, so they also
 * work before a shape exists. Loading and the authored reset go through these setters, while Reset
 * writes the fields alone.
 */
#include "Runtime/Physics/BoxCollider.h"

#include <cmath>

#include "Platform/PhysicsKit/Sdk.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Shaders/Renderer.h"

// The absolute values keep a mirrored object valid: a size of 2 under a scale of -3 gives -3, and
// the half extent becomes 3.
Vector3f BoxCollider::GetWorldHalfExtents() {
    const Vector3f size = Scale(m_Size, GetGameObject().GetTransformPtr()->GetLossyScale()) * 0.5f;
    return Vector3f(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z));
}

void BoxCollider::GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) {
    Transform& transform = *GetGameObject().GetTransformPtr();
    position = transform.TransformPoint(m_Center);
    rotation = transform.GetRotation();
}

// The collider's transform argument is ignored, because the world pose is read from this object's
// own transform.
bool BoxCollider::GetRelativePose(Transform&, Transform& bodyTransform, Matrix4x4f& out) {
    Vector3f position;
    Quaternionf rotation;
    GetShapeWorldPose(position, rotation);
    return RelativePose(position, rotation, bodyTransform, out);
}

// The old shape is cleaned up before its replacement is described and created.
void BoxCollider::CreateShape(Rigidbody* ignore) {
    Cleanup();
    PhysicsKit::ShapeDesc desc;
    desc.type = PhysicsKit::kShapeBox;
    desc.dimensions = GetWorldHalfExtents();
    CreateShapeFromDesc(desc, true, ignore);
}

// Needs a live m_Shape.
void BoxCollider::ApplyWorldSize() { m_Shape->SetDimensions(GetWorldHalfExtents()); }

PhysicsKit::CcdSkeleton* BoxCollider::CreateCCDSkeleton(float sizeFactor) {
    // The skeleton is the box's eight corners, scaled about its centre: a factor of 0.5 puts them
    // halfway out.
    const Vector3f e = GetWorldHalfExtents() * sizeFactor;
    const Vector3f points[8] = {{e.x, -e.y, -e.z}, {e.x, -e.y, e.z}, {e.x, e.y, -e.z}, {e.x, e.y, e.z},
                                {-e.x, -e.y, -e.z}, {-e.x, -e.y, e.z}, {-e.x, e.y, -e.z}, {-e.x, e.y, e.z}};
    return GetPhysicsSDK()->CreateCcdSkeleton(points, 8);
}

void BoxCollider::SetSize(const Vector3f& size) {
    m_Size = size;
    // Must follow the assignment, since the world extents are computed from m_Size.
    ResizeShape(true);
}

void BoxCollider::SetCenter(const Vector3f& center) {
    m_Center = center;
    // Without a shape the centre is just stored; GetShapeWorldPose reads it when a pose is next
    // needed.
    if (m_Shape != nullptr) TransformChanged(kChangeRepose | kChangeRotation | kChangePosition);
}

void BoxCollider::FinishLoad(int awakeMode) {
    // Resizing and placing a live shape may log, and a script told of the line may destroy this
    // collider (adding one at no finite place does).
    const ObjectDestroyWatch self(*this);
    // Setting the fields to their own values looks idle, but it pushes the loaded size and centre
    // into a shape that already exists.
    if (m_Shape != nullptr) {
        SetSize(m_Size);
        if (!self.Gone()) SetCenter(m_Center);
    }
    if (!self.Gone()) Collider::FinishLoad(awakeMode);
}

void BoxCollider::Reset() {
    Collider::Reset();
    m_Center = Vector3f();
    m_Size = Vector3f(1.0f, 1.0f, 1.0f);
}

void BoxCollider::ResetWithAuthoredDefaults() {
    AABB bounds;
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !GetLocalAABBFromRendererOrMesh(*gameObject, bounds)) {
        SetSize(Vector3f(1.0f, 1.0f, 1.0f));
        SetCenter(Vector3f());
        return;
    }
    // m_Extent is half the box, so an extent of 0.5 becomes a size of 1.
    SetSize(bounds.m_Extent * 2.0f);
    SetCenter(bounds.m_Center);
}

void BoxCollider::RegisterClass() {
    // The base class has to be registered before a class that names it as parent; the test avoids
    // registering it twice.
    if (Object::ClassIDToRTTI(kClassCollider) == nullptr) Collider::RegisterClass();
    Object::RegisterClass(kClassBoxCollider, kClassCollider, "BoxCollider", sizeof(BoxCollider),
                          &ProduceObject<BoxCollider>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(BoxCollider, kClassBoxCollider, &BoxCollider::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void BoxCollider::Transfer(TransferFunction& transfer) {
    Collider::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Size, "m_Size", 2048);
    transfer.Transfer(m_Center, "m_Center");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(BoxCollider)
