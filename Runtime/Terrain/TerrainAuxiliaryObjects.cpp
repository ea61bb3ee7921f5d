/*
 * Makes blank meshes and textures for the terrain in the same fixed order: produce, reset, finish
 * the load, then hide; only the texture's caller chooses the awake mode.
 */
#include "Runtime/Terrain/TerrainAuxiliaryObjects.h"

#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/Texture2D.h"

Mesh* CreateTerrainMesh() {
    Mesh* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
    mesh->Reset();
    mesh->FinishLoad(kAwakeFromInstantiate);
    mesh->SetHideFlags(kTerrainAuxiliaryHideFlags);
    return mesh;
}

Texture2D* CreateTerrainTexture(int awakeMode) {
    Texture2D* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    texture->FinishLoad(awakeMode);
    texture->SetHideFlags(kTerrainAuxiliaryHideFlags);
    return texture;
}
