/*
 * Keeps one kit actor in step with a component's stored settings and with its game object's
 * transform. The settings live twice, in the members and on the actor: setters write the member
 * first and then the actor if there is one, so they also work before the actor exists.
 * CreateOrMoveActor builds the actor in the main or the parking scene, and FinishLoad and
 * Deactivate choose which. Transform changes and root motion arrive as messages through the
 * handlers registered in InitializeClass. Calls that may run scripts are followed by a check of an
 * ObjectDestroyWatch where the body is used again.
 */
#include "Runtime/Physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Joint.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/Joint.h"
#include "Runtime/Physics/PhysicsManager.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kWakeUpCounter = 0.39999998f;
constexpr float kMinimumMass = 1e-7f;

void HandleTransformChanged(void* receiver, int, MessageData& data) {
    PhysicsManager* manager = GetPhysicsManagerPtr();
    // Without a manager the change still goes through; only a manager that has switched the sync
    // off drops it.
    if (manager != nullptr && !manager->IsRigidbodySyncEnabled()) return;
    static_cast<Rigidbody*>(receiver)->TransformChanged(data.GetInt());
}

void HandleAnimatorMove(void* receiver, int, MessageData& data) {
    // The message's data word carries the address of the record, so the handler marks the sender's
    // own record and not a copy.
    static_cast<Rigidbody*>(receiver)->AnimatorMoveBuiltin(reinterpret_cast<void*>(data.data));
}

uint16_t ActorGroupForMask(uint32_t mask) {
    // Stay is tested first because it outranks enter and exit: a mask with both bits gives group
    // 2, not 1.
    if (mask & kHasCollisionStay) return 2;
    if (mask & kHasCollisionEnterExit) return 1;
    return 0;
}

// The number is cast unchecked, so callers must pass the kit's own values.
PhysicsKit::ForceMode Mode(int mode) { return static_cast<PhysicsKit::ForceMode>(mode); }

// In double: from an explosion some 10^19 away the square overflowed a float, no shape was nearer
// than the largest float, and the push came from the world origin.
double SquaredDistance(const Vector3f& a, const Vector3f& b) {
    const double x = double(a.x) - b.x, y = double(a.y) - b.y, z = double(a.z) - b.z;
    return x * x + y * y + z * z;
}

}}  // namespace ::ORVEX_FILE_ID

Rigidbody::Rigidbody(MemoryLabel label) : Component(label) {}

Rigidbody::~Rigidbody() {
    // Does nothing if WillDestroyComponent has already let the actor go. The manager may be gone
    // by now, hence the test below.
    ReleaseActor();
    if (PhysicsManager* manager = GetPhysicsManagerPtr()) {
        manager->RemoveInterpolationEntry(m_InterpolationEntry);
        manager->RemoveFromDepthList(*this);
    }
    m_InterpolationEntry = nullptr;
}

// Actor

void Rigidbody::FillBodyDesc(PhysicsKit::BodyDesc& desc) const {
    desc.mass = m_Mass;
    desc.wakeUpCounter = ORVEX_FILE_ID::kWakeUpCounter;
    // As the actor's damping setters take them: the kit refuses a body built with negative damping.
    desc.linearDamping = m_Drag > 0.0f ? m_Drag : 0.0f;
    // A NaN fails the comparison too, so it becomes 0 like a negative number.
    desc.angularDamping = m_AngularDrag > 0.0f ? m_AngularDrag : 0.0f;
    // Gravity is stored as "use" but the kit flag says "disable", so it is inverted here. The
    // constraints already use the kit's bit positions, and the mask keeps stray bits from setting
    // other body flags.
    desc.flags = PhysicsKit::kBodyDefaultFlags | (m_UseGravity ? 0u : uint32_t(PhysicsKit::kBodyDisableGravity)) |
                 (m_IsKinematic ? uint32_t(PhysicsKit::kBodyKinematic) : 0u) |
                 (uint32_t(m_Constraints) & PhysicsKit::kBodyFreezeMask);
    PhysicsManager* manager = GetPhysicsManagerPtr();
    desc.solverIterationCount = manager != nullptr ? manager->GetSolverIterationCount() : 6;
}

std::vector<Collider*> Rigidbody::GetAttachedColliders() const {
    // Returns a list of its own, so a caller may release or rebuild shapes while walking it;
    // walking the actor's shapes by index would go wrong as they leave. Empty when there is no
    // actor.
    std::vector<Collider*> colliders;
    if (m_Actor == nullptr) return colliders;
    for (uint32_t i = 0; i < m_Actor->GetShapeCount(); ++i)
        if (auto* collider = static_cast<Collider*>(m_Actor->GetShape(i)->userData)) colliders.push_back(collider);
    return colliders;
}

void Rigidbody::ReleaseActor() {
    if (m_Actor == nullptr) return;
    // The colliders are found through the actor's shapes, so they must let go while the actor
    // still exists.
    for (Collider* collider : GetAttachedColliders()) collider->Cleanup();
    m_Actor->GetScene().ReleaseActor(*m_Actor);
    m_Actor = nullptr;
    m_InMainScene = false;
}

void Rigidbody::CreateOrMoveActor(bool active) {
    // Already in the right scene: nothing to do. A body without an actor passes on whatever
    // m_InMainScene says, so an earlier failed creation is tried again.
    if (m_Actor != nullptr && m_InMainScene == active) return;
    PhysicsKit::Scene* scene = active ? GetMainScene() : GetParkingScene();
    // Tested before anything is released, so a body whose target scene is absent keeps the actor
    // it has.
    if (scene == nullptr) return;
    PhysicsKit::BodyDesc body;
    std::vector<int> moved;
    PhysicsKit::Pose pose;
    if (m_Actor == nullptr) {
        FillBodyDesc(body);
    } else {
        // Moving between scenes keeps the body's state; its colliders follow it to the new actor.
        m_Actor->SaveBodyDesc(body);
        // Pose, colliders and joints are all read from the old actor, so they must be gathered
        // before ReleaseActor. The colliders are kept as instance IDs because rebuilding one may
        // destroy another.
        pose = m_Actor->GetGlobalPose();
        moved = Collider::InstanceIDs(GetAttachedColliders());
        // Noted only on the way to the parking scene. On the way back the list must stay as it is,
        // since ReconnectParkedJoints has yet to use it.
        if (!active) m_ParkedJoints = JointsConnectedHere();
        ReleaseActor();
    }
    PhysicsKit::ActorDesc desc;
    desc.body = &body;
    desc.globalPose = pose;
    desc.userData = this;
    m_Actor = scene->CreateActor(desc);
    // Set even if CreateActor gave null, which is why the code that asks for the main scene tests
    // m_Actor as well.
    m_InMainScene = active;
    // The collision group lives only on the actor, so a new one has to be told again which
    // messages the object listens for.
    if (m_Actor != nullptr && active && GetGameObjectPtr() != nullptr)
        SupportedMessagesDidChange(GetGameObject().GetSupportedMessages());
    UpdateInterpolationEntry();
    // Last, because the shapes attach to the new actor and because the scripts this may run can
    // destroy the body.
    Collider::ForEachStillAlive(moved, [](Collider& collider) { collider.CreateShapeIgnoring(nullptr); });
}

std::vector<int> Rigidbody::JointsConnectedHere() const {
    std::vector<int> joints;
    // Needs an actor. A joint that uses the actor but names another body as its connected one,
    // such as a joint on this same object, is left out.
    for (const std::unique_ptr<PhysicsKit::Joint>& kitJoint : m_Actor->GetScene().GetJoints()) {
        auto* object = static_cast<Object*>(kitJoint->userData);
        if (object != nullptr && kitJoint->UsesActor(*m_Actor) && object->IsDerivedFrom(kClassJoint) &&
            static_cast<Orvex::Joint*>(object)->GetConnectedBody() == this)
            joints.push_back(object->GetInstanceID());
    }
    return joints;
}

void Rigidbody::NoteParkedJoint(int jointInstanceID) {
    // A joint may be noted both here and by JointsConnectedHere; the search keeps it from being
    // made twice on return.
    if (std::find(m_ParkedJoints.begin(), m_ParkedJoints.end(), jointInstanceID) == m_ParkedJoints.end())
        m_ParkedJoints.push_back(jointInstanceID);
}

void Rigidbody::ReconnectParkedJoints() {
    std::vector<int> joints;
    // Emptied before the walk: a joint noted while the loop runs goes into the fresh list for the
    // next return, and the loop's own list outlives the body if a script destroys it.
    joints.swap(m_ParkedJoints);
    const ObjectDestroyWatch self(*this);
    for (int id : joints) {
        // Each re-made joint may run engine code, which may log, and a script told of the line may
        // destroy this body or the joints: look every one up again, and stop once this body is gone.
        if (self.Gone()) return;
        auto* joint = dynamic_cast<Orvex::Joint*>(Object::IDToPointer(id));
        // The joint may have been destroyed, or tied to another body, while this one was parked.
        if (joint == nullptr || joint->GetConnectedBody() != this) continue;
        GameObject* gameObject = joint->GetGameObjectPtr();
        if (gameObject != nullptr && gameObject->IsActive()) joint->CreateOrUpdateKitJoint();
    }
}

void Rigidbody::UpdateInterpolationEntry() {
    PhysicsManager* manager = GetPhysicsManagerPtr();
    if (manager == nullptr) return;
    // An entry exists only for an interpolated body in the main scene. Calling this again with
    // nothing changed does nothing, so each setter or move that may affect the answer simply calls
    // it.
    const bool wanted = m_Interpolate != kNoInterpolation && m_Actor != nullptr && m_InMainScene;
    if (wanted && m_InterpolationEntry == nullptr) {
        m_InterpolationEntry = manager->AddInterpolationEntry(*this);
    } else if (!wanted && m_InterpolationEntry != nullptr) {
        manager->RemoveInterpolationEntry(m_InterpolationEntry);
        m_InterpolationEntry = nullptr;
    }
}

void Rigidbody::MarkInterpolationSkipped() {
    // Used by SetPosition, SetRotation and TransformChanged for jumps of a dynamic body.
    // MovePosition and MoveRotation leave the mark alone.
    if (m_InterpolationEntry != nullptr) m_InterpolationEntry->skip = 1;
}

void Rigidbody::RefileInDepthList() {
    PhysicsManager* manager = GetPhysicsManagerPtr();
    if (manager == nullptr) return;
    // Taken out first so that the body is never filed twice, once under its old depth. A parked
    // body is taken out and not put back.
    manager->RemoveFromDepthList(*this);
    if (m_InMainScene && m_Actor != nullptr) manager->AddToDepthList(*this);
}

void Rigidbody::SyncActorToTransform() {
    if (m_Actor == nullptr) return;
    Transform& transform = *GetGameObject().GetTransformPtr();
    const PhysicsKit::Pose pose{transform.GetPosition(), transform.GetRotation()};
    // The actor refuses a pose that is not finite and logs; a script told of the line may destroy
    // this body.
    const ObjectDestroyWatch self(*this);
    // A dynamic body needs only this call. A kinematic one is given the same pose as its move as
    // well, and then counts as driven by its transform.
    m_Actor->SetGlobalPose(pose);
    if (self.Gone() || !m_Actor->IsKinematic()) return;
    m_Actor->MoveGlobalPose(pose);
    if (!self.Gone()) m_DrivenByTransform = 1;
}

void Rigidbody::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr) return;
    // Placing the actor and rebuilding the colliders below may log, and a script told of the line
    // may destroy this body: nothing of it is read after.
    const ObjectDestroyWatch self(*this);
    const bool active = gameObject->IsActive();
    // Comes before the settings, since the setters below reach the kit only through an existing
    // actor.
    CreateOrMoveActor(active);
    if ((awakeMode & kAwakeFromRead) == 0 && m_Actor != nullptr) {
        // Each setter is handed the member it writes, which pushes the stored value to the actor.
        // This one also clears m_DrivenByTransform, so it has to run before SyncActorToTransform
        // sets it.
        SetIsKinematic(m_IsKinematic);
        SetMass(m_Mass);
        SetDrag(m_Drag);
        SetAngularDrag(m_AngularDrag);
        SetUseGravity(m_UseGravity);
        SetCollisionDetection(m_CollisionDetection);
        SetConstraints(m_Constraints);
    } else if (m_Actor != nullptr) {
        // Shapes read the stored mode as they are built; ones built before the read are rebuilt.
        SetCollisionDetection(m_CollisionDetection);
    }
    UpdateInterpolationEntry();
    if (active) SyncActorToTransform();
    if (self.Gone()) return;
    if (m_Actor != nullptr && !m_Actor->IsKinematic()) m_DrivenByTransform = 0;
    // Here rather than as the actor moves: a joint may move it while making itself.
    if (active) ReconnectParkedJoints();
    if (self.Gone()) return;
    if (awakeMode & kAwakeFromActivation) {
        MessageData none;
        gameObject->GetTransformPtr()->BroadcastMessageToHierarchy(kMsgForceRecreateCollider, none);
        if (self.Gone()) return;
    }
    RefileInDepthList();
}

void Rigidbody::CheckConsistency() {
    Component::CheckConsistency();
    // The order of the two tests matters: -5 and minus infinity are raised to the minimum here,
    // while NaN fails this comparison and, like plus infinity, becomes 1 below.
    if (m_Mass <= ORVEX_FILE_ID::kMinimumMass) m_Mass = ORVEX_FILE_ID::kMinimumMass;
    // A mass of no number, or without end, would leave the body without an actor.
    if (!std::isfinite(m_Mass)) m_Mass = 1.0f;
}

void Rigidbody::Reset() {
    Component::Reset();
    // Written directly; with an actor, the entry itself is dropped further down, when
    // SetIsKinematic calls UpdateInterpolationEntry.
    m_Interpolate = kNoInterpolation;
    if (m_Actor == nullptr) {
        m_Mass = 1.0f;
        m_Drag = 0.0f;
        m_AngularDrag = 0.05f;
        m_Constraints = 0;
        m_IsKinematic = false;
        m_UseGravity = true;
        m_CollisionDetection = 0;
        m_DrivenByTransform = 0;
        return;
    }
    SetMass(1.0f);
    SetAngularDrag(0.05f);
    SetDrag(0.0f);
    SetConstraints(0);
    SetIsKinematic(false);
    SetUseGravity(true);
    SetCollisionDetection(0);
}

void Rigidbody::SupportedMessagesDidChange(uint32_t mask) {
    // Nothing is stored without an actor: CreateOrMoveActor asks the game object for the mask
    // again.
    if (m_Actor != nullptr) m_Actor->SetGroup(ORVEX_FILE_ID::ActorGroupForMask(mask));
}

void Rigidbody::Deactivate(int operation) {
    // Parking builds the colliders' shapes again, which may log, and a script told of the line may
    // destroy this body (its own removal does not stop it).
    const ObjectDestroyWatch self(*this);
    // When the whole game object is going, the move to the parking scene and the rebuilding of the
    // shapes are spared. The body leaves the depth list either way.
    if (operation != kWillDestroyGameObjectDeactivate) CreateOrMoveActor(false);
    if (self.Gone()) return;
    if (PhysicsManager* manager = GetPhysicsManagerPtr()) manager->RemoveFromDepthList(*this);
}

void Rigidbody::WillDestroyComponent() {
    // The colliders this body held move to the next body up the hierarchy or become static.
    const std::vector<int> colliders = Collider::InstanceIDs(GetAttachedColliders());
    // The IDs are taken first because the release empties the actor. This body is still alive as
    // the colliders look for a new one, so it is passed as the one to ignore.
    ReleaseActor();
    Collider::ForEachStillAlive(colliders, [this](Collider& collider) { collider.CreateShapeIgnoring(this); });
}

// Settings

Vector3f Rigidbody::GetVelocity() const { return m_Actor != nullptr ? m_Actor->GetLinearVelocity() : Vector3f(); }
void Rigidbody::SetVelocity(const Vector3f& velocity) {
    // Velocity has no stored member: set without an actor it is lost, and the getters then answer
    // zero.
    if (m_Actor != nullptr) m_Actor->SetLinearVelocity(velocity);
}
Vector3f Rigidbody::GetAngularVelocity() const {
    return m_Actor != nullptr ? m_Actor->GetAngularVelocity() : Vector3f();
}
void Rigidbody::SetAngularVelocity(const Vector3f& velocity) {
    if (m_Actor != nullptr) m_Actor->SetAngularVelocity(velocity);
}
float Rigidbody::GetDrag() const { return m_Actor != nullptr ? m_Actor->GetLinearDamping() : m_Drag; }
void Rigidbody::SetDrag(float drag) {
    m_Drag = drag;
    if (m_Actor != nullptr) m_Actor->SetLinearDamping(drag);
}
void Rigidbody::SetAngularDrag(float drag) {
    m_AngularDrag = drag;
    if (m_Actor != nullptr) m_Actor->SetAngularDamping(drag);
}
float Rigidbody::GetMass() const { return m_Actor != nullptr ? m_Actor->GetMass() : m_Mass; }

void Rigidbody::SetMass(float mass) {
    // Stored first, because UpdateMassDistribution reads the mass from the member.
    m_Mass = mass;
    if (m_AutoMassDistribution)
        UpdateMassDistribution();
    else if (m_Actor != nullptr)
        m_Actor->SetMass(mass);
}

void Rigidbody::UpdateMassDistribution() {
    if (m_Actor == nullptr) return;
    // Triggers and raycast colliders do not count as solid; a shape without a collider does. One
    // solid shape is enough, so the loop stops there.
    bool solidShape = false;
    for (uint32_t i = 0; i < m_Actor->GetShapeCount() && !solidShape; ++i) {
        const PhysicsKit::Shape& shape = *m_Actor->GetShape(i);
        const auto* collider = static_cast<const Collider*>(shape.userData);
        solidShape = !shape.IsTrigger() && (collider == nullptr || collider->GetClassID() != kClassRaycastCollider);
    }
    if (solidShape) {
        m_Actor->UpdateMassFromShapes(0.0f, m_Mass);
        return;
    }
    // With no solid shape there is nothing to derive the mass properties from. They are set
    // outright, or the actor would keep those of shapes it has lost.
    m_Actor->SetMass(m_Mass);
    m_Actor->SetCMassOffsetLocalPose(PhysicsKit::Pose());
    m_Actor->SetMassSpaceInertiaTensor(Vector3f(1.0f, 1.0f, 1.0f));
}

bool Rigidbody::GetUseGravity() const {
    return m_Actor != nullptr ? !m_Actor->ReadBodyFlag(PhysicsKit::kBodyDisableGravity) : m_UseGravity;
}

void Rigidbody::SetUseGravity(bool use) {
    m_UseGravity = use;
    if (m_Actor == nullptr) return;
    if (use) {
        m_Actor->ClearBodyFlag(PhysicsKit::kBodyDisableGravity);
        // A sleeping body would otherwise hang where it is when gravity returns. Switching gravity
        // off needs no wake-up.
        m_Actor->WakeUp(ORVEX_FILE_ID::kWakeUpCounter);
    } else {
        m_Actor->RaiseBodyFlag(PhysicsKit::kBodyDisableGravity);
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    m_IsKinematic = kinematic;
    if (m_Actor != nullptr) {
        if (kinematic)
            m_Actor->RaiseBodyFlag(PhysicsKit::kBodyKinematic);
        else
            m_Actor->ClearBodyFlag(PhysicsKit::kBodyKinematic);
    }
    UpdateInterpolationEntry();
    m_DrivenByTransform = 0;
}

bool Rigidbody::GetFreezeRotation() const {
    const uint32_t rotation = PhysicsKit::kBodyFreezeRotationX | PhysicsKit::kBodyFreezeRotationY |
                              PhysicsKit::kBodyFreezeRotationZ;
    // Flags and m_Constraints can be read alike because they share bit positions. The answer is
    // true only if all three axes are frozen.
    const uint32_t flags = m_Actor != nullptr ? m_Actor->GetBodyFlags() : uint32_t(m_Constraints);
    return (flags & rotation) == rotation;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Only bits 4 to 6 change and the position bits stay: 0x72 becomes 0x02 when rotation is
    // freed, and 0x02 becomes 0x72 when it is frozen.
    const int rotation = 0x70;
    const int current = m_Actor != nullptr ? int(m_Actor->GetBodyFlags() & PhysicsKit::kBodyFreezeMask) : m_Constraints;
    SetConstraints(freeze ? (current | rotation) : (current & ~rotation));
}

void Rigidbody::SetConstraints(int constraints) {
    const uint32_t kept = uint32_t(constraints) & PhysicsKit::kBodyFreezeMask;
    if (m_Actor != nullptr) {
        const uint32_t before = m_Actor->GetBodyFlags() & PhysicsKit::kBodyFreezeMask;
        // Wakes the body only if some axis is freed. From 0x70 to 0x30 bit 0x40 is let go, so it
        // wakes; from 0x30 to 0x70 nothing is, so a sleeping body sleeps on.
        if ((before & ~kept) != 0) m_Actor->WakeUp(ORVEX_FILE_ID::kWakeUpCounter);
        // Raising a flag only adds bits, so the old set is cleared first.
        m_Actor->ClearBodyFlag(PhysicsKit::kBodyFreezeMask);
        m_Actor->RaiseBodyFlag(kept);
    }
    m_Constraints = int(kept);
}

void Rigidbody::SetCollisionDetection(int mode) {
    // Compared with the mode last applied, not the stored one: after a load the stored member
    // already holds the new mode, and the shapes would never be rebuilt.
    if (mode == m_AppliedCollisionDetection) return;
    m_CollisionDetection = m_AppliedCollisionDetection = mode;
    Collider::ForEachStillAlive(Collider::InstanceIDs(GetAttachedColliders()),
                                [](Collider& collider) { collider.RecreateCollider(); });
}

void Rigidbody::SetInterpolation(int mode) {
    m_Interpolate = uint8_t(mode);
    // Any mode but kNoInterpolation wants an entry, so a change from kInterpolate to kExtrapolate
    // keeps the present one.
    UpdateInterpolationEntry();
}

// Forces

void Rigidbody::AddForce(const Vector3f& force, int mode) {
    // Forces on a kinematic body, or on one without an actor, are dropped and not kept for later.
    if (m_Actor != nullptr && !m_IsKinematic) m_Actor->AddForce(force, ORVEX_FILE_ID::Mode(mode), true);
}
void Rigidbody::AddTorque(const Vector3f& torque, int mode) {
    if (m_Actor != nullptr && !m_IsKinematic) m_Actor->AddTorque(torque, ORVEX_FILE_ID::Mode(mode), true);
}
void Rigidbody::AddRelativeForce(const Vector3f& force, int mode) {
    if (m_Actor != nullptr && !m_IsKinematic) m_Actor->AddLocalForce(force, ORVEX_FILE_ID::Mode(mode), true);
}
void Rigidbody::AddRelativeTorque(const Vector3f& torque, int mode) {
    if (m_Actor != nullptr && !m_IsKinematic) m_Actor->AddLocalTorque(torque, ORVEX_FILE_ID::Mode(mode), true);
}
void Rigidbody::AddForceAtPosition(const Vector3f& force, const Vector3f& position, int mode) {
    if (m_Actor != nullptr && !m_IsKinematic)
        m_Actor->AddForceAtPosition(force, position, ORVEX_FILE_ID::Mode(mode), true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3f& centre, float radius, float upwardsModifier, int mode) {
    // A kinematic body is not turned away here but in AddForceAtPosition at the end.
    if (m_Actor == nullptr) return;
    using ORVEX_FILE_ID::SquaredDistance;
    // The closest point of the body: of its shapes' world boxes, or its centre of mass.
    auto closest = [this](const Vector3f& point, double& squaredDistance) {
        if (m_Actor->GetShapeCount() == 0) {
            const Vector3f centreOfMass = m_Actor->GetCMassGlobalPosition();
            squaredDistance = SquaredDistance(point, centreOfMass);
            return centreOfMass;
        }
        Vector3f best;
        for (uint32_t i = 0; i < m_Actor->GetShapeCount(); ++i) {
            Vector3f min, max;
            m_Actor->GetShape(i)->GetWorldBounds(min, max);
            // Clamping each axis gives the nearest point of the box. A point inside the box is its
            // own nearest point, at distance 0.
            const Vector3f candidate(std::clamp(point.x, min.x, max.x), std::clamp(point.y, min.y, max.y),
                                     std::clamp(point.z, min.z, max.z));
            const double distance = SquaredDistance(point, candidate);
            // The first shape is taken whatever squaredDistance held before; on a tie the earlier
            // shape stays.
            if (i == 0 || distance < squaredDistance) {
                squaredDistance = distance;
                best = candidate;
            }
        }
        return best;
    };
    double squaredDistance = 0.0;
    Vector3f point = closest(centre, squaredDistance);
    Vector3f from = centre;
    if (upwardsModifier != 0.0f) {
        // Only the point and direction of the push use the lowered centre; the falloff keeps the
        // distance from the true one. With centre (0,0,0), modifier 2 and a nearest point (3,0,0),
        // the push runs from (0,-2,0) along (3,2,0), so it also lifts.
        from = centre - Vector3f(0.0f, upwardsModifier, 0.0f);
        double ignored = 0.0;
        point = closest(from, ignored);
    }
    float falloff = 1.0f;
    // Falls in a straight line to 0 at the radius: distance 3 and radius 6 give 0.5, so a force of
    // 100 pushes with 50. A radius of 1e-5 or less means full force at any distance, and avoids
    // dividing by zero.
    if (radius > 1e-5f) falloff = float(std::max(0.0, 1.0 - std::min(1.0, std::sqrt(squaredDistance) / radius)));
    const double length = std::sqrt(SquaredDistance(point, from));
    // When the centre lies inside a box the two points coincide and there is no direction to take,
    // so the push goes straight up.
    const Vector3f direction = length > 1e-5 ? (point - from) / float(length) : Vector3f(0.0f, 1.0f, 0.0f);
    AddForceAtPosition(direction * (falloff * force), point, mode);
}

// Pose

Vector3f Rigidbody::GetPosition() const { return m_Actor != nullptr ? m_Actor->GetGlobalPose().position : Vector3f(); }
Quaternionf Rigidbody::GetRotation() const {
    return m_Actor != nullptr ? m_Actor->GetGlobalPose().rotation : Quaternionf();
}

void Rigidbody::SetPosition(const Vector3f& position) {
    if (m_Actor == nullptr) return;
    if (m_Actor->IsKinematic()) {
        // A refused position leaves the body as it was, driven by its transform or not.
        if (m_Actor->SetGlobalPosition(position) && m_Actor->MoveGlobalPosition(position)) m_DrivenByTransform = 0;
    } else {
        // A dynamic body jumps here; MovePosition does the same without the mark.
        MarkInterpolationSkipped();
        m_Actor->SetGlobalPosition(position);
    }
}

void Rigidbody::SetRotation(const Quaternionf& rotation) {
    if (m_Actor == nullptr) return;
    if (m_Actor->IsKinematic()) {
        if (m_Actor->SetGlobalOrientation(rotation) && m_Actor->MoveGlobalOrientation(rotation)) m_DrivenByTransform = 0;
    } else {
        MarkInterpolationSkipped();
        m_Actor->SetGlobalOrientation(rotation);
    }
}

void Rigidbody::MovePosition(const Vector3f& position) {
    if (m_Actor == nullptr) return;
    if (m_Actor->IsKinematic()) {
        // Unlike SetPosition, the kinematic actor is not placed at once, only given its move.
        if (m_Actor->MoveGlobalPosition(position)) m_DrivenByTransform = 0;
    } else {
        m_Actor->SetGlobalPosition(position);
    }
}

void Rigidbody::MoveRotation(const Quaternionf& rotation) {
    if (m_Actor == nullptr) return;
    const Quaternionf unit = NormalizeSafe(rotation);
    if (m_Actor->IsKinematic()) {
        if (m_Actor->MoveGlobalOrientation(unit)) m_DrivenByTransform = 0;
    } else {
        m_Actor->SetGlobalOrientation(unit);
    }
}

bool Rigidbody::IsSleeping() const { return m_Actor != nullptr && m_Actor->IsSleeping(); }
void Rigidbody::WakeUp() {
    if (m_Actor != nullptr) m_Actor->WakeUp(ORVEX_FILE_ID::kWakeUpCounter);
}

// Messages

void Rigidbody::TransformChanged(int mask) {
    // Re-filing a body too deep logs, so does the actor refusing a pose that is not finite, and a
    // script told of the line may destroy this body: nothing of it is read after.
    const ObjectDestroyWatch self(*this);
    // A new parent changes the body's depth: re-file it so that write-back stays parents first.
    if (mask & kChangeHierarchy) RefileInDepthList();
    if (self.Gone() || m_Actor == nullptr) return;
    PhysicsManager* manager = GetPhysicsManagerPtr();
    const bool writingBack = manager != nullptr && !manager->IsTransformSyncEnabled();
    // While the manager writes poses back, an awake dynamic body is the source of the change and
    // must not be set from it. Kinematic and sleeping bodies still follow their transform.
    if (writingBack && !m_Actor->IsKinematic() && !m_Actor->IsSleeping()) return;
    Transform& transform = *GetGameObject().GetTransformPtr();
    // A change of scale sends the whole pose, even alone. Position without rotation sends just the
    // position, so the actor's rotation is not overwritten; a mask with only kChangeHierarchy ends
    // below.
    const bool full = ((mask & kChangePosition) && (mask & kChangeRotation)) || (mask & kChangeScale);
    const bool positionOnly = !full && (mask & kChangePosition);
    const bool rotationOnly = !full && !positionOnly && (mask & kChangeRotation);
    if (!full && !positionOnly && !rotationOnly) return;
    const PhysicsKit::Pose pose{transform.GetPosition(), transform.GetRotation()};
    const bool animated = (mask & 0x10) != 0;
    if (!m_Actor->IsKinematic()) {
        if (full) m_Actor->SetGlobalPose(pose);
        else if (positionOnly) m_Actor->SetGlobalPosition(pose.position);
        else m_Actor->SetGlobalOrientation(pose.rotation);
        if (!self.Gone()) MarkInterpolationSkipped();
        return;
    }
    // An animated kinematic body skips the direct placing and gets only the move.
    if (!animated) {
        if (full) m_Actor->SetGlobalPose(pose);
        else if (positionOnly) m_Actor->SetGlobalPosition(pose.position);
        else m_Actor->SetGlobalOrientation(pose.rotation);
        if (self.Gone()) return;
    }
    if (full) m_Actor->MoveGlobalPose(pose);
    else if (positionOnly) m_Actor->MoveGlobalPosition(pose.position);
    else m_Actor->MoveGlobalOrientation(pose.rotation);
    if (!self.Gone()) m_DrivenByTransform = 1;
}

void Rigidbody::AnimatorMoveBuiltin(void* record) {
    auto* motion = static_cast<AnimatorRootMotion*>(record);
    if (m_Actor == nullptr || motion == nullptr || motion->handled) return;
    // Marked as soon as the body takes the motion, so that it is applied once. Without an actor
    // the record stays unhandled.
    motion->handled = 1;
    if (m_Actor->IsKinematic()) {
        // The position is a step added to the actor's pose, while the rotation is absolute.
        SetPosition(m_Actor->GetGlobalPose().position + motion->deltaPosition);
        SetRotation(motion->targetRotation);
        return;
    }
    Matrix3x3f rotation;
    QuaternionToMatrix(m_Actor->GetGlobalPose().rotation, rotation);
    Matrix3x3f inverse = rotation;
    // For a rotation matrix the transpose is the inverse; it turns world vectors into the body's
    // own axes.
    inverse.Transpose();
    const float k = GetTimeManager().GetInvDeltaTime();
    const float w = motion->gravityWeight;
    // Dividing the step by the frame time makes it a velocity: 0.1 with an inverse time of 50
    // gives 5.
    const Vector3f a = inverse.MultiplyVector3(motion->deltaPosition * k);
    const Vector3f b = inverse.MultiplyVector3(m_Actor->GetLinearVelocity());
    // Sideways and forward motion come from the animation; the vertical part blends physics and
    // animation by w. With w 0.25, a body velocity of -4 and an animated one of 2, y is -1 + 1.5 =
    // 0.5.
    const Vector3f local(a.x, w * b.y + (1.0f - w) * a.y, a.z);
    // Compensates the gravity the animation already carries, whatever the mass: an acceleration.
    if (GetUseGravity()) {
        PhysicsManager* manager = GetPhysicsManagerPtr();
        // With w 0.25 three quarters of gravity is cancelled: a gravity of -10 is met by +7.5.
        // With w 1 nothing is added.
        if (manager != nullptr) m_Actor->AddForce(-(1.0f - w) * manager->GetGravity(), PhysicsKit::kAcceleration, true);
    }
    m_Actor->SetLinearVelocity(rotation.MultiplyVector3(local));
    MoveRotation(motion->targetRotation);
}

// Class

void Rigidbody::RegisterClass() {
    // The base class must be known before a class can name it as its parent, and it is registered
    // only if nobody has done so yet.
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassRigidbody, kClassComponent, "Rigidbody", sizeof(Rigidbody), &ProduceObject<Rigidbody>,
                          false);
}

void Rigidbody::InitializeClass() {
    RegisterMessageHandler(kClassRigidbody, kMsgOnTransformChanged, &ORVEX_FILE_ID::HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
    RegisterMessageHandler(kClassRigidbody, kMsgOnAnimatorMoveBuiltin, &ORVEX_FILE_ID::HandleAnimatorMove,
                           kMsgOnAnimatorMoveBuiltin.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Rigidbody, kClassRigidbody, &Rigidbody::RegisterClass, &Rigidbody::InitializeClass,
                               nullptr, nullptr)

template <class TransferFunction>
void Rigidbody::Transfer(TransferFunction& transfer) {
    // Moves the stored members, not the actor's live state. The order of the calls is part of the
    // saved layout, and so are the names where data is keyed by name.
    Component::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Mass, "m_Mass");
    transfer.Transfer(m_Drag, "m_Drag");
    transfer.Transfer(m_AngularDrag, "m_AngularDrag");
    transfer.Transfer(m_UseGravity, "m_UseGravity");
    transfer.Transfer(m_IsKinematic, "m_IsKinematic");
    transfer.Transfer(m_Interpolate, "m_Interpolate");
    // Closes the run of small fields before the ints. A new bool or byte belongs above this call,
    // and changes what older data must look like.
    transfer.Align();
    transfer.Transfer(m_Constraints, "m_Constraints");
    transfer.Transfer(m_CollisionDetection, "m_CollisionDetection");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Rigidbody)
