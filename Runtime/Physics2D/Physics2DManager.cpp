#include "Runtime/Physics2D/Physics2DManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/CollisionListener2D.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

namespace { namespace ORVEX_FILE_ID {

bool IsFiniteBits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return (bits & 0x7F800000u) != 0x7F800000u;
}

// The rotation q turned about world Z by the angle.
Quaternionf TurnAboutZ(float angle, const Quaternionf& q) {
    return Quaternionf(0.0f, 0.0f, std::sin(angle * 0.5f), std::cos(angle * 0.5f)) * q;
}

// The squared distance in the plane of the physics, in double so that it does not overflow.
double SquaredDistance2D(const Vector3f& a, const Vector3f& b) {
    const double x = double(a.x) - b.x, y = double(a.y) - b.y;
    return x * x + y * y;
}

// Under parents that collapse an axis the transform lands elsewhere than the position written to
// it, and where the parents' other scales are slight, farther from it at every step until the
// position overflows and turns to no number: a write is kept only where it brings the transform
// no farther from the body's place in the plane.
bool CanHoldPosition(Transform& transform, const Vector3f& position) {
    Transform* parent = transform.GetParent();
    if (parent == nullptr) return true;
    const Vector3f landed = parent->TransformPoint(parent->InverseTransformPoint(position));
    return ::IsFinite(landed) &&
           !(SquaredDistance2D(landed, position) > SquaredDistance2D(transform.GetPosition(), position));
}

// A position the transform cannot hold leaves it where it is, turned as asked; the body keeps the
// pose the physics gave it. Answers whether the body is still there: the write moves what the
// transform carries, a collider of the 3-D physics at no finite place logs, and a script told of the
// line may destroy the body.
bool WritePose(Rigidbody2D& body, const Vector3f& position, const Quaternionf& rotation, bool physicsPose) {
    Transform& transform = *body.GetGameObject().GetTransformPtr();
    const ObjectDestroyWatch watch(body);
    body.SetWritingTransform(true);
    Pose2D written{position, rotation};
    if (CanHoldPosition(transform, position)) {
        transform.SetPositionAndRotation(position, rotation);
    } else {
        transform.SetRotation(rotation);
        if (watch.Gone()) return false;
        written.position = transform.GetPosition();
    }
    if (watch.Gone()) return false;
    body.GetTransformPose() = written;
    if (physicsPose) body.GetPhysicsPose() = written;
    body.SetWritingTransform(false);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool ContactFilter2D::ShouldCollide(p2Fixture* fixtureA, p2Fixture* fixtureB) {
    if (fixtureA->GetBody()->GetType() != p2_dynamicBody && fixtureB->GetBody()->GetType() != p2_dynamicBody &&
        !fixtureA->IsSensor() && !fixtureB->IsSensor())
        return false;
    auto* colliderA = static_cast<Collider2D*>(fixtureA->GetUserData());
    auto* colliderB = static_cast<Collider2D*>(fixtureB->GetUserData());
    if (colliderA == nullptr || colliderB == nullptr) return true;
    if (!colliderA->GetEnabled() || !colliderB->GetEnabled()) return false;
    if (const Physics2DSettings* settings = GetPhysics2DSettingsPtr()) {
        const int layerA = int(colliderA->GetGameObject().GetLayer());
        const int layerB = int(colliderB->GetGameObject().GetLayer());
        // Either row may clear the pair, so the answer does not depend on which fixture comes first.
        if (settings->GetIgnoreLayerCollision(layerA, layerB) || settings->GetIgnoreLayerCollision(layerB, layerA))
            return false;
    }
    const Physics2DManager* manager = GetPhysics2DManagerPtr();
    return manager == nullptr || !manager->IsIgnoredPair(colliderA, colliderB);
}

Physics2DManager::Physics2DManager() {
    m_IgnoredPairs.set_empty_key(EmptyColliderPair2D());
    m_IgnoredPairs.set_deleted_key(DeletedColliderPair2D());
    dynamic_array<int> classes(kMemTempAlloc);
    Object::FindAllDerivedClasses(kClassCollider2D, classes, true);
    m_ColliderClasses.assign(classes.begin(), classes.end());
}

Physics2DManager::~Physics2DManager() = default;

void Physics2DManager::AddRigidbody(Rigidbody2D& body) {
    const int depth = body.GetGameObject().GetTransformPtr()->GetDepth();
    m_DepthLists[std::min(depth, kDepthListCount - 1)].PushBack(body.GetDepthListNode());
    m_ListsDirty = 1;
}

void Physics2DManager::RemoveRigidbody(Rigidbody2D& body) {
    BodyList2D::Unlink(body.GetDepthListNode());
    BodyList2D::Unlink(body.GetInterpolationNode());
    m_ListsDirty = 1;
}

bool Physics2DManager::IsIgnoredPair(const Collider2D* a, const Collider2D* b) const {
    if (a == nullptr || b == nullptr || a == b) return false;
    return m_IgnoredPairs.count(MakeColliderPair2D(const_cast<Collider2D*>(a), const_cast<Collider2D*>(b))) != 0;
}

void Physics2DManager::ForgetIgnoredPairs(const Collider2D& collider) {
    for (auto it = m_IgnoredPairs.begin(); it != m_IgnoredPairs.end(); ++it)
        if (it->Contains(&collider)) m_IgnoredPairs.erase(it);
}

void Physics2DManager::SetColliderTransformMessages(bool enable) {
    MessageHandler& table = GetMessageHandlerTable();
    for (int classID : m_ColliderClasses) table.SetMessageEnabled(classID, kMsgOnTransformChanged.messageID, enable);
    m_TransformSync = enable ? 1 : 0;
}

void Physics2DManager::MarkColliderContacts(const Collider2D& collider, int state) {
    GetCollisionListener2D().MarkColliderContacts(collider, state);
}
void Physics2DManager::EraseColliderContacts(const Collider2D& collider) {
    GetCollisionListener2D().EraseColliderContacts(collider);
}
void Physics2DManager::EraseRigidbodyContacts(const Rigidbody2D& body) {
    GetCollisionListener2D().EraseRigidbodyContacts(body);
}

void Physics2DManager::FixedStep() {
    p2World* world = GetPhysics2DWorld();
    if (world == nullptr) return;
    m_InterpolationList.ForEach([](Rigidbody2D& body) {
        if (body.GetBody() == nullptr || !body.GetBody()->IsActive()) return;
        if (body.GetInterpolate() == Rigidbody2D::kNoInterpolation) {
            body.SetHasPreviousPose(false);
            return;
        }
        body.GetPreviousPose() = body.GetPhysicsPose();
        body.SetHasPreviousPose(true);
    });
    const TimeManager* time = GetTimeManagerPtr();
    const Physics2DSettings* settings = GetPhysics2DSettingsPtr();
    world->Step(time != nullptr ? time->GetFixedDeltaTime() : 0.02f, settings != nullptr ? settings->GetVelocityIterations() : 8,
                settings != nullptr ? settings->GetPositionIterations() : 3);
    SetColliderTransformMessages(false);
    if (m_ListsDirty != 0) m_InterpolationList.Clear();
    for (BodyList2D& list : m_DepthLists) list.ForEach([this](Rigidbody2D& body) { WriteBackPose(body); });
    m_ListsDirty = 0;
    SetColliderTransformMessages(true);
    const int refused = Object::GetDisableImmediateDestruction();
    Object::SetDisableImmediateDestruction(1);
    GetCollisionListener2D().Dispatch();
    Object::SetDisableImmediateDestruction(refused);
}

void Physics2DManager::WriteBackPose(Rigidbody2D& rigidbody) {
    using namespace ORVEX_FILE_ID;
    p2Body* body = rigidbody.GetBody();
    if (body == nullptr || !body->IsActive()) return;
    rigidbody.EndAngularOverride();
    if (m_ListsDirty != 0 && rigidbody.GetInterpolate() != Rigidbody2D::kNoInterpolation)
        m_InterpolationList.PushBack(rigidbody.GetInterpolationNode());
    // A body may fall asleep in the very step that gave it a pose of no number (a velocity of no
    // number exceeds no sleep tolerance): it is put back all the same, else it would sleep there for
    // good, out of every contact.
    const bool invalid =
        !IsFiniteBits(body->GetPosition().x) || !IsFiniteBits(body->GetPosition().y) || !IsFiniteBits(body->GetAngle());
    const bool refused = rigidbody.TakeRefusedPose();
    if (!invalid && !refused && !body->IsAwake()) return;
    if (invalid) rigidbody.ResetBody();
    Vector3f position;
    Quaternionf rotation;
    rigidbody.GetGameObject().GetTransformPtr()->GetPositionAndRotation(position, rotation);
    // A pose of no number, which the body did not take, gives way to the body's own: its turn about Z,
    // its place, and the plane's depth.
    float current = AngleAboutZ(rotation);
    const bool turnLost = !IsFiniteBits(current), depthLost = !IsFiniteBits(position.z);
    const bool repaired = turnLost || depthLost || !IsFiniteBits(position.x) || !IsFiniteBits(position.y);
    if (turnLost) {
        rotation = Quaternionf(0.0f, 0.0f, 0.0f, 1.0f);
        current = 0.0f;
    }
    if (depthLost) position.z = 0.0f;
    const float turn = body->GetAngle() - current;
    if (!WritePose(rigidbody, Vector3f(body->GetPosition().x, body->GetPosition().y, position.z),
                   TurnAboutZ(turn, rotation), true) ||
        !repaired)
        return;
    // The interpolation would turn from the pose of no number; the colliders found no shape under it,
    // and this write tells them nothing. Under parents that cannot hold the place they find none
    // whatever they are told.
    rigidbody.GetPreviousPose() = rigidbody.GetPhysicsPose();
    if (IsFinite(rigidbody.GetTransformPose().position)) rigidbody.RebuildColliders(false);
}

void Physics2DManager::InterpolatePoses() {
    const TimeManager* time = GetTimeManagerPtr();
    if (m_InterpolationList.IsEmpty() || time == nullptr) return;
    // Subtracted in double: after long uptimes float times would move in steps of milliseconds.
    InterpolatePosesAt(float(time->GetDynamicTime().currentTime - time->GetFixedTime()), time->GetFixedDeltaTime());
}

void Physics2DManager::InterpolatePosesAt(float elapsed, float fixedDeltaTime) {
    using namespace ORVEX_FILE_ID;
    if (m_InterpolationList.IsEmpty()) return;
    SetColliderTransformMessages(false);
    MessageHandler& table = GetMessageHandlerTable();
    table.SetMessageEnabled(kClassRigidbody2D, kMsgOnTransformChanged.messageID, false);
    const float ratio = elapsed / fixedDeltaTime;
    const float t = ratio < 0.0f ? 0.0f : std::min(1.0f, ratio);
    m_InterpolationList.ForEach([&](Rigidbody2D& rigidbody) {
        const p2Body* body = rigidbody.GetBody();
        if (body == nullptr || !body->IsActive() || !rigidbody.HasPreviousPose() || !body->IsAwake()) return;
        const Pose2D& physics = rigidbody.GetPhysicsPose();
        if (rigidbody.GetInterpolate() == Rigidbody2D::kInterpolate) {
            const Pose2D& previous = rigidbody.GetPreviousPose();
            WritePose(rigidbody, physics.position * t + previous.position * (1.0f - t),
                      Slerp(previous.rotation, physics.rotation, t), false);
        } else if (rigidbody.GetInterpolate() == Rigidbody2D::kExtrapolate) {
            const p2Vec2 v = body->GetLinearVelocity();
            const Vector3f position = physics.position + Vector3f(v.x, v.y, 0.0f) * elapsed;
            const float w = rigidbody.HasAngularOverride() ? rigidbody.GetSavedAngularVelocity() : body->GetAngularVelocity();
            Quaternionf rotation = physics.rotation;
            if (std::fabs(w) >= 0.000001f) {
                rotation = TurnAboutZ(elapsed * w, physics.rotation);
                const float length = Magnitude(rotation);
                if (length >= 0.00001f) rotation = rotation / length;
            }
            WritePose(rigidbody, position, rotation, false);
        }
    });
    table.SetMessageEnabled(kClassRigidbody2D, kMsgOnTransformChanged.messageID, true);
    SetColliderTransformMessages(true);
}
