// What a device that skins on the GPU keeps per skinned mesh: the source layout and the vertex
// buffer the skinned vertices go to. Made by GfxDevice::CreateGPUSkinningInfo.
#pragma once
#include <cstdint>

class VBO;

enum GPUSkinningChannels : uint32_t {
    kGPUSkinPosition = 1u << 0,
    kGPUSkinNormal = 1u << 1,
    kGPUSkinTangent = 1u << 5,
};

class GPUSkinningInfo {
public:
    virtual ~GPUSkinningInfo() = default;

    int GetVertexCount() const { return m_VertexCount; }
    uint32_t GetChannelMask() const { return m_ChannelMask; }
    int GetStride() const { return m_Stride; }
    VBO* GetDestVBO() const { return m_DestVBO; }
    int GetBonesPerVertex() const { return m_BonesPerVertex; }
    void SetVertexCount(int count) { m_VertexCount = count; }
    void SetChannelMask(uint32_t mask) { m_ChannelMask = mask; }
    // Bytes of one source vertex: position, then normal and tangent when the mask has them.
    void SetStride(int stride) { m_Stride = stride; }
    // The skinned positions, normals and tangents are written interleaved into its stream 0.
    void SetDestVBO(VBO* vbo) { m_DestVBO = vbo; }
    // 1, 2 or 4.
    void SetBonesPerVertex(int bones) { m_BonesPerVertex = bones; }

protected:
    int m_VertexCount = 0;
    uint32_t m_ChannelMask = 0;
    int m_Stride = 0;
    VBO* m_DestVBO = nullptr;
    int m_BonesPerVertex = 4;
};
