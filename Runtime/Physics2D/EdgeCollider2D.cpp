/*
 * Turns a list of local points into a chain shape on the physics body. CreateShapes carries each
 * point through the matrix from FindBodyAndMatrix, drops unusable ones, merges near neighbours and
 * hands the remaining chain to CreateFixtures. When fewer than two points are left it sets
 * m_ShapeRejected and makes no fixture. The stored points are never altered by this, so a later
 * rebuild starts again from the full list.
 */
#include "Runtime/Physics2D/EdgeCollider2D.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Physics2D/Library/p2ChainShape.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Serialize/Vector2fTransfer.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

// Float 0x3852C386: points closer than this merge (squared), and the least extent of bounds an
// edge is made along.
constexpr float kWeldDistanceSquared = 0.000050249997f;

}}  // namespace ::ORVEX_FILE_ID

EdgeCollider2D::EdgeCollider2D(MemoryLabel label) : Collider2D(label), m_Points{Vector2f(-0.5f, 0.0f), Vector2f(0.5f, 0.0f)} {}

void EdgeCollider2D::Reset() {
    Collider2D::Reset();
    m_Points = {Vector2f(-0.5f, 0.0f), Vector2f(0.5f, 0.0f)};
}

void EdgeCollider2D::ResetWithAuthoredDefaults() {
    AABB bounds;
    GameObject* gameObject = GetGameObjectPtr();
    // With no object or no bounds to measure, the points stay as they were.
    if (gameObject == nullptr || !GetLocalAABBFromRendererOrMesh(*gameObject, bounds)) return;
    const float e = bounds.m_Extent.x;
    // Bounds with almost no width would put both ends on one spot, so the unit-long default is
    // used instead.
    if (e < ORVEX_FILE_ID::kWeldDistanceSquared) {
        m_Points = {Vector2f(-0.5f, 0.0f), Vector2f(0.5f, 0.0f)};
        return;
    }
    // A horizontal line across the middle of the bounds: centre (2, 1) with extent 3 gives (-1, 1)
    // to (5, 1).
    const Vector2f ends[] = {Vector2f(bounds.m_Center.x - e, bounds.m_Center.y), Vector2f(bounds.m_Center.x + e, bounds.m_Center.y)};
    SetPoints(ends, 2);
}

bool EdgeCollider2D::SetPoints(const Vector2f* points, size_t count) {
    if (count < 2) return false;
    m_Points.assign(points, points + count);
    Recreate(true, nullptr);
    return true;
}

void EdgeCollider2D::CreateShapes(Rigidbody2D* ignore) {
    GameObject* gameObject = GetGameObjectPtr();
    // An inactive object gets no shape, but this is not a rejection, so m_ShapeRejected is left
    // alone.
    if (gameObject == nullptr || !gameObject->IsActive()) return;
    if (m_Points.size() < 2) {
        m_ShapeRejected = kShapeRejected;
        return;
    }
    Matrix4x4f matrix;
    p2Body* body = FindBodyAndMatrix(ignore, matrix);
    std::vector<p2Vec2> taken;
    taken.reserve(m_Points.size());
    for (const Vector2f& point : m_Points) {
        // Welding is judged after the transform, so scale matters: points 0.01 apart stay separate
        // at scale 1 (0.0001 squared) but merge at scale 0.5 (0.000025).
        const Vector3f p = matrix.MultiplyPoint3(Vector3f(point.x, point.y, 0.0f));
        // A point that is infinite, no number or huge is never taken: it would spread through the
        // broad phase and the contacts of whatever touches the chain.
        if (!IsUsableShapePoint(p)) continue;
        const p2Vec2 next(p.x, p.y);
        // Measured from the last point kept, not the last one read, so a dense run cannot collapse
        // entirely: of x = 0, 0.005 and 0.01, the second merges and the third is kept.
        if (taken.empty() || p2DistanceSquared(next, taken.back()) > ORVEX_FILE_ID::kWeldDistanceSquared)
            taken.push_back(next);
    }
    // Checked again because skipping and merging can reduce a long list to a single point, which
    // makes no edge.
    if (taken.size() < 2) {
        m_ShapeRejected = kShapeRejected;
        return;
    }
    p2ChainShape chain;
    chain.CreateChain(taken.data(), int32_t(taken.size()));
    const std::vector<const p2Shape*> shapes = {&chain};
    p2FixtureDef def = MakeFixtureDef();
    CreateFixtures(def, body, &shapes);
}

void EdgeCollider2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassCollider2D) == nullptr) Collider2D::RegisterClass();
    Object::RegisterClass(kClassEdgeCollider2D, kClassCollider2D, "EdgeCollider2D", sizeof(EdgeCollider2D),
                          &ProduceObject<EdgeCollider2D>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(EdgeCollider2D, kClassEdgeCollider2D, &EdgeCollider2D::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void EdgeCollider2D::Transfer(TransferFunction& transfer) {
    Collider2D::Transfer(transfer);
    transfer.Transfer(m_Points, "m_Points");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(EdgeCollider2D)
