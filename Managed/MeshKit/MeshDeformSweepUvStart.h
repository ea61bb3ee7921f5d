// Where a sweep's texture path coordinate counts from: the path's start, or the sweep's own.
#pragma once
#include <cstdint>

namespace MeshKit {

enum class MeshDeformSweepUvStart : int32_t { Path = 0, Start = 1 };

}  // namespace MeshKit
