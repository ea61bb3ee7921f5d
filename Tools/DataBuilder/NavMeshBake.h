// Bakes a level's walkable surface with the engine's own navigation code: the authored tiles go
// into a live navigation mesh, the level's solid boxes are cut out of them by the tile carving that
// carving obstacles use while the game runs, and the carved tiles are written back as the set.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"

struct NavAuthoredTileSet;

// A solid the agents walk around, axis-aligned.
struct NavBakeSolid {
    Vector3f centre;
    Vector3f halfExtents;
};

struct NavBakedMesh {
    std::vector<uint8_t> blob;
    // The references of the tiles' off-mesh links, tile by tile in link order, as the player's mesh
    // numbers them.
    std::vector<uint32_t> offMeshLinks;
};

// False with a reason when the tiles cannot be written or loaded.
bool BakeNavTileSet(const NavAuthoredTileSet& set, const std::vector<NavBakeSolid>& solids, NavBakedMesh& out, std::string& error);
