// Whether a sharp rectangle's corners share their vertices or split them per side.
#pragma once
#include <cstdint>

namespace MeshKit {

enum class MeshDeformTubeCornerMode : int32_t { Shared = 0, Split = 1 };

}  // namespace MeshKit
