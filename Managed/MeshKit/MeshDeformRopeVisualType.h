// How a rope is drawn, and how it is stepped.
#pragma once
#include <cstdint>

namespace MeshKit {

enum class MeshDeformRopeVisualType : int32_t { Tube = 0, Links = 1, None = 2, Mesh = 3 };
enum class MeshDeformRopeIntegratorType : int32_t { Euler = 0, Verlet = 1 };

}  // namespace MeshKit
