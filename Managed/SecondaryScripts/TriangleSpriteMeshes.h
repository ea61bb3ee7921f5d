// Cached meshes of collapsed sprites, one per cell of a grid, each sprite of three corners and one triangle; a
// vertex shader opens each sprite from the corner in its first texture coordinates.
#pragma once
#include "Managed/SecondaryScripts/SpriteMeshCache.h"

namespace SecondaryGame {

class TriangleSpriteMeshes final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TriangleSpriteMeshes);
public:
    static inline SpriteMeshArray meshes;
    static inline int32_t cachedCount = 0;

    static constexpr int32_t kSpritesPerMesh = 21666;

    virtual void Main() {}
    // Built when the cache is missing, broken or for another sprite count.
    static SpriteMeshArray getMeshes(int32_t gridWidth, int32_t gridHeight);
    static bool hasMeshes();
    // The sprite count stays, so the next call rebuilds only because the meshes are gone.
    static void cleanup();
    static ScriptRef<OrvexEngine::Mesh> getMesh(int32_t spriteCount, int32_t firstIndex, int32_t gridWidth, int32_t gridHeight);
};

}  // namespace SecondaryGame
