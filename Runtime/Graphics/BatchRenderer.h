// Collects the draws of a render loop that share a pass and hands runs of them to the renderer
// classes that draw several at once; also the index routines the batches are built with.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class Renderer;
class VertexData;
struct ChannelBindingSet;

// Renderer kinds (the renderer base's type byte).
enum RendererKind : uint8_t {
    kRendererKindMesh = 1,
    kRendererKindSkinnedMesh = 2,
    kRendererKindSprite = 4,
    kRendererKindLegacyParticle = 5,
    kRendererKindParticleSystem = 8,
};

struct BatchInstance {
    Matrix4x4f worldMatrix;
    Renderer* renderer;
    int32_t subsetIndex;
    int32_t transformType;
};

// Multi-draw routines of the kinds that other subsystems draw; mesh renderers are built in.
using RenderMultipleFunction = void (*)(const BatchInstance* instances, size_t count, const ChannelBindingSet& channels);
void SetBatchRenderMultiple(uint8_t kind, RenderMultipleFunction function);
// Particle renderers in this render mode stay out of batches.
constexpr int kParticleRenderModeUnbatched = 4;
void SetParticleRenderModeQuery(int (*query)(const Renderer& renderer));

class BatchRenderer {
public:
    BatchRenderer();
    BatchRenderer(const BatchRenderer&) = delete;
    BatchRenderer& operator=(const BatchRenderer&) = delete;

    // Queues the draw, or draws it at once when it cannot be batched; a pass or kind change
    // flushes first.
    void Add(Renderer* renderer, int subsetIndex, const ChannelBindingSet* channels, const Matrix4x4f& worldMatrix,
             int transformType);
    void Flush();
    size_t GetQueuedCount() const { return m_Instances.size(); }

private:
    dynamic_array<BatchInstance> m_Instances;
    const ChannelBindingSet* m_Channels = nullptr;
    uint8_t m_Kind = 0;
};

// Appends `count` indices at `position` (advanced by what was written); strips after the first
// are joined by two degenerate indices and padded to an even count.
void AppendBatchIndices(uint16_t* destination, size_t& position, const uint16_t* source, size_t count, bool strip);
// The same from `firstByte` of `source`, each index raised by `baseVertex`; returns how many
// indices it wrote.
size_t AppendBatchIndicesWithOffset(uint16_t* destination, const uint16_t* source, size_t firstByte, size_t count,
                                    int baseVertex, bool strip);
// Writes the vertices [firstVertex, firstVertex + vertexCount) of the channels in `channelMask`,
// moved by `matrix`, interleaved in channel order into `destination` (the dynamic chunk layout).
void PrepareBatchVertices(const VertexData& vertices, uint8_t* destination, const Matrix4x4f& matrix,
                          uint32_t firstVertex, uint32_t vertexCount, uint32_t channelMask);
// Moves a member's vertices, already interleaved in the chunk layout of `channelMask` (which
// holds positions), by `matrix` in place (normals and tangents when the mask has them), then
// copies its indices raised by `baseVertex`.
void CopyBatchIndices(uint16_t* destination, uint32_t channelMask, const Matrix4x4f& matrix, uint8_t* vertices,
                      uint32_t vertexCount, const uint16_t* indices, size_t indexCount, int baseVertex);
