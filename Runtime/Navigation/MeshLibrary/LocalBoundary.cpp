/*
 * Collects the impassable walls near a point and keeps up to kMaxSegments of the nearest, sorted
 * by squared distance. updateBoundary asks the query for the polygons around the point, tests
 * their walls against the range and passes the survivors to addSegment, which does the sorting and
 * the dropping.
 */
#include "Runtime/Navigation/MeshLibrary/LocalBoundary.h"

#include <cstring>

#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"

void LocalBoundary::resetBoundary() {
    m_Centre = Vector3f(kNavFloatMax, kNavFloatMax, kNavFloatMax);
    m_SegmentCount = 0;
}

void LocalBoundary::addSegment(float key, const float* segment) {
    Segment* slot = nullptr;
    if (m_SegmentCount == 0) {
        slot = &m_Segments[0];
    } else if (key >= m_Segments[m_SegmentCount - 1].key) {
        // The array is sorted, so a key no nearer than the last one has no place once it is full.
        if (m_SegmentCount >= kMaxSegments) return;
        slot = &m_Segments[m_SegmentCount];
    } else {
        int at = 0;
        while (at < m_SegmentCount && m_Segments[at].key < key) ++at;
        // With a full array the farthest entry falls off: inserting at 3 of 8 moves 4 records,
        // 3..6 to 4..7, over the old last one.
        const int moved = m_SegmentCount - at - (m_SegmentCount >= kMaxSegments ? 1 : 0);
        if (moved > 0) std::memmove(&m_Segments[at + 1], &m_Segments[at], sizeof(Segment) * size_t(moved));
        slot = &m_Segments[at];
    }
    slot->key = key;
    std::memcpy(slot->points, segment, sizeof(slot->points));
    if (m_SegmentCount < kMaxSegments) ++m_SegmentCount;
}

void LocalBoundary::updateBoundary(NavPolyRef ref, const Vector3f& point, float range, NavTileQuery& query, const NavQueryFilter& filter) {
    if (ref == 0) {
        resetBoundary();
        return;
    }
    m_Centre = point;
    constexpr int kMaxPolys = 16, kMaxWalls = 18;
    NavPolyRef polys[kMaxPolys];
    int polyCount = 0;
    query.findLocalNeighbourhood(ref, point, range, filter, polys, nullptr, &polyCount, kMaxPolys);
    m_SegmentCount = 0;
    const float rangeSquared = range * range;
    for (int i = 0; i < polyCount; ++i) {
        float segments[kMaxWalls * 6];
        NavPolyRef refs[kMaxWalls];
        int count = 0;
        query.getPolyWallSegments(polys[i], filter, segments, refs, &count, kMaxWalls);
        for (int k = 0; k < count; ++k) {
            // A wall that leads to a polygon the filter passes can be crossed, so it does not
            // bound the agent.
            if (refs[k] != 0 && query.passFilter(refs[k], filter)) continue;
            const float* s = &segments[k * 6];
            float t;
            const float distance = distancePointSegmentSquared2D(point, Vector3f(s[0], s[1], s[2]), Vector3f(s[3], s[4], s[5]), t);
            if (distance > rangeSquared) continue;
            addSegment(distance, s);
        }
    }
}
