// The shader texts of terrain details and trees, which the data builder writes as shader assets:
// the three detail modes (billboard grass spread along the camera's axes, waving grass, vertex-lit
// meshes), far-tree billboards spread along the imposter camera's axes, and the tree prefabs'
// shader with the billboard shader the imposters picture trees with.
#pragma once
#include <vector>

#include "Runtime/Terrain/TerrainShaderTexts.h"

const std::vector<TerrainShaderText>& DetailAndTreeShaderTexts();
