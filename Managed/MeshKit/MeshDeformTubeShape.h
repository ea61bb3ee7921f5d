// The tube's cross-section; any other value builds as HalfRound (a flat side at +x, a semicircle at -x).
#pragma once
#include <cstdint>

namespace MeshKit {

enum class MeshDeformTubeShape : int32_t { Circle = 0, Rectangle = 1, HalfRound = 2 };

}  // namespace MeshKit
