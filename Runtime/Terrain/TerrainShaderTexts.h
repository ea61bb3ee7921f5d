// The terrain engine's own shader texts, which the data builder writes as shader assets: the
// splat passes, four layers each weighted by "_Control", the first opaque ("Nature/Terrain/Diffuse",
// which names the add pass and the base map's shader as its dependencies) and later ones added on
// top. The splat materials find both by name.
#pragma once
#include <string>
#include <vector>

struct TerrainShaderText {
    std::string name;  // the shader's own name, as the script mapper finds it
    std::string text;
};

const std::vector<TerrainShaderText>& TerrainShaderTexts();
