// The terrain demonstration, one level: the shared assets' sample terrain, painted with grass and
// rock, grass tufts in its detail patches and a grove of trees, seen from a camera that flies from
// beside the nearest trees up and back over the hills, so that the near trees are meshes and the
// far ones imposters.
#pragma once
#include <string>

inline constexpr const char* kTerrainDemoScene = "TerrainDemo";

// Writes the folder; false, logged, when it cannot be built.
bool RunTerrainDemoDataFolderBuild(const std::string& folder);
