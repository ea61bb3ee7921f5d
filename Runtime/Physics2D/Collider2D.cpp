#include "Runtime/Physics2D/Collider2D.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

namespace { namespace ORVEX_FILE_ID {

Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

Rigidbody2D* FindRigidbodyUpwards(GameObject& gameObject) {
    for (Transform* t = gameObject.GetTransformPtr(); t != nullptr; t = t->GetParent())
        if (auto* body = static_cast<Rigidbody2D*>(t->GetGameObject().QueryComponentDerived(kClassRigidbody2D))) return body;
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

p2BodyDef MakeBodyDef(int type, const Vector3f& position, void* userData) {
    p2BodyDef def{};
    def.type = type;
    def.position = p2Vec2(position.x, position.y);
    def.allowSleep = true;
    def.awake = true;
    def.active = true;
    def.userData = userData;
    def.gravityScale = 1.0f;
    return def;
}

Collider2D::~Collider2D() { ReleaseShape(); }

Rigidbody2D* Collider2D::GetAttachedRigidbody() const {
    if (m_Shape == nullptr || m_Shape->GetBody() == nullptr) return nullptr;
    return static_cast<Rigidbody2D*>(m_Shape->GetBody()->GetUserData());
}

void Collider2D::AddToManager() {
    if (m_Shape == nullptr) CreateShapes(nullptr);
}

void Collider2D::CreateShape(const p2Shape& shape) {
    ReleaseShape();
    GameObject* gameObject = GetGameObjectPtr();
    if (!GetEnabled() || gameObject == nullptr || !gameObject->IsActive()) return;
    p2Body* body = nullptr;
    if (Rigidbody2D* rigidbody = ORVEX_FILE_ID::FindRigidbodyUpwards(GetGameObject())) {
        body = &rigidbody->GetBody();
    } else {
        const p2BodyDef def = MakeBodyDef(p2_staticBody, GetGameObject().GetTransformPtr()->GetPosition(), nullptr);
        body = m_StaticBody = GetPhysics2DManager().GetWorld().CreateBody(&def);
    }
    p2FixtureDef fixture{};
    fixture.shape = &shape;
    fixture.userData = this;
    fixture.density = 1.0f;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    m_Shape = body->CreateFixture(&fixture);
}

void Collider2D::ReleaseShape() {
    if (m_Shape != nullptr) m_Shape->GetBody()->DestroyFixture(m_Shape);
    m_Shape = nullptr;
    if (m_StaticBody != nullptr) GetPhysics2DManager().GetWorld().DestroyBody(m_StaticBody);
    m_StaticBody = nullptr;
}

void Collider2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassCollider2D, kClassBehaviour, "Collider2D", sizeof(Collider2D), &ORVEX_FILE_ID::ProduceNothing,
                          true);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Collider2D, kClassCollider2D, &Collider2D::RegisterClass, nullptr, nullptr, nullptr)
