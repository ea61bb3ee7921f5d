/*
 * Supplies sprite meshes by passing one fixed quad shape to shared mesh functions. Fetching,
 * checking and cleaning up work on the same static mesh array, while getMesh builds a single mesh
 * from its arguments without being given that array.
 */
#include "Managed/SecondaryScripts/QuadSpriteMeshes.h"

#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
// The corners run row by row, not round the edge, and the index table relies on this order.
const OrvexEngine::Vector2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
// The two triangles share the edge between corners 1 and 2, the quad's diagonal.
const int32_t kIndices[] = {0, 1, 2, 1, 2, 3};
// The 4 and the 6 are the lengths of the two tables and must change with them.
const SecondaryGame::SpriteShape kShape{SecondaryGame::QuadSpriteMeshes::kSpritesPerMesh, 4, kCorners, 6, kIndices};
}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

SpriteMeshArray QuadSpriteMeshes::getMeshes(int32_t gridWidth, int32_t gridHeight) {
    return CachedSpriteMeshes(ORVEX_FILE_ID::kShape, meshes, cachedCount, gridWidth, gridHeight);
}

bool QuadSpriteMeshes::hasMeshes() { return SpriteMeshesAlive(meshes); }

void QuadSpriteMeshes::cleanup() { DestroySpriteMeshes(meshes); }

ScriptRef<OrvexEngine::Mesh> QuadSpriteMeshes::getMesh(int32_t spriteCount, int32_t firstIndex, int32_t gridWidth, int32_t gridHeight) {
    return BuildSpriteMesh(ORVEX_FILE_ID::kShape, spriteCount, firstIndex, gridWidth, gridHeight);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::QuadSpriteMeshes, SecondaryGame::kSecondaryScriptsImage, "", "QuadSpriteMeshes") {
    c.field(ORVEX_FIELD(Public, meshes)).field(ORVEX_FIELD(Public, cachedCount))
     .method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_STATIC_METHOD(Public, getMeshes), {"gridWidth", "gridHeight"}).method(ORVEX_STATIC_METHOD(Public, hasMeshes))
     .method(ORVEX_STATIC_METHOD(Public, cleanup))
     .method(ORVEX_STATIC_METHOD(Public, getMesh), {"spriteCount", "firstIndex", "gridWidth", "gridHeight"});
}
