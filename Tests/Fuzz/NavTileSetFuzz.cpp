// Navigation tile sets come from data files: a mesh accepts only tiles whose sections and
// indices hold together, and every query over what it accepted stays inside the data.
#include <cstdarg>
#include <cstring>
#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"
#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"

namespace { namespace ORVEX_FILE_ID {

// Each input is offered as a tile set to a fresh mesh. If the mesh accepts it, one query object
// runs path, surface, ray and wall queries over every tile that has a header. Slot 0 is then
// restored from the same bytes and the tiles present are dropped. No answer is compared with an
// expected one, so a fault shows only as a crash or a sanitizer report.
bool SetUpOnce() {
    ThreadInitializeMemory();
    return true;
}

// Walks between the first and last polygon of every tile, and along the surface around them.
void exerciseTile(NavTileQuery& query, const NavTileMesh& mesh, const NavTile& tile) {
    const NavQueryFilter filter = NavQueryFilter::defaults();
    const NavMeshTileHeader& header = *tile.header;
    // With no polygons, the subtraction below would wrap to 0xFFFFFFFF and set every bit of the
    // reference.
    if (header.polyCount == 0) return;
    const NavPolyRef base = mesh.tileRef(&tile);
    // The polygon index is in the low bits, so the tile's base reference names polygon 0; with 5
    // polygons, last is base | 4.
    const NavPolyRef first = base, last = base | uint32_t(header.polyCount - 1);
    const Vector3f centre = (header.boundsMin + header.boundsMax) * 0.5f;
    const Vector3f extents = (header.boundsMax - header.boundsMin) * 0.5f + Vector3f(1, 1, 1);
    NavPolyRef nearest = 0;
    Vector3f point;
    query.findNearestPoly(centre, extents, filter, &nearest, &point);

    Vector3f a, b;
    query.closestPointOnPoly(first, centre, &a);
    query.closestPointOnPoly(last, centre, &b);
    NavStatus status = query.beginPathSearch(first, last, a, b, &filter);
    // At most 64 rounds of 16 iterations, 1024 in all, so a long search cannot stall the run; the
    // path is collected even if the search is unfinished.
    for (int i = 0; i < 64 && NavStatusInProgress(status); ++i) status = query.stepPathSearch(16, nullptr);
    NavPolyRef path[32];
    int count = 0;
    query.endPathSearch(path, &count, 32);
    if (count > 0) {
        Vector3f points[8];
        uint8_t flags[8];
        NavPolyRef refs[8];
        int pointCount = 0;
        query.findStraightPath(a, b, path, count, points, flags, refs, &pointCount, 8);
    }
    NavPolyRef visited[16];
    int visitedCount = 0;
    query.moveAlongSurface(first, a, b, filter, &point, visited, &visitedCount, 16);
    float t = 0.0f, cost = 0.0f, height = 0.0f;
    Vector3f normal;
    query.raycast(first, a, b, filter, &t, &point, &normal, path, &count, 32);
    query.raycastWithCost(first, a, b, filter, &t, &normal, nullptr, &cost, &height);
    query.findLocalNeighbourhood(first, a, 5.0f, filter, path, nullptr, &count, 16);
    float segments[16 * 6];
    NavPolyRef segmentRefs[16];
    query.getPolyWallSegments(first, filter, segments, segmentRefs, &count, 16);
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    static const bool ready = SetUpOnce();
    (void)ready;
    // The cap of 65536 bytes also keeps the int casts of size in range.
    if (size > (1u << 16)) return 0;
    // The set is read from an aligned copy, as the asset holds it.
    std::vector<uint32_t> aligned((size + 3) / 4);
    // Five bytes round up to two words with a zeroed tail; an empty vector may give a null
    // pointer, which memcpy must not receive.
    if (size > 0) std::memcpy(aligned.data(), data, size);
    NavTileMesh* mesh = NavTileMesh::create();
    if (NavStatusSucceeded(mesh->initFromTileSet(aligned.data(), int(size)))) {
        NavTileQuery* query = NavTileQuery::createQuery(mesh, 256);
        for (int i = 0; i < mesh->maxTiles(); ++i)
            if (const NavTile* tile = mesh->tileBySlot(i); tile->header != nullptr) exerciseTile(*query, *mesh, *tile);
        NavTileQuery::destroyQuery(query);
        if (mesh->maxTiles() > 0) mesh->restoreTileFromSet(aligned.data(), int(size), 0);
        for (int i = 0; i < mesh->maxTiles(); ++i)
            if (const NavTile* tile = mesh->tileBySlot(i); tile->header != nullptr) mesh->dropTile(mesh->tileRef(tile), nullptr, nullptr);
    }
    NavTileMesh::destroy(mesh);
    return 0;
}
