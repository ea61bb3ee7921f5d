/*
 * Carries the steps shared by the joint kinds: finding the bodies, computing the joint frame in
 * each body's space, and creating, updating and releasing the kit joint. CreateOrUpdateKitJoint
 * places both bodies' actors and then calls the kind's MakeKitJoint, which uses SaveIfSimulating,
 * FillCommonDesc and LoadOrCreate in that order. Changes to axis or anchors go through the kind's
 * ApplyFrameChange to UpdateFrames. The kit joint belongs to the scene, so the stored pointer is
 * checked by GetKitJoint before use.
 */
#include "Runtime/Physics/Joint.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "Platform/PhysicsKit/Joint.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

// Joint is registered as a parent for the real kinds and cannot be produced by itself.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

// An unbreakable joint is stored with an infinite limit, which the kit receives as the largest
// finite float.
float KitLimit(float value) { return std::isinf(value) ? FLT_MAX : value; }

// Undoes the rotation only. Scale stays in the result, so offsets keep their world length.
Vector3f IntoFrame(Transform& transform, const Vector3f& direction) {
    return RotateVectorByQuat(Inverse(transform.GetRotation()), direction);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Orvex {

Joint::Joint(MemoryLabel label)
    : Component(label),
      m_Axis(1.0f, 0.0f, 0.0f),
      m_BreakForce(std::numeric_limits<float>::infinity()),
      m_BreakTorque(std::numeric_limits<float>::infinity()) {}

Joint::~Joint() { ReleaseKitJoint(); }

// The stored pointer is compared with the scene's joints before anything is read through it, since
// the kit joint may have been released elsewhere. The user data test rejects another component's
// joint that was given the same address. A pointer that is not found is cleared.
PhysicsKit::Joint* Joint::GetKitJoint() {
    if (m_KitJoint == nullptr) return nullptr;
    PhysicsKit::Scene* scene = GetMainScene();
    if (scene != nullptr)
        for (const std::unique_ptr<PhysicsKit::Joint>& joint : scene->GetJoints())
            if (joint.get() == m_KitJoint && joint->userData == static_cast<Object*>(this)) return m_KitJoint;
    m_KitJoint = nullptr;
    return nullptr;
}

void Joint::ReleaseKitJoint() {
    // The scene is not null here, because GetKitJoint returns a joint only after finding it in
    // that scene.
    if (PhysicsKit::Joint* joint = GetKitJoint()) GetMainScene()->ReleaseJoint(*joint);
    m_KitJoint = nullptr;
}

bool Joint::IsGameObjectActive() {
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive();
}

Rigidbody* Joint::GetConnectedBody() const { return m_ConnectedBody; }

// An inactive connected body counts as none, so the joint is then tied to the world.
Rigidbody* Joint::ActiveConnectedBody() const {
    Rigidbody* body = m_ConnectedBody;
    if (body == nullptr) return nullptr;
    GameObject* gameObject = body->GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive() ? body : nullptr;
}

Transform* Joint::ConnectedTransform() const {
    Rigidbody* body = ActiveConnectedBody();
    return body != nullptr ? body->GetGameObject().GetTransformPtr() : nullptr;
}

void Joint::CreateOrUpdateKitJoint() {
    const ObjectDestroyWatch self(*this);
    // Creates or moves the body's actor and brings it to its transform, so that the joint is built
    // on present poses. False means this joint was destroyed meanwhile and must not be touched.
    const auto place = [&self](Rigidbody& body) {
        body.CreateOrMoveActor(true);
        body.SyncActorToTransform();
        return !self.Gone();
    };
    auto* own = static_cast<Rigidbody*>(GetGameObject().QueryComponentDerived(kClassRigidbody));
    if (own != nullptr && !place(*own)) return;
    // Looked up after: placing the own body may have destroyed it.
    if (Rigidbody* connected = ActiveConnectedBody(); connected != nullptr && !place(*connected)) return;
    MakeKitJoint();
}

void Joint::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    if (IsGameObjectActive())
        CreateOrUpdateKitJoint();
    else
        ReleaseKitJoint();
}

void Joint::CheckConsistency() {
    Component::CheckConsistency();
    Rigidbody* body = m_ConnectedBody;
    GameObject* gameObject = GetGameObjectPtr();
    // A joint cannot connect a body to itself, so such a reference is cleared.
    if (body != nullptr && gameObject != nullptr && body == gameObject->QueryComponentDerived(kClassRigidbody))
        m_ConnectedBody = nullptr;
}

void Joint::Reset() {
    Component::Reset();
    AABB bounds;
    GameObject* gameObject = GetGameObjectPtr();
    const bool hasBounds = gameObject != nullptr && GetLocalAABBFromRendererOrMesh(*gameObject, bounds);
    // Puts the anchor at the middle of the top of the bounds: a centre at y 0.5 with an extent of
    // 0.5 gives an anchor at y 1.
    m_Anchor = hasBounds ? Vector3f(0.0f, bounds.m_Center.y + bounds.m_Extent.y, 0.0f) : Vector3f();
    m_ConnectedAnchor = Vector3f();
    m_AutoConfigureConnectedAnchor = true;
    m_Axis = Vector3f(1.0f, 0.0f, 0.0f);
}

void Joint::Deactivate(int) { ReleaseKitJoint(); }

void Joint::SetAxis(const Vector3f& axis) {
    m_Axis = axis;
    ApplyFrameChange(kChangeAxes);
}

void Joint::SetAnchor(const Vector3f& anchor) {
    m_Anchor = anchor;
    ApplyFrameChange(kChangeAnchors);
}

void Joint::SetConnectedAnchor(const Vector3f& anchor) {
    m_ConnectedAnchor = anchor;
    ApplyFrameChange(kChangeAnchors);
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
    m_AutoConfigureConnectedAnchor = value;
    // Both parts are asked for because the connected anchor may now be computed instead of stored,
    // or the reverse.
    ApplyFrameChange(kChangeAxes | kChangeAnchors);
}

void Joint::GetWorldFrame(Vector3f& anchor, Vector3f& axis, Vector3f& normal) {
    Transform& transform = *GetGameObject().GetTransformPtr();
    anchor = transform.TransformPoint(m_Anchor);
    // An axis shorter than about 0.003 has no usable direction, so the X axis stands in for it.
    Vector3f a = SqrMagnitude(m_Axis) < 1e-5f ? Vector3f(1.0f, 0.0f, 0.0f) : m_Axis;
    // The product is zero when the anchor is at the origin or lies along the axis; the normal is
    // then left to OrthoNormalize.
    Vector3f n = Cross(a, m_Anchor);
    OrthoNormalize(a, n);
    axis = transform.TransformDirection(a);
    normal = transform.TransformDirection(n);
}

void Joint::ComputeLocalFrames(PhysicsKit::JointDesc& desc, int flags) {
    using namespace ORVEX_FILE_ID;
    Vector3f worldAnchor, worldAxis, worldNormal;
    GetWorldFrame(worldAnchor, worldAxis, worldNormal);
    Transform& own = *GetGameObject().GetTransformPtr();
    Transform* connected = ConnectedTransform();
    // Overwrites the stored anchor, whichever flags are passed, so that both anchors meet at one
    // world point. Without an active connected body it is that world point itself.
    if (m_AutoConfigureConnectedAnchor)
        m_ConnectedAnchor = connected != nullptr ? connected->InverseTransformPoint(worldAnchor) : worldAnchor;
    const Vector3f worldConnectedAnchor =
        connected != nullptr ? connected->TransformPoint(m_ConnectedAnchor) : m_ConnectedAnchor;
    if (flags & kChangeAnchors) {
        // With the body at x 2 and the anchor at world x 3, no rotation gives a local anchor of x
        // 1, whatever the scale.
        desc.localAnchor[0] = IntoFrame(own, worldAnchor - own.GetPosition());
        desc.localAnchor[1] = connected != nullptr
                                  ? IntoFrame(*connected, worldConnectedAnchor - connected->GetPosition())
                                  : worldConnectedAnchor;
    }
    if (flags & kChangeAxes) {
        desc.localAxis[0] = IntoFrame(own, worldAxis);
        desc.localNormal[0] = IntoFrame(own, worldNormal);
        // Both bodies get the same world axis in their own space, so the present relative pose
        // becomes the joint's rest pose.
        desc.localAxis[1] = connected != nullptr ? IntoFrame(*connected, worldAxis) : worldAxis;
        desc.localNormal[1] = connected != nullptr ? IntoFrame(*connected, worldNormal) : worldNormal;
    }
}

void Joint::ExchangeFrames(PhysicsKit::JointDesc& desc) {
    std::swap(desc.localNormal[0], desc.localNormal[1]);
    std::swap(desc.localAxis[0], desc.localAxis[1]);
    std::swap(desc.localAnchor[0], desc.localAnchor[1]);
}

// Returns true when the frames were computed anew, and false when those of the surviving kit joint
// were kept. New frames have the own body at index 0 whatever ownIndex is, so a caller passing 1
// has to exchange them.
bool Joint::FillCommonDesc(PhysicsKit::JointDesc& desc, int ownIndex) {
    using namespace ORVEX_FILE_ID;
    desc.maxForce = KitLimit(m_BreakForce);
    desc.maxTorque = KitLimit(m_BreakTorque);
    desc.userData = static_cast<Object*>(this);
    if (m_EnableCollision)
        desc.jointFlags |= PhysicsKit::kJointCollisionEnabled;
    else
        desc.jointFlags &= ~uint32_t(PhysicsKit::kJointCollisionEnabled);

    PhysicsKit::Actor* actors[2] = {nullptr, nullptr};
    if (auto* own = static_cast<Rigidbody*>(GetGameObject().QueryComponentDerived(kClassRigidbody)))
        actors[ownIndex] = own->GetActor();
    if (Rigidbody* connected = ActiveConnectedBody()) {
        actors[1 - ownIndex] = connected->GetActor();
    } else if (Rigidbody* parked = m_ConnectedBody) {
        parked->NoteParkedJoint(GetInstanceID());
    }
    // A kit joint between other actors cannot be carried over. Releasing it here also makes the
    // test below compute new frames.
    if (actors[0] != desc.actors[0] || actors[1] != desc.actors[1]) ReleaseKitJoint();
    desc.actors[0] = actors[0];
    desc.actors[1] = actors[1];

    // Frames of a living joint are kept, since computing them again would make the bodies' present
    // pose the new rest pose.
    if (m_FrameComputed && GetKitJoint() != nullptr) return false;
    ComputeLocalFrames(desc, kChangeAxes | kChangeAnchors);
    m_FrameComputed = true;
    return true;
}

template <class Desc>
void Joint::SaveIfSimulating(Desc& desc) {
    PhysicsKit::Joint* joint = GetKitJoint();
    // When nothing is simulating, the descriptor keeps its defaults, including null actors.
    if (joint != nullptr && joint->GetState() == PhysicsKit::kJointSimulating) joint->SaveToDesc(desc);
}

template <class Desc>
bool Joint::LoadOrCreate(const Desc& desc) {
    PhysicsKit::Scene* scene = GetMainScene();
    // False is returned only when this joint was destroyed; having no scene, or a refusal by the
    // kit, still gives true with no kit joint.
    if (scene == nullptr) return true;
    if (PhysicsKit::Joint* joint = GetKitJoint()) {
        // Loading in place keeps the kit joint. One that refuses the descriptor or is broken is
        // released and made anew below.
        if (joint->LoadFromDesc(desc) && joint->GetState() != PhysicsKit::kJointBroken) return true;
        ReleaseKitJoint();
    }
    // The kit refuses a descriptor it cannot make and logs; a script told of the line may destroy
    // this joint.
    const ObjectDestroyWatch self(*this);
    PhysicsKit::Joint* made = scene->CreateJoint(desc);
    if (self.Gone()) return false;
    m_KitJoint = made;
    return true;
}

template <class Desc>
void Joint::UpdateFrames(int flags, void (*adjust)(Desc&), bool exchanged) {
    PhysicsKit::Joint* joint = GetKitJoint();
    if (joint == nullptr || !IsGameObjectActive()) return;
    Desc desc;
    if (!joint->SaveToDesc(desc)) return;
    // The frames are computed with the own body first.
    if (exchanged) ExchangeFrames(desc);
    ComputeLocalFrames(desc, flags);
    // Restores the kit's order. The two exchanges cancel out for parts not named in flags, so a
    // change of axes alone leaves the anchors as they were.
    if (exchanged) ExchangeFrames(desc);
    if (adjust != nullptr) adjust(desc);
    joint->LoadFromDesc(desc);
}

template <class Desc>
void Joint::UpdateCollisionFlag(bool enable, void (*adjust)(Desc&)) {
    if (PhysicsKit::Joint* joint = GetKitJoint()) {
        Desc desc;
        if (joint->SaveToDesc(desc)) {
            if (enable)
                desc.jointFlags |= PhysicsKit::kJointCollisionEnabled;
            else
                desc.jointFlags &= ~uint32_t(PhysicsKit::kJointCollisionEnabled);
            if (adjust != nullptr) adjust(desc);
            joint->LoadFromDesc(desc);
        }
    }
    // Stored even without a kit joint, so that FillCommonDesc applies it when one is made.
    m_EnableCollision = enable;
}

// The template bodies are in this source file only, so each descriptor type used by a joint kind
// has to be instantiated here; a kind with a new type would otherwise fail to link.
#define ORVEX_JOINT_KIND_STEPS(Desc)                                             \
    template void Joint::SaveIfSimulating<Desc>(Desc&);                          \
    template bool Joint::LoadOrCreate<Desc>(const Desc&);                        \
    template void Joint::UpdateFrames<Desc>(int, void (*)(Desc&), bool);         \
    template void Joint::UpdateCollisionFlag<Desc>(bool, void (*)(Desc&));
ORVEX_JOINT_KIND_STEPS(PhysicsKit::RevoluteJointDesc)
ORVEX_JOINT_KIND_STEPS(PhysicsKit::DistanceJointDesc)
ORVEX_JOINT_KIND_STEPS(PhysicsKit::SixDofJointDesc)
#undef ORVEX_JOINT_KIND_STEPS

void Joint::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassJoint, kClassComponent, "Joint", sizeof(Joint), &ORVEX_FILE_ID::ProduceNothing, true);
}

}  // namespace Orvex

ORVEX_REGISTER_CLASS_CALLBACKS(Joint, kClassJoint, &Orvex::Joint::RegisterClass, nullptr, nullptr, nullptr)
