/*
 * Keeps a collider's kit shape in step with its component, from finding the body that should hold
 * it to releasing it. A derived kind fills a descriptor in its CreateShape and hands it to
 * CreateShapeFromDesc, which puts the shape in the body's actor or in a static actor of its own;
 * Cleanup undoes this. Transform, layer and recreate messages enter through the handlers below,
 * which adjust the shape in place or have it replaced. A null m_Shape means there is nothing to
 * update, so the updating methods test it first. Logging may run a script that destroys the
 * collider, so the longer paths hold an ObjectDestroyWatch and touch no member once it reports the
 * object gone.
 */
#include "Runtime/Physics/Collider.h"

#include <cfloat>
#include <cmath>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Physics/InteractiveCloth.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/RaycastHit.h"
#include "Runtime/Physics/Rigidbody.h"

namespace { namespace ORVEX_FILE_ID {

// CreateShape is pure virtual, so no plain Collider can be made; the registration is given this
// producer, which answers null.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

// While the manager has transform sync turned off the message is dropped and the shape keeps its
// pose; without a manager it goes through. The integer in the message is the change mask.
void HandleTransformChanged(void* receiver, int, MessageData& data) {
    PhysicsManager* manager = GetPhysicsManagerPtr();
    if (manager != nullptr && !manager->IsTransformSyncEnabled()) return;
    static_cast<Collider*>(receiver)->TransformChanged(data.GetInt());
}

void HandleLayersChanged(void* receiver, int, MessageData&) { static_cast<Collider*>(receiver)->LayerChanged(); }

void HandleForceRecreate(void* receiver, int, MessageData&) {
    static_cast<Collider*>(receiver)->CreateShapeIgnoring(nullptr);
}

// Expects rotation and translation only, as RelativePose builds them: the upper 3x3 goes straight
// into the quaternion conversion, with no scale taken out first.
PhysicsKit::Pose PoseFromMatrix(const Matrix4x4f& matrix) {
    Matrix3x3f rotation;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) rotation.Get(row, column) = matrix.Get(row, column);
    PhysicsKit::Pose pose;
    pose.position = matrix.GetPosition();
    MatrixToQuaternion(rotation, pose.rotation);
    return pose;
}

}}  // namespace ::ORVEX_FILE_ID

// Stops at the first element that is not finite, so a bad matrix logs one line however many of its
// elements are bad.
bool IsFinitePose(const Matrix4x4f& matrix) {
    bool finite = std::isfinite(matrix.Get(3, 3));
    for (int column = 0; column < 4 && finite; ++column)
        for (int row = 0; row < 3 && finite; ++row) finite = std::isfinite(matrix.Get(row, column));
    if (!finite) ErrorString("Invalid parameter because it was infinity or nan.");
    return finite;
}

// Virtual calls made from a destructor resolve to the class being destroyed, so this runs
// Collider's own Cleanup, not a derived kind's override.
Collider::~Collider() { Cleanup(); }

// Finding the owner and making the shape

Rigidbody* Collider::FindOwnerRigidbody(Rigidbody* ignore) {
    // The search runs from the collider's own object up to the root, and the nearest accepted body
    // wins.
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr) return nullptr;
    // A body on an inactive object is passed over, not treated as the end of the search: with an
    // inactive parent and an active grandparent that both have bodies, the grandparent's is the
    // owner. `ignore` leaves out one body in the same way.
    auto accept = [ignore](GameObject& candidate) -> Rigidbody* {
        auto* body = static_cast<Rigidbody*>(candidate.QueryComponentDerived(kClassRigidbody));
        return body != nullptr && body != ignore && candidate.IsActive() ? body : nullptr;
    };
    if (Rigidbody* own = accept(*gameObject)) return own;
    Transform* transform = gameObject->GetTransformPtr();
    for (Transform* parent = transform != nullptr ? transform->GetParent() : nullptr; parent != nullptr;
         parent = parent->GetParent()) {
        GameObject* parentObject = parent->GetGameObjectPtr();
        if (parentObject == nullptr) continue;
        if (Rigidbody* body = accept(*parentObject)) return body;
    }
    return nullptr;
}

// Index 0 stands for no material. Indices below 1 are mapped to it before the cast, because -1
// would otherwise turn into 65535.
uint16_t Collider::GetMaterialIndex() const {
    PhysicMaterial* material = m_Material;
    return material != nullptr && material->GetMaterialIndex() > 0 ? uint16_t(material->GetMaterialIndex()) : 0;
}

bool Collider::CreateShapeFromDesc(PhysicsKit::ShapeDesc& desc, bool applyMaterial, Rigidbody* ignore,
                                   bool* shapeMade) {
    // Set ahead of the early return for an illegal descriptor, so the caller's flag has a value on
    // each path.
    if (shapeMade != nullptr) *shapeMade = false;
    if (m_IsTrigger) {
        desc.flags |= PhysicsKit::kShapeTriggerMask;
        PhysicsManager* manager = GetPhysicsManagerPtr();
        // Only triggers can lose ray casts here, and only when a manager says so; without a
        // manager rays still hit them.
        if (manager != nullptr && !manager->GetRaycastsHitTriggers()) desc.flags |= PhysicsKit::kShapeDisableRaycasting;
    }
    Rigidbody* owner = FindOwnerRigidbody(ignore);
    desc.userData = this;
    if (applyMaterial) desc.materialIndex = GetMaterialIndex();
    desc.group = uint16_t(GetGameObject().GetLayer());
    // Taken before the first call that may log. From here on members may be read only while the
    // watch says the collider exists.
    const ObjectDestroyWatch self(*this);
    if (!desc.IsValid()) {
        ErrorStringObject("This collider has some illegal parameters. Choose 'Reset' in the component popup menu to fix it.",
                          GetInstanceID());
        return !self.Gone();
    }
    const char* noActor = "Could not create actor. Maybe you are using too many colliders or rigidbodies in your scene?";
    // Whether a shape took the skeleton, known before anything that may log.
    bool made = false;
    if (owner != nullptr) {
        // Mode 0 needs no skeleton. Each other mode gets one, and mode 2 also sets the
        // dynamic-against-dynamic flag.
        if (owner->GetCollisionDetection() != 0) {
            if (owner->GetCollisionDetection() == 2) desc.flags |= PhysicsKit::kShapeDynamicDynamicContinuous;
            desc.ccdSkeleton = CreateCCDSkeleton(kCcdSizeFactor);
        }
        // The collider can be made before its body has an actor; the actor is then made now, so
        // that there is something to take the shape.
        if (owner->GetActor() == nullptr) owner->CreateOrMoveActor(owner->GetGameObject().IsActive());
        PhysicsKit::Actor* actor = owner->GetActor();
        Matrix4x4f relative;
        // Two failures end without a shape: a body that still has no actor, and a relative pose
        // that is not finite, which IsFinitePose has logged. `made` stays false for both.
        if (actor == nullptr) {
            ErrorStringObject(noActor, GetInstanceID());
        } else if (GetRelativePose(*GetGameObject().GetTransformPtr(), *owner->GetGameObject().GetTransformPtr(),
                                   relative)) {
            desc.localPose = ORVEX_FILE_ID::PoseFromMatrix(relative);
            m_Shape = actor->CreateShape(desc);
            made = m_Shape != nullptr;
            // Triggers and raycast colliders do not count towards the body's mass. Cleanup uses
            // the same test, and the two must stay alike.
            if (made && !m_IsTrigger && GetClassID() != kClassRaycastCollider) owner->UpdateMassDistribution();
        }
    } else if (PhysicsKit::Scene* scene = GetMainScene()) {
        // The actor's userData is not set here. That is how GetAttachedRigidbody and Cleanup tell
        // a static actor from one that belongs to a body.
        PhysicsKit::ActorDesc actorDesc;
        actorDesc.shapes = &desc;
        actorDesc.shapeCount = 1;
        PhysicsKit::Actor* actor = scene->CreateActor(actorDesc);
        if (actor != nullptr) {
            m_Shape = actor->GetShape(0);
            made = true;
            // The actor was made without a pose, so it is moved to the collider's place now; its
            // group then follows the messages the object's components want.
            UpdateStaticPose();
            if (!self.Gone()) SupportedMessagesDidChange(GetGameObject().GetSupportedMessages());
        } else {
            ErrorStringObject(noActor, GetInstanceID());
        }
    }
    // A skeleton that no shape took is released at once.
    if (!made && desc.ccdSkeleton != nullptr) GetPhysicsSDK()->ReleaseCcdSkeleton(*desc.ccdSkeleton);
    // Written before the watch is asked, since `made` is a local: the caller learns that a shape
    // was made even if the collider is gone by now.
    if (shapeMade != nullptr) *shapeMade = made;
    if (self.Gone()) return false;
    if (made) InteractiveCloth::AttachClothsTo(*this);
    return true;
}

bool Collider::IsActiveAndEnabled() {
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive() && m_Enabled;
}

// Leaves an existing shape alone, so it can be called repeatedly without making a second one.
void Collider::CreateShapeIfActive() {
    if (m_Shape == nullptr && IsActiveAndEnabled()) CreateShape(nullptr);
}

// Unlike CreateShapeIfActive this calls CreateShape even when a shape exists. `ignore` is a body
// that must not become the owner.
void Collider::CreateShapeIgnoring(Rigidbody* ignore) {
    if (IsActiveAndEnabled()) CreateShape(ignore);
}

void Collider::Cleanup() {
    if (m_Shape == nullptr) return;
    // The skeleton, actor, owner and mass test are all read from the shape here, because it cannot
    // be asked once it is released.
    PhysicsKit::CcdSkeleton* skeleton = m_Shape->GetDesc().ccdSkeleton;
    PhysicsKit::Actor& actor = m_Shape->GetActor();
    auto* owner = static_cast<Rigidbody*>(actor.userData);
    const bool counted = !m_Shape->IsTrigger() && GetClassID() != kClassRaycastCollider;
    // A body's actor may hold the shapes of other colliders, so only this one leaves it. A static
    // actor was made for this shape alone and goes with it.
    if (owner != nullptr)
        actor.ReleaseShape(*m_Shape);
    else
        actor.GetScene().ReleaseActor(actor);
    // Released after the shape that used it, never before.
    if (skeleton != nullptr) GetPhysicsSDK()->ReleaseCcdSkeleton(*skeleton);
    m_Shape = nullptr;
    // The body kept the centre of mass and inertia of a shape it no longer has, and tipped over.
    if (owner != nullptr && counted) owner->UpdateMassDistribution();
}

// Only replaces a shape: a collider that has none, for instance a disabled one, stays without.
void Collider::RecreateCollider() {
    if (m_Shape == nullptr) return;
    Cleanup();
    CreateShape(nullptr);
}

std::vector<int> Collider::InstanceIDs(const std::vector<Collider*>& colliders) {
    std::vector<int> ids;
    ids.reserve(colliders.size());
    for (const Collider* collider : colliders) ids.push_back(collider->GetInstanceID());
    return ids;
}

// Null both for a collider without a shape and for one on a static actor; callers that need the
// difference test m_Shape as well.
Rigidbody* Collider::GetAttachedRigidbody() const {
    return m_Shape != nullptr ? static_cast<Rigidbody*>(m_Shape->GetActor().userData) : nullptr;
}

// Pose

bool Collider::RelativePose(const Vector3f& position, const Quaternionf& rotation, Transform& body, Matrix4x4f& out) {
    // The inverse of the body's pose times the collider's pose. With an unrotated body at (10, 0,
    // 0) and a collider at (12, 1, 0) the result is a move of (2, 1, 0). `out` is written even
    // when the answer is false.
    Matrix4x4f bodyInverse;
    bodyInverse.SetInverseTR(body.GetPosition(), body.GetRotation());
    Matrix4x4f collider;
    collider.SetTR(position, rotation);
    out = bodyInverse * collider;
    return IsFinitePose(out);
}

bool Collider::GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out) {
    // A collider on the body's own object has no offset from it, so the exact identity is given
    // without rounding or a finite test.
    if (&colliderTransform == &bodyTransform) {
        out.SetIdentity();
        return true;
    }
    return RelativePose(colliderTransform.GetPosition(), colliderTransform.GetRotation(), bodyTransform, out);
}

void Collider::GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) {
    GetGameObject().GetTransformPtr()->GetPositionAndRotation(position, rotation);
}

void Collider::RecreateOnOwnerChange(int mask) {
    if (m_Shape == nullptr || (mask & kChangeHierarchy) == 0) return;
    // A new parent under the same body changes nothing, and neither does a move between places
    // without a body, where both sides are null. Only a different owner costs a new shape.
    if (FindOwnerRigidbody(nullptr) != GetAttachedRigidbody()) RecreateCollider();
}

bool Collider::PoseShapeInOwner() {
    Rigidbody* owner = GetAttachedRigidbody();
    if (owner == nullptr) return false;
    Matrix4x4f relative;
    if (GetRelativePose(*GetGameObject().GetTransformPtr(), *owner->GetGameObject().GetTransformPtr(), relative))
        m_Shape->SetLocalPose(ORVEX_FILE_ID::PoseFromMatrix(relative));
    // True means that a body holds the shape, not that the pose was set: after a pose that is not
    // finite the shape keeps its former one.
    return true;
}

bool Collider::ReposeInOwner(int mask) {
    Rigidbody* owner = GetAttachedRigidbody();
    if (owner == nullptr) return false;
    // A collider on a child object that moves shifts its mass within the body, so the mass is
    // worked out again. One on the body's own object travels with it, and needs that only for a
    // new centre or scale.
    const bool elsewhere = owner->GetGameObjectPtr() != GetGameObjectPtr();
    const ObjectDestroyWatch self(*this);
    PoseShapeInOwner();
    if (!self.Gone() && (elsewhere || (mask & (kChangeRepose | kChangeScale)) != 0)) RefreshBodyMass();
    return true;
}

void Collider::TransformChanged(int mask) {
    const ObjectDestroyWatch self(*this);
    // The owner is settled first, as that may replace the shape or leave none; the pose and then
    // the scale go to whatever shape remains.
    RecreateOnOwnerChange(mask);
    if (self.Gone() || m_Shape == nullptr) return;
    if (!ReposeInOwner(mask)) UpdateStaticPose();
    if (!self.Gone() && (mask & kChangeScale)) ScaleChanged();
}

// Moves the whole actor, which is right only for a static one holding just this shape. On a body's
// actor it would move the body.
void Collider::UpdateStaticPose() {
    if (m_Shape == nullptr) return;
    PhysicsKit::Pose pose;
    GetShapeWorldPose(pose.position, pose.rotation);
    m_Shape->GetActor().SetGlobalPose(pose);
}

// The base has no form to build a skeleton from. With null RefreshCCDSkeleton clears the shape's
// skeleton and releases the old one.
PhysicsKit::CcdSkeleton* Collider::CreateCCDSkeleton(float) { return nullptr; }

// Settings

void Collider::SetIsTrigger(bool trigger) {
    m_IsTrigger = trigger;
    if (m_Shape != nullptr) {
        PhysicsManager* manager = GetPhysicsManagerPtr();
        const bool hitTriggers = manager == nullptr || manager->GetRaycastsHitTriggers();
        m_Shape->SetFlag(PhysicsKit::kShapeTriggerMask, trigger);
        // Turning the trigger off clears this flag too, whatever the manager says, so a solid
        // collider is hit by rays again.
        m_Shape->SetFlag(PhysicsKit::kShapeDisableRaycasting, trigger && !hitTriggers);
    }
    // Becoming a trigger, or ceasing to be one, changes whether the shape counts towards the
    // body's mass.
    RefreshBodyMass();
}

void Collider::SetEnabled(bool enabled) {
    if (enabled == GetEnabled()) return;
    m_Enabled = enabled;
    Cleanup();
    // Serves both directions: after disabling, the activity test fails and the collider stays
    // without a shape.
    CreateShapeIfActive();
}

PhysicMaterial* Collider::GetMaterial() const { return m_Material; }

void Collider::SetMaterial(PhysicMaterial* material) {
    if (!SupportsMaterial())
        ErrorStringObject(FormatString("Setting the Material property is not supported for Colliders of type %s.",
                                       Object::GetClassName(this).c_str()),
                          GetInstanceID());
    m_Material = material;
    // The kit shape holds an index and not the material, so an existing shape has to be told; a
    // null material gives index 0.
    if (m_Shape != nullptr) m_Shape->SetMaterial(GetMaterialIndex());
}

void Collider::RefreshBodyMass() {
    if (Rigidbody* owner = GetAttachedRigidbody()) owner->UpdateMassDistribution();
}

void Collider::RefreshCCDSkeleton() {
    Rigidbody* owner = GetAttachedRigidbody();
    if (m_Shape == nullptr || owner == nullptr || owner->GetCollisionDetection() == 0) return;
    // A skeleton of no finite size is refused and logged; a script told of the line may destroy
    // this collider or take its shape.
    const ObjectDestroyWatch self(*this);
    PhysicsKit::CcdSkeleton* skeleton = CreateCCDSkeleton(kCcdSizeFactor);
    if (self.Gone() || m_Shape == nullptr) {
        // No shape has taken the new skeleton yet, so it would be lost if it were not released
        // here.
        if (skeleton != nullptr) GetPhysicsSDK()->ReleaseCcdSkeleton(*skeleton);
        return;
    }
    PhysicsKit::CcdSkeleton* old = m_Shape->GetDesc().ccdSkeleton;
    // The new skeleton is set before the old one is released, so the shape never refers to a
    // released one.
    m_Shape->SetCcdSkeleton(skeleton);
    if (old != nullptr) GetPhysicsSDK()->ReleaseCcdSkeleton(*old);
}

void Collider::ResizeShape(bool refreshMass) {
    if (m_Shape == nullptr) return;
    const ObjectDestroyWatch self(*this);
    ApplyWorldSize();
    // Each step may end with the collider gone, so the watch is asked again before the next.
    if (!self.Gone() && refreshMass) RefreshBodyMass();
    if (!self.Gone()) RefreshCCDSkeleton();
}

uint16_t Collider::ActorGroupForMask(uint32_t mask) {
    // Stay is tested first, so an object that wants both kinds of message gets 2.
    if (mask & kHasCollisionStay) return 2;
    if (mask & kHasCollisionEnterExit) return 1;
    return 0;
}

void Collider::SupportedMessagesDidChange(uint32_t mask) {
    // The group is set for static actors only; an actor owned by a body serves other colliders too
    // and is left alone.
    if (m_Shape == nullptr || GetAttachedRigidbody() != nullptr) return;
    m_Shape->GetActor().SetGroup(ActorGroupForMask(mask));
}

void Collider::LayerChanged() {
    if (m_Shape != nullptr) m_Shape->SetGroup(uint16_t(GetGameObject().GetLayer()));
}

// Bounds and ray casts

AABB Collider::GetBounds() {
    // Without a shape the answer is a box of no size at the object's position.
    if (m_Shape == nullptr) return AABB(GetGameObject().GetTransformPtr()->GetPosition(), Vector3f());
    Vector3f min(FLT_MAX, FLT_MAX, FLT_MAX), max(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    m_Shape->GetWorldBounds(min, max);
    return BoundsBetween(min, max);
}

AABB Collider::BoundsBetween(const Vector3f& min, const Vector3f& max) {
    // Corners at 3.0e38 and 3.2e38 would sum to 6.2e38, beyond the float range; halved first they
    // give a centre of 3.1e38.
    return AABB(min * 0.5f + max * 0.5f, max * 0.5f - min * 0.5f);
}

Vector3f Collider::ClosestPointOnBounds(const Vector3f& point, float& squaredDistance) {
    squaredDistance = 0.0f;
    if (m_Shape == nullptr) {
        const Vector3f position = GetGameObject().GetTransformPtr()->GetPosition();
        squaredDistance = SqrMagnitude(point - position);
        return position;
    }
    const AABB bounds = GetBounds();
    const float offset[3] = {point.x - bounds.m_Center.x, point.y - bounds.m_Center.y, point.z - bounds.m_Center.z};
    const float extent[3] = {bounds.m_Extent.x, bounds.m_Extent.y, bounds.m_Extent.z};
    float clamped[3];
    for (int axis = 0; axis < 3; ++axis) {
        // The offset from the centre is clamped to the extent on each axis. For a box at the
        // origin with extent 1, the point (3, 0, 1) is clamped to (1, 0, 1); only x is cut, by 2,
        // and the squared distance is 4.
        clamped[axis] = std::fmax(-extent[axis], std::fmin(extent[axis], offset[axis]));
        const float cut = offset[axis] - clamped[axis];
        squaredDistance += cut * cut;
    }
    // A point inside or on the box is returned as given, without the rounding of going through the
    // centre.
    if (squaredDistance == 0.0f) return point;
    return bounds.m_Center + Vector3f(clamped[0], clamped[1], clamped[2]);
}

bool Collider::Raycast(const Vector3f& origin, const Vector3f& direction, float maxDistance, RaycastHit& hit) {
    if (m_Shape == nullptr) return false;
    PhysicsKit::RaycastHit kitHit;
    if (!m_Shape->Raycast(origin, direction, KitRayDistance(maxDistance), kitHit)) return false;
    // `hit` is written only for a hit; on a miss the caller's value stays.
    hit = CopyRaycastHit(kitHit);
    return true;
}

// Life cycle

void Collider::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive() || !m_Enabled) {
        Cleanup();
        return;
    }
    // A shape that outlived the load still has the old settings, so the loaded ones are pushed
    // into it through the setters. A new shape takes them from its descriptor instead. The support
    // test keeps SetMaterial from logging for kinds without a material.
    if (m_Shape != nullptr) {
        if (SupportsMaterial()) SetMaterial(m_Material);
        SetIsTrigger(m_IsTrigger);
    }
    CreateShapeIfActive();
}

void Collider::Deactivate(int) { Cleanup(); }

void Collider::RegisterClass() {
    // The parent class has to be known before this one is registered under it.
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassCollider, kClassComponent, "Collider", sizeof(Collider), &ORVEX_FILE_ID::ProduceNothing,
                          true);
}

void Collider::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    // The handlers cast the receiver to Collider unchecked, so they may be registered only for
    // this class and those derived from it.
    RegisterMessageHandler(kClassCollider, kMsgOnTransformChanged, &HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
    RegisterMessageHandler(kClassCollider, kMsgOnLayersChanged, &HandleLayersChanged, kMsgOnLayersChanged.parameterKind);
    RegisterMessageHandler(kClassCollider, kMsgForceRecreateCollider, &HandleForceRecreate,
                           kMsgForceRecreateCollider.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Collider, kClassCollider, &Collider::RegisterClass, &Collider::InitializeClass, nullptr,
                               nullptr)

template <class TransferFunction>
void Collider::Transfer(TransferFunction& transfer) {
    Component::Transfer(transfer);
    // Kinds without a material leave the field out, so their saved data differs from that of the
    // others. Align follows the two one-byte flags, so that what comes next starts aligned.
    if (SupportsMaterial()) transfer.Transfer(m_Material, "m_Material", 2048);
    transfer.Transfer(m_IsTrigger, "m_IsTrigger", 2048);
    transfer.Transfer(m_Enabled, "m_Enabled", 257);
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Collider)
