// The terrain engine's shaders (splats, details and trees), named in the script mapper, and a small sample terrain asset whose
// patch errors and heights the builder computes from its samples; both in the shared assets.
#pragma once
#include <string>
#include <vector>

class BuildObjectTable;
class BuildObjects;
class Shader;
class TerrainData;

struct TerrainAssets {
    std::vector<Shader*> shaders;
    TerrainData* sample = nullptr;
};

// False (logged) when an object could not be made. `diffuse` is the builtin shader the splat shader
// names for its base map.
bool MakeTerrainAssets(BuildObjects& objects, Shader& diffuse, TerrainAssets& assets);
// The sample terrain at `firstPathID`, the shaders at consecutive path IDs after it.
bool PlaceTerrainAssets(BuildObjectTable& table, const TerrainAssets& assets, const std::string& file, int firstPathID);
