// The nearest wall segments of the mesh around an agent, nearest first.
#pragma once
#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"

class LocalBoundary {
public:
    static constexpr int kMaxSegments = 8;

    void resetBoundary();
    void updateBoundary(NavPolyRef ref, const Vector3f& point, float range, NavTileQuery& query, const NavQueryFilter& filter);
    void addSegment(float key, const float* segment);

    const Vector3f& centre() const { return m_Centre; }
    int segmentCount() const { return m_SegmentCount; }
    const float* segment(int i) const { return m_Segments[i].points; }
    float segmentKey(int i) const { return m_Segments[i].key; }

private:
    struct Segment {
        float points[6];
        float key;  // squared 2-D distance from the centre
    };
    Vector3f m_Centre = Vector3f(kNavFloatMax, kNavFloatMax, kNavFloatMax);
    Segment m_Segments[kMaxSegments];
    int m_SegmentCount = 0;
};
