/*
 * Draws sprites by transforming their vertices to world space on the CPU and appending them to one
 * of the device's chunk batches. RenderMultiple cuts a list of instances into runs limited by
 * index count, while Render wraps a single renderer as a list of one; both end in DrawSpriteBatch.
 * That function applies one renderer's properties to the whole run and packs each renderer's tint
 * into its vertices. The class callbacks install the batch entry and the local bounds source at
 * start-up and take them out again at shut-down.
 */
#include "Runtime/Graphics/SpriteRenderer.h"

#include <cmath>
#include <cstring>

#include "Runtime/Core/Math/SpriteVertexKernels.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"

namespace { namespace ORVEX_FILE_ID {

// A channel mask has one bit per shader channel, at the position of the channel's number.
constexpr uint32_t kNormalBit = 1u << kShaderChannelNormal;
constexpr uint32_t kTangentBit = 1u << kShaderChannelTangent;
// In a chunk vertex the position comes first and the normal, if present, directly after it; the
// copy in TransformSprite depends on that order.
constexpr size_t kPositionBytes = 12, kNormalBytes = 12, kColorBytes = 4, kUVBytes = 8, kTangentBytes = 16;

// The sprite that takes part in a batch: resolved and with at least one index.
Sprite* DrawableSprite(const BatchInstance& instance) {
    // The cast is unchecked, so callers may pass only instances whose renderer is a
    // SpriteRenderer.
    Sprite* sprite = static_cast<const SpriteRenderer*>(instance.renderer)->GetSprite();
    // RenderMultiple counts with this test and DrawSpriteBatch skips with it, so the totals
    // announced to the device match what is added.
    return sprite != nullptr && !sprite->GetRenderData().indices.empty() ? sprite : nullptr;
}

// Position, colour and texture coordinate are in every layout: 24 bytes without options, 36 with a
// normal, 40 with a tangent, 52 with both.
size_t ChunkStride(uint32_t mask) {
    return kPositionBytes + kColorBytes + kUVBytes + ((mask & kNormalBit) ? kNormalBytes : 0) +
           ((mask & kTangentBit) ? kTangentBytes : 0);
}

// The sprite's vertices in world space, in the chunk layout of the mask.
void TransformSprite(const SpriteRenderData& data, const Matrix4x4f& matrix, uint32_t mask, uint32_t color,
                     dynamic_array<uint8_t>& out) {
    const size_t count = data.vertices.size();
    const void* begin = data.vertices.data();
    const void* end = data.vertices.data() + count;
    // The caller reuses one buffer for sprite after sprite, so the size is set anew each time; old
    // contents need no clearing because they are overwritten.
    out.resize_uninitialized(count * ChunkStride(mask));
    if (mask & kTangentBit) {
        if (mask & kNormalBit) {
            TransformSpriteVerticesNormalTangentNEON(begin, end, &matrix, out.data(), color);
            return;
        }
        // No kernel leaves the normal out: drop it from the full layout.
        dynamic_array<uint8_t> full(kMemTempAlloc);
        full.resize_uninitialized(count * ChunkStride(mask | kNormalBit));
        TransformSpriteVerticesNormalTangentNEON(begin, end, &matrix, full.data(), color);
        // Vertices shrink from 52 to 40 bytes here: bytes 0-11 stay in place, and the 28 bytes
        // from source offset 24 move to offset 12, over the gap of the normal.
        const size_t fullStride = ChunkStride(mask | kNormalBit), stride = ChunkStride(mask);
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* source = full.data() + i * fullStride;
            uint8_t* destination = out.data() + i * stride;
            std::memcpy(destination, source, kPositionBytes);
            std::memcpy(destination + kPositionBytes, source + kPositionBytes + kNormalBytes,
                        kColorBytes + kUVBytes + kTangentBytes);
        }
        return;
    }
    if (mask & kNormalBit) {
        TransformSpriteVerticesNormalNEON(begin, end, &matrix, out.data(), color);
    } else {
        TransformSpriteVerticesNEON(begin, end, &matrix, out.data(), color);
    }
}

// Clamps before the cast, so the conversion to a byte stays in range, and rounds to the nearest
// step: 0.5 gives 127.5 + 0.5 = 128.
uint8_t PackChannel(float value) {
    if (value > 1) return 255;
    if (!(value > 0)) return 0;  // below 0, zero and not a number
    return uint8_t(value * 255.0f + 0.5f);
}

// Values of 1 and above skip the conversion; PackChannel then clamps them to 255.
float SpriteGammaToLinear(float value) { return value < 1 ? GammaToLinearSpace(value) : value; }

// Returns false and leaves the bounds untouched when there is no sprite renderer or no sprite. The
// lookup by exact class ID is what makes the static cast valid.
bool SpriteRendererLocalBounds(GameObject& gameObject, AABB& bounds) {
    auto* renderer = static_cast<SpriteRenderer*>(gameObject.QueryComponentExactClassID(kClassSpriteRenderer));
    if (!renderer) return false;
    Sprite* sprite = renderer->GetSprite();
    if (!sprite) return false;
    bounds = sprite->GetBounds(0, 0);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

// Alpha is not a colour intensity and is packed unconverted. Opaque red (1, 0, 0, 1) gives
// 0xFF0000FF in gamma space.
uint32_t ColorToActiveColorSpace32(const ColorRGBAf& color) {
    ColorRGBAf c = color;
    if (IsLinearColorSpace()) {
        c.r = SpriteGammaToLinear(c.r);
        c.g = SpriteGammaToLinear(c.g);
        c.b = SpriteGammaToLinear(c.b);
    }
    return uint32_t(PackChannel(c.r)) | uint32_t(PackChannel(c.g)) << 8 | uint32_t(PackChannel(c.b)) << 16 |
           uint32_t(PackChannel(c.a)) << 24;
}

// The totals must cover the drawable sprites of the range, because the device receives them before
// any vertex. Instances without a drawable sprite may be in the range and are not part of the
// totals.
void DrawSpriteBatch(const BatchInstance* instances, size_t count, uint32_t indexCount, uint32_t vertexCount,
                     const ChannelBindingSet& channels) {
    GfxDevice& device = GetGfxDevice();
    // The first instance's properties stand for the whole batch, even if that instance itself has
    // nothing to draw. Tints can still differ within a batch, as they travel in the vertices.
    if (count > 0) ApplyRendererProperties(*instances[0].renderer);
    const uint32_t mask = GetSpriteDrawChannels(channels);
    // Neither device of this system hands out batch handles: every sprite is stamped 0.
    const int batchHandle = 0;
    // A batch that did not begin must not be ended, hence the return before anything is added.
    if (!device.BeginChunkBatch(channels, mask, vertexCount, indexCount, kPrimitiveTriangles)) return;
    dynamic_array<uint8_t> prepared(kMemTempAlloc);
    for (size_t i = 0; i < count; ++i) {
        Sprite* sprite = DrawableSprite(instances[i]);
        if (!sprite) continue;
        sprite->SetBatchHandle(batchHandle);
        const auto* renderer = static_cast<const SpriteRenderer*>(instances[i].renderer);
        const SpriteRenderData& data = sprite->GetRenderData();
        TransformSprite(data, instances[i].worldMatrix, mask, ColorToActiveColorSpace32(renderer->GetColor()), prepared);
        // The indices go out as the sprite stores them, counted from its own first vertex; nothing
        // here shifts them by the vertices added before.
        device.AddChunkBatchPrepared(prepared.data(), uint32_t(data.vertices.size()), data.indices.data(),
                                     uint32_t(data.indices.size()));
    }
    // Any scale of the world matrix is already in the transformed vertices.
    device.SetInverseScale(1.0f);
    device.EndChunkBatch(0);
}

// Collects instances greedily in their given order. With 1500, 400 and 300 indices the first two
// make a run of 1900; the third would bring it to 2200, above 2048, so the run is drawn and the
// third starts the next one.
void SpriteRenderer::RenderMultiple(const BatchInstance* instances, size_t count, const ChannelBindingSet& channels) {
    size_t runStart = 0;
    uint32_t runIndices = 0, runVertices = 0;
    size_t i = 0;
    while (i < count) {
        const Sprite* sprite = DrawableSprite(instances[i]);
        if (!sprite) {
            ++i;  // stays in the run's range; the drawing skips it again
            continue;
        }
        const uint32_t indices = uint32_t(sprite->GetRenderData().indices.size());
        const uint32_t vertices = uint32_t(sprite->GetRenderData().vertices.size());
        // Only indices are limited, and a run of exactly 2048 still fits. Vertices are merely
        // summed for the device.
        if (runIndices + indices <= kMaxBatchIndices) {
            runIndices += indices;
            runVertices += vertices;
            ++i;
        } else if (runIndices > 0) {
            DrawSpriteBatch(instances + runStart, i - runStart, runIndices, runVertices, channels);
            // The instance that did not fit is not consumed: i stays, and the next pass tests it
            // again against an empty run.
            runStart = i;
            runIndices = runVertices = 0;
        } else {
            // Larger than a batch: alone.
            DrawSpriteBatch(instances + i, 1, indices, vertices, channels);
            // The run is empty here, so moving its start past this instance loses nothing but
            // skipped ones.
            runStart = ++i;
        }
    }
    // The last run has no successor to push it out, so it is drawn here. A list without drawable
    // sprites reaches this point with 0 indices and draws nothing.
    if (runIndices > 0) DrawSpriteBatch(instances + runStart, count - runStart, runIndices, runVertices, channels);
}

void SpriteRenderer::Render(int subsetIndex, const ChannelBindingSet& channels) {
    Sprite* sprite = m_Sprite;
    // Without a mesh the device is not touched at all.
    if (!sprite || sprite->GetRenderData().indices.empty()) return;
    BatchInstance alone{};
    // The matrix is copied from the device, so the caller must have set the world matrix before
    // this call.
    std::memcpy(alone.worldMatrix.m_Data, GetGfxDevice().GetWorldMatrix(), sizeof(alone.worldMatrix.m_Data));
    alone.renderer = this;
    alone.subsetIndex = subsetIndex;
    // The batch limit is not applied to a single sprite, just as RenderMultiple draws an oversized
    // one alone.
    DrawSpriteBatch(&alone, 1, uint32_t(sprite->GetRenderData().indices.size()),
                    uint32_t(sprite->GetRenderData().vertices.size()), channels);
}

void SpriteRenderer::InitializeClass() {
    SetBatchRenderMultiple(kRendererKindSprite, &SpriteRenderer::RenderMultiple);
    // Reads the current sources, changes one entry and writes them back, so that entries set by
    // other renderer kinds survive.
    RendererBoundsSources sources = GetRendererBoundsSources();
    sources.spriteRendererLocalBounds = &SpriteRendererLocalBounds;
    SetRendererBoundsSources(sources);
}

// Undoes InitializeClass in the same read, change and write manner, leaving other bounds sources
// alone.
void SpriteRenderer::CleanupClass() {
    SetBatchRenderMultiple(kRendererKindSprite, nullptr);
    RendererBoundsSources sources = GetRendererBoundsSources();
    sources.spriteRendererLocalBounds = nullptr;
    SetRendererBoundsSources(sources);
}

// The class stays unregistered; only its hooks are installed at start-up.
ORVEX_REGISTER_CLASS_CALLBACKS(SpriteRenderer, kClassSpriteRenderer, nullptr, &SpriteRenderer::InitializeClass,
                               nullptr, &SpriteRenderer::CleanupClass)
