/*
 * Ties a game object to a body in the 2-D physics world and carries settings, poses and velocities
 * between the two. FinishLoad builds the body for an active object, then lets colliders and
 * waiting joints attach; Deactivate detaches them and destroys it. Outside that span m_Body is
 * null and the settings live only in the fields. Transform messages move the body, animator
 * messages set its pose or velocity, and MoveRotation replaces its spin until EndAngularOverride
 * gives the saved one back.
 */
#include "Runtime/Physics2D/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/TransformChildWalk.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/Joint2D.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2Joint.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Serialize/Vector2fTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kLimit = 1000000.0f;
constexpr float kPositionTolerance = 0.0001f;

// What the body takes of a pose given from outside: a part of no number or infinite (a rotation a
// script built from a zero vector, a parent scaled by no number) leaves the body's own, which the
// step would otherwise find invalid and reset to the origin.
p2Vec2 TakenPosition(float x, float y, const p2Vec2& kept) {
    return std::isfinite(x) && std::isfinite(y) ? p2Vec2(x, y) : kept;
}
float TakenAngle(float angle, float kept) { return std::isfinite(angle) ? angle : kept; }

void HandleTransformChanged(void* receiver, int, MessageData& data) {
    static_cast<Rigidbody2D*>(receiver)->TransformChanged(data.GetInt());
}

void HandleAnimatorMove(void* receiver, int, MessageData& data) {
    if (auto* motion = reinterpret_cast<AnimatorMoveBuiltin*>(data.data))
        static_cast<Rigidbody2D*>(receiver)->AnimatorMove(*motion);
}

// The joint components on the body's joints, collected first: each may destroy its joint.
std::vector<Joint2D*> JointComponentsOf(const p2Body& body) {
    std::vector<Joint2D*> joints;
    for (p2JointLink* link = body.GetJointList(); link != nullptr; link = link->next)
        if (auto* joint = static_cast<Joint2D*>(link->joint->GetUserData())) joints.push_back(joint);
    return joints;
}

// A damaged file can leave a transform without a game object in the hierarchy: it holds no
// collider, and the objects below it are active or not by themselves.
void CollectColliders(Transform& top, std::vector<Collider2D*>& colliders) {
    // The walk doesn't stop at a child with a Rigidbody2D of its own, so the colliders below such
    // a child are gathered too.
    ForEachTransformInPreOrder(top, [&colliders](Transform& transform, int32_t) {
        GameObject* gameObject = transform.GetGameObjectPtr();
        if (gameObject == nullptr) return true;
        if (!gameObject->IsActive()) return false;
        for (int i = 0; i < gameObject->GetComponentCount(); ++i) {
            Component& component = gameObject->GetComponentAtIndex(i);
            if (component.IsDerivedFrom(kClassCollider2D)) colliders.push_back(static_cast<Collider2D*>(&component));
        }
        return true;
    });
}

}}  // namespace ::ORVEX_FILE_ID

Rigidbody2D::Rigidbody2D(MemoryLabel label) : Component(label) {
    m_DepthListNode.owner = this;
    m_InterpolationNode.owner = this;
}

// The object model deactivates a component before destroying it, which releases its body; a body
// still built here (the player's last clean-up deletes objects one by one) goes all the same, and the
// colliders and joints still pointing into it forget what goes with it.
Rigidbody2D::~Rigidbody2D() {
    // DropBody uses the world without a check, so it may run only while the world exists.
    if (m_Body != nullptr && GetPhysics2DWorld() != nullptr) DropBody();
    // The list nodes are members of this object; left linked, they would leave the lists pointing
    // into freed memory.
    BodyList2D::Unlink(m_DepthListNode);
    BodyList2D::Unlink(m_InterpolationNode);
}

// Needs a built body and a live world. Colliders and joints are told first, while the body's lists
// can still be walked, and DestroyBody comes last. Unlike ReleaseBody it rebuilds nothing
// elsewhere and leaves no joint waiting.
void Rigidbody2D::DropBody() {
    for (p2Fixture* fixture = m_Body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext())
        if (auto* collider = static_cast<Collider2D*>(fixture->GetUserData())) collider->ForgetFixtures();
    for (Joint2D* joint : ORVEX_FILE_ID::JointComponentsOf(*m_Body)) joint->ForgetLibraryJoint();
    if (Physics2DManager* manager = GetPhysics2DManagerPtr()) manager->EraseRigidbodyContacts(*this);
    GetPhysics2DWorld()->DestroyBody(m_Body);
    m_Body = nullptr;
}

// Sets the fields only; a body that is already built takes them over when FinishLoad applies them.
void Rigidbody2D::Reset() {
    Component::Reset();
    m_Mass = 1.0f;
    m_LinearDrag = 0.0f;
    m_AngularDrag = 0.05f;
    m_GravityScale = 1.0f;
    m_FixedAngle = false;
    m_IsKinematic = false;
    m_Interpolate = kNoInterpolation;
    m_SleepingMode = kStartAwake;
    m_CollisionDetection = 0;
}

void Rigidbody2D::CheckConsistency() {
    using namespace ORVEX_FILE_ID;
    // The lower limit keeps the mass above zero, so its inverse stays finite: a mass of 0 becomes
    // 0.0001.
    m_Mass = ClampOrLow(m_Mass, 0.0001f, kLimit);
    m_LinearDrag = ClampOrLow(m_LinearDrag, 0.0f, kLimit);
    m_AngularDrag = ClampOrLow(m_AngularDrag, 0.0f, kLimit);
    m_GravityScale = ClampOrZero(m_GravityScale, kLimit);
    // A mode beyond the known ones, such as 7 from a damaged file, falls back to the default.
    if (m_Interpolate >= 3) m_Interpolate = kNoInterpolation;
    if (m_SleepingMode >= 3) m_SleepingMode = kStartAwake;
    if (m_CollisionDetection >= 2) m_CollisionDetection = 0;
}

// Serves two cases. After a read or an instantiation a new body gets its settings from
// EnsureBody's definition, and the block of setters is skipped. For other awake modes the fields
// may have changed under a live body, so each one is applied to it again.
void Rigidbody2D::FinishLoad(int awakeMode) {
    using namespace ORVEX_FILE_ID;
    Component::FinishLoad(awakeMode);
    GameObject* gameObject = GetGameObjectPtr();
    // Noted before EnsureBody runs, since afterwards a new body can't be told from an old one.
    const bool made = m_Body == nullptr && gameObject != nullptr && gameObject->IsActive();
    if (made) EnsureBody();
    if ((awakeMode & (kAwakeFromRead | kAwakeFromInstantiate)) == 0) {
        SetMass(m_Mass);
        m_LinearDrag = ClampOrLow(m_LinearDrag, 0.0f, kLimit);
        m_AngularDrag = ClampOrLow(m_AngularDrag, 0.0f, kLimit);
        if (m_Body != nullptr) {
            m_Body->m_linearDamping = m_LinearDrag;
            // During a rotation override the damping has to stay 0; EndAngularOverride picks up
            // the new drag from the field.
            if (!m_AngularOverride) m_Body->m_angularDamping = m_AngularDrag;
        }
        SetGravityScale(m_GravityScale);
        SetIsKinematic(m_IsKinematic);
        if (m_Body != nullptr) {
            // The change stops the body's spin; an active rotation override would give it back.
            const bool wasFixed = (m_Body->m_flags & p2Body::e_fixedRotationFlag) != 0;
            if (wasFixed != m_FixedAngle && m_AngularOverride) m_SavedAngularVelocity = 0.0f;
            m_Body->SetFixedRotation(m_FixedAngle);
            if (m_CollisionDetection == 1) m_Body->m_flags |= p2Body::e_bulletFlag;
            else m_Body->m_flags &= ~p2Body::e_bulletFlag;
        }
        m_HasPreviousPose = false;
        SetSleepingMode(m_SleepingMode);
    }
    // Colliders made before the body attach to it now.
    if ((awakeMode & kAwakeFromInstantiate) != 0 || made) RebuildColliders(false);
    if (m_Body != nullptr) RebuildDetachedJoints();
}

// Notes a joint that has to be built once this body exists. It keeps the instance ID rather than a
// pointer, because the joint may be destroyed while it waits; a joint already noted isn't added
// twice.
void Rigidbody2D::AwaitBody(const Joint2D& joint) {
    const int id = joint.GetInstanceID();
    if (std::find(m_DetachedJoints.begin(), m_DetachedJoints.end(), id) == m_DetachedJoints.end()) m_DetachedJoints.push_back(id);
}

void Rigidbody2D::RebuildDetachedJoints() {
    std::vector<int> detached;
    // Emptying the member first lets a joint that still can't be built call AwaitBody again
    // without changing the list this loop walks.
    detached.swap(m_DetachedJoints);
    for (int id : detached) {
        Object* object = Object::IDToPointer(id);
        if (object == nullptr || !object->IsDerivedFrom(kClassJoint2D)) continue;
        auto* joint = static_cast<Joint2D*>(object);
        // Passes over a joint that was built in the meantime or now connects to another body.
        if (joint->GetLibraryJoint() == nullptr && joint->GetConnectedBody() == this) joint->RecreateJoint();
    }
}

void Rigidbody2D::RebuildColliders(bool keepContacts) {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || gameObject->GetTransformPtr() == nullptr) return;
    std::vector<Collider2D*> colliders;
    ORVEX_FILE_ID::CollectColliders(*gameObject->GetTransformPtr(), colliders);
    for (Collider2D* collider : colliders)
        if (collider->GetEnabled()) collider->Recreate(keepContacts, nullptr);
}

void Rigidbody2D::Deactivate(int operation) {
    ReleaseBody(operation);
    Component::Deactivate(operation);
}

// Builds the library body from the fields and the transform's pose, once: a second call returns at
// the top. Without a world, or when creation fails, m_Body stays null, so callers have to test it.
void Rigidbody2D::EnsureBody() {
    if (m_Body != nullptr) return;
    p2World* world = GetPhysics2DWorld();
    if (world == nullptr) return;
    p2BodyDef def{};
    def.type = m_IsKinematic ? p2_kinematicBody : p2_dynamicBody;
    def.userData = this;
    def.bullet = m_CollisionDetection == 1;
    def.linearDamping = m_LinearDrag;
    def.angularDamping = m_AngularDrag;
    def.gravityScale = m_GravityScale;
    def.fixedRotation = m_FixedAngle;
    // kNeverSleep gives an awake body that may not sleep, kStartAsleep a sleeping one that may,
    // and kStartAwake an awake one that may.
    def.allowSleep = m_SleepingMode != kNeverSleep;
    def.awake = m_SleepingMode != kStartAsleep;
    def.active = true;
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject != nullptr && gameObject->IsActive()) {
        Transform& transform = *gameObject->GetTransformPtr();
        transform.GetPositionAndRotation(m_TransformPose.position, m_TransformPose.rotation);
        const Vector3f& position = m_TransformPose.position;
        // There is no earlier body pose to keep here, so an unusable position becomes the origin
        // and an unusable angle 0.
        def.position = ORVEX_FILE_ID::TakenPosition(position.x, position.y, p2Vec2(0.0f, 0.0f));
        def.angle = ORVEX_FILE_ID::TakenAngle(AngleAboutZ(m_TransformPose.rotation), 0.0f);
    }
    m_Body = world->CreateBody(&def);
    if (m_Body == nullptr) return;
    m_Body->ResetMassData();
    m_HasPreviousPose = false;
    // Paired with RemoveRigidbody in ReleaseBody.
    if (Physics2DManager* manager = GetPhysics2DManagerPtr()) manager->AddRigidbody(*this);
}

// Takes the body apart in a fixed order: colliders, contacts, joints, then the body itself, so
// that nothing still refers to it when DestroyBody runs. Does nothing when no body was built.
void Rigidbody2D::ReleaseBody(int operation) {
    if (m_Body == nullptr) return;
    // Collected before anything is changed, because recreating a collider alters the fixture list.
    // A collider with three fixtures is listed once, so it is rebuilt once.
    std::vector<Collider2D*> colliders;
    for (p2Fixture* fixture = m_Body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        auto* collider = static_cast<Collider2D*>(fixture->GetUserData());
        if (collider != nullptr && std::find(colliders.begin(), colliders.end(), collider) == colliders.end())
            colliders.push_back(collider);
    }
    GameObject* gameObject = GetGameObjectPtr();
    const bool active = gameObject != nullptr && gameObject->IsActive();
    for (Collider2D* collider : colliders) {
        // Passing this body as the one to ignore lets the collider move to another one, such as a
        // parent's, instead of attaching again to the body about to go.
        if (active) collider->Recreate(false, this);
        else collider->DestroyFixtures(false);
    }
    Physics2DManager* manager = GetPhysics2DManagerPtr();
    if (manager != nullptr) manager->EraseRigidbodyContacts(*this);
    // True only when the component or its game object is being destroyed; after a plain
    // deactivation the body may come back, so joints of other objects are noted to be rebuilt with
    // it.
    const bool forget = operation == kWillDestroySingleComponentDeactivate || operation == kWillDestroyGameObjectDeactivate;
    for (Joint2D* joint : ORVEX_FILE_ID::JointComponentsOf(*m_Body)) {
        // A joint of another object holding this body would otherwise stay unbuilt once the body is back.
        if (!forget && joint->GetConnectedBody() == this && joint->GetGameObjectPtr() != gameObject)
            AwaitBody(*joint);
        joint->DestroyLibraryJoint(forget);
    }
    // Fixtures that no collider claims go with the body.
    GetPhysics2DWorld()->DestroyBody(m_Body);
    m_Body = nullptr;
    // A rotation override ends with its body: the body built again starts at rest.
    m_AngularOverride = false;
    if (manager != nullptr) manager->RemoveRigidbody(*this);
}

void Rigidbody2D::SetMass(float mass) {
    m_Mass = ClampOrLow(mass, 0.0001f, ORVEX_FILE_ID::kLimit);
    if (m_Body != nullptr) m_Body->ResetMassData();
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_GravityScale = ClampOrZero(scale, ORVEX_FILE_ID::kLimit);
    if (m_Body == nullptr) return;
    m_Body->m_gravityScale = m_GravityScale;
    // A sleeping body wouldn't feel the new gravity; with a scale of 0 there is nothing to wake
    // for.
    if (m_GravityScale != 0.0f) m_Body->SetAwake(true);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    m_IsKinematic = kinematic;
    if (m_Body == nullptr) return;
    m_Body->SetType(kinematic ? p2_kinematicBody : p2_dynamicBody);
    m_Body->SetAwake(true);
    if (!kinematic) return;
    // While MoveRotation's override runs, the body's spin belongs to that turn. Clearing the saved
    // velocity instead makes the body stop turning when the override ends.
    if (m_AngularOverride) {
        m_SavedAngularVelocity = 0.0f;
    } else {
        m_Body->SetLinearVelocity(p2Vec2(0.0f, 0.0f));
        m_Body->SetAngularVelocity(0.0f);
    }
}

// On a live body kStartAsleep and kStartAwake act alike, as both just permit sleep; they differ
// only when EnsureBody creates the body.
void Rigidbody2D::SetSleepingMode(uint8_t mode) {
    m_SleepingMode = mode;
    if (m_Body == nullptr) return;
    if (mode != kNeverSleep) {
        m_Body->m_flags |= p2Body::e_autoSleepFlag;
    } else {
        m_Body->m_flags &= ~p2Body::e_autoSleepFlag;
        m_Body->SetAwake(true);
    }
}

Vector2f Rigidbody2D::GetLinearVelocity() const {
    if (m_Body == nullptr) return Vector2f();
    return Vector2f(m_Body->GetLinearVelocity().x, m_Body->GetLinearVelocity().y);
}

float Rigidbody2D::GetAngularVelocity() const {
    if (m_Body == nullptr) return 0.0f;
    // During an override the body's own spin is only a means to reach the angle, so the saved one
    // is reported. The answer is in degrees per second: 2 radians give about 114.6.
    return (m_AngularOverride ? m_SavedAngularVelocity : m_Body->GetAngularVelocity()) * ORVEX_FILE_ID::kRadiansToDegrees;
}

// Mode 0 adds to the force that the next step applies; any other mode changes the velocity at
// once, so an impulse of 10 on a mass of 2 adds 5 units per second. The fields are written
// directly, which doesn't wake the body: a sleeping one ignores the call, as do kinematic and
// static ones.
void Rigidbody2D::AddForce(const Vector2f& force, int mode) {
    if (m_Body == nullptr || m_Body->GetType() != p2_dynamicBody || !m_Body->IsAwake() || !IsFinite(force)) return;
    if (mode == 0) {
        m_Body->m_force += p2Vec2(force.x, force.y);
        return;
    }
    m_Body->m_linearVelocity += m_Body->m_invMass * p2Vec2(force.x, force.y);
}

// Turns the body to an angle in radians by giving it the spin that gets there in one fixed step,
// rather than by setting the pose. The old spin is saved and comes back with EndAngularOverride.
void Rigidbody2D::MoveRotation(float angle) {
    if (m_Body == nullptr || !std::isfinite(angle)) return;
    float delta = angle - m_Body->GetAngle();
    // Wraps the difference to the shorter way round: from 3.0 to -3.0 the raw -6.0 becomes 0.283,
    // and a step of 0.02 then gives a spin of about 14.2 radians per second.
    delta = std::atan2(std::sin(delta), std::cos(delta));
    // Saved on the first call only; a second call before the override ends would otherwise save
    // the spin set by the first.
    if (!m_AngularOverride) m_SavedAngularVelocity = m_Body->GetAngularVelocity();
    if (m_Body->GetType() != p2_staticBody) {
        const TimeManager* time = GetTimeManagerPtr();
        const float step = time != nullptr ? time->GetFixedDeltaTime() : 0.0f;
        if (step > 0.0f) m_Body->SetAngularVelocity(delta / step);
    }
    // Damping would slow the spin during the step and leave the body short of the angle.
    m_Body->m_angularDamping = 0.0f;
    m_AngularOverride = true;
}

void Rigidbody2D::EndAngularOverride() {
    if (!m_AngularOverride || m_Body == nullptr) return;
    m_AngularOverride = false;
    if (m_Body->GetType() != p2_staticBody) m_Body->SetAngularVelocity(m_SavedAngularVelocity);
    m_Body->m_angularDamping = m_AngularDrag;
}

// Puts the body at rest at the origin with angle 0 and rebuilds its joints for the new pose. The
// transform isn't written here.
void Rigidbody2D::ResetBody() {
    if (m_Body == nullptr) return;
    m_Body->SetTransform(p2Vec2(0.0f, 0.0f), 0.0f);
    if (m_Body->GetType() != p2_staticBody) {
        m_Body->SetLinearVelocity(p2Vec2(0.0f, 0.0f));
        m_Body->SetAngularVelocity(0.0f);
    }
    RecreateJoints();
}

void Rigidbody2D::RecreateJoints() {
    if (m_Body == nullptr) return;
    for (Joint2D* joint : ORVEX_FILE_ID::JointComponentsOf(*m_Body)) joint->RecreateJoint();
}

// Returns the nearest body component on this object or an ancestor, passing over inactive objects
// and the one to ignore. The component found may not have its library body yet.
Rigidbody2D* Rigidbody2D::FindAttachedRigidbody(GameObject& gameObject, const Rigidbody2D* ignore) {
    for (Transform* t = gameObject.GetTransformPtr(); t != nullptr; t = t->GetParent()) {
        Rigidbody2D* body = OfTransform(*t);
        if (body != nullptr && body != ignore && body->GetGameObject().IsActive()) return body;
    }
    return nullptr;
}

Rigidbody2D* Rigidbody2D::OfTransform(Transform& transform) {
    GameObject* owner = transform.GetGameObjectPtr();
    return owner != nullptr ? static_cast<Rigidbody2D*>(owner->QueryComponentExactClassID(kClassRigidbody2D)) : nullptr;
}

void Rigidbody2D::TransformChanged(int changeMask) {
    using namespace ORVEX_FILE_ID;
    if (m_Body == nullptr) return;
    Physics2DManager* manager = GetPhysics2DManagerPtr();
    const bool sync = manager == nullptr || manager->IsTransformSyncEnabled();
    // With syncing off, the component's own transform writes and the poses of an awake dynamic
    // body are not fed back, since the simulation leads there. Kinematic and sleeping bodies still
    // follow the transform.
    if (!sync && (m_WritingTransform || (m_Body->GetType() == p2_dynamicBody && m_Body->IsAwake()))) return;
    if ((changeMask & kChangeHierarchy) != 0 && manager != nullptr) manager->AddRigidbody(*this);
    const bool rotated = (changeMask & kChangeRotation) != 0;
    bool moved = (changeMask & kChangePosition) != 0;
    Transform& transform = *GetGameObject().GetTransformPtr();
    if (moved || rotated) {
        Vector3f position;
        Quaternionf rotation;
        transform.GetPositionAndRotation(position, rotation);
        // The interpolation's own writes land within the tolerance of the pose it wrote.
        if (moved && m_Interpolate == kInterpolate && m_HasPreviousPose &&
            std::fabs(position.x - m_TransformPose.position.x) < kPositionTolerance &&
            std::fabs(position.y - m_TransformPose.position.y) < kPositionTolerance)
            moved = false;
        m_PhysicsPose = m_TransformPose = Pose2D{position, rotation};
        const p2Vec2 kept = m_Body->GetPosition();
        // Only the part named by the mask is taken. The other keeps the body's own value, which
        // can differ from the transform's while interpolation is writing poses.
        const p2Vec2 bodyPosition = moved ? TakenPosition(position.x, position.y, kept) : kept;
        const float givenAngle = AngleAboutZ(rotation);
        const float angle = rotated ? TakenAngle(givenAngle, m_Body->GetAngle()) : m_Body->GetAngle();
        // The colliders find no shape under such a pose; a body falling asleep in this step would
        // keep the transform and the colliders so.
        if ((moved && !IsFinite(position)) || (rotated && !std::isfinite(givenAngle))) m_RefusedPose = true;
        if (moved || rotated) {
            m_Body->SetTransform(bodyPosition, angle);
            m_Body->SetAwake(true);
        }
        // A change from outside ends what was under way: a move drops the previous pose, and a
        // rotation cancels MoveRotation's turn and restores the saved spin.
        if (sync) {
            if (moved) m_HasPreviousPose = false;
            if (rotated) EndAngularOverride();
        }
    }
    // Tests the mask rather than moved, so joints are also rebuilt after a change of scale alone
    // or a move that was found to be within the tolerance.
    if ((changeMask & (kChangePosition | kChangeRotation | kChangeScale)) != 0) RecreateJoints();
}

// Applies an animator's root motion once. A kinematic body takes the new pose directly; other
// bodies get a velocity and a MoveRotation, so that the solver can still stop them. In both cases
// deltaPosition is relative, while rotation is the absolute target.
void Rigidbody2D::AnimatorMove(AnimatorMoveBuiltin& motion) {
    using namespace ORVEX_FILE_ID;
    if (m_Body == nullptr || motion.consumed != 0) return;
    if (m_Body->GetType() == p2_kinematicBody) {
        const p2Vec2 moved = m_Body->GetPosition() + p2Vec2(motion.deltaPosition.x, motion.deltaPosition.y);
        m_Body->SetTransform(TakenPosition(moved.x, moved.y, m_Body->GetPosition()),
                             TakenAngle(AngleAboutZ(motion.rotation), m_Body->GetAngle()));
    } else {
        Matrix3x3f rotation;
        QuaternionToMatrix(GetGameObject().GetTransformPtr()->GetRotation(), rotation);
        Matrix3x3f inverse = rotation;
        // The transpose of a pure rotation matrix is its inverse, so this takes world vectors into
        // the object's own axes.
        inverse.Transpose();
        const TimeManager* time = GetTimeManagerPtr();
        const float k = time != nullptr ? time->GetInvDeltaTime() : 0.0f;
        const float w = motion.gravityWeight;
        // Dividing by the frame time makes a velocity of the displacement: 0.05 units at an
        // inverse time of 50 are 2.5 units per second.
        const Vector3f d = inverse.MultiplyVector3(motion.deltaPosition * k);
        const Vector2f velocity = GetLinearVelocity();
        const Vector3f v = inverse.MultiplyVector3(Vector3f(velocity.x, velocity.y, 0.0f));
        // The weight blends along the object's own y axis: 1 keeps the body's velocity, 0 takes
        // the animation's. With 0.25, a body at -4 and an animation at 2 the result is -1 + 1.5 =
        // 0.5.
        const Vector3f local(d.x, w * v.y + (1.0f - w) * d.y, d.z);
        const Physics2DSettings* settings = GetPhysics2DSettingsPtr();
        if (m_GravityScale > 0.0f && settings != nullptr) {
            // Cancels the share of gravity that the weight leaves out. With weight 0.25, gravity
            // scale 1, mass 2 and gravity -9.81 the factor is -1.5 and the force 14.715, against a
            // pull of -19.62, so a quarter remains.
            const float scale = -(1.0f - w) * m_GravityScale * m_Mass;
            AddForce(Vector2f(scale * settings->GetGravity().x, scale * settings->GetGravity().y), 0);
        }
        // A motion of no number (a damaged clip) leaves the body its own velocity, which the step
        // would otherwise find invalid and reset to the origin.
        const Vector3f world = rotation.MultiplyVector3(local);
        if (m_Body->GetType() != p2_staticBody && std::isfinite(world.x) && std::isfinite(world.y))
            m_Body->SetLinearVelocity(p2Vec2(world.x, world.y));
        MoveRotation(AngleAboutZ(motion.rotation));
    }
    m_Body->SetAwake(true);
    // Marks the motion as used; another body handed the same motion returns at the top.
    motion.consumed = 1;
}

void Rigidbody2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassRigidbody2D, kClassComponent, "Rigidbody2D", sizeof(Rigidbody2D),
                          &ProduceObject<Rigidbody2D>, false);
}

void Rigidbody2D::InitializeClass() {
    RegisterMessageHandler(kClassRigidbody2D, kMsgOnTransformChanged, &ORVEX_FILE_ID::HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
    RegisterMessageHandler(kClassRigidbody2D, kMsgOnAnimatorMoveBuiltin, &ORVEX_FILE_ID::HandleAnimatorMove,
                           kMsgOnAnimatorMoveBuiltin.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Rigidbody2D, kClassRigidbody2D, &Rigidbody2D::RegisterClass, &Rigidbody2D::InitializeClass,
                               nullptr, nullptr)

template <class TransferFunction>
void Rigidbody2D::Transfer(TransferFunction& transfer) {
    // The names and their order make up the stored format, so changing either affects data that is
    // already saved.
    Component::Transfer(transfer);
    transfer.Transfer(m_Mass, "m_Mass");
    transfer.Transfer(m_LinearDrag, "m_LinearDrag");
    transfer.Transfer(m_AngularDrag, "m_AngularDrag");
    transfer.Transfer(m_GravityScale, "m_GravityScale");
    transfer.Transfer(m_FixedAngle, "m_FixedAngle");
    transfer.Transfer(m_IsKinematic, "m_IsKinematic");
    transfer.Transfer(m_Interpolate, "m_Interpolate");
    transfer.Transfer(m_SleepingMode, "m_SleepingMode");
    transfer.Transfer(m_CollisionDetection, "m_CollisionDetection");
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Rigidbody2D)
