// What the two sprite mesh caches share: meshes of collapsed sprites, one per cell of a grid, at
// most one mesh's worth of indices each, cached by the grid's sprite count.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Mesh; }

namespace SecondaryGame {

using SpriteMeshArray = ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Mesh>>>;

// The shape of one sprite: its corners (first texture coordinates) and its indices into them.
struct SpriteShape {
    int32_t perMesh;
    int32_t cornerCount;
    const OrvexEngine::Vector2* corners;
    int32_t indexCount;
    const int32_t* indices;
};

// Rebuilds `meshes` unless they are all alive and were built for w × h sprites.
SpriteMeshArray CachedSpriteMeshes(const SpriteShape& shape, SpriteMeshArray& meshes, int32_t& cachedCount, int32_t w, int32_t h);
// True for an array (even an empty one) whose every mesh is alive.
bool SpriteMeshesAlive(const SpriteMeshArray& meshes);
// Destroys every alive mesh at once and drops the array.
void DestroySpriteMeshes(SpriteMeshArray& meshes);
// Sprites first .. first + count − 1 of a w × h grid, each corner at its cell's clip-space point.
ScriptRef<OrvexEngine::Mesh> BuildSpriteMesh(const SpriteShape& shape, int32_t count, int32_t first, int32_t w, int32_t h);

}  // namespace SecondaryGame
