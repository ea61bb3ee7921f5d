// Cuts carving boxes out of one freshly restored baked tile and puts the result back into the
// same slot, with the same salt, so references into the tile stay numerically valid.
#pragma once
#include <cstdint>

#include "Runtime/Navigation/CarveHull.h"

class NavTileMesh;
struct NavTile;
class DynamicMesh;

struct CarveBox {
    Matrix4x4f matrix;
    Vector3f halfExtents;
    CarveBounds bounds;
};

// The boxes are cut in the order given. A tile nothing cuts keeps its baked form.
void CarveTile(NavTileMesh& mesh, const NavTile& tile, const CarveBox* boxes, int count);
// The tile with the boxes cut out, as a new blob from the navigation allocator that is not yet in
// any mesh; null when they cut nothing.
uint8_t* CarvedTileData(const NavTile& tile, const CarveBox* boxes, int count, int& outSize);

// A tile blob of the carved polygons and the tile's own off-mesh links, from the navigation
// allocator; null when it cannot be allocated.
uint8_t* BuildTileData(const DynamicMesh& mesh, const NavTile& tile, const Vector3f& centre, int& outSize);
