// The meshes the terrain builds for itself (detail patches, tree billboards): hidden and never
// saved, owned and destroyed by whoever made them.
#pragma once

class Mesh;

// A mesh made by code: an instance ID, reset, its load finished as a fresh object, hidden.
Mesh* CreateTerrainMesh();
