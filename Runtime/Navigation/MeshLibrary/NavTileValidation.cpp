/*
 * Checks a raw tile buffer before its counts, indices and floats are relied on. validateTileData
 * works from the outside in: size, magic, version and alignment, then the header's counts and
 * total size, then the sections themselves. Each step leans on the earlier ones, as the cursor may
 * walk the sections only once sectionBytes is known to fit the buffer. The first failed check ends
 * the work, and the buffer is read in place without being changed.
 */
#include <cmath>
#include <cstring>

#include "Runtime/Navigation/MeshLibrary/NavTileFormat.h"

namespace { namespace ORVEX_FILE_ID {

constexpr NavStatus kInvalid = kNavFailed | kNavBadParameter;

// Must pass before sectionBytes means anything: a negative count could cancel out a positive one
// in the sum, and would become a huge length once cast to size_t.
bool countsAreSane(const NavMeshTileHeader& h) {
    const int32_t counts[] = {h.polyCount, h.vertexCount, h.linkCapacity, h.detailSubmeshCount, h.detailVertexCount,
        h.detailTriangleCount, h.boundsNodeCount, h.offMeshLinkCount, h.offMeshPolyBase};
    for (int32_t count : counts)
        if (count < 0) return false;
    return true;
}

// Adds in 64 bits so that large counts cannot wrap: 200,000,000 vertices of 12 bytes are
// 2,400,000,000, more than a 32-bit int holds. The sizes here must agree with the cursor steps in
// validateTileData.
int64_t sectionBytes(const NavMeshTileHeader& h) {
    return int64_t(sizeof(NavMeshTileHeader)) + int64_t(h.vertexCount) * 12 + int64_t(h.polyCount) * 36 +
           int64_t(h.linkCapacity) * 12 + int64_t(h.detailSubmeshCount) * 12 + int64_t(h.detailVertexCount) * 12 +
           int64_t(h.detailTriangleCount) * 8 + int64_t(h.boundsNodeCount) * 16 + int64_t(h.offMeshLinkCount) * 40;
}

bool polygonIsValid(const NavMeshTileHeader& h, const NavMeshPolygon& poly, int index, const DetailSubmesh* submeshes,
    const DetailTriangle* triangles) {
    const bool offMesh = poly.type() == kNavPolyOffMesh;
    if (poly.type() > kNavPolyOffMesh) return false;
    // This also bounds the loop below, which reads vertexCount entries of both arrays.
    if (offMesh ? poly.vertexCount != 2 : (poly.vertexCount < 3 || poly.vertexCount > kNavMaxPolyVertices)) return false;
    for (int j = 0; j < poly.vertexCount; ++j) {
        if (poly.vertices[j] >= h.vertexCount) return false;
        const uint16_t code = poly.neighbours[j];
        // Without the border bit a code is a one-based polygon number and 0 means no neighbour.
        // With polyCount 10, code 10 is therefore valid and 11 is not.
        if (code != 0 && (code & kNavBorderEdge) == 0 && code > h.polyCount) return false;
        if ((code & kNavBorderEdge) != 0 && (code & 0xFF) > 7) return false;
    }
    // Off-mesh polygons leave before the detail checks and may have an index past the submeshes.
    // Other polygons use the submesh at their own index.
    if (offMesh) return true;
    if (index >= h.detailSubmeshCount) return false;
    const DetailSubmesh& submesh = submeshes[index];
    if (int64_t(submesh.triangleBase) + submesh.triangleCount > h.detailTriangleCount) return false;
    // Carving copies a submesh's detail vertices as one run.
    if (int64_t(submesh.vertexBase) + submesh.vertexCount > h.detailVertexCount) return false;
    for (int t = 0; t < submesh.triangleCount; ++t) {
        const DetailTriangle& triangle = triangles[submesh.triangleBase + t];
        // Indices below vertexCount name the polygon's own corners, and higher ones count on from
        // vertexBase. With 4 corners and vertexBase 100, index 6 is detail vertex 102.
        for (uint16_t v : triangle.vertices)
            if (v >= poly.vertexCount && int64_t(submesh.vertexBase) + v - poly.vertexCount >= h.detailVertexCount) return false;
    }
    return true;
}

// Positions flow from here into heights, agents and at last transforms: a value of no number
// or infinity anywhere would reach them all.
bool allFinite(const uint8_t* floats, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        float value;
        // memcpy reads the float without asking for an aligned pointer. Note that count is in
        // floats, not bytes.
        std::memcpy(&value, floats + i * sizeof(float), sizeof(float));
        if (!std::isfinite(value)) return false;
    }
    return true;
}

bool boundsAreOrdered(const NavMeshTileHeader& h) {
    const float* lo = &h.boundsMin.x;
    const float* hi = &h.boundsMax.x;
    // The finite tests are needed beside the comparison, because lo > hi is false when either is
    // NaN. Equal bounds pass.
    for (int axis = 0; axis < 3; ++axis)
        if (!std::isfinite(lo[axis]) || !std::isfinite(hi[axis]) || lo[axis] > hi[axis]) return false;
    return true;
}

// Box queries take a leaf's polygon as ground with a detail mesh: never an off-mesh link's.
bool boundsTreeIsValid(const NavMeshTileHeader& h, const BoundsNode* nodes, const NavMeshPolygon* polygons) {
    for (int i = 0; i < h.boundsNodeCount; ++i) {
        const int32_t index = nodes[i].index;
        // An index of 0 or more is a leaf's polygon, while a negative one is the distance to skip
        // ahead. Node 3 with index -4 leads to 7, which is allowed with 7 nodes as one past the
        // last.
        if (index >= 0 ? index >= h.polyCount || polygons[index].type() == kNavPolyOffMesh
                       : int64_t(i) - int64_t(index) > h.boundsNodeCount)
            return false;
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

NavStatus validateTileData(const uint8_t* data, int size, uint32_t polyLimit) {
    using namespace ORVEX_FILE_ID;
    // The cast keeps the comparison signed, so a negative size fails here instead of turning into
    // a large unsigned one.
    if (data == nullptr || size < int(sizeof(NavMeshTileHeader))) return kInvalid;
    NavMeshTileHeader h;
    std::memcpy(&h, data, sizeof(h));
    if (h.magic != kNavTileMagic) return kNavFailed | kNavBadMagic;
    if (h.version != kNavTileVersion) return kNavFailed | kNavBadVersion;
    // The header was copied out, but the sections below are read through cast pointers, so the
    // buffer itself has to be aligned.
    if (reinterpret_cast<uintptr_t>(data) % alignof(NavMeshTileHeader) != 0) return kInvalid;
    // The sum may be smaller than size: extra bytes at the end are accepted.
    if (!countsAreSane(h) || sectionBytes(h) > size) return kInvalid;
    if (uint64_t(h.polyCount) > polyLimit) return kInvalid;
    if (int64_t(h.offMeshPolyBase) + h.offMeshLinkCount > h.polyCount) return kInvalid;
    const float scalars[] = {h.walkerHeight, h.walkerRadius, h.stepHeight, h.boundsQuantFactor};
    if (!allFinite(reinterpret_cast<const uint8_t*>(scalars), 4)) return kInvalid;
    // Box queries clamp into the bounds: they must be finite and ordered.
    if (!boundsAreOrdered(h)) return kInvalid;

    const uint8_t* cursor = data + sizeof(NavMeshTileHeader);
    if (!allFinite(cursor, size_t(h.vertexCount) * 3)) return kInvalid;
    cursor += size_t(h.vertexCount) * 12;
    const auto* polygons = reinterpret_cast<const NavMeshPolygon*>(cursor);
    cursor += size_t(h.polyCount) * 36 + size_t(h.linkCapacity) * 12;
    const auto* submeshes = reinterpret_cast<const DetailSubmesh*>(cursor);
    cursor += size_t(h.detailSubmeshCount) * 12;
    if (!allFinite(cursor, size_t(h.detailVertexCount) * 3)) return kInvalid;
    cursor += size_t(h.detailVertexCount) * 12;
    const auto* triangles = reinterpret_cast<const DetailTriangle*>(cursor);
    cursor += size_t(h.detailTriangleCount) * 8;
    const auto* nodes = reinterpret_cast<const BoundsNode*>(cursor);
    cursor += size_t(h.boundsNodeCount) * 16;
    const auto* offMeshLinks = reinterpret_cast<const TileOffMeshLink*>(cursor);

    for (int i = 0; i < h.polyCount; ++i)
        if (!polygonIsValid(h, polygons[i], i, submeshes, triangles)) return kInvalid;
    if (!boundsTreeIsValid(h, nodes, polygons)) return kInvalid;
    for (int i = 0; i < h.offMeshLinkCount; ++i) {
        const TileOffMeshLink& link = offMeshLinks[i];
        // The range test comes first so that polygons is not read out of bounds. polygonIsValid
        // has already held off-mesh polygons to two vertices.
        if (link.polygon >= h.polyCount || polygons[link.polygon].type() != kNavPolyOffMesh) return kInvalid;
        if (link.side > 7 && link.side != kNavInsideTile) return kInvalid;
        // Start, end and radius lie one after the other.
        if (!allFinite(reinterpret_cast<const uint8_t*>(&link.start), 7)) return kInvalid;
    }
    return kNavSucceeded;
}
