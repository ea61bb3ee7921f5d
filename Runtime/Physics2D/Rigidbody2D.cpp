#include "Runtime/Physics2D/Rigidbody2D.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Physics2DManager.h"

Rigidbody2D::~Rigidbody2D() {
    if (m_Body == nullptr) return;
    // The colliders let go of their shapes before the body takes them along.
    while (p2Fixture* fixture = m_Body->GetFixtureList()) {
        if (auto* collider = static_cast<Collider2D*>(fixture->GetUserData())) collider->ReleaseShape();
        else m_Body->DestroyFixture(fixture);
    }
    GetPhysics2DManager().GetWorld().DestroyBody(m_Body);
}

p2Body& Rigidbody2D::GetBody() {
    if (m_Body == nullptr) {
        const Vector3f position = GetGameObject().GetTransformPtr()->GetPosition();
        p2BodyDef def = MakeBodyDef(p2_dynamicBody, position, this);
        m_Body = GetPhysics2DManager().GetWorld().CreateBody(&def);
    }
    return *m_Body;
}

void Rigidbody2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassRigidbody2D, kClassComponent, "Rigidbody2D", sizeof(Rigidbody2D),
                          &ProduceObject<Rigidbody2D>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Rigidbody2D, kClassRigidbody2D, &Rigidbody2D::RegisterClass, nullptr, nullptr, nullptr)
