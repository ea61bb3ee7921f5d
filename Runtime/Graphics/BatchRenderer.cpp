/*
 * Gathers single draws into larger device calls. Add either queues a draw as an instance for a
 * multi-draw routine, copies it into the held run, or draws it at once. Queue and run share one
 * channel set and one kind, so a change of either empties both before the new draw is taken.
 * Callers end with Flush, since destroying the object draws nothing that is still waiting.
 */
#include "Runtime/Graphics/BatchRenderer.h"

#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/MeshRenderer.h"

namespace { namespace ORVEX_FILE_ID {

RenderMultipleFunction s_SpriteRenderMultiple = nullptr;
RenderMultipleFunction s_ParticleRenderMultiple = nullptr;
int (*s_ParticleRenderMode)(const Renderer&) = nullptr;

bool DeviceAllowsBatching() {
    GfxDevice& device = GetGfxDevice();
    return !device.AnyUnitUsesPositionTexGen() && !device.AnyUnitUsesNormalTexGen();
}

bool IsBatchableKind(uint8_t kind, const Renderer& renderer) {
    switch (kind) {
        case kRendererKindMesh:
        case kRendererKindSprite:
            return true;
        case kRendererKindParticleSystem:
            // Without an installed query, particle systems count as batchable; with one, a
            // renderer reporting kParticleRenderModeUnbatched is kept out of the queue.
            return s_ParticleRenderMode == nullptr || s_ParticleRenderMode(renderer) != kParticleRenderModeUnbatched;
        default:
            return false;
    }
}

void DrawAlone(Renderer& renderer, const DrawRecord* record, int subsetIndex, const ChannelBindingSet& channels,
               const Matrix4x4f& matrix, int transformType) {
    // RenderSubset is passed no matrix, so the device has to hold the world matrix first.
    GetGfxDevice().SetWorldMatrixAndTransformType(matrix.m_Data, transformType);
    RenderSubset(renderer, record, subsetIndex, channels);
}

}}  // namespace ::ORVEX_FILE_ID

// Kinds other than sprite and particle system are ignored here; Flush calls
// MeshRenderer::RenderMultiple directly for meshes.
void SetBatchRenderMultiple(uint8_t kind, RenderMultipleFunction function) {
    if (kind == kRendererKindSprite) ORVEX_FILE_ID::s_SpriteRenderMultiple = function;
    if (kind == kRendererKindParticleSystem) ORVEX_FILE_ID::s_ParticleRenderMultiple = function;
}

void SetParticleRenderModeQuery(int (*query)(const Renderer&)) { ORVEX_FILE_ID::s_ParticleRenderMode = query; }

BatchRenderer::BatchRenderer(size_t expectedDraws) : m_Instances(kMemRenderer), m_Run(kMemRenderer) {
    m_Instances.reserve(expectedDraws);
    m_Run.reserve(expectedDraws);
}

void BatchRenderer::Add(Renderer* renderer, int subsetIndex, const ChannelBindingSet* channels,
                        const Matrix4x4f& worldMatrix, int transformType) {
    // With a null record, a draw added this way can join the queue but never the run.
    Add(renderer, renderer->GetRendererType(), nullptr, subsetIndex, channels, worldMatrix, transformType);
}

void BatchRenderer::Add(Renderer* renderer, uint8_t kind, const DrawRecord* record, int subsetIndex,
                        const ChannelBindingSet* channels, const Matrix4x4f& worldMatrix, int transformType) {
    using namespace ORVEX_FILE_ID;
    // Flush draws with the stored channels and kind, so it has to come before both are
    // overwritten.
    if (channels != m_Channels || kind != m_Kind) Flush();
    m_Channels = channels;
    m_Kind = kind;
    static const ChannelBindingSet kNoChannels;
    const ChannelBindingSet& bound = channels != nullptr ? *channels : kNoChannels;
    // The channels go first: for draws without normals the device's texture state is not asked.
    const bool queue = (bound.usedSources & (1u << kShaderChannelNormal)) != 0 && DeviceAllowsBatching() &&
                       IsBatchableKind(kind, *renderer);
    if (!queue) {
        if (channels != nullptr && record != nullptr && record->properties == nullptr &&
            IsDrawRecordCurrent(*record, subsetIndex, bound.usedSources)) {
            // The record's fields are copied, so the run keeps no pointer to it. The channel set
            // is only pointed to and must live until the flush.
            m_Run.push_back(RunDraw{worldMatrix, record->vbo, record->firstByte, record->indexCount, record->firstVertex,
                                    record->vertexCount, record->topology, transformType});
            return;
        }
        // Draws held earlier go out before this one, which keeps their order.
        FlushRun();
        DrawAlone(*renderer, record, subsetIndex, bound, worldMatrix, transformType);
        return;
    }
    // Only the first instance's record is kept, because Flush needs one only when a single draw is
    // queued.
    if (m_Instances.empty()) m_FirstRecord = record;
    m_Instances.push_back(BatchInstance{worldMatrix, renderer, subsetIndex, transformType});
}

void BatchRenderer::FlushRun() {
    if (m_Run.empty()) return;
    // m_Channels is not null here: Add holds a draw only with a channel set, and a change of set
    // flushes first.
    GetGfxDevice().DrawRun(m_Run.data(), m_Run.size(), *m_Channels);
    m_Run.resize(0);
}

void BatchRenderer::Flush() {
    using namespace ORVEX_FILE_ID;
    // The held draws went before every queued one.
    FlushRun();
    static const ChannelBindingSet kNoChannels;
    const ChannelBindingSet& channels = m_Channels != nullptr ? *m_Channels : kNoChannels;
    const size_t count = m_Instances.size();
    // A queue of one skips the multi-draw routine and passes on its draw record.
    if (count == 1) {
        const BatchInstance& only = m_Instances[0];
        DrawAlone(*only.renderer, m_FirstRecord, only.subsetIndex, channels, only.worldMatrix, only.transformType);
    } else if (count > 1) {
        switch (m_Kind) {
            case kRendererKindParticleSystem:
                if (s_ParticleRenderMultiple) s_ParticleRenderMultiple(m_Instances.data(), count, channels);
                break;
            case kRendererKindSprite:
                if (s_SpriteRenderMultiple) s_SpriteRenderMultiple(m_Instances.data(), count, channels);
                break;
            case kRendererKindMesh:
                MeshRenderer::RenderMultiple(m_Instances.data(), count, channels);
                break;
            default:
                break;
        }
    }
    m_Instances.resize(0);
    m_Channels = nullptr;
    m_FirstRecord = nullptr;
    m_Kind = 0;
}
