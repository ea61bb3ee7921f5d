/*
 * Turns a canvas's render records into one dynamic mesh with a sub-mesh per batch. BuildBatches
 * empties the old output, copies the records in sorted order, trims their vertex counts, groups
 * neighbours into batches and then writes vertices and indices batch by batch. Trimming has to
 * come before grouping, because the batches' vertex sums size the mesh and place the indices. The
 * output's materials, texture blocks and nested flags run parallel to the sub-meshes, and the
 * output owns the mesh and the blocks.
 */
#include "Runtime/IMGUI/Canvas/CanvasBatcher.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kBatchedMeshHideFlags = 13;

// What the sort compares, except index, which leads back to the caller's record once the keys have
// moved.
struct SortKey {
    int32_t layer;
    int32_t index;
    int32_t material;
    int32_t texture;
};

// Each record goes one layer above the highest earlier record it overlaps.
std::vector<SortKey> MakeSortKeys(const UI::CanvasRenderRecord* records, size_t count) {
    // Overlapping records end on different layers, so their order survives; records that share a
    // layer do not overlap and may swap. Take A, B, C with materials 1, 2, 1 and one texture,
    // where only A and B overlap: the layers are 0, 1, 0, the order becomes A, C, B, and two
    // batches do instead of three.
    std::vector<SortKey> keys(count);
    for (size_t i = 0; i < count; ++i) {
        int32_t layer = 0;
        for (size_t j = 0; j < i; ++j)
            if (UI::RectanglesOverlap(records[j].rect, records[i].rect)) layer = std::max(layer, keys[j].layer + 1);
        keys[i] = {layer, int32_t(i), records[i].material, records[i].texture};
    }
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.material != b.material) return a.material < b.material;
        return a.texture < b.texture;
    });
    return keys;
}

// Whole quads only, and no more than one mesh holds; what is cut is reported.
void FitVertexCounts(std::vector<UI::CanvasRenderRecord>& records) {
    // Counts in sorted order, so the lowest layers get the vertex budget first.
    uint32_t total = 0;
    bool openQuads = false, overflow = false;
    for (UI::CanvasRenderRecord& record : records) {
        if (record.nestedCanvas) continue;
        if (record.vertexCount % 4 != 0) {
            openQuads = true;
            // 10 vertices become 8. BuildBatches finds quads by dividing offsets by 4, which needs
            // each record to start on a multiple of 4.
            record.vertexCount -= record.vertexCount % 4;
        }
        if (total + record.vertexCount > UI::kMaxBatchedVertices) {
            overflow = true;
            // A record that does not fit is dropped whole but stays in the list. The total does
            // not grow, so a smaller record after it can still go in.
            record.vertexCount = 0;
        }
        total += record.vertexCount;
    }
    if (openQuads) ErrorString("Canvas geometry must be whole quads; the vertices of an incomplete quad were dropped.");
    if (overflow) ErrorString("Canvas holds more than 65535 vertices; the geometry past that was dropped.");
}

// Merges adjacent records only and so relies on the sort. The inner loop first compares a record
// with itself, so it takes at least one and the outer loop advances. A nested canvas ends the run
// and gets a batch without vertices.
std::vector<UI::CanvasBatch> GroupBatches(const std::vector<UI::CanvasRenderRecord>& records) {
    std::vector<UI::CanvasBatch> batches;
    for (size_t i = 0; i < records.size();) {
        UI::CanvasBatch batch;
        batch.firstRecord = uint32_t(i);
        if (records[i].nestedCanvas) {
            batch.recordCount = 1;
            batch.batched = false;
            ++i;
        } else {
            const UI::CanvasRenderRecord& first = records[i];
            for (; i < records.size() && !records[i].nestedCanvas && records[i].material == first.material &&
                   records[i].texture == first.texture;
                 ++i) {
                batch.vertexCount += records[i].vertexCount;
                ++batch.recordCount;
            }
        }
        batches.push_back(batch);
    }
    return batches;
}

// Multiplies two 0 to 255 values without a division: k = 255 returns c unchanged, k = 0 gives 0,
// and 200 with k = 127 gives 200 * 128 >> 8 = 100.
uint8_t Scale(uint8_t c, uint32_t k) { return uint8_t((uint32_t(c) * (k + 1)) >> 8); }

struct VertexWriter {
    StrideIterator<Vector3f> positions, normals;
    StrideIterator<ColorRGBA32> colors;
    StrideIterator<Vector2f> uvs, positionUVs;
    StrideIterator<Vector4f> tangents;
    uint32_t alpha255;

    void Write(const UI::CanvasRenderRecord& record, uint32_t offset) const {
        // Canvas alpha is folded into the record's alpha once here, and the product into each
        // vertex's alpha below.
        const uint32_t kA = (uint32_t(record.color.a) * (alpha255 + 1)) >> 8;
        const Vector3f normal = record.matrix.MultiplyVector3(Vector3f(0.0f, 0.0f, -1.0f));
        const Vector3f tangent = record.matrix.MultiplyVector3(Vector3f(1.0f, 0.0f, 0.0f));
        for (uint32_t v = 0; v < record.vertexCount; ++v) {
            const UI::UIVertex& in = record.vertices[v];
            const ColorRGBA32& c = in.color;
            positions.Set(offset + v, record.matrix.MultiplyPoint3(in.position));
            colors.Set(offset + v, ColorRGBA32(Scale(c.r, record.color.r), Scale(c.g, record.color.g),
                                               Scale(c.b, record.color.b), Scale(c.a, kA)));
            uvs.Set(offset + v, in.uv);
            // Takes the position before the matrix is applied, so these coordinates are in
            // renderer space.
            if (positionUVs.pointer != nullptr) positionUVs.Set(offset + v, Vector2f(in.position.x, in.position.y));
            // BuildBatches requests normals and tangents together, so this one test covers both
            // channels.
            if (normals.pointer != nullptr) {
                normals.Set(offset + v, normal);
                tangents.Set(offset + v, Vector4f(tangent.x, tangent.y, tangent.z, -1.0f));
            }
        }
    }
};

// Returns null when the ID leads to no object or to one that is not a texture. Otherwise the
// caller owns the new block.
MaterialPropertyBlock* MakeTextureBlock(int32_t textureID) {
    Object* object = PPtr<Object>(textureID).Get();
    if (object == nullptr || !object->IsDerivedFrom(kClassTexture)) return nullptr;
    const Texture& texture = static_cast<const Texture&>(*object);
    auto* block = new MaterialPropertyBlock(kMemRenderer);
    block->AddTexture(Quillet::FastPropertyName("_MainTex").index, texture.GetDimension(), texture.GetTextureID());
    return block;
}

}}  // namespace ::ORVEX_FILE_ID

namespace UI {

bool RectanglesOverlap(const Rectf& a, const Rectf& b) {
    // If all members of a rectangle are NaN, every comparison is false and it counts as
    // overlapping.
    return !(a.x + a.width < b.x || b.x + b.width < a.x || a.y + a.height < b.y || b.y + b.height < a.y);
}

CanvasBatchOutput::~CanvasBatchOutput() { ClearBatches(*this); }

// Looks the mesh up by ID on each call, so callers must be ready for null.
Mesh* GetBatchedMesh(const CanvasBatchOutput& output) {
    Object* object = PPtr<Object>(output.meshID).Get();
    return object != nullptr && object->IsDerivedFrom(kClassMesh) ? static_cast<Mesh*>(object) : nullptr;
}

// Can be repeated: the ID is 0 and the lists are empty afterwards. Null entries among the blocks
// are fine for delete.
void ClearBatches(CanvasBatchOutput& output) {
    if (Mesh* mesh = GetBatchedMesh(output)) DestroyObjectHighLevel(mesh);
    output.meshID = 0;
    output.materials.clear();
    for (MaterialPropertyBlock* block : output.textureBlocks) delete block;
    output.textureBlocks.clear();
    output.nestedCanvas.clear();
}

void BuildBatches(const CanvasRenderRecord* records, size_t count, float alpha, bool normals, bool positionUVs,
                  CanvasBatchOutput& output) {
    using namespace ORVEX_FILE_ID;
    ClearBatches(output);
    // The copies still point at the renderers' own vertex arrays, which must stay alive until this
    // returns.
    std::vector<CanvasRenderRecord> sorted;
    sorted.reserve(count);
    for (const SortKey& key : MakeSortKeys(records, count)) sorted.push_back(records[key.index]);
    FitVertexCounts(sorted);
    const std::vector<CanvasBatch> batches = GroupBatches(sorted);

    Mesh* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
    mesh->Reset();
    mesh->FinishLoad(kAwakeFromInstantiate);
    mesh->SetHideFlags(kBatchedMeshHideFlags);
    mesh->SetName("BatchedMesh");
    mesh->MarkDynamic();
    output.meshID = mesh->GetInstanceID();

    uint32_t total = 0;
    for (const CanvasBatch& batch : batches) total += batch.vertexCount;
    StreamAssignment streams;
    int stream = 0;
    streams.masks[stream++] = kChannelMaskPosition | kChannelMaskColor | kChannelMaskTexCoord0;
    if (normals) streams.masks[stream++] = kChannelMaskNormal | kChannelMaskTangent;
    if (positionUVs) streams.masks[stream++] = kChannelMaskTexCoord1;
    uint32_t channels = 0;
    for (uint32_t mask : streams.masks) channels |= mask;
    mesh->ResizeVertices(total, channels, streams, mesh->GetVertexFormatTable());
    mesh->SetSubMeshCount(batches.size());

    const VertexData& data = mesh->GetVertexData();
    // The iterators point into the mesh's vertex storage, so they are taken after the resize.
    // Alpha 0.5 becomes 128; values belong in [0, 1], since the mask keeps only the low eight
    // bits.
    const VertexWriter writer{data.GetChannelStrideIterator<Vector3f>(kChannelPosition),
                              data.GetChannelStrideIterator<Vector3f>(kChannelNormal),
                              data.GetChannelStrideIterator<ColorRGBA32>(kChannelColor),
                              data.GetChannelStrideIterator<Vector2f>(kChannelTexCoord0),
                              data.GetChannelStrideIterator<Vector2f>(kChannelTexCoord1),
                              data.GetChannelStrideIterator<Vector4f>(kChannelTangent),
                              uint32_t(std::floor(alpha * 255.0f + 0.5f)) & 0xFFu};
    uint32_t offset = 0;
    std::vector<uint16_t> indices;
    for (size_t b = 0; b < batches.size(); ++b) {
        const CanvasBatch& batch = batches[b];
        indices.clear();
        // Must run before the writes below advance offset. With offset 4 and 4 vertices, quad 1
        // yields 4, 5, 6, 6, 7, 4. The vertex limit keeps each index within 16 bits.
        for (uint32_t quad = offset / 4; quad < (offset + batch.vertexCount) / 4; ++quad) {
            const uint16_t k = uint16_t(quad * 4);
            indices.insert(indices.end(), {k, uint16_t(k + 1), uint16_t(k + 2), uint16_t(k + 2), uint16_t(k + 3), k});
        }
        if (batch.batched) {
            for (uint32_t r = batch.firstRecord; r < batch.firstRecord + batch.recordCount; ++r) {
                if (sorted[r].vertexCount == 0) continue;
                writer.Write(sorted[r], offset);
                offset += sorted[r].vertexCount;
            }
        }
        // A nested canvas gets an empty sub-mesh here, which keeps sub-mesh numbers equal to batch
        // numbers.
        mesh->SetIndices(indices.data(), indices.size(), b, kMeshTopologyTriangles, Mesh::kIndices16Bit);
        const CanvasRenderRecord& first = sorted[batch.firstRecord];
        output.materials.push_back(first.material);
        output.textureBlocks.push_back(batch.batched && first.texture != 0 ? MakeTextureBlock(first.texture) : nullptr);
        output.nestedCanvas.push_back(batch.batched ? 0 : 1);
    }
    // Needs the final positions, so it follows the last write.
    mesh->RecalculateBounds();
    mesh->SetChannelsDirty(channels, true);
    output.alpha = alpha;
}

}  // namespace UI
