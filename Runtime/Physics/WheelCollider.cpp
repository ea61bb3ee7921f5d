/*
 * Keeps a kit wheel shape in step with the collider's settings. CreateShape fills a complete
 * descriptor, but only if an owning Rigidbody is found. Later changes store the member first and
 * then go through ApplyToShape, which edits the live wheel settings, or ApplyWorldRadius, and wake
 * the body. Calls that can log may destroy the wheel, so the methods that go on after them ask an
 * ObjectDestroyWatch or the answer of ApplyWorldRadius first.
 */
#include "Runtime/Physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

// The curve peaks at slip 1 with 20000 and falls to 10000 at slip 2. Reset and
// ResetWithAuthoredDefaults apply it; a wheel that is only constructed has the defaults of the
// struct.
constexpr WheelFrictionCurve kAuthoredFriction{1.0f, 20000.0f, 2.0f, 10000.0f, 1.0f};
// The main scene's material with friction switched off: the tires make their own.
constexpr uint16_t kFrictionlessMaterial = 2;
constexpr uint32_t kWheelFlags = 6;

// The values are passed by position, so their order has to follow the kit struct.
PhysicsKit::TireFunction KitTire(const WheelFrictionCurve& curve) {
    return {curve.extremumSlip, curve.extremumValue, curve.asymptoteSlip, curve.asymptoteValue, curve.stiffnessFactor};
}

}}  // namespace ::ORVEX_FILE_ID

// Only the y scale counts: radius 0.5 under a y scale of -2 gives 1.0, whatever x and z are.
float WheelCollider::GetWorldRadius() {
    return std::max(1e-5f, std::fabs(m_Radius * GetGameObject().GetTransformPtr()->GetLossyScale().y));
}

// A suspension distance of zero still gives a travel of 1e-5.
float WheelCollider::GetWorldSuspensionTravel() {
    return std::max(1e-5f, std::fabs(m_SuspensionDistance * GetGameObject().GetTransformPtr()->GetLossyScale().y));
}

void WheelCollider::GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) {
    Transform& transform = *GetGameObject().GetTransformPtr();
    position = transform.TransformPoint(m_Center);
    rotation = transform.GetRotation();
}

bool WheelCollider::GetRelativePose(Transform&, Transform& bodyTransform, Matrix4x4f& out) {
    Vector3f position;
    Quaternionf rotation;
    GetShapeWorldPose(position, rotation);
    return RelativePose(position, rotation, bodyTransform, out);
}

// Fills the wheel part from the members alone, so it works before a shape exists.
void WheelCollider::FillWheelDesc(PhysicsKit::WheelDesc& wheel) {
    using namespace ORVEX_FILE_ID;
    wheel.suspensionTravel = GetWorldSuspensionTravel();
    wheel.suspensionSpring = m_SuspensionSpring.spring;
    wheel.suspensionDamper = m_SuspensionSpring.damper;
    wheel.suspensionTarget = m_SuspensionSpring.targetPosition;
    wheel.longitudinal = KitTire(m_ForwardFriction);
    wheel.lateral = KitTire(m_SidewaysFriction);
    // The floor is needed here because loading writes m_Mass directly, past SetMass. A mass of 20
    // gives 0.05, and zero gives about 100000 instead of a division by zero.
    wheel.inverseWheelMass = 1.0f / std::max(1e-5f, m_Mass);
    wheel.wheelFlags = kWheelFlags;
}

void WheelCollider::CreateShape(Rigidbody* ignore) {
    using namespace ORVEX_FILE_ID;
    Cleanup();
    PhysicsKit::ShapeDesc desc;
    desc.type = PhysicsKit::kShapeWheel;
    desc.radius = GetWorldRadius();
    FillWheelDesc(desc.wheel);
    desc.materialIndex = kFrictionlessMaterial;
    // Cleared on each creation, before the owner is looked up, so a wheel does not stay a trigger
    // even when no shape is made.
    m_IsTrigger = 0;
    // Without an owner the wheel is left with no shape; the setters then only store their values
    // for a later creation. Nothing is touched after the log.
    if (FindOwnerRigidbody(ignore) == nullptr) {
        ErrorStringObject("WheelCollider requires an attached Rigidbody to function.", GetInstanceID());
        return;
    }
    CreateShapeFromDesc(desc, false, ignore);
}

// A sleeping body would not respond to changed wheel settings until something else woke it.
// Without a body, or before it has an actor, there is nothing to wake.
void WheelCollider::WakeBody() {
    Rigidbody* body = GetAttachedRigidbody();
    if (body != nullptr && body->GetActor() != nullptr) body->GetActor()->WakeUp(0.4f);
}

// A radius the kit refuses logs, and a script told of the line may destroy this wheel or take its
// shape: the answer is whether the wheel goes on.
bool WheelCollider::ApplyWorldRadius() {
    const ObjectDestroyWatch self(*this);
    m_Shape->SetRadius(GetWorldRadius());
    return !self.Gone() && m_Shape != nullptr;
}

template <class Change>
void WheelCollider::ApplyToShape(Change change) {
    if (m_Shape == nullptr) return;
    // The present settings are copied, changed and written back whole, so one setter leaves the
    // other settings as they are.
    PhysicsKit::WheelDesc wheel = m_Shape->GetDesc().wheel;
    change(wheel);
    m_Shape->SetWheel(wheel);
    WakeBody();
}

void WheelCollider::ScaleChanged() {
    // The radius comes first because it is the step that may end the wheel; on false not even
    // m_Shape may be read any more.
    if (m_Shape == nullptr || !ApplyWorldRadius()) return;
    ApplyToShape([this](PhysicsKit::WheelDesc& wheel) { wheel.suspensionTravel = GetWorldSuspensionTravel(); });
}

// A wheel keeps its owner when reparented: only its pose and size follow the transform.
void WheelCollider::TransformChanged(int mask) {
    if (m_Shape == nullptr) return;
    const ObjectDestroyWatch self(*this);
    // Tried on the owner first; the static pose is the fallback when that returns false.
    if (!PoseShapeInOwner()) UpdateStaticPose();
    if (self.Gone()) return;
    // ScaleChanged can log as well, which is why the watch is asked again before the body is
    // woken.
    if (mask & kChangeScale) ScaleChanged();
    if (!self.Gone()) WakeBody();
}

void WheelCollider::SetCenter(const Vector3f& center) {
    m_Center = center;
    // The scale bit is left out, so moving the centre does not resize the shape.
    if (m_Shape != nullptr) TransformChanged(kChangePosition | kChangeRotation);
}

void WheelCollider::SetRadius(float radius) {
    m_Radius = radius;
    if (m_Shape != nullptr && ApplyWorldRadius()) WakeBody();
}

void WheelCollider::SetSuspensionDistance(float distance) {
    m_SuspensionDistance = distance;
    // GetWorldSuspensionTravel reads the member, so the new distance has to be stored before this
    // call.
    ApplyToShape([this](PhysicsKit::WheelDesc& wheel) { wheel.suspensionTravel = GetWorldSuspensionTravel(); });
}

void WheelCollider::SetSuspensionSpring(const JointSpring& spring) {
    m_SuspensionSpring = spring;
    // Capturing the argument by reference is fine, as the change runs before ApplyToShape returns.
    ApplyToShape([&spring](PhysicsKit::WheelDesc& wheel) {
        wheel.suspensionSpring = spring.spring;
        wheel.suspensionDamper = spring.damper;
        wheel.suspensionTarget = spring.targetPosition;
    });
}

void WheelCollider::SetForwardFriction(const WheelFrictionCurve& curve) {
    m_ForwardFriction = curve;
    ApplyToShape([&curve](PhysicsKit::WheelDesc& wheel) { wheel.longitudinal = ORVEX_FILE_ID::KitTire(curve); });
}

void WheelCollider::SetSidewaysFriction(const WheelFrictionCurve& curve) {
    m_SidewaysFriction = curve;
    ApplyToShape([&curve](PhysicsKit::WheelDesc& wheel) { wheel.lateral = ORVEX_FILE_ID::KitTire(curve); });
}

void WheelCollider::SetMass(float mass) {
    // A new mass is raised to at least 1e-5 before it is stored, so GetMass can differ from what
    // was passed: -3 is kept as 1e-5.
    if (mass != m_Mass) m_Mass = std::max(1e-5f, mass);
    ApplyToShape([this](PhysicsKit::WheelDesc& wheel) { wheel.inverseWheelMass = 1.0f / m_Mass; });
}

void WheelCollider::FinishLoad(int awakeMode) {
    // Each setter gets its own member back, which pushes the loaded value into the live shape.
    // Without a shape there is nothing to push, and CreateShape reads the members itself.
    if (m_Shape != nullptr) {
        SetCenter(m_Center);
        SetRadius(m_Radius);
        SetSuspensionDistance(m_SuspensionDistance);
        SetSuspensionSpring(m_SuspensionSpring);
        SetForwardFriction(m_ForwardFriction);
        SetSidewaysFriction(m_SidewaysFriction);
        SetMass(m_Mass);
    }
    Collider::FinishLoad(awakeMode);
}

void WheelCollider::Reset() {
    using namespace ORVEX_FILE_ID;
    // From here on only fields are written; a live shape is not told of them.
    Collider::Reset();
    m_Center = Vector3f();
    m_SuspensionSpring = JointSpring{1.0f, 0.0f, 0.0f};
    m_ForwardFriction = m_SidewaysFriction = kAuthoredFriction;
    m_Radius = 1.0f;
    m_SuspensionDistance = 0.1f;
    m_Mass = 1.0f;
}

void WheelCollider::ResetWithAuthoredDefaults() {
    using namespace ORVEX_FILE_ID;
    AABB bounds;
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject != nullptr && GetLocalAABBFromRendererOrMesh(*gameObject, bounds)) {
        SetCenter(bounds.m_Center);
        // The height of the box gives the radius, and a tenth of it the suspension: a y extent of
        // 0.4 makes radius 0.4 and distance 0.04.
        SetRadius(bounds.m_Extent.y);
        SetSuspensionDistance(bounds.m_Extent.y * 0.1f);
    } else {
        SetCenter(Vector3f());
        SetRadius(1.0f);
        SetSuspensionDistance(0.1f);
    }
    // Friction is set in both cases, while the spring and the mass keep their values.
    SetForwardFriction(kAuthoredFriction);
    SetSidewaysFriction(kAuthoredFriction);
}

void WheelCollider::RegisterClass() {
    // The parent has to be known before the wheel is registered under it.
    if (Object::ClassIDToRTTI(kClassCollider) == nullptr) Collider::RegisterClass();
    Object::RegisterClass(kClassWheelCollider, kClassCollider, "WheelCollider", sizeof(WheelCollider),
                          &ProduceObject<WheelCollider>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(WheelCollider, kClassWheelCollider, &WheelCollider::RegisterClass, nullptr, nullptr,
                               nullptr)

// The collider's material and trigger switch are not stored: a wheel has neither.
template <class TransferFunction>
void WheelCollider::Transfer(TransferFunction& transfer) {
    // Goes to Component directly and passes over Collider, so anything of the collider that a
    // wheel does store has to be listed here.
    Component::Transfer(transfer);
    transfer.Transfer(m_Center, "m_Center");
    transfer.Transfer(m_Radius, "m_Radius", 2048);
    transfer.Transfer(m_SuspensionDistance, "m_SuspensionDistance", 2048);
    transfer.Transfer(m_SuspensionSpring, "m_SuspensionSpring", 2048);
    transfer.Transfer(m_Mass, "m_Mass", 2048);
    transfer.Transfer(m_ForwardFriction, "m_ForwardFriction", 2048);
    transfer.Transfer(m_SidewaysFriction, "m_SidewaysFriction", 2048);
    // The enabled flag is one of those collider fields. The alignment after it pads the data, so
    // that what follows starts on a boundary.
    transfer.Transfer(m_Enabled, "m_Enabled", 257);
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(WheelCollider)
