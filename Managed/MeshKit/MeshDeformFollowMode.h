// How a follower advances: by fraction of the path, or by distance along its first spline.
#pragma once
#include <cstdint>

namespace MeshKit {

enum class MeshDeformFollowMode : int32_t { Fraction = 0, Distance = 1 };

}  // namespace MeshKit
