/*
 * Sums a squared excess per axis, so no square root is taken and no closest point is built.
 */
#include "Runtime/Core/Math/AABBDistance.h"

#include <cmath>

namespace { namespace ORVEX_FILE_ID {

inline float Excess(float offset, float extent) {
    const float excess = std::fabs(offset) - extent;
    // Offset -5 with extent 3 gives 4; offset 2 gives 0.
    return excess > 0.0f ? excess * excess : 0.0f;
}

}}  // namespace ::ORVEX_FILE_ID

float SquaredDistanceToAABB(const Vector3f& point, const AABB& box) {
    using namespace ORVEX_FILE_ID;
    const Vector3f offset = point - box.m_Center;
    return Excess(offset.x, box.m_Extent.x) + Excess(offset.y, box.m_Extent.y) + Excess(offset.z, box.m_Extent.z);
}
