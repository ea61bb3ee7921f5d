#include "Runtime/Core/Settings/RaycastSegments.h"

#include <algorithm>
#include <cmath>
#include <limits>

void GetSegmentsBounds(const RaycastSegment* segments, size_t count, Vector3f& outMinimum, Vector3f& outMaximum) {
    const float infinity = std::numeric_limits<float>::infinity();
    outMinimum = Vector3f(infinity, infinity, infinity);
    outMaximum = Vector3f(-infinity, -infinity, -infinity);
    for (size_t i = 0; i < count; ++i) {
        for (const Vector3f* point : {&segments[i].start, &segments[i].end}) {
            outMinimum = Vector3f(std::min(outMinimum.x, point->x), std::min(outMinimum.y, point->y),
                                  std::min(outMinimum.z, point->z));
            outMaximum = Vector3f(std::max(outMaximum.x, point->x), std::max(outMaximum.y, point->y),
                                  std::max(outMaximum.z, point->z));
        }
    }
}

bool SegmentBoundsIntersectAny(const RaycastSegment& segment, const AABB* boxes, size_t count) {
    const Vector3f half((segment.end.x - segment.start.x) * 0.5f, (segment.end.y - segment.start.y) * 0.5f,
                        (segment.end.z - segment.start.z) * 0.5f);
    const Vector3f center(segment.start.x + half.x, segment.start.y + half.y, segment.start.z + half.z);
    const Vector3f extent(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z));
    for (size_t i = 0; i < count; ++i) {
        const AABB& box = boxes[i];
        if (std::fabs(center.x - box.m_Center.x) <= extent.x + box.m_Extent.x &&
            std::fabs(center.y - box.m_Center.y) <= extent.y + box.m_Extent.y &&
            std::fabs(center.z - box.m_Center.z) <= extent.z + box.m_Extent.z)
            return true;
    }
    return false;
}
