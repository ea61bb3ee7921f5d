/*
 * Turns a radius and a centre into one circle fixture on the body that Collider2D finds. The
 * centre goes through the matrix into the body's frame, but the radius is scaled separately, since
 * a circle cannot take a different scale on each axis. Setters clean the values and then call
 * Recreate, which leads back to CreateShapes.
 */
#include "Runtime/Physics2D/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics2D/Library/p2CircleShape.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Serialize/Vector2fTransfer.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

// A radius that is no number becomes the least: std::clamp would hand it to the broad phase.
float ClampRadius(float radius) { return ClampOrLow(radius, 0.0001f, 1000000.0f); }

}}  // namespace ::ORVEX_FILE_ID

void CircleCollider2D::Reset() {
    Collider2D::Reset();
    m_Radius = 0.5f;
    m_Center = Vector2f();
}

void CircleCollider2D::CheckConsistency() {
    // The radius is held between 0.0001 and 1000000, so zero and negative values become 0.0001.
    m_Radius = ORVEX_FILE_ID::ClampRadius(m_Radius);
    if (!IsFinite(m_Center)) m_Center = Vector2f();
}

void CircleCollider2D::ResetWithAuthoredDefaults() {
    AABB bounds;
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !GetLocalAABBFromRendererOrMesh(*gameObject, bounds)) {
        m_Radius = 0.5f;
        m_Center = Vector2f();
        return;
    }
    // The larger half size is taken, so extents of (0.5, 2) give a radius of 2. The clamp covers
    // flat bounds, whose extents may both be 0.
    m_Radius = ORVEX_FILE_ID::ClampRadius(std::max(bounds.m_Extent.x, bounds.m_Extent.y));
    m_Center = Vector2f(bounds.m_Center.x, bounds.m_Center.y);
}

void CircleCollider2D::SetRadius(float radius) {
    m_Radius = radius;
    // Cleaning comes before the rebuild, as CreateShapes reads the members directly.
    CheckConsistency();
    Recreate(true, nullptr);
}

void CircleCollider2D::SetCenter(const Vector2f& center) {
    m_Center = center;
    CheckConsistency();
    // The contacts are kept, so a pair that still touches after the move goes on with stays.
    Recreate(true, nullptr);
}

void CircleCollider2D::CreateShapes(Rigidbody2D* ignore) {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive()) return;
    Matrix4x4f matrix;
    p2Body* body = FindBodyAndMatrix(ignore, matrix);
    const Vector3f position = matrix.MultiplyPoint3(Vector3f(m_Center.x, m_Center.y, 0.0f));
    // A centre that is no number would spread through the broad phase's boxes to its neighbours; one
    // as far as a float's square overflows gives its body a mass of no number.
    if (!IsUsableShapePoint(position)) {
        // DestroyFixtures clears this flag, so a later rebuild tests the centre again.
        m_ShapeRejected = kShapeRejected;
        return;
    }
    // The matrix into a rigid body's frame undoes rotation and position but not scale, so the
    // world scale is right for the radius on a rigid body and on the ground alike.
    const Vector3f scale = gameObject->GetTransformPtr()->GetLossyScale();
    p2CircleShape circle;
    circle.m_p = p2Vec2(position.x, position.y);
    // A radius of 0.5 under a scale of (2, -3) becomes 1.5; the absolute values keep a mirrored
    // object from shrinking its circle. The clamp is needed again because the scale can leave the
    // range: a scale of 0 gives 0.0001.
    circle.m_radius = ORVEX_FILE_ID::ClampRadius(m_Radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    p2FixtureDef def = MakeFixtureDef();
    def.shape = &circle;
    CreateFixtures(def, body, nullptr);
}

void CircleCollider2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassCollider2D) == nullptr) Collider2D::RegisterClass();
    Object::RegisterClass(kClassCircleCollider2D, kClassCollider2D, "CircleCollider2D", sizeof(CircleCollider2D),
                          &ProduceObject<CircleCollider2D>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(CircleCollider2D, kClassCircleCollider2D, &CircleCollider2D::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void CircleCollider2D::Transfer(TransferFunction& transfer) {
    Collider2D::Transfer(transfer);
    transfer.Transfer(m_Radius, "m_Radius");
    transfer.Transfer(m_Center, "m_Center");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(CircleCollider2D)
