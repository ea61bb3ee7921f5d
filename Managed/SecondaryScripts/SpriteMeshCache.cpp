/*
 * Builds and keeps the meshes that draw a w by h grid of sprites, split so that none holds more
 * than perMesh sprites. CachedSpriteMeshes returns the caller's array if it can be reused and
 * otherwise fills a new one through BuildSpriteMesh. The array and its count belong to the caller
 * and come in by reference, so no state is kept here.
 */
#include "Managed/SecondaryScripts/SpriteMeshCache.h"

#include <algorithm>
#include <cmath>

#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace SecondaryGame {

using OrvexEngine::Mesh;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

SpriteMeshArray CachedSpriteMeshes(const SpriteShape& shape, SpriteMeshArray& meshes, int32_t& cachedCount, int32_t w, int32_t h) {
    ORVEX_FRAME();
    if (SpriteMeshesAlive(meshes) && cachedCount == w * h) return meshes;
    const int32_t total = w * h;
    cachedCount = total;
    // The division is done in floats so that a partly filled last mesh is counted: 250 sprites at
    // 100 per mesh give 2.5, hence 3 meshes.
    const auto meshCount = static_cast<int32_t>(std::ceil(static_cast<float>(total) / static_cast<float>(shape.perMesh)));
    // The old array goes without its meshes being destroyed; only the clean-up destroys them.
    meshes = ScriptArrayOf<ScriptRef<Mesh>>::Create(meshCount);
    int32_t slot = 0;
    // For 250 sprites at 100 per mesh the meshes start at 0, 100 and 200, and the clamp leaves 50
    // for the last. If a build fails part way, the slots still null fail the alive test and the
    // next call builds again.
    for (int32_t i = 0; i < total; i += shape.perMesh)
        meshes->Set(slot++, BuildSpriteMesh(shape, std::clamp(total - i, 0, shape.perMesh), i, w, h));
    return meshes;
}

bool SpriteMeshesAlive(const SpriteMeshArray& meshes) {
    ORVEX_FRAME();
    if (meshes == nullptr) return false;
    for (int32_t i = 0; i < meshes->GetLength(); ++i)
        if (!OrvexEngine::Object::op_Implicit(meshes->Get(i))) return false;
    return true;
}

void DestroySpriteMeshes(SpriteMeshArray& meshes) {
    ORVEX_FRAME();
    if (meshes == nullptr) return;
    for (int32_t i = 0; i < meshes->GetLength(); ++i) {
        ScriptRef<Mesh> mesh = meshes->Get(i);
        if (OrvexEngine::Object::op_Implicit(mesh)) OrvexEngine::Object::DestroyImmediate(mesh);
        // The array may also be held by whoever got it from CachedSpriteMeshes; they then find
        // null instead of a destroyed mesh.
        meshes->Set(i, nullptr);
    }
    // A null array fails the alive test, so the next request rebuilds whatever the cached count
    // says.
    meshes = nullptr;
}

ScriptRef<Mesh> BuildSpriteMesh(const SpriteShape& shape, int32_t count, int32_t first, int32_t w, int32_t h) {
    ORVEX_FRAME();
    auto vertices = ScriptArrayOf<Vector3>::Create(count * shape.cornerCount);
    auto corners = ScriptArrayOf<Vector2>::Create(count * shape.cornerCount);
    auto cells = ScriptArrayOf<Vector2>::Create(count * shape.cornerCount);
    auto indices = ScriptArrayOf<int32_t>::Create(count * shape.indexCount);
    for (int32_t q = 0; q < count; ++q) {
        // The number within the whole grid, while q counts within this mesh. In a grid 4 wide and
        // 3 high, sprite 6 is in column 2, row 1: its cell is (0.5, 0.333) and its clip-space
        // point (0, -0.333).
        const int32_t n = first + q;
        // A grid width of 0 from a script is the runtime's division error, not the end of the process.
        const Vector2 cell{static_cast<float>(ScriptRemainder(n, w)) / static_cast<float>(w),
                           static_cast<float>(ScriptDivide(n, w)) / static_cast<float>(h)};
        // Indices count from this mesh's own first vertex, so the base uses q and not n.
        const int32_t base = q * shape.cornerCount;
        for (int32_t k = 0; k < shape.cornerCount; ++k) {
            (*vertices)[base + k] = Vector3{2 * cell.x - 1, 2 * cell.y - 1, 1};
            (*corners)[base + k] = shape.corners[k];
            (*cells)[base + k] = cell;
        }
        for (int32_t k = 0; k < shape.indexCount; ++k) (*indices)[q * shape.indexCount + k] = base + shape.indices[k];
    }
    // Made once the cells are known, so that a division error leaves no mesh behind.
    ScriptRef<Mesh> mesh = New<Mesh>();
    mesh->set_hideFlags(OrvexEngine::HideFlags::DontSave);
    mesh->set_vertices(vertices);
    mesh->set_triangles(indices);
    // All corners of a sprite share one position, so this set is what tells them apart; the second
    // set carries the cell.
    mesh->set_uv(corners);
    mesh->set_uv2(cells);
    return mesh;
}

}  // namespace SecondaryGame
