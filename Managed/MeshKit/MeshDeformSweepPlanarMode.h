// How a sweep measures the section coordinate of its texture from positions.
#pragma once
#include <cstdint>

namespace MeshKit {

enum class MeshDeformSweepPlanarMode : int32_t { Section = 0, Local = 1, World = 2 };

}  // namespace MeshKit
