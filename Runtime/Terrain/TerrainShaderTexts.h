// The terrain engine's own shader texts, which the data builder writes as shader assets: the
// splat passes (four layers each, weighted by "_Control"; the first pass opaque, later passes
// added on top) and the terrain's default template shader, which names both and the base-map shader.
#pragma once
#include <string>
#include <vector>

struct TerrainShaderText {
    std::string name;  // the shader's own name, as the script mapper finds it
    std::string text;
};

const std::vector<TerrainShaderText>& TerrainShaderTexts();
