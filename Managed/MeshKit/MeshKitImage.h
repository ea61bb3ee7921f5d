// The mesh deformation kit's classes live in the image of the game's own scripts.
#pragma once

namespace MeshKit {

inline constexpr const char* kMeshKitImage = "Game";

}  // namespace MeshKit
