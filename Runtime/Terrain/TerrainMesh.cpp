/*
 * Produces a mesh, resets it and finishes its load before hiding it; the caller owns the result.
 */
#include "Runtime/Terrain/TerrainMesh.h"

#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Terrain/TerrainObjects.h"

Mesh* CreateTerrainMesh() {
    Mesh* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
    mesh->Reset();
    mesh->FinishLoad(kAwakeFromInstantiate);
    mesh->SetHideFlags(kTerrainHideFlags);
    return mesh;
}
