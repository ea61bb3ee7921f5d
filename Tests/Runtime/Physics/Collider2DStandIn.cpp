/*
 * Gives the tests a concrete 2-D collider whose one shape is a circle: MakeCircle stores the
 * radius, and CreateShapes builds the circle from it.
 */
#include "Tests/Runtime/Physics/Collider2DStandIn.h"

#include "Runtime/Physics2D/Library/p2CircleShape.h"

void OrvexTest::TestCircleCollider2D::MakeCircle(float radius) {
    // Stored first, because CreateShapes reads the radius from the member.
    m_Radius = radius;
    CreateShapes(nullptr);
}

void OrvexTest::TestCircleCollider2D::CreateShapes(Rigidbody2D*) {
    if (m_Radius <= 0.0f) return;   // no circle asked for yet
    p2CircleShape circle;
    circle.m_radius = m_Radius;
    CreateShape(circle);
}

void OrvexTest::RegisterCollider2DStandIn() {
    // The class has to be registered before the tables are built again, or they would lack it.
    Object::RegisterClass(kClassTestCircleCollider2D, kClassCollider2D, "TestCircleCollider2D", sizeof(TestCircleCollider2D),
                          &ProduceObject<TestCircleCollider2D>, false);
    Object::InitializeAllClasses();  // the derived-class table with the stand-in
}
