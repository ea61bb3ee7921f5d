/*
 * Turns a size and a centre into one four-cornered polygon fixture on the body that Collider2D
 * finds. Setters clean the values first and then call Recreate, which drops the old fixtures and
 * comes back to CreateShapes. There the centre, the corners and the mass are tested in turn, and a
 * box that fails a test gets no fixture and is flagged in m_ShapeRejected.
 */
#include "Runtime/Physics2D/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"
#include "Runtime/Physics2D/PolygonColliderBase2D.h"
#include "Runtime/Serialize/Vector2fTransfer.h"
#include "Runtime/Shaders/Renderer.h"

void BoxCollider2D::Reset() {
    Collider2D::Reset();
    m_Size = Vector2f(1.0f, 1.0f);
    m_Center = Vector2f();
}

void BoxCollider2D::CheckConsistency() {
    // A size that is not finite is replaced whole, while a finite one is raised per axis: (-2, 3)
    // becomes (0.0001, 3), so neither side is zero or negative.
    if (!IsFinite(m_Size)) m_Size = Vector2f(1.0f, 1.0f);
    else m_Size = Vector2f(std::max(m_Size.x, 0.0001f), std::max(m_Size.y, 0.0001f));
    if (!IsFinite(m_Center)) m_Center = Vector2f();
}

void BoxCollider2D::ResetWithAuthoredDefaults() {
    AABB bounds;
    GameObject* gameObject = GetGameObjectPtr();
    // Without an object, or without bounds to measure, the box falls back to the same unit square
    // as Reset.
    if (gameObject == nullptr || !GetLocalAABBFromRendererOrMesh(*gameObject, bounds)) {
        m_Size = Vector2f(1.0f, 1.0f);
        m_Center = Vector2f();
        return;
    }
    // Extents are half sizes: (0.5, 1) gives a box of (1, 2).
    m_Size = Vector2f(bounds.m_Extent.x * 2.0f, bounds.m_Extent.y * 2.0f);
    m_Center = Vector2f(bounds.m_Center.x, bounds.m_Center.y);
}

void BoxCollider2D::SetSize(const Vector2f& size) {
    m_Size = size;
    // The values are cleaned before the rebuild, as CreateShapes reads the members directly.
    CheckConsistency();
    // Passing true keeps the contacts, so a pair that still touches after the resize goes on with
    // stays.
    Recreate(true, nullptr);
}

void BoxCollider2D::SetCenter(const Vector2f& center) {
    m_Center = center;
    CheckConsistency();
    Recreate(true, nullptr);
}

void BoxCollider2D::CreateShapes(Rigidbody2D* ignore) {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive()) return;
    Matrix4x4f matrix;
    p2Body* body = FindBodyAndMatrix(ignore, matrix);
    const Vector2f h(m_Size.x * 0.5f, m_Size.y * 0.5f);
    // The corners run counter-clockwise from the lower left: size (2, 1) around the origin gives
    // (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5).
    const Vector2f local[4] = {Vector2f(m_Center.x - h.x, m_Center.y - h.y), Vector2f(m_Center.x + h.x, m_Center.y - h.y),
                               Vector2f(m_Center.x + h.x, m_Center.y + h.y), Vector2f(m_Center.x - h.x, m_Center.y + h.y)};
    // A box whose centre lies beyond a shape point's reach of its body is ignored, as such a circle
    // is: its body's place lost its units in float, and with a large area the body's inertia was no
    // number.
    if (!IsUsableShapePoint(matrix.MultiplyPoint3(Vector3f(m_Center.x, m_Center.y, 0.0f)))) {
        // The flag lasts until DestroyFixtures clears it, so the next rebuild judges the box
        // afresh.
        m_ShapeRejected = kShapeRejected;
        return;
    }
    Vector2f corners[4];
    p2Vec2 points[4];
    for (int i = 0; i < 4; ++i) {
        const Vector3f p = matrix.MultiplyPoint3(Vector3f(local[i].x, local[i].y, 0.0f));
        corners[i] = Vector2f(p.x, p.y);
        points[i] = p2Vec2(p.x, p.y);
    }
    // The test is on the transformed corners, because the matrix can flatten a box whose local
    // size is fine: an x scale of 0 puts the four on one line.
    if (!IsValidConvexPolygon(corners, 4)) {
        m_ShapeRejected = kShapeRejected;
        return;
    }
    p2PolygonShape polygon;
    polygon.SetFromPoints(points, 4);
    // A box whose area times its reach overflows a float has a centre of mass of no number, which
    // its body would take and spread to whatever it touched.
    p2MassData mass;
    // Density 1 is what CreateFixtures also sets, so this is the mass the fixture would bring to
    // its body.
    polygon.ComputeMass(&mass, 1.0f);
    if (!std::isfinite(mass.mass) || !IsFinite(Vector2f(mass.center.x, mass.center.y))) {
        m_ShapeRejected = kShapeRejected;
        return;
    }
    p2FixtureDef def = MakeFixtureDef();
    def.shape = &polygon;
    CreateFixtures(def, body, nullptr);
}

void BoxCollider2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassCollider2D) == nullptr) Collider2D::RegisterClass();
    Object::RegisterClass(kClassBoxCollider2D, kClassCollider2D, "BoxCollider2D", sizeof(BoxCollider2D),
                          &ProduceObject<BoxCollider2D>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(BoxCollider2D, kClassBoxCollider2D, &BoxCollider2D::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void BoxCollider2D::Transfer(TransferFunction& transfer) {
    Collider2D::Transfer(transfer);
    transfer.Transfer(m_Size, "m_Size");
    transfer.Transfer(m_Center, "m_Center");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(BoxCollider2D)
