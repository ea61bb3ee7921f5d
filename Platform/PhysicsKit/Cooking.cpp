/*
 * Turns point and triangle arrays into a checksummed binary stream and reads such streams back
 * into a CookedMesh. The cook functions validate their source, build vertex and index lists and
 * pass them to WriteMesh. ReadCookedMesh takes the same fields in the same order and sums the same
 * bytes, so a change to the layout must be made on both sides. The working block is shared file
 * state: StartCooking takes it, and StopCooking returns it to the allocator it came from.
 */
#include "Platform/PhysicsKit/Cooking.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include <LinearMath/btConvexHullComputer.h>

#include "Platform/PhysicsKit/KitAllocator.h"
#include "Platform/PhysicsKit/KitStream.h"
#include "Platform/PhysicsKit/KitErrors.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

// Stream layout, little-endian: magic, version, kind, vertex count, index count, vertices
// (3 floats each), indices (32-bit), then a checksum over everything before it.
constexpr uint32_t kMagic = 0x4D43584F;  // "OXCM"
// The reader accepts exactly this value, so raising it makes it refuse every stream cooked before.
constexpr uint32_t kVersion = 1;
constexpr uint32_t kMaxVertices = 1u << 24;
constexpr uint32_t kMaxIndices = 3u << 24;

constexpr size_t kCookerBlockSize = 4096;
// The cooker's working block and the allocator that gave it.
void* s_CookerBlock = nullptr;
UserAllocator* s_CookerAllocator = nullptr;

// A 32-bit FNV-1a hash. It runs byte by byte, so the sum depends on the order of the bytes but not
// on how they are split into calls.
struct Checksum {
    uint32_t value = 2166136261u;
    void Add(const void* data, size_t size) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 16777619u;
    }
};

struct Writer {
    Stream& out;
    Checksum sum;
    void Bytes(const void* data, size_t size) {
        sum.Add(data, size);
        out.WriteBytes(data, size);
    }
    void U32(uint32_t v) { Bytes(&v, sizeof v); }
};

struct Reader {
    Stream& in;
    Checksum sum;
    // Only a successful read enters the sum, which must cover the same bytes as the writer's.
    bool Bytes(void* data, size_t size) {
        if (!in.ReadBytes(data, size)) return false;
        sum.Add(data, size);
        return true;
    }
    bool U32(uint32_t& v) { return Bytes(&v, sizeof v); }
};

void WriteMesh(Stream& out, CookedKind kind, const std::vector<Vector3f>& vertices, const std::vector<uint32_t>& indices) {
    Writer w{out, {}};
    w.U32(kMagic);
    w.U32(kVersion);
    w.U32(kind);
    w.U32((uint32_t)vertices.size());
    w.U32((uint32_t)indices.size());
    w.Bytes(vertices.data(), vertices.size() * sizeof(Vector3f));
    w.Bytes(indices.data(), indices.size() * sizeof(uint32_t));
    // Goes straight to the stream, not through the writer, because the sum covers only what
    // precedes it.
    uint32_t check = w.sum.value;
    out.WriteBytes(&check, sizeof check);
}

// Always false, so that a caller can report and fail in one return statement.
bool Refuse(const char* why) {
    PHYSICS_KIT_ERROR(std::string("Physics kit: corrupt cooked mesh stream: ") + why);
    return false;
}

// Leaves the triangles alone, since a convex source needs none. The upper bound is the one the
// reader applies, and it also keeps the count within the int that the hull computer takes.
bool SourceIsUsable(const MeshSource& source) {
    return source.points && source.pointCount > 0 && source.pointCount <= kMaxVertices;
}

// The readers refuse a point that is not finite, and the hull's integer arithmetic crashes on one.
bool PointsAreFinite(const MeshSource& source) {
    for (uint32_t i = 0; i < source.pointCount; ++i)
        if (!IsFinite(source.points[i])) {
            PHYSICS_KIT_ERROR("Physics kit: cannot cook a mesh with a point that is not finite");
            return false;
        }
    return true;
}

constexpr uint32_t kMaxClothVertices = 0xFFFF;

bool CookTriangles(const MeshSource& source, Stream& out, CookedKind kind) {
    // The product is widened first: 1431655766 triangles times 3 would wrap to 2 in 32 bits and
    // pass the limit.
    if (!SourceIsUsable(source) || !source.triangles || source.triangleCount == 0 ||
        (uint64_t)source.triangleCount * 3 > kMaxIndices) {
        PHYSICS_KIT_ERROR("Physics kit: cannot cook a triangle mesh without points and triangles");
        return false;
    }
    if (!PointsAreFinite(source)) return false;
    // Every point is kept, even one that no triangle uses, so the source's indices stay valid
    // without renumbering.
    std::vector<Vector3f> vertices(source.points, source.points + source.pointCount);
    std::vector<uint32_t> indices;
    indices.reserve((size_t)source.triangleCount * 3);
    // Degenerate triangles and out-of-range indices are dropped.
    for (uint32_t t = 0; t < source.triangleCount; ++t) {
        const uint32_t* tri = source.triangles + (size_t)t * 3;
        // With 4 points the highest usable index is 3, so a triangle 0, 1, 4 is dropped here. The
        // next test compares indices only: three different points on one line still pass.
        if (tri[0] >= source.pointCount || tri[1] >= source.pointCount || tri[2] >= source.pointCount) continue;
        if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) continue;
        indices.insert(indices.end(), tri, tri + 3);
    }
    // The reader refuses a triangle or cloth mesh without indices, so none is written.
    if (indices.empty()) {
        PHYSICS_KIT_ERROR("Physics kit: cannot cook a triangle mesh whose triangles are all degenerate");
        return false;
    }
    WriteMesh(out, kind, vertices, indices);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool StartCooking() {
    using namespace ORVEX_FILE_ID;
    if (s_CookerBlock) return true;
    UserAllocator* allocator = GetUserAllocator();
    s_CookerBlock = allocator ? allocator->Allocate(kCookerBlockSize) : std::malloc(kCookerBlockSize);
    if (!s_CookerBlock) {
        PHYSICS_KIT_ERROR("Physics kit: the cooker's working memory could not be allocated");
        return false;
    }
    // Remembered because the kit's allocator may be another one by the time of the stop; null
    // means the block came from malloc.
    s_CookerAllocator = allocator;
    return true;
}

void StopCooking() {
    using namespace ORVEX_FILE_ID;
    if (!s_CookerBlock) return;
    if (s_CookerAllocator)
        s_CookerAllocator->Free(s_CookerBlock);
    else
        std::free(s_CookerBlock);
    s_CookerBlock = nullptr;
    s_CookerAllocator = nullptr;
}

bool IsCookingStarted() { return ORVEX_FILE_ID::s_CookerBlock != nullptr; }

bool CookTriangleMesh(const MeshSource& source, Stream& out) { return ORVEX_FILE_ID::CookTriangles(source, out, kCookedTriangleMesh); }

bool CookClothMesh(const MeshSource& source, Stream& out) {
    // 65535 points pass and 65536 do not, which keeps the highest index at 65534.
    if (source.pointCount > ORVEX_FILE_ID::kMaxClothVertices) {
        PHYSICS_KIT_ERROR("Physics kit: a cloth mesh has at most 65535 points");
        return false;
    }
    return ORVEX_FILE_ID::CookTriangles(source, out, kCookedClothMesh);
}

// Stores only the corners of the hull around the points; the source's triangles are ignored.
bool CookConvexMesh(const MeshSource& source, Stream& out) {
    using namespace ORVEX_FILE_ID;
    if (!SourceIsUsable(source)) {
        PHYSICS_KIT_ERROR("Physics kit: cannot cook a convex mesh without points");
        return false;
    }
    if (!PointsAreFinite(source)) return false;
    btConvexHullComputer hull;
    // The two zeros are the shrink amount and its clamp: the hull is not pulled inwards.
    hull.compute(&source.points[0].x, (int)sizeof(Vector3f), (int)source.pointCount, 0.0f, 0.0f);
    if (hull.vertices.size() < 3) {
        PHYSICS_KIT_ERROR("Physics kit: cannot cook a convex mesh from fewer than three distinct points");
        return false;
    }
    std::vector<Vector3f> vertices;
    vertices.reserve(hull.vertices.size());
    for (int i = 0; i < hull.vertices.size(); ++i)
        vertices.emplace_back(hull.vertices[i].x(), hull.vertices[i].y(), hull.vertices[i].z());
    WriteMesh(out, kCookedConvexMesh, vertices, {});
    return true;
}

// The mesh is untouched until the header has passed, but a later refusal leaves it partly filled,
// so use it only after true.
bool ReadCookedMesh(Stream& in, CookedMesh& mesh) {
    using namespace ORVEX_FILE_ID;
    Reader r{in, {}};
    uint32_t magic = 0, version = 0, kind = 0, vertexCount = 0, indexCount = 0;
    if (!r.U32(magic) || magic != kMagic) return Refuse("bad magic");
    if (!r.U32(version) || version != kVersion) return Refuse("unknown version");
    if (!r.U32(kind) || (kind != kCookedTriangleMesh && kind != kCookedConvexMesh && kind != kCookedClothMesh))
        return Refuse("unknown kind");
    if (!r.U32(vertexCount) || !r.U32(indexCount)) return Refuse("truncated header");
    if (vertexCount == 0 || vertexCount > kMaxVertices || indexCount > kMaxIndices) return Refuse("bad counts");
    // A hull has no indices and at least 3 vertices; the other kinds need whole triangles, so 12
    // indices pass and 13 do not.
    if (kind == kCookedConvexMesh ? (indexCount != 0 || vertexCount < 3) : (indexCount == 0 || indexCount % 3 != 0))
        return Refuse("counts do not fit the kind");
    if (kind == kCookedClothMesh && vertexCount > kMaxClothVertices) return Refuse("too many cloth points");
    // What must still follow the header, checksum included: 3 vertices and 3 indices need 36 + 12
    // + 4 = 52 bytes. Testing this before the resizes keeps a short stream with a huge count from
    // claiming memory. Bytes left over after the checksum are not an error.
    uint64_t payload = (uint64_t)vertexCount * sizeof(Vector3f) + (uint64_t)indexCount * sizeof(uint32_t) + sizeof(uint32_t);
    if (payload > in.RemainingBytes()) return Refuse("truncated data");
    mesh.kind = (CookedKind)kind;
    mesh.vertices.resize(vertexCount);
    mesh.indices.resize(indexCount);
    if (!r.Bytes(mesh.vertices.data(), (size_t)vertexCount * sizeof(Vector3f)) ||
        !r.Bytes(mesh.indices.data(), (size_t)indexCount * sizeof(uint32_t)))
        return Refuse("truncated data");
    for (const Vector3f& v : mesh.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return Refuse("non-finite vertex");
    for (uint32_t index : mesh.indices)
        if (index >= vertexCount) return Refuse("index out of range");
    uint32_t expected = r.sum.value, check = 0;
    if (!in.ReadBytes(&check, sizeof check)) return Refuse("missing checksum");
    if (check != expected) return Refuse("checksum mismatch");
    return true;
}

}  // namespace PhysicsKit
