/*
 * Turns shape descriptors into Bullet collision geometry, keeps the reference counts of the
 * resources they use, and answers rays against single shapes. BuildGeometry validates a descriptor
 * and builds the geometry that a Shape then owns; a change of size goes through Rebuild, which
 * swaps the geometry and has the actor rebuild its compound. Raycast first clips the ray to the
 * shape's bounds, then uses a closed form for boxes, spheres, wheels, capsules and hulls with
 * known planes, and Bullet's ray test for the rest. Height field faces share one numbering, set by
 * FaceOf, on which hole and material lookups depend.
 */
#include "Platform/PhysicsKit/Shape.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/BulletSupport.h"
#include "Platform/PhysicsKit/Meshes.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/KitErrors.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

// Largest size accepted, inclusive, for the descriptor fields checked by the two functions below.
constexpr float kMaxSize = 1e7f;
constexpr float kHullMargin = 0.01f;

bool PositiveSize(float s) { return std::isfinite(s) && s > 0.0f && s <= kMaxSize; }
// A box may be flat or a point, a capsule a sphere: only a negative size has no meaning there.
bool NonNegativeSize(float s) { return std::isfinite(s) && s >= 0.0f && s <= kMaxSize; }

// The library's height field without the triangles that are holes of the shape it belongs to.
class HeightFieldGeometry : public btHeightfieldTerrainShape {
public:
    using btHeightfieldTerrainShape::btHeightfieldTerrainShape;
    // The user pointer must be null or a Shape, as the cast is unchecked; the Shape constructor
    // and Rebuild set it. While it is null, or when the shape has no hole material, the caller's
    // callback is passed straight through and no triangle is looked up.
    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin, const btVector3& aabbMax) const override {
        struct SkipHoles : btTriangleCallback {
            btTriangleCallback* next = nullptr;
            const Shape* shape = nullptr;
            void processTriangle(btVector3* triangle, int part, int index) override {
                if (!shape->IsHole(shape->FaceOf(part, index))) next->processTriangle(triangle, part, index);
            }
        } skip;
        skip.next = callback;
        skip.shape = static_cast<const Shape*>(getUserPointer());
        const bool holes = skip.shape != nullptr && skip.shape->GetDesc().holeMaterial != 0;
        btHeightfieldTerrainShape::processAllTriangles(holes ? &skip : callback, aabbMin, aabbMax);
    }
};

// Keeps the closest hit with its face of a ray (from, to) against one shape; holes are passed through.
struct SingleRayCallback : public btCollisionWorld::RayResultCallback {
    // Must be set before the cast, since addSingleResult dereferences it.
    const Shape* shape = nullptr;
    // World-space ends of the cast segment. They must match the transforms given to rayTestSingle,
    // because hit fractions are turned back into points between them.
    btVector3 from, to;
    btVector3 normal;
    int faceIndex = -1;
    // Tells whether normal is already in world space or still has to be turned by the shape's
    // basis.
    bool normalInWorld = true;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) noexcept override {
        int face = -1;
        // A height field's face is worked out from the hit position; other shapes use the triangle
        // index Bullet reports, or -1 when there is none.
        if (shape->GetType() == kShapeHeightField)
            face = shape->HeightFieldFaceAt(FromBt(from.lerp(to, result.m_hitFraction)));
        else if (result.m_localShapeInfo)
            face = result.m_localShapeInfo->m_triangleIndex;
        // Returning the unchanged fraction leaves the earlier closest hit standing, so the search
        // goes on to surfaces behind the hole.
        if (shape->IsHole(face)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = result.m_hitNormalLocal;
        normalInWorld = normalInWorldSpace;
        faceIndex = face;
        return result.m_hitFraction;
    }
};

// A triangle's unit normal facing against the direction, in double: the library's float normal of a
// triangle some 10^9 across overflows its squared length and comes back as none.
btVector3 TriangleNormalFacing(const Vector3f& a, const Vector3f& b, const Vector3f& c, const btVector3& dir) {
    const double e1[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
    const double e2[3] = {double(c.x) - a.x, double(c.y) - a.y, double(c.z) - a.z};
    double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // A triangle without area has no normal; the zero vector tells the caller so. The negated test
    // also catches a length that is not a number.
    if (!(length > 0.0)) return btVector3(0, 0, 0);
    // For (0,0,0), (1,0,0), (0,1,0) the cross product is (0,0,1). A ray along +z has a positive
    // dot product with it, so the result is turned to (0,0,-1).
    const double facing = n[0] * dir.x() + n[1] * dir.y() + n[2] * dir.z() > 0.0 ? -1.0 : 1.0;
    return btVector3(float(facing * n[0] / length), float(facing * n[1] / length), float(facing * n[2] / length));
}

// Entry and exit distances of a ray through a box; false when it misses.
bool ClipRayToBox(const btVector3& origin, const btVector3& dir, const btVector3& min, const btVector3& max,
                  float maxDistance, float& t0, float& t1) {
    // Intersects the ray's range with one slab per axis. For x from -1 to 1, origin x = -5,
    // direction +x and maximum 10, the range 0..10 shrinks to 4..6. An origin inside the box keeps
    // t0 at 0, which is still a success here, unlike in RayBoxLocal.
    t0 = 0.0f;
    t1 = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to the slab would divide by almost zero. It is either between the two
        // faces for its whole length or misses.
        if (std::fabs(dir[axis]) < 1e-12f) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
            continue;
        }
        float inv = 1.0f / dir[axis];
        float a = (min[axis] - origin[axis]) * inv, b = (max[axis] - origin[axis]) * inv;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

// Exact ray against a box or sphere in the shape's frame: distance and outward normal.
bool RayBoxLocal(const btVector3& origin, const btVector3& dir, const btVector3& half, float maxDistance, float& t,
                 btVector3& normal) {
    // Narrows the range as ClipRayToBox does, but also remembers which axis raised the entry
    // distance last, as that face gives the normal. Starting exit at maxDistance rejects faces
    // beyond the ray's end.
    float enter = 0.0f, exit = maxDistance;
    int axisHit = -1;
    float sign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(dir[axis]) < 1e-12f) {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return false;
            continue;
        }
        float a = (-half[axis] - origin[axis]) / dir[axis], b = (half[axis] - origin[axis]) / dir[axis];
        if (a > b) std::swap(a, b);
        // The face entered is the one the ray moves towards; a flat box's two faces meet at one distance.
        const float s = dir[axis] > 0.0f ? -1.0f : 1.0f;
        // On a flat box with half.x = 0, a ray from x = -3 along +x gets a = b = 3: enter and exit
        // are both 3, the test below lets equality pass, and the hit has normal (-1,0,0).
        if (a > enter) {
            enter = a;
            axisHit = axis;
            sign = s;
        }
        exit = std::min(exit, b);
        if (enter > exit) return false;
    }
    if (axisHit < 0) return false;  // the ray starts inside
    t = enter;
    normal = btVector3(0, 0, 0);
    normal[axisHit] = sign;
    return true;
}

// In double: the square of a far origin overflowed a float, and a sphere past 10^19 from the
// origin was hit at no number.
bool RaySphereLocal(const btVector3& origin, const btVector3& dir, float radius, float maxDistance, float& t, btVector3& normal) {
    // Solves t*t + 2bt + c = 0, whose leading coefficient is 1 only for a direction of unit
    // length. From (0,0,-5) along +z with radius 2: b = -5, c = 21, disc = 4, so along = 5 - 2 = 3
    // and the normal is (0,0,-1).
    const double ox = origin.x(), oy = origin.y(), oz = origin.z();
    const double b = ox * dir.x() + oy * dir.y() + oz * dir.z();
    const double c = ox * ox + oy * oy + oz * oz - double(radius) * double(radius);
    if (c < 0.0) return false;  // the ray starts inside
    const double disc = b * b - c;
    if (disc < 0.0) return false;
    const double along = -b - std::sqrt(disc);
    // A negative root means the sphere lies behind the origin. The negated form also refuses a
    // root that is not a number.
    if (!(along >= 0.0 && along <= double(maxDistance))) return false;
    t = float(along);
    // Far out the point has lost the digits that tell its side of the sphere: the normal stays unit.
    const double px = ox + dir.x() * along, py = oy + dir.y() * along, pz = oz + dir.z() * along;
    const double length = std::sqrt(px * px + py * py + pz * pz);
    normal = length > 0.0 ? btVector3(float(px / length), float(py / length), float(pz / length)) : -dir;
    return true;
}

// Exact, in double as the sphere: the library's convex cast stopped some millimetres short of a
// capsule's surface, so a ray ending just before it still hit it.
bool RayCapsuleLocal(const btVector3& origin, const btVector3& dir, float radius, float halfHeight, float maxDistance,
                     float& t, btVector3& normal) {
    const double ox = origin.x(), oy = origin.y(), oz = origin.z(), r = radius, h = halfHeight;
    // The point of the capsule's axis segment nearest to the origin; the origin is inside when it
    // is closer to that point than the radius.
    const double axial = std::clamp(oy, -h, h);
    if (ox * ox + (oy - axial) * (oy - axial) + oz * oz < r * r) return false;  // the ray starts inside
    bool found = false;
    double best = double(maxDistance);
    // The side: the ray against the cylinder about the y axis, where it meets it between the caps.
    const double a = double(dir.x()) * dir.x() + double(dir.z()) * dir.z();
    // A ray parallel to the y axis never crosses the side, so only the caps can stop it, and the
    // division by a is avoided.
    if (a > 0.0) {
        const double b = ox * dir.x() + oz * dir.z(), c = ox * ox + oz * oz - r * r;
        const double disc = b * b - a * c;
        // With radius 1, half height 2 and a ray from (5,0,0) along -x: a = 1, b = -5, c = 24,
        // disc = 1, so along = 4 at y = 0, a hit on the side. The -1 stands for no root and fails
        // the next test.
        const double along = disc >= 0.0 ? (-b - std::sqrt(disc)) / a : -1.0;
        if (along >= 0.0 && along <= best && std::fabs(oy + dir.y() * along) <= h) {
            best = along;
            found = true;
            const double px = ox + dir.x() * along, pz = oz + dir.z() * along, length = std::sqrt(px * px + pz * pz);
            normal = length > 0.0 ? btVector3(float(px / length), 0.0f, float(pz / length)) : -dir;
        }
    }
    // The caps: the first entry into the union is the first entry into any of its parts.
    for (const float end : {halfHeight, -halfHeight}) {
        float capT;
        btVector3 capNormal;
        // Shifting the origin by the cap's centre lets the sphere test work about its own zero.
        // The result replaces the side's hit only when it is nearer.
        if (RaySphereLocal(origin - btVector3(0, end, 0), dir, radius, maxDistance, capT, capNormal) && capT < best) {
            best = capT;
            normal = capNormal;
            found = true;
        }
    }
    if (found) t = float(best);
    return found;
}

// Exact, against the hull's faces: the library's cast met a hull through its collision margin, up
// to three centimetres off its surface.
bool RayHullLocal(const btVector3& origin, const btVector3& dir, const std::vector<HullPlane>& planes, float maxDistance,
                  float& t, btVector3& normal) {
    // Clips the ray by each face plane: planes it moves against raise enter, planes it moves along
    // lower exit, and the hull is hit when a range remains. For normal (1,0,0), offset 1 and a ray
    // from x = 3 along -x, outside = 2 and towards = -1, so it enters at 2.
    double enter = 0.0, exit = maxDistance;
    const HullPlane* entered = nullptr;
    for (const HullPlane& plane : planes) {
        const double* n = plane.normal;
        const double outside = n[0] * origin.x() + n[1] * origin.y() + n[2] * origin.z() - plane.offset;
        const double towards = n[0] * dir.x() + n[1] * dir.y() + n[2] * dir.z();
        // A ray parallel to a face misses if it runs outside that face; otherwise the face puts no
        // limit on it.
        if (towards == 0.0) {
            if (outside > 0.0) return false;
            continue;
        }
        const double along = -outside / towards;
        if (towards < 0.0) {
            if (along > enter) {
                enter = along;
                entered = &plane;
            }
        } else {
            exit = std::min(exit, along);
        }
        if (enter > exit) return false;
    }
    // No plane was entered ahead of the origin. An empty plane list ends here too, which is why
    // Raycast uses this test only for hulls that have planes.
    if (entered == nullptr) return false;  // the ray starts inside
    t = float(enter);
    normal = btVector3(float(entered->normal[0]), float(entered->normal[1]), float(entered->normal[2]));
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool ShapeDesc::IsValid() const {
    using namespace ORVEX_FILE_ID;
    // Groups run from 0 to 31, the same range that SetGroup enforces.
    if (group >= 32 || !IsFinite(localPose.position)) return false;
    switch (type) {
        case kShapeBox: return NonNegativeSize(dimensions.x) && NonNegativeSize(dimensions.y) && NonNegativeSize(dimensions.z);
        case kShapeSphere: return PositiveSize(radius);
        case kShapeCapsule: return PositiveSize(radius) && NonNegativeSize(height);
        case kShapeWheel:
            return PositiveSize(radius) && PositiveSize(wheel.suspensionTravel) && wheel.longitudinal.IsValid() &&
                   wheel.lateral.IsValid() && std::isfinite(wheel.inverseWheelMass) && wheel.inverseWheelMass > 0.0f &&
                   wheel.suspensionSpring >= 0.0f && wheel.suspensionDamper >= 0.0f &&
                   // A spring off the number line pushes the body off it.
                   std::isfinite(wheel.suspensionSpring) && std::isfinite(wheel.suspensionDamper) &&
                   std::isfinite(wheel.suspensionTarget);
        case kShapeConvex: return convexMesh != nullptr;
        case kShapeMesh: return triangleMesh != nullptr;
        case kShapeHeightField:
            // The height scale may be negative, which turns the field upside down, but zero is
            // refused. Row and column spacing must be positive because HeightFieldFaceAt divides
            // by them.
            return heightField != nullptr && std::isfinite(heightScale) && heightScale != 0.0f && PositiveSize(rowScale) &&
                   PositiveSize(columnScale);
        default: return false;
    }
}

// Gives null, after reporting an error, for an invalid descriptor. Mesh and height field geometry
// refers to data owned by the shared resource, so that resource must outlive the result; the
// counts taken by the Shape constructor ensure this against the kit's release calls.
std::unique_ptr<btCollisionShape> Shape::BuildGeometry(const ShapeDesc& desc) {
    using namespace ORVEX_FILE_ID;
    if (!desc.IsValid()) {
        PHYSICS_KIT_ERROR("Physics kit: invalid shape descriptor (sizes must be positive and finite)");
        return nullptr;
    }
    switch (desc.type) {
        case kShapeBox: return std::make_unique<btBoxShape>(ToBt(desc.dimensions));
        case kShapeSphere:
        case kShapeWheel: return std::make_unique<btSphereShape>(desc.radius);
        // Bullet's capsule stands along y, and its height is the distance between the cap centres:
        // radius 0.5 with height 2 is 3 tall. Raycast relies on the same meaning when it passes
        // half the height to RayCapsuleLocal.
        case kShapeCapsule: return std::make_unique<btCapsuleShape>(desc.radius, desc.height);
        case kShapeConvex: {
            const std::vector<Vector3f>& points = desc.convexMesh->GetVertices();
            auto hull = std::make_unique<btConvexHullShape>(&points[0].x, (int)points.size(), (int)sizeof(Vector3f));
            hull->setMargin(kHullMargin);
            return hull;
        }
        case kShapeMesh: {
            // A thin wrapper at unit scale around the mesh's shared triangle tree. Each shape thus
            // has a geometry object of its own to carry its user pointer, without building the
            // tree again.
            auto scaled = std::make_unique<btScaledBvhTriangleMeshShape>(desc.triangleMesh->GetBvhShape(), btVector3(1, 1, 1));
            return scaled;
        }
        case kShapeHeightField: {
            const HeightField& field = *desc.heightField;
            // Rows run along x, columns along z, and axis 1 (y) is up. The last argument flips the
            // diagonal of each cell; HeightFieldFaceAt assumes that diagonal, so the two must
            // change together. Bullet keeps the pointer to the heights rather than a copy.
            auto terrain = std::make_unique<HeightFieldGeometry>(
                (int)field.GetRows(), (int)field.GetColumns(), field.GetHeights().data(), field.GetMinHeight(),
                field.GetMaxHeight(), 1, true);
            terrain->setLocalScaling(btVector3(desc.rowScale, desc.heightScale, desc.columnScale));
            return terrain;
        }
        default: return nullptr;
    }
}

btTransform GeometryOffset(const Shape& shape) {
    const ShapeDesc& desc = shape.GetDesc();
    if (desc.type != kShapeHeightField) return btTransform::getIdentity();
    // The library centres a height field on its bounds; the kit's starts at sample (0, 0).
    const HeightField& field = *desc.heightField;
    // Five rows at a spacing of 2 span 8, so the centre is moved by 4 along x. Heights from 0 to
    // 10 at scale 0.5 move it by 2.5 along y.
    btVector3 offset((field.GetRows() - 1) * desc.rowScale * 0.5f,
                     (field.GetMinHeight() + field.GetMaxHeight()) * 0.5f * desc.heightScale,
                     (field.GetColumns() - 1) * desc.columnScale * 0.5f);
    return btTransform(btQuaternion::getIdentity(), offset);
}

// Applied from right to left: the centring offset, then the shape's pose in the actor, then the
// actor's pose. Shape::GetGlobalPose leaves out the offset, so use this one with the Bullet
// geometry and that one for sample coordinates.
btTransform ShapeWorldTransform(const Shape& shape) {
    return ToBt(shape.GetActor().GetGlobalPose()) * ToBt(shape.GetLocalPose()) * GeometryOffset(shape);
}

// The geometry must not be null. Each resource named in the descriptor is counted whatever the
// shape's type, and the destructor undoes exactly the same counts.
Shape::Shape(Actor& actor, const ShapeDesc& desc, std::unique_ptr<btCollisionShape> geometry)
    : userData(desc.userData), m_Actor(actor), m_Desc(desc), m_Geometry(std::move(geometry)) {
    m_Geometry->setUserPointer(this);
    if (m_Desc.convexMesh) ++m_Desc.convexMesh->referenceCount;
    if (m_Desc.triangleMesh) ++m_Desc.triangleMesh->referenceCount;
    if (m_Desc.heightField) ++m_Desc.heightField->referenceCount;
    if (m_Desc.ccdSkeleton) ++m_Desc.ccdSkeleton->referenceCount;
}

Shape::~Shape() {
    if (m_Desc.convexMesh) --m_Desc.convexMesh->referenceCount;
    if (m_Desc.triangleMesh) --m_Desc.triangleMesh->referenceCount;
    if (m_Desc.heightField) --m_Desc.heightField->referenceCount;
    if (m_Desc.ccdSkeleton) --m_Desc.ccdSkeleton->referenceCount;
}

// Numbers height field triangles column by column: index is the column, and part is twice the row
// plus 0 or 1 for the triangle in the cell. With 5 rows a column has 8 triangles, so part 3 of
// column 2 is face 19. The result is -1 where no face applies.
int Shape::FaceOf(int part, int index) const {
    if (m_Desc.type == kShapeMesh) return index;
    if (m_Desc.type != kShapeHeightField || part < 0 || index < 0) return -1;
    return index * 2 * int(m_Desc.heightField->GetRows() - 1) + part;
}

// The triangles' materials live in the height field, which other shapes may share. They are left
// as they are, and the released index is remembered in this shape for GetFaceMaterial to map to 0.
void Shape::ForgetMaterial(uint16_t index) {
    if (m_Desc.materialIndex == index) m_Desc.materialIndex = 0;
    if (m_Desc.type == kShapeHeightField) m_ReleasedTriangleMaterials.push_back(index);
}

// Undoes FaceOf: with 5 rows, face 19 gives part 19 % 8 = 3 and column 19 / 8 = 2, hence row 1,
// second triangle. Valid only for a height field and a face of zero or more; callers check both.
uint16_t Shape::TriangleMaterial(int face) const {
    const uint32_t trianglesPerColumn = 2 * (m_Desc.heightField->GetRows() - 1);
    const uint32_t part = uint32_t(face) % trianglesPerColumn;
    const uint32_t column = uint32_t(face) / trianglesPerColumn;
    // The shape's high bits go in from bit 7 up: a triangle material of 5 with high bits of 1
    // gives 5 | 128 = 133.
    return uint16_t(m_Desc.heightField->GetTriangleMaterial(part / 2, column, int(part % 2)) | (m_Desc.materialIndexHighBits << 7));
}

uint16_t Shape::GetFaceMaterial(int face) const {
    if (m_Desc.type != kShapeHeightField || face < 0) return m_Desc.materialIndex;
    const uint16_t material = TriangleMaterial(face);
    const auto& released = m_ReleasedTriangleMaterials;
    return std::find(released.begin(), released.end(), material) != released.end() ? 0 : material;
}

int Shape::HeightFieldFaceAt(const Vector3f& point) const {
    const btVector3 local = ToBt(GetGlobalPose()).invXform(ToBt(point));
    const uint32_t rows = m_Desc.heightField->GetRows(), columns = m_Desc.heightField->GetColumns();
    // Clamped because rounding can put a hit slightly outside the field.
    const float row = std::clamp(local.x() / m_Desc.rowScale, 0.0f, float(rows - 1));
    const float column = std::clamp(local.z() / m_Desc.columnScale, 0.0f, float(columns - 1));
    // A point on the far edge belongs to the last cell: with 5 rows, row 4.0 becomes cell 3 with a
    // remainder of 1. This needs at least two rows and two columns.
    const uint32_t r = std::min(uint32_t(row), rows - 2), c = std::min(uint32_t(column), columns - 2);
    // The first triangle of a cell lies on the side of its diagonal farther along the columns.
    const int second = column - float(c) >= row - float(r) ? 0 : 1;
    // With 5 rows and both spacings 2, local x = 3 and z = 5 give row 1.5 and column 2.5. The
    // remainders are equal, so it is the first triangle: part 2 of column 2, face 18.
    return FaceOf(int(2 * r) + second, int(c));
}

bool Shape::IsHole(int face) const {
    // Compares the stored material, not the one from GetFaceMaterial, so a hole stays a hole after
    // its material index has been released.
    return m_Desc.type == kShapeHeightField && face >= 0 && m_Desc.holeMaterial != 0 && TriangleMaterial(face) == m_Desc.holeMaterial;
}

void Shape::SetLocalPose(const Pose& pose) {
    m_Desc.localPose = pose;
    m_Actor.RebuildCompound();
}

Pose Shape::GetGlobalPose() const { return FromBt(ToBt(m_Actor.GetGlobalPose()) * ToBt(m_Desc.localPose)); }

void Shape::SetFlag(uint32_t flag, bool on) {
    uint32_t before = m_Desc.flags;
    m_Desc.flags = on ? (m_Desc.flags | flag) : (m_Desc.flags & ~flag);
    // Only a change of the trigger bits makes the actor rebuild its compound; other flags are just
    // stored.
    if ((before & kShapeTriggerMask) != (m_Desc.flags & kShapeTriggerMask)) m_Actor.RebuildCompound();
}

void Shape::SetCcdSkeleton(CcdSkeleton* skeleton) {
    // Passing the skeleton already in use leaves its count as it was, and null only detaches the
    // present one.
    if (m_Desc.ccdSkeleton) --m_Desc.ccdSkeleton->referenceCount;
    m_Desc.ccdSkeleton = skeleton;
    if (skeleton) ++skeleton->referenceCount;
}

void Shape::SetGroup(uint16_t group) {
    m_Desc.group = group < 32 ? group : 0;
    m_Actor.RebuildCompound();  // pairs already found are judged again
}

// Reference counts are not touched, so the descriptor must name the same resources as m_Desc; the
// setters below ensure that by copying it and changing one size. When the geometry cannot be
// built, the shape stays as it was.
bool Shape::Rebuild(const ShapeDesc& desc) {
    std::unique_ptr<btCollisionShape> geometry = BuildGeometry(desc);
    if (!geometry) return false;
    geometry->setUserPointer(this);
    m_Desc = desc;
    // Held until the function returns, so the old geometry still exists while the actor replaces
    // the compound that was built with it.
    std::unique_ptr<btCollisionShape> old = std::move(m_Geometry);
    m_Geometry = std::move(geometry);
    m_Actor.RebuildCompound();
    return true;
}

bool Shape::SetDimensions(const Vector3f& halfExtents) {
    ShapeDesc desc = m_Desc;
    desc.dimensions = halfExtents;
    // The type is tested first, so a call on another kind of shape returns false without building
    // anything or reporting an error.
    return m_Desc.type == kShapeBox && Rebuild(desc);
}

bool Shape::SetRadius(float radius) {
    ShapeDesc desc = m_Desc;
    desc.radius = radius;
    return (m_Desc.type == kShapeSphere || m_Desc.type == kShapeCapsule || m_Desc.type == kShapeWheel) && Rebuild(desc);
}

bool Shape::SetHeight(float height) {
    ShapeDesc desc = m_Desc;
    desc.height = height;
    return m_Desc.type == kShapeCapsule && Rebuild(desc);
}

void Shape::GetWorldBounds(Vector3f& min, Vector3f& max) const {
    btVector3 lo, hi;
    m_Geometry->getAabb(ShapeWorldTransform(*this), lo, hi);
    min = FromBt(lo);
    max = FromBt(hi);
}

bool Shape::Raycast(const Vector3f& origin, const Vector3f& direction, float maxDistance, RaycastHit& hit) const {
    using namespace ORVEX_FILE_ID;
    // A ray off the number line meets nothing; the sphere's closed form reported it as a hit at no number.
    // Nor does one of negative length or of a length that is no number, which passed the box clip.
    if (!IsFinite(origin) || !IsFinite(direction) || !(maxDistance >= 0.0f)) return false;
    btTransform world = ShapeWorldTransform(*this);
    btVector3 lo, hi, from = ToBt(origin), dir = ToBt(direction);
    m_Geometry->getAabb(world, lo, hi);
    // Widens the bounds so that rounding does not lose a ray that grazes them or meets a flat
    // shape.
    btVector3 pad(1e-3f, 1e-3f, 1e-3f);
    float t0, t1;
    if (!ClipRayToBox(from, dir, lo - pad, hi + pad, maxDistance, t0, t1)) return false;
    // Cast only the part of the ray near the bounds, so that huge maximum distances keep precision;
    // the cast starts well outside the shape's collision margin.
    t0 = std::max(0.0f, t0 - RayClipSlack(t0));
    t1 = std::min(maxDistance, t1 + RayClipSlack(t1));
    // A ray of zero length ends here and hits nothing.
    if (t1 <= t0) return false;
    const ShapeType type = m_Desc.type;
    // A hull without planes falls through to Bullet's cast below.
    const bool solidHull = type == kShapeConvex && !m_Desc.convexMesh->GetPlanes().empty();
    if (type == kShapeBox || type == kShapeSphere || type == kShapeWheel || type == kShapeCapsule || solidHull) {
        // The transform is rigid, so the transposed basis is its inverse and distances found in
        // the shape's frame hold in the world. These tests take the whole ray from its origin, not
        // the clipped part.
        btVector3 localOrigin = world.invXform(from), localDir = world.getBasis().transpose() * dir, normal;
        float t;
        bool hitShape = false;
        if (type == kShapeBox)
            hitShape = RayBoxLocal(localOrigin, localDir, ToBt(m_Desc.dimensions), maxDistance, t, normal);
        else if (type == kShapeCapsule)
            hitShape = RayCapsuleLocal(localOrigin, localDir, m_Desc.radius, m_Desc.height * 0.5f, maxDistance, t, normal);
        else if (solidHull)
            hitShape = RayHullLocal(localOrigin, localDir, m_Desc.convexMesh->GetPlanes(), maxDistance, t, normal);
        else  // a wheel's geometry is its sphere
            hitShape = RaySphereLocal(localOrigin, localDir, m_Desc.radius, maxDistance, t, normal);
        if (!hitShape) return false;
        hit = RaycastHit();
        hit.shape = const_cast<Shape*>(this);
        hit.distance = t;
        hit.point = FromBt(from + dir * t);
        hit.normal = FromBt(world.getBasis() * normal);
        return true;
    }
    btTransform a(btQuaternion::getIdentity(), from + dir * t0), b(btQuaternion::getIdentity(), from + dir * t1);
    SingleRayCallback callback;
    callback.shape = this;
    callback.from = a.getOrigin();
    callback.to = b.getOrigin();
    // Tests this shape's own geometry at its full world transform, so other shapes of the same
    // actor play no part.
    btCollisionWorld::rayTestSingle(a, b, m_Actor.GetObject(), m_Geometry.get(), world, callback);
    if (!callback.hasHit()) return false;
    // The fraction is measured along the clipped segment: with t0 = 90, t1 = 110 and a fraction of
    // 0.25 the distance is 95.
    float distance = t0 + callback.m_closestHitFraction * (t1 - t0);
    btVector3 normal = callback.normalInWorld ? callback.normal : world.getBasis() * callback.normal;
    hit.shape = const_cast<Shape*>(this);
    hit.distance = distance;
    hit.point = FromBt(from + dir * distance);
    // Taken before safeNormalize, which changes the vector in place and would hide that the
    // reported normal had no usable length.
    const float reported = normal.length2();
    hit.normal = FromBt(normal.safeNormalize());
    hit.faceIndex = 0;
    hit.u = hit.v = 0.0f;
    if (m_Desc.type == kShapeMesh && callback.faceIndex >= 0 &&
        (uint32_t)callback.faceIndex < m_Desc.triangleMesh->GetTriangleCount()) {
        hit.faceIndex = (uint32_t)callback.faceIndex;
        const std::vector<Vector3f>& v = m_Desc.triangleMesh->GetVertices();
        const uint32_t* tri = &m_Desc.triangleMesh->GetIndices()[(size_t)hit.faceIndex * 3];
        // A squared length far from 1, or one that is not a number, means the reported normal
        // cannot be used, so it is computed again from the triangle. The ray's direction is turned
        // into the shape's frame for this and the result back into the world.
        if (!(reported > 0.5f && reported < 2.0f)) {
            const btVector3 turned = world.getBasis() * TriangleNormalFacing(v[tri[0]], v[tri[1]], v[tri[2]],
                                                                             world.getBasis().transpose() * dir);
            if (turned.length2() > 0.0f) hit.normal = FromBt(turned);
        }
        btVector3 p = world.invXform(from + dir * distance);
        btVector3 p0 = ToBt(v[tri[0]]), e1 = ToBt(v[tri[1]]) - p0, e2 = ToBt(v[tri[2]]) - p0, d = p - p0;
        // Solves d = u * e1 + v * e2, so u weights the second corner and v the third. With e1 =
        // (2,0,0), e2 = (0,2,0) and d = (1,0.5,0), denom is 16, u = 8/16 = 0.5 and v = 4/16 =
        // 0.25. A triangle with almost no area keeps both at 0.
        float d11 = e1.dot(e1), d12 = e1.dot(e2), d22 = e2.dot(e2), dp1 = d.dot(e1), dp2 = d.dot(e2);
        float denom = d11 * d22 - d12 * d12;
        if (std::fabs(denom) > 1e-20f) {
            hit.u = (d22 * dp1 - d12 * dp2) / denom;
            hit.v = (d11 * dp2 - d12 * dp1) / denom;
        }
    } else if (m_Desc.type == kShapeHeightField && callback.faceIndex >= 0) {
        hit.faceIndex = (uint32_t)callback.faceIndex;
    }
    return true;
}

}  // namespace PhysicsKit
