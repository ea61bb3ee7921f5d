// The objects the terrain makes for itself (meshes, textures, materials): hidden and never saved,
// owned by whoever made them, who destroys them with Object::DestroySingleObject.
#pragma once

class Mesh;
class Texture2D;

// Hide flags of every auxiliary object the terrain creates.
inline constexpr int kTerrainAuxiliaryHideFlags = 13;

// A mesh made by code: an instance ID, reset, its load finished as a fresh object, hidden.
Mesh* CreateTerrainMesh();
// A texture made by code, its load finished with `awakeMode`, hidden.
Texture2D* CreateTerrainTexture(int awakeMode);
