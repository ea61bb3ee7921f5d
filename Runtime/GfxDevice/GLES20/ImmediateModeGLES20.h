// Immediate mode of the ES 2.0 device: vertices are collected in memory and drawn in one call at
// the end, long runs split into pieces (a strip going on from its last edge).
#pragma once
#include <cstdint>

#include "Runtime/Core/Platform/DynamicArray.h"

class GfxDeviceGLES20;

enum { kImmediateTexCoordSets = 16 };

// The layout of the vertex array that is drawn (220 bytes).
struct ImmediateVertexGLES20 {
    float position[3];
    float normal[3];
    uint32_t color;  // red in the lowest byte
    float texCoords[kImmediateTexCoordSets][3];
};
static_assert(sizeof(ImmediateVertexGLES20) == 220, "immediate vertex layout");

class ImmediateModeGLES20 {
public:
    static constexpr int kQuadTableQuads = 2048;
    static constexpr int kQuadBufferQuads = 1024;
    // A batch is drawn once it holds more vertices than this (at a whole primitive).
    static constexpr uint32_t kFlushVertexCount = 2043;

    ImmediateModeGLES20();
    ~ImmediateModeGLES20();
    ImmediateModeGLES20(const ImmediateModeGLES20&) = delete;
    ImmediateModeGLES20& operator=(const ImmediateModeGLES20&) = delete;

    // Deletes the element buffer, empties the list and zeroes the current vertex.
    void Reset();
    void Begin(int mode);
    void Vertex(GfxDeviceGLES20& device, float x, float y, float z);
    void Normal(float x, float y, float z);
    void Color(float r, float g, float b, float a);
    void TexCoord(float s, float t, float r);
    void MultiTexCoord(int unit, float s, float t, float r);
    void End(GfxDeviceGLES20& device);

    const ImmediateVertexGLES20& GetCurrent() const { return m_Current; }
    size_t GetVertexCount() const { return m_Vertices.size(); }
    const ImmediateVertexGLES20* GetVertices() const { return m_Vertices.data(); }
    int GetMode() const { return m_Mode; }
    uint32_t GetQuadElementBuffer() const { return m_QuadElementBuffer; }
    const uint16_t* GetQuadIndexTable() const { return m_QuadIndices; }

private:
    dynamic_array<ImmediateVertexGLES20> m_Vertices;
    ImmediateVertexGLES20 m_Current;
    int m_Mode = 0;
    uint16_t* m_QuadIndices = nullptr;
    uint32_t m_QuadElementBuffer = 0;
};
