/*
 * Builds, rebuilds and drops the library fixtures that stand for a collider. A change arrives
 * through loading, a setter or a transform message and mostly ends in Recreate, which destroys the
 * fixtures and calls the derived class's CreateShapes. That asks FindBodyAndMatrix for a body and
 * its frame, then hands its shapes to CreateFixtures, which fills m_Fixtures. Contacts are marked
 * before the fixtures go, so that a pair can either resume or end without an exit.
 */
#include "Runtime/Physics2D/Collider2D.h"

#include <cmath>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/PhysicsMaterial2D.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

namespace { namespace ORVEX_FILE_ID {

Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

void HandleTransformChanged(void* receiver, int, MessageData& data) {
    // The message's integer is the mask of what changed.
    static_cast<Collider2D*>(receiver)->TransformChanged(data.GetInt());
}

void HandleLayersChanged(void* receiver, int, MessageData&) { static_cast<Collider2D*>(receiver)->LayersChanged(); }

// A rigid body that can carry fixtures: not ignored, on an active object, with its body.
bool Carries(const Rigidbody2D* body, const Rigidbody2D* ignore) {
    return body != nullptr && body != ignore && body->GetBody() != nullptr &&
           const_cast<Rigidbody2D*>(body)->GetGameObject().IsActive();
}

// The inverse of the body frame of the transform: rotation by -angle after translation by -p.
Matrix4x4f InverseBodyFrame(Transform& transform) {
    Vector3f position;
    Quaternionf rotation;
    transform.GetPositionAndRotation(position, rotation);
    const float angle = AngleAboutZ(rotation);
    // A body at (3, 0) turned by 90 degrees takes the world point (3, 2) to (0, 2) by the shift
    // and then to (2, 0) by the turn. Only the angle about z is undone, so scale and tilt stay in
    // the resulting matrix.
    const float c = std::cos(-angle), s = std::sin(-angle);
    Matrix4x4f turn;
    turn.Get(0, 0) = c;
    turn.Get(0, 1) = -s;
    turn.Get(1, 0) = s;
    turn.Get(1, 1) = c;
    Matrix4x4f shift;
    shift.SetTranslate(Vector3f(-position.x, -position.y, -position.z));
    return turn * shift;
}

}}  // namespace ::ORVEX_FILE_ID

bool IsUsableShapePoint(const Vector3f& p) {
    // The squared length is compared, so no root is needed, and z counts too: (0, 0, 2000000) is
    // refused.
    return IsFinite(p) && p.x * p.x + p.y * p.y + p.z * p.z <= 1e12f;
}

// The object model deactivates a component before destroying it; fixtures still built here (the
// player's last clean-up deletes objects one by one) go all the same, so that the world never keeps
// a fixture of a collider that is gone.
Collider2D::~Collider2D() {
    // Without a world there is no fixture left to destroy, so the pointers are simply dropped.
    if (!m_Fixtures.empty() && GetPhysics2DWorld() != nullptr) ReleaseFixtures();
}

void Collider2D::Reset() {
    Behaviour::Reset();
    m_Material = nullptr;
    m_IsTrigger = false;
}

void Collider2D::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    GameObject* gameObject = GetGameObjectPtr();
    // Loading onto an inactive object builds nothing; AddToManager does so later.
    if (gameObject == nullptr || !gameObject->IsActive()) return;
    // The legacy animation announces its per-frame writes with mode 0 and the animator with 16: both
    // keep the contacts, else an animated collider would enter its pairs again at every frame. A
    // collider made from code has no fixtures yet, so keeping changes nothing for it.
    if (awakeMode == kAwakeFromCode || awakeMode == kAwakeFromInstantiate || awakeMode == 16)
        Recreate(awakeMode != kAwakeFromInstantiate, nullptr);
}

void Collider2D::Deactivate(int operation) {
    Behaviour::Deactivate(operation);
    ReleaseFixtures();
}

// Goes further than DestroyFixtures: the manager also drops what it holds under this collider's
// address, which matters when the object is about to be deleted.
void Collider2D::ReleaseFixtures() {
    DestroyFixtures(false);
    if (Physics2DManager* manager = GetPhysics2DManagerPtr()) {
        manager->EraseColliderContacts(*this);
        manager->ForgetIgnoredPairs(*this);
    }
}

void Collider2D::AddToManager() {
    // FinishLoad may already have built the fixtures; building again would double them.
    if (m_Fixtures.empty()) CreateShapes(nullptr);
}

void Collider2D::Recreate(bool keepContacts, Rigidbody2D* ignore) {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive()) {
        DestroyFixtures(false);
        return;
    }
    // A disabled collider gets no new fixtures to touch with, so its contacts are not kept
    // whatever the caller asked.
    DestroyFixtures(keepContacts && GetEnabled());
    if (GetEnabled()) CreateShapes(ignore);
}

void Collider2D::DestroyFixtures(bool keepContacts) {
    if (!m_Fixtures.empty()) {
        // The mark must come before the fixtures are destroyed. Destroying them ends their
        // contacts, and the listener's EndContact respects a mark already set but would otherwise
        // erase the record or turn it into an exit.
        if (Physics2DManager* manager = GetPhysics2DManagerPtr())
            manager->MarkColliderContacts(*this, keepContacts ? 4 : 0);
        for (p2Fixture* fixture : m_Fixtures) fixture->GetBody()->DestroyFixture(fixture);
        m_Fixtures.clear();
        m_Fixtures.shrink_to_fit();
    }
    // Cleared even when there were no fixtures, since a rejected shape leaves none and must be
    // judged anew.
    m_ShapeRejected = kShapeAccepted;
}

p2Body* Collider2D::FindBodyAndMatrix(Rigidbody2D* ignore, Matrix4x4f& matrix) {
    using namespace ORVEX_FILE_ID;
    Transform& transform = *GetGameObject().GetTransformPtr();
    const Matrix4x4f local = transform.GetLocalToWorldMatrix();
    // The walk starts at the collider's own transform, so its own rigid body wins over a parent's.
    // A body that is ignored, inactive or not yet built is passed over, and the search goes on
    // upwards.
    for (Transform* t = &transform; t != nullptr; t = t->GetParent()) {
        Rigidbody2D* body = Rigidbody2D::OfTransform(*t);
        if (!Carries(body, ignore)) continue;
        // Read from right to left: local space to world, then world to the body's frame. The order
        // cannot be swapped.
        matrix = InverseBodyFrame(*t) * local;
        return body->GetBody();
    }
    // No rigid body carries the collider, so the shapes go on the ground body in world
    // coordinates.
    matrix = local;
    return GetGroundBody();
}

p2FixtureDef Collider2D::MakeFixtureDef() {
    p2FixtureDef def{};
    def.filter.categoryBits = 1;
    // Category 1 against a mask of 0xFFFF passes for two colliders with these defaults, so these
    // bits part no such pair.
    def.filter.maskBits = 0xFFFF;
    def.filter.groupIndex = 0;
    // A placeholder: CreateFixtures overwrites it from the material.
    def.friction = 0.2f;
    return def;
}

void Collider2D::CreateFixtures(p2FixtureDef& def, p2Body* body, const std::vector<const p2Shape*>* shapes) {
    GameObject* gameObject = GetGameObjectPtr();
    if (body == nullptr || gameObject == nullptr || !gameObject->IsActive() || !GetEnabled()) return;
    PhysicsMaterial2D* material = m_Material;
    // The collider's own material comes first, then the default one from the settings, and with
    // neither a friction of 0.4 and no bounce.
    if (material == nullptr) {
        if (const Physics2DSettings* settings = GetPhysics2DSettingsPtr()) material = settings->GetDefaultMaterial();
    }
    def.friction = material != nullptr ? material->GetFriction() : 0.4f;
    def.restitution = material != nullptr ? material->GetBounciness() : 0.0f;
    def.density = 1.0f;
    // The collision listener gets from a fixture back to its collider through this pointer, so a
    // fixture must not outlive its collider.
    def.userData = this;
    def.isSensor = m_IsTrigger;
    if (shapes == nullptr) {
        if (p2Fixture* fixture = body->CreateFixture(&def)) m_Fixtures.push_back(fixture);
        return;
    }
    m_Fixtures.reserve(shapes->size());
    // One definition serves the whole list with its shape swapped in turn. A null fixture is not
    // stored, so m_Fixtures can be shorter than the list.
    for (const p2Shape* shape : *shapes) {
        def.shape = shape;
        if (p2Fixture* fixture = body->CreateFixture(&def)) m_Fixtures.push_back(fixture);
    }
}

Rigidbody2D* Collider2D::GetAttachedRigidbody() const {
    if (m_Fixtures.empty()) return nullptr;
    // One build puts all fixtures on the same body, so the first speaks for the rest.
    p2Body* body = m_Fixtures.front()->GetBody();
    return body->GetType() == p2_staticBody ? nullptr : static_cast<Rigidbody2D*>(body->GetUserData());
}

bool Collider2D::OverlapPoint(const Vector2f& point) const {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive()) return false;
    // The point is in world space, and a hit in one fixture is enough.
    for (const p2Fixture* fixture : m_Fixtures)
        if (fixture->TestPoint(p2Vec2(point.x, point.y))) return true;
    return false;
}

void Collider2D::SetIsTrigger(bool trigger) {
    m_IsTrigger = trigger;
    // The contacts are not kept: as a trigger the pair sends other messages, so it has to start
    // over.
    Recreate(false, nullptr);
}

PhysicsMaterial2D* Collider2D::GetMaterial() const { return m_Material; }
// Friction and bounce are copied when fixtures are created, so a new material shows at the next
// rebuild.
void Collider2D::SetMaterial(PhysicsMaterial2D* material) { m_Material = material; }

void Collider2D::TransformChanged(int changeMask) {
    Physics2DManager* manager = GetPhysics2DManagerPtr();
    if (manager != nullptr && !manager->IsTransformSyncEnabled()) return;
    if ((changeMask & kChangeHierarchy) != 0) {
        Rigidbody2D* current = GetAttachedRigidbody();
        // A new parent matters here only if it brings another rigid body. Under the same body the
        // code goes on to the test below.
        Rigidbody2D* next = Rigidbody2D::FindAttachedRigidbody(GetGameObject(), nullptr);
        if (current != next) {
            Recreate(true, nullptr);
            return;
        }
    }
    // Shapes are stored in the body's frame, so a moved, turned or scaled collider needs new ones.
    if ((changeMask & (kChangeScale | kChangePosition | kChangeRotation)) != 0) Recreate(true, nullptr);
}

void Collider2D::LayersChanged() {
    // The shapes stay as they are; only the question of which pairs may touch is asked again.
    for (p2Fixture* fixture : m_Fixtures) fixture->Refilter();
}

void Collider2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassCollider2D, kClassBehaviour, "Collider2D", sizeof(Collider2D), &ORVEX_FILE_ID::ProduceNothing,
                          true);
}

void Collider2D::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    RegisterMessageHandler(kClassCollider2D, kMsgOnTransformChanged, &HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
    RegisterMessageHandler(kClassCollider2D, kMsgOnLayersChanged, &HandleLayersChanged, kMsgOnLayersChanged.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Collider2D, kClassCollider2D, &Collider2D::RegisterClass, &Collider2D::InitializeClass,
                               nullptr, nullptr)

template <class TransferFunction>
void Collider2D::Transfer(TransferFunction& transfer) {
    Behaviour::Transfer(transfer);
    transfer.Transfer(m_Material, "m_Material");
    transfer.Transfer(m_IsTrigger, "m_IsTrigger");
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Collider2D)
