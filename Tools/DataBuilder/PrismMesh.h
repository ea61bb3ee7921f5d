// A prism on a regular polygon: its caps face along z, its corners on a circle of radius 0.5 in the
// xy plane from straight up clockwise (as a regular collider path lays them), one normal per face,
// each face wound clockwise seen from outside.
#pragma once

class BuildObjects;
class Mesh;

// Null when the mesh cannot be made or `sides` is below 3.
Mesh* MakePrismMesh(BuildObjects& objects, const char* name, int sides);
