#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <span>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/BulletSupport.h"
#include "Platform/PhysicsKit/Meshes.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Shape.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

// Called by the broad phase: keeps each actor once; a failure to store it drops it.
bool Collect(const btBroadphaseProxy* proxy, std::vector<Actor*>& actors) noexcept {
    try {
        Actor* actor = ActorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (actor && std::find(actors.begin(), actors.end(), actor) == actors.end()) actors.push_back(actor);
    } catch (...) {
    }
    return true;
}

struct ActorCollector : public btBroadphaseAabbCallback {
    std::vector<Actor*>& actors;
    explicit ActorCollector(std::vector<Actor*>& out) : actors(out) {}
    bool process(const btBroadphaseProxy* proxy) noexcept override { return Collect(proxy, actors); }
};

// Takes the ray's direction and length as given: measured again from its ends, a long ray's squares
// overflowed and it had no direction. A component of 0 takes the largest float as its inverse: the
// library's own large value bounded a box's reach along the ray to 10^18 times its width.
struct RayCollector : public btBroadphaseRayCallback {
    std::vector<Actor*>& actors;
    RayCollector(std::vector<Actor*>& out, const btVector3& dir, float length) : actors(out) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0.0f ? FLT_MAX : 1.0f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) noexcept override { return Collect(proxy, actors); }
};

struct TouchCallback : public btCollisionWorld::ContactResultCallback {
    bool touched = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                             int, int) noexcept override {
        if (point.getDistance() <= 0.0f) touched = true;
        return 0.0f;
    }
};

struct SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback() : btCollisionWorld::ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)) {}
    int faceIndex = 0;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) noexcept override {
        faceIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

// The least radius the library's sweeps and overlaps are given: a sphere or capsule of none is a
// point or a segment.
constexpr float kMinimumQueryRadius = 1e-5f;

bool InMask(const Shape& shape, uint32_t groupMask) { return (groupMask & (1u << shape.GetGroup())) != 0; }

bool BoxesOverlap(const Vector3f& aMin, const Vector3f& aMax, const Vector3f& bMin, const Vector3f& bMax) {
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y && aMin.z <= bMax.z &&
           aMax.z >= bMin.z;
}

// Whether the shape's world bounds lie wholly inside the sphere, measured in double so that the
// squares of a huge radius do not overflow.
bool BoundsInsideSphere(const Shape& shape, const Vector3f& centre, float radius) {
    Vector3f lo, hi;
    shape.GetWorldBounds(lo, hi);
    const auto reach = [](float low, float high, float middle) {
        const double far = std::max(std::fabs(double(low) - middle), std::fabs(double(high) - middle));
        return far * far;
    };
    const double farthest = reach(lo.x, hi.x, centre.x) + reach(lo.y, hi.y, centre.y) + reach(lo.z, hi.z, centre.z);
    return farthest <= double(radius) * double(radius);
}

// The part of a wide box, hull or capsule that a sweep can reach, made for that sweep.
struct CutGeometry {
    std::optional<btBoxShape> box;
    std::optional<btConvexHullShape> hull;
    std::optional<btCapsuleShape> capsule;
};

// The box in the shape's frame that holds the world box [lo, hi], with room so that faces cut at its
// sides lie outside the world box.
void LocalWindow(const btTransform& world, const btVector3& lo, const btVector3& hi, btVector3& low, btVector3& high) {
    const btVector3 reach = (hi - lo) * 0.5f, local = world.invXform((lo + hi) * 0.5f);
    const btMatrix3x3& basis = world.getBasis();
    for (int axis = 0; axis < 3; ++axis) {
        const float along = std::fabs(basis[0][axis]) * reach.x() + std::fabs(basis[1][axis]) * reach.y() +
                            std::fabs(basis[2][axis]) * reach.z();
        const float room = along * 0.5f + 1.0f;
        low[axis] = local[axis] - along - room;
        high[axis] = local[axis] + along + room;
    }
}

// Keeps the part of the segment [a, b] on the inner side of the plane n.x <= d in [t0, t1].
void ClipAgainst(double da, double db, double& t0, double& t1) {
    if (da > 0.0 && db > 0.0) {
        t1 = -1.0;
    } else if (da > 0.0) {
        t0 = std::max(t0, da / (da - db));
    } else if (db > 0.0) {
        t1 = std::min(t1, da / (da - db));
    }
}

void AddPart(const btVector3& a, const btVector3& b, double t0, double t1, btAlignedObjectArray<btVector3>& points) {
    if (t0 > t1) return;
    points.push_back(a + (b - a) * float(t0));
    points.push_back(a + (b - a) * float(t1));
}

void ClipToBox(const btVector3& a, const btVector3& b, const btVector3& low, const btVector3& high,
               btAlignedObjectArray<btVector3>& points) {
    double t0 = 0.0, t1 = 1.0;
    for (int axis = 0; axis < 3; ++axis) {
        ClipAgainst(double(a[axis]) - high[axis], double(b[axis]) - high[axis], t0, t1);
        ClipAgainst(double(low[axis]) - a[axis], double(low[axis]) - b[axis], t0, t1);
    }
    AddPart(a, b, t0, t1, points);
}

void ClipToHull(const btVector3& a, const btVector3& b, const std::vector<HullPlane>& planes,
                btAlignedObjectArray<btVector3>& points) {
    double t0 = 0.0, t1 = 1.0;
    for (const HullPlane& plane : planes) {
        const auto side = [&](const btVector3& p) {
            return plane.normal[0] * p.x() + plane.normal[1] * p.y() + plane.normal[2] * p.z() - plane.offset;
        };
        ClipAgainst(side(a), side(b), t0, t1);
    }
    AddPart(a, b, t0, t1, points);
}

// The points of a hull cut down to the box [low, high]: where the hull's edges run inside the box and
// where the box's edges run inside the hull.
void CutHull(const ConvexMesh& mesh, const btVector3& low, const btVector3& high, btAlignedObjectArray<btVector3>& points) {
    for (const auto& [a, b] : mesh.GetEdges()) ClipToBox(ToBt(a), ToBt(b), low, high, points);
    const auto corner = [&](int i) {
        return btVector3(i & 1 ? high.x() : low.x(), i & 2 ? high.y() : low.y(), i & 4 ? high.z() : low.z());
    };
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) ClipToHull(corner(i), corner(i | bit), mesh.GetPlanes(), points);
}

// A capsule longer than the world box [lo, hi] cut down to the part of its axis within a radius of
// that box: the rest of it cannot be reached there. False when no part of it is there.
bool CutCapsule(const ShapeDesc& desc, const btVector3& lo, const btVector3& hi, CutGeometry& cut, btTransform& world,
                const btConvexShape*& core) {
    btVector3 low, high;
    LocalWindow(world, lo, hi, low, high);
    const float half = desc.height * 0.5f, radius = desc.radius;
    if (!(low.x() <= radius && -radius <= high.x() && low.z() <= radius && -radius <= high.z())) return false;
    const float bottom = std::max(-half, low.y() - radius), top = std::min(half, high.y() + radius);
    if (!(bottom <= top)) return false;
    if (bottom == -half && top == half) return true;
    cut.capsule.emplace(radius, top - bottom);
    world.setOrigin(world(btVector3(0.0f, (bottom + top) * 0.5f, 0.0f)));
    core = &*cut.capsule;
    return true;
}

// A box or a solid hull without the collision margin its geometry carries, which rounds its edges
// and corners, in `core`; null for the other kinds but a long capsule. A box, hull or capsule reaching
// out of the world box [lo, hi] that holds the sweep is cut down to the part inside, in `cut`, with
// `world` moved onto that part: the library's convex cast lost a capsule at one a few kilometres
// wide, whose faces it measured no closer than its tolerance of their size. False when no part of
// the shape is there.
bool MarginlessGeometry(const Shape& shape, const btVector3& lo, const btVector3& hi, CutGeometry& cut,
                        btTransform& world, const btConvexShape*& core) {
    const ShapeDesc& desc = shape.GetDesc();
    core = nullptr;
    if (desc.type == kShapeCapsule) return CutCapsule(desc, lo, hi, cut, world, core);
    if (desc.type != kShapeBox && desc.type != kShapeConvex) return true;
    const btConvexHullShape* solid = desc.type == kShapeConvex ? desc.convexMesh->GetSolid() : nullptr;
    if (desc.type == kShapeConvex && solid == nullptr) return true;
    btVector3 low, high, shapeLow, shapeHigh;
    LocalWindow(world, lo, hi, low, high);
    if (solid != nullptr) {
        solid->getAabb(btTransform::getIdentity(), shapeLow, shapeHigh);
    } else {
        shapeHigh = ToBt(desc.dimensions);
        shapeLow = -shapeHigh;
    }
    for (int axis = 0; axis < 3; ++axis)
        if (!(shapeLow[axis] <= high[axis] && low[axis] <= shapeHigh[axis])) return false;
    if (solid != nullptr) {
        core = solid;
        bool within = true;
        for (int axis = 0; axis < 3; ++axis) within = within && low[axis] <= shapeLow[axis] && shapeHigh[axis] <= high[axis];
        if (within) return true;
        btAlignedObjectArray<btVector3> points;
        CutHull(*desc.convexMesh, low, high, points);
        if (points.size() == 0) return false;
        low = high = points[0];
        for (int i = 1; i < points.size(); ++i) {
            low.setMin(points[i]);
            high.setMax(points[i]);
        }
        const btVector3 middle = (low + high) * 0.5f;
        for (int i = 0; i < points.size(); ++i) points[i] -= middle;
        cut.hull.emplace(&points[0].x(), points.size(), int(sizeof(btVector3)));
        cut.hull->setMargin(0.0f);
        world.setOrigin(world(middle));
        core = &*cut.hull;
        return true;
    }
    low.setMax(shapeLow);
    high.setMin(shapeHigh);
    cut.box.emplace((high - low) * 0.5f);
    cut.box->setMargin(0.0f);  // it keeps its outer size
    world.setOrigin(world((low + high) * 0.5f));
    core = &*cut.box;
    return true;
}

// Casts a capsule against each triangle of a mesh that the sweep can reach, cut down to the part
// within its reach: the library's cast let a capsule through a triangle some kilometres long and a
// few metres wide, whose sides it measured no closer than its tolerance of that length.
struct MeshSweep : public btTriangleCallback {
    const btConvexShape* capsule = nullptr;
    btTransform from, to, world;
    const btCollisionObject* object = nullptr;
    btVector3 low, high;
    SweepCallback* result = nullptr;

    void processTriangle(btVector3* triangle, int, int triangleIndex) override {
        // A triangle clipped by the six sides of a box keeps at most nine corners: no heap per triangle.
        std::array<btVector3, 9> corners, clipped;
        std::copy(triangle, triangle + 3, corners.begin());
        size_t count = 3;
        for (int axis = 0; axis < 3 && count > 0; ++axis) {
            for (const float side : {-1.0f, 1.0f}) {
                const float limit = side < 0.0f ? low[axis] : high[axis];
                const auto outside = [&](const btVector3& p) { return (double(p[axis]) - limit) * side; };
                size_t kept = 0;
                for (size_t i = 0; i < count; ++i) {
                    const btVector3& p = corners[i];
                    const btVector3& q = corners[(i + 1) % count];
                    const double dp = outside(p), dq = outside(q);
                    if (dp <= 0.0) clipped[kept++] = p;
                    if ((dp < 0.0 && dq > 0.0) || (dp > 0.0 && dq < 0.0)) {
                        const double t = dp / (dp - dq);
                        clipped[kept++] = btVector3(float(p.x() + (double(q.x()) - p.x()) * t), float(p.y() + (double(q.y()) - p.y()) * t),
                                                    float(p.z() + (double(q.z()) - p.z()) * t));
                    }
                }
                corners.swap(clipped);
                count = kept;
            }
        }
        if (count == 0) return;
        const std::span<btVector3> polygon(corners.data(), count);
        btVector3 lo = polygon[0], hi = polygon[0];
        for (const btVector3& p : polygon) {
            lo.setMin(p);
            hi.setMax(p);
        }
        const btVector3 middle = (lo + hi) * 0.5f;
        for (btVector3& p : polygon) p -= middle;
        btConvexHullShape part(&polygon[0].x(), int(polygon.size()), int(sizeof(btVector3)));
        part.setMargin(0.0f);
        btTransform place = world;
        place.setOrigin(world(middle));
        const float before = result->m_closestHitFraction;
        btCollisionWorld::objectQuerySingle(capsule, from, to, const_cast<btCollisionObject*>(object), &part, place, *result, 0.0f);
        if (result->m_closestHitFraction < before) result->faceIndex = triangleIndex;
    }
};

// The distance from a point in the shape's frame to a solid shape, 0 inside; false for the kinds
// without a solid. Measured here: the library's contact test missed a thin turned box by a millimetre
// and took in a hull's collision margin. Distances past `reach` are only known to be past it.
bool DistanceToSolid(const Shape& shape, const btVector3& p, float reach, double& distance) {
    const ShapeDesc& desc = shape.GetDesc();
    const auto beyond = [](double length, double radius) { return std::max(0.0, length - radius); };
    switch (desc.type) {
        case kShapeBox: {
            double squared = 0.0;
            for (int axis = 0; axis < 3; ++axis) {
                const double out = beyond(std::fabs(double(p[axis])), double(ToBt(desc.dimensions)[axis]));
                squared += out * out;
            }
            distance = std::sqrt(squared);
            return true;
        }
        case kShapeSphere:
        case kShapeWheel:  // a wheel's geometry is its sphere
            distance = beyond(std::sqrt(double(p.x()) * p.x() + double(p.y()) * p.y() + double(p.z()) * p.z()), desc.radius);
            return true;
        case kShapeCapsule: {
            const double half = desc.height * 0.5, off = p.y() - std::clamp(double(p.y()), -half, half);
            distance = beyond(std::sqrt(double(p.x()) * p.x() + off * off + double(p.z()) * p.z()), desc.radius);
            return true;
        }
        case kShapeConvex: {
            if (desc.convexMesh->GetSolid() == nullptr) return false;
            bool inside = true;
            for (const HullPlane& plane : desc.convexMesh->GetPlanes())
                inside = inside && plane.normal[0] * p.x() + plane.normal[1] * p.y() + plane.normal[2] * p.z() <= plane.offset;
            if (inside) {
                distance = 0.0;
                return true;
            }
            // Against the part of the hull within reach: the library measured a hull kilometres
            // wide no closer than its tolerance of that size, and missed a point well inside it.
            const btVector3 room(reach, reach, reach);
            CutGeometry cut;
            btTransform place = btTransform::getIdentity();
            const btConvexShape* core = nullptr;
            if (!MarginlessGeometry(shape, p - room, p + room, cut, place, core)) {
                distance = HUGE_VAL;
                return true;
            }
            btSphereShape point(0.0f);
            btGjkEpaSolver2::sResults result;
            const bool apart = btGjkEpaSolver2::Distance(&point, btTransform(btQuaternion::getIdentity(), p), core, place,
                                                         btVector3(1, 0, 0), result);
            distance = apart ? double(result.distance) : 0.0;
            return true;
        }
        default: return false;
    }
}

// Candidate actors along a ray; the ray is first clipped to the broad phase's bounds so that an
// unbounded ray keeps its precision.
void CollectActorsOnRay(SceneWorld& world, const btVector3& from, const btVector3& dir, float maxDistance,
                        std::vector<Actor*>& actors) {
    btVector3 lo, hi;
    world.broadphase.getBroadphaseAabb(lo, hi);
    float t1 = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(dir[axis]) < 1e-12f) continue;
        float a = (lo[axis] - from[axis]) / dir[axis], b = (hi[axis] - from[axis]) / dir[axis];
        t1 = std::min(t1, std::max(a, b));
    }
    if (!(t1 > 0.0f)) t1 = 0.0f;
    t1 = std::min(maxDistance, t1 + RayClipSlack(t1));
    btVector3 to = from + dir * t1;
    RayCollector collector(actors, dir, t1);
    world.broadphase.rayTest(from, to, collector);
}

}}  // namespace ::ORVEX_FILE_ID

void CollectActorsInBox(SceneWorld& world, const btVector3& min, const btVector3& max, std::vector<Actor*>& actors) {
    using namespace ORVEX_FILE_ID;
    ActorCollector collector(actors);
    world.broadphase.aabbTest(min, max, collector);
}

bool GeometriesOverlap(SceneWorld& world, btCollisionShape* a, const btTransform& ta, btCollisionShape* b,
                       const btTransform& tb) {
    using namespace ORVEX_FILE_ID;
    btCollisionObject objectA, objectB;
    objectA.setCollisionShape(a);
    objectA.setWorldTransform(ta);
    objectB.setCollisionShape(b);
    objectB.setWorldTransform(tb);
    TouchCallback callback;
    world.world.contactPairTest(&objectA, &objectB, callback);
    return callback.touched;
}

bool Scene::RaycastClosest(const Vector3f& origin, const Vector3f& direction, float maxDistance, uint32_t groupMask,
                           RaycastHit& hit) const {
    using namespace ORVEX_FILE_ID;
    std::vector<Actor*> actors;
    CollectActorsOnRay(*m_World, ToBt(origin), ToBt(direction), maxDistance, actors);
    bool found = false;
    for (Actor* actor : actors) {
        for (uint32_t i = 0; i < actor->GetShapeCount(); ++i) {
            const Shape& shape = *actor->GetShape(i);
            if (!InMask(shape, groupMask) || (shape.GetFlags() & kShapeDisableRaycasting)) continue;
            RaycastHit candidate;
            if (shape.Raycast(origin, direction, found ? hit.distance : maxDistance, candidate) &&
                (!found || candidate.distance < hit.distance)) {
                hit = candidate;
                found = true;
            }
        }
    }
    return found;
}

bool Scene::RaycastAny(const Vector3f& origin, const Vector3f& direction, float maxDistance, uint32_t groupMask) const {
    using namespace ORVEX_FILE_ID;
    std::vector<Actor*> actors;
    CollectActorsOnRay(*m_World, ToBt(origin), ToBt(direction), maxDistance, actors);
    for (Actor* actor : actors) {
        for (uint32_t i = 0; i < actor->GetShapeCount(); ++i) {
            const Shape& shape = *actor->GetShape(i);
            RaycastHit unused;
            if (InMask(shape, groupMask) && !(shape.GetFlags() & kShapeDisableRaycasting) &&
                shape.Raycast(origin, direction, maxDistance, unused))
                return true;
        }
    }
    return false;
}

uint32_t Scene::RaycastAll(const Vector3f& origin, const Vector3f& direction, float maxDistance, uint32_t groupMask,
                           std::vector<RaycastHit>& hits) const {
    using namespace ORVEX_FILE_ID;
    std::vector<Actor*> actors;
    CollectActorsOnRay(*m_World, ToBt(origin), ToBt(direction), maxDistance, actors);
    uint32_t count = 0;
    for (Actor* actor : actors) {
        for (uint32_t i = 0; i < actor->GetShapeCount(); ++i) {
            const Shape& shape = *actor->GetShape(i);
            RaycastHit hit;
            if (InMask(shape, groupMask) && !(shape.GetFlags() & kShapeDisableRaycasting) &&
                shape.Raycast(origin, direction, maxDistance, hit)) {
                hits.push_back(hit);
                ++count;
            }
        }
    }
    return count;
}

uint32_t Scene::OverlapBoxBounds(const Vector3f& min, const Vector3f& max, uint32_t groupMask, bool staticOnly,
                                 std::vector<Shape*>& shapes) const {
    using namespace ORVEX_FILE_ID;
    std::vector<Actor*> actors;
    CollectActorsInBox(*m_World, ToBt(min), ToBt(max), actors);
    uint32_t count = 0;
    for (Actor* actor : actors) {
        if (staticOnly && actor->IsDynamic()) continue;
        for (uint32_t i = 0; i < actor->GetShapeCount(); ++i) {
            Shape* shape = actor->GetShape(i);
            Vector3f lo, hi;
            shape->GetWorldBounds(lo, hi);
            if (!InMask(*shape, groupMask) || !BoxesOverlap(lo, hi, min, max)) continue;
            shapes.push_back(shape);
            ++count;
        }
    }
    return count;
}

uint32_t Scene::OverlapSphereBounds(const Vector3f& centre, float radius, uint32_t groupMask, bool staticOnly,
                                    std::vector<Shape*>& shapes) const {
    Vector3f extent(radius, radius, radius);
    return OverlapBoxBounds(centre - extent, centre + extent, groupMask, staticOnly, shapes);
}

uint32_t Scene::OverlapSphere(const Vector3f& centre, float radius, uint32_t groupMask, std::vector<Shape*>& shapes) const {
    if (!(radius >= 0.0f)) return 0;
    std::vector<Shape*> candidates;
    OverlapSphereBounds(centre, radius, groupMask, false, candidates);
    // A sphere of no size is its centre: it overlaps the shapes that hold that point.
    btSphereShape sphere(std::max(radius, ORVEX_FILE_ID::kMinimumQueryRadius));
    btTransform pose(btQuaternion::getIdentity(), ToBt(centre));
    uint32_t count = 0;
    for (Shape* shape : candidates) {
        // A shape inside the sphere overlaps it: the exact test loses a shape to rounding once the
        // sphere is some hundred million across.
        const btTransform world = ShapeWorldTransform(*shape);
        double distance;
        const bool touches =
            ORVEX_FILE_ID::BoundsInsideSphere(*shape, centre, radius) ||
            (ORVEX_FILE_ID::DistanceToSolid(*shape, world.invXform(pose.getOrigin()), radius, distance)
                 ? distance <= radius
                 : GeometriesOverlap(*m_World, &sphere, pose, shape->GetGeometry(), world));
        if (!touches) continue;
        shapes.push_back(shape);
        ++count;
    }
    return count;
}

bool Scene::CheckSphere(const Vector3f& centre, float radius, uint32_t groupMask) const {
    std::vector<Shape*> shapes;
    return OverlapSphere(centre, radius, groupMask, shapes) > 0;
}

bool Scene::SweepCapsule(const Vector3f& p0, const Vector3f& p1, float radius, const Vector3f& motion, uint32_t groupMask,
                         SweepHit& hit, const Actor* ignore) const {
    using namespace ORVEX_FILE_ID;
    if (!(radius >= 0.0f) || std::isinf(radius)) return false;
    btVector3 a = ToBt(p0), b = ToBt(p1), axis = b - a;
    float length = axis.length();
    btCapsuleShape capsule(std::max(radius, kMinimumQueryRadius), length);
    // The capsule's own axis is y; turn it onto the segment.
    btQuaternion turn = btQuaternion::getIdentity();
    if (length > 1e-6f) turn = shortestArcQuat(btVector3(0, 1, 0), axis / length);
    btTransform from(turn, (a + b) * 0.5f), to(turn, (a + b) * 0.5f + ToBt(motion));
    btVector3 lo0, hi0, lo1, hi1;
    capsule.getAabb(from, lo0, hi0);
    capsule.getAabb(to, lo1, hi1);
    lo0.setMin(lo1);
    hi0.setMax(hi1);
    std::vector<Actor*> actors;
    CollectActorsInBox(*m_World, lo0, hi0, actors);
    bool found = false;
    for (Actor* actor : actors) {
        if (actor == ignore) continue;
        for (uint32_t i = 0; i < actor->GetShapeCount(); ++i) {
            Shape* shape = actor->GetShape(i);
            if (!InMask(*shape, groupMask) || shape->IsTrigger()) continue;
            // Without the margin that rounds a box: a capsule passing its corner went some centimetres in.
            CutGeometry cut;
            btTransform world = ShapeWorldTransform(*shape);
            const btConvexShape* core = nullptr;
            if (!MarginlessGeometry(*shape, lo0, hi0, cut, world, core)) continue;
            SweepCallback callback;
            if (shape->GetType() == kShapeMesh) {
                MeshSweep sweep;
                sweep.capsule = &capsule;
                sweep.from = from;
                sweep.to = to;
                sweep.world = world;
                sweep.object = actor->GetObject();
                sweep.result = &callback;
                LocalWindow(world, lo0, hi0, sweep.low, sweep.high);
                static_cast<const btConcaveShape*>(shape->GetGeometry())->processAllTriangles(&sweep, sweep.low, sweep.high);
            } else {
                btCollisionWorld::objectQuerySingle(&capsule, from, to, actor->GetObject(),
                                                    core != nullptr ? core : shape->GetGeometry(), world, callback, 0.0f);
            }
            if (!callback.hasHit() || (found && callback.m_closestHitFraction >= hit.t)) continue;
            // A capsule too wide for the library's squares gives a hit it could not measure.
            if (!std::isfinite(callback.m_closestHitFraction) || !IsFinite(FromBt(callback.m_hitPointWorld)) ||
                !IsFinite(FromBt(callback.m_hitNormalWorld)))
                continue;
            found = true;
            hit.shape = shape;
            hit.t = callback.m_closestHitFraction;
            hit.point = FromBt(callback.m_hitPointWorld);
            hit.normal = FromBt(callback.m_hitNormalWorld);
            hit.faceIndex = shape->GetType() == kShapeMesh ? (uint32_t)std::max(0, callback.faceIndex) : 0;
        }
    }
    return found;
}

}  // namespace PhysicsKit
