/*
 * Turns the closed paths of a collider into convex polygon fixtures. CreateShapes moves the paths
 * into the body's frame, hands them to the tessellator as contours, checks each resulting piece
 * with IsValidConvexPolygon and attaches the good ones in one call. Bad input costs a path or a
 * piece rather than the collider where something usable remains, and m_ShapeRejected records when
 * a piece or the entire shape was lost.
 */
#include "Runtime/Physics2D/PolygonColliderBase2D.h"

#include <cmath>
#include <vector>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Graphics/Polygon2D.h"
#include "Runtime/Graphics/Tessellator.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"

namespace { namespace ORVEX_FILE_ID {

// Both weld limits are squared distances: 0.05 units between hull points, 0.005 between neighbours
// on a path.
constexpr float kHullWeldSquared = 0.0025f;
constexpr float kPathWeldSquared = 0.000025f;
constexpr float kShortestEdgeSquared = 1.4210855e-14f;
constexpr float kSmallestArea = 1.1920929e-7f;

// GetPolygon is pure virtual, so the class can't be instantiated and its factory has nothing to
// return.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

// The paths in the body's frame, welded, added to the tessellator; false when none was added.
bool AddContours(const Polygon2D& polygon, const Matrix4x4f& matrix, Tessellator& tessellator) {
    bool added = false;
    std::vector<float> contour;
    for (size_t i = 0; i < polygon.GetPathCount(); ++i) {
        const Polygon2D::Path& path = polygon.GetPath(i);
        if (path.size() <= 2) continue;
        contour.clear();
        bool usable = true;
        for (const Vector2f& point : path) {
            const Vector3f p = matrix.MultiplyPoint3(Vector3f(point.x, point.y, 0.0f));
            if (!IsUsableShapePoint(p)) {
                // One unusable point discards the whole path, since leaving out just that point
                // would change the outline.
                usable = false;
                break;
            }
            if (!contour.empty()) {
                const float dx = p.x - contour[contour.size() - 2], dy = p.y - contour[contour.size() - 1];
                // Measures from the last kept point, not the last seen one, so a run of close
                // points isn't lost whole: of x = 0, 0.003 and 0.006 the second goes and the third
                // stays.
                if (dx * dx + dy * dy <= kPathWeldSquared) continue;
            }
            contour.push_back(p.x);
            contour.push_back(p.y);
        }
        if (!usable || contour.empty()) continue;
        tessellator.AddContour(2, contour.data(), int(2 * sizeof(float)), int(contour.size() / 2));
        added = true;
    }
    return added;
}

}}  // namespace ::ORVEX_FILE_ID

bool IsValidConvexPolygon(const Vector2f* points, int count) {
    using namespace ORVEX_FILE_ID;
    // The upper limit also keeps the fixed arrays below from overflowing.
    if (count < 3 || count > p2MaxPolygonVertices) return false;
    p2Vec2 welded[p2MaxPolygonVertices];
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const p2Vec2 p(points[i].x, points[i].y);
        bool unique = true;
        // Compares with all points kept so far: of (0, 0), (1, 0), (1, 0.04) and (0, 1) the third
        // has a squared distance of 0.0016 to the second and goes, which leaves a triangle.
        for (int j = 0; j < kept && unique; ++j) unique = p2DistanceSquared(p, welded[j]) >= kHullWeldSquared;
        if (unique) welded[kept++] = p;
    }
    if (kept < 3) return false;
    p2Vec2 hull[p2MaxPolygonVertices];
    const int size = p2ComputeHull(welded, kept, hull);
    if (size < 3) return false;
    float area = 0.0f;
    for (int i = 0; i < size; ++i) {
        const p2Vec2& a = hull[i];
        const p2Vec2& b = hull[(i + 1) % size];
        // An edge whose square overflows gives the library's normals and mass no number.
        const float edgeSquared = p2DistanceSquared(a, b);
        if (edgeSquared <= kShortestEdgeSquared || std::isinf(edgeSquared)) return false;
        // Sums twice the signed area, positive for a counter-clockwise hull: the unit square adds
        // 0 + 1 + 1 + 0, halved below to 1.
        area += p2Cross(a, b);
    }
    area *= 0.5f;
    return std::isfinite(area) && area > kSmallestArea;
}

void PolygonColliderBase2D::CreateShapes(Rigidbody2D* ignore) {
    using namespace ORVEX_FILE_ID;
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive()) return;
    const Polygon2D& polygon = GetPolygon();
    if (polygon.GetPathCount() == 0 || polygon.GetPath(0).size() < 3) return;
    Matrix4x4f matrix;
    p2Body* body = FindBodyAndMatrix(ignore, matrix);
    TessellatorPtr tessellator(Tessellator::Create(nullptr));
    if (tessellator == nullptr) return;
    std::vector<p2PolygonShape> pieces;
    if (AddContours(polygon, matrix, *tessellator) &&
        tessellator->Tessellate(WindingOdd, ElementPolygons, p2MaxPolygonVertices, 2, nullptr) == 1) {
        const float* vertices = tessellator->GetVertices();
        const int* elements = tessellator->GetElements();
        for (int e = 0; e < tessellator->GetElementCount(); ++e) {
            Vector2f taken[p2MaxPolygonVertices];
            int count = 0;
            for (int k = 0; k < p2MaxPolygonVertices; ++k) {
                // Each element takes a fixed row of p2MaxPolygonVertices slots; a smaller polygon
                // ends early with kUndefined.
                const int index = elements[e * p2MaxPolygonVertices + k];
                if (index == Tessellator::kUndefined) break;
                const Vector2f v(vertices[index * 2], vertices[index * 2 + 1]);
                if (count > 0) {
                    const float dx = v.x - taken[count - 1].x, dy = v.y - taken[count - 1].y;
                    if (dx * dx + dy * dy <= kPathWeldSquared) continue;
                }
                taken[count++] = v;
            }
            if (count < 3 || !IsValidConvexPolygon(taken, count)) {
                // A bad piece costs only itself: the others are still built, and the flag records
                // the loss.
                m_ShapeRejected = kPieceRejected;
                continue;
            }
            p2Vec2 points[p2MaxPolygonVertices];
            for (int k = 0; k < count; ++k) points[k] = p2Vec2(taken[k].x, taken[k].y);
            pieces.emplace_back();
            pieces.back().SetFromPoints(points, count);
        }
    }
    if (pieces.empty()) {
        m_ShapeRejected = kShapeRejected;
        return;
    }
    std::vector<const p2Shape*> shapes;
    shapes.reserve(pieces.size());
    // Takes addresses only now that pieces has stopped growing, since emplace_back may move its
    // elements.
    for (const p2PolygonShape& piece : pieces) shapes.push_back(&piece);
    p2FixtureDef def = MakeFixtureDef();
    CreateFixtures(def, body, &shapes);
}

void PolygonColliderBase2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassCollider2D) == nullptr) Collider2D::RegisterClass();
    Object::RegisterClass(kClassPolygonColliderBase2D, kClassCollider2D, "PolygonColliderBase2D",
                          sizeof(PolygonColliderBase2D), &ORVEX_FILE_ID::ProduceNothing, true);
}

ORVEX_REGISTER_CLASS_CALLBACKS(PolygonColliderBase2D, kClassPolygonColliderBase2D, &PolygonColliderBase2D::RegisterClass,
                               nullptr, nullptr, nullptr)
