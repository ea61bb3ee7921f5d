// How a sequence chooses a source entry.
#pragma once
#include <cstdint>

namespace MeshKit {

enum class MeshDeformPlacement : int32_t { Start = 0, End = 1, Random = 2, EveryNth = 3, AtPosition = 4 };

}  // namespace MeshKit
