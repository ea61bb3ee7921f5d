// Collects the draws of a render loop that share a pass and hands runs of them to the renderer
// classes that draw several at once.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/GfxDevice/DrawRecord.h"

class Renderer;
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
    static constexpr size_t kDefaultCapacity = 128;
    // Room for as many draws as the caller expects, so that a loop of that many never regrows it.
    explicit BatchRenderer(size_t expectedDraws = kDefaultCapacity);
    BatchRenderer(const BatchRenderer&) = delete;
    BatchRenderer& operator=(const BatchRenderer&) = delete;

    // Queues the draw, or draws it at once when it cannot be batched; a pass or kind change
    // flushes first. Draws that go alone from a current record are held as a run, which the device
    // draws in one call before anything else is drawn.
    void Add(Renderer* renderer, int subsetIndex, const ChannelBindingSet* channels, const Matrix4x4f& worldMatrix,
             int transformType);
    // As above, for the render loops: the kind comes from the caller and a draw alone goes from the
    // draw record while it is current, so the renderer is read only when it has to draw itself.
    void Add(Renderer* renderer, uint8_t kind, const DrawRecord* record, int subsetIndex, const ChannelBindingSet* channels,
             const Matrix4x4f& worldMatrix, int transformType);
    void Flush();
    // Draws the held run: before the caller sets a pass or draws by itself.
    void FlushRun();
    size_t GetQueuedCount() const { return m_Instances.size(); }

private:
    dynamic_array<BatchInstance> m_Instances;
    dynamic_array<RunDraw> m_Run;
    const ChannelBindingSet* m_Channels = nullptr;
    // The first queued draw's record, for a batch of one.
    const DrawRecord* m_FirstRecord = nullptr;
    uint8_t m_Kind = 0;
};
