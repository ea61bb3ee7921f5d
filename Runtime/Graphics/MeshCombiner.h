// Builds one mesh out of several placed by matrices: vertices transformed and appended, one
// sub-mesh's triangles of each input appended with their vertex offsets, bone weights and bind
// poses carried along. Works on the CPU copies, so every mesh involved must be readable.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class Mesh;

struct CombineInstance {
    Mesh* mesh = nullptr;
    int32_t subMeshIndex = 0;
    Matrix4x4f transform;
    // Scale x, scale y, offset x, offset y of the second uv set.
    Vector4f lightmapScaleOffset = Vector4f(1, 1, 0, 0);
    uint32_t vertexOffset = 0;
};

// Refuses with a logged error (the target unchanged) when a mesh is not readable, the target is
// among the inputs or the result would pass 65,535 vertices; null meshes and invalid sub-mesh
// indices are left out with a warning.
void CombineMeshes(const CombineInstance* instances, size_t count, Mesh& target, bool mergeSubMeshes,
                   bool useMatrices);
void CombineMeshVertices(const CombineInstance* instances, size_t count, Mesh& target, bool useMatrices);
// The instance's triangles raised by the running vertex offset (which then grows), reversed
// under a mirroring matrix.
void AppendInstanceTriangles(const CombineInstance& instance, uint32_t& vertexOffset, dynamic_array<uint16_t>& out);
