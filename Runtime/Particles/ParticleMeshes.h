// Mesh particles: each particle drawn as one instance of a mesh picked from up to four, placed
// at its position, turned about its own axis, scaled by its size and tinted by its colour.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class Mesh;

// One usable mesh's streams for a draw; a stream the mesh lacks points at a constant with stride 0.
struct MeshStreamDescriptor {
    int32_t vertexCount = 0;
    const uint8_t* position = nullptr;
    uint32_t positionStride = 0;
    const uint8_t* normal = nullptr;
    uint32_t normalStride = 0;
    const uint8_t* tangent = nullptr;
    uint32_t tangentStride = 0;
    const uint8_t* color = nullptr;
    uint32_t colorStride = 0;
    const uint8_t* uv = nullptr;
    uint32_t uvStride = 0;
    int32_t indexCount = 0;
    const uint16_t* indices = nullptr;
};

// The channel masks of the three mesh-particle vertex layouts.
constexpr uint32_t kMeshParticleChannelsPlain = 0x0D;
constexpr uint32_t kMeshParticleChannelsNormals = 0x0F;
constexpr uint32_t kMeshParticleChannelsTangents = 0x2F;
constexpr uint32_t kMaxMeshChunkVertices = 65536;
constexpr uint32_t kMaxMeshChunkIndices = 32000;

// False (with nothing set) for a mesh without vertex data.
bool BuildMeshStreamDescriptor(const Mesh& mesh, const dynamic_array<uint16_t>& indices, MeshStreamDescriptor& out);
// The first mesh m of n with m/n <= r <= (m+1)/n.
int ChooseParticleMesh(float r, int n);
// Every vertex of one instance in the layout of `channelMask`; answers the cursor after it. Any
// other layout logs "Invalid normalTangentMask" and writes nothing.
uint8_t* WriteMeshParticleVertices(const MeshStreamDescriptor& mesh, const ColorRGBA32& color, const Matrix4x4f& instance,
                                   const Matrix4x4f& rotation, uint32_t channelMask, uint8_t* out);
// Consecutive particles per chunk: a particle joins while the chunk stays within the vertex and
// index limits; the first of a chunk always does. `meshOf` gives each particle's mesh index.
void SplitMeshChunks(const MeshStreamDescriptor* meshes, const int* meshOf, size_t count,
                     dynamic_array<size_t>& chunkEnds);
