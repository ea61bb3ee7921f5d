// Static and dynamic batches over the device's vertex buffers: a static batch draws ranges of one
// vertex buffer with one shared index list; a dynamic batch writes its members' vertices, moved
// into world space, into a chunk of the device's dynamic buffer and draws it at once.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Matrix4x4.h"

class Mesh;
class VBO;
struct ChannelBindingSet;

// Indices one static batch holds.
constexpr uint32_t kStaticBatchIndexLimit = 49152;

class StaticBatch {
public:
    void Begin(const ChannelBindingSet& channels, int topology);
    void AddRange(uint32_t firstVertex, uint32_t vertexCount, const uint16_t* indices, uint32_t firstByte,
                  uint32_t indexCount);
    void Draw(VBO& vbo, const Matrix4x4f& worldMatrix, int transformType);

private:
    const ChannelBindingSet* m_Channels = nullptr;
    int m_Topology = 0;
    size_t m_IndexCount = 0;
    uint32_t m_VertexBegin = 0;
    uint32_t m_VertexEnd = 0;
    uint32_t m_VertexCount = 0;
};

class DynamicBatch {
public:
    // False: the device had no room; draw the members one by one.
    bool Begin(const ChannelBindingSet& channels, uint32_t channelMask, uint32_t vertexCount, uint32_t indexCount,
               int topology);
    void AddMesh(const Matrix4x4f& worldMatrix, const Mesh& mesh, uint32_t firstVertex, uint32_t vertexCount,
                 uint32_t firstByte, uint32_t indexCount);
    // Draws with the identity world matrix.
    void End(int transformType);

private:
    const ChannelBindingSet* m_Channels = nullptr;
    uint32_t m_ChannelMask = 0;
    int m_Topology = 0;
    uint8_t* m_Vertices = nullptr;
    uint16_t* m_Indices = nullptr;
    uint32_t m_VertexCount = 0;
    uint32_t m_IndexCount = 0;
};
