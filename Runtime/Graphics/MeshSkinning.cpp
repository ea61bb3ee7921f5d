/*
 * Deforms a mesh's vertices on the CPU from one request that describes buffers, layout, bones and
 * blend shapes. SkinMeshVertices picks the route: a plain copy when there is nothing to apply,
 * blend shapes written straight to the output when no bones are usable, or bones reading the input
 * or a temporary blended copy. The bone pass offers the work to the packed kernels first and falls
 * back to a scalar loop for other layouts. Blend shapes run before the bones because their offsets
 * are added to the undeformed vertices.
 */
#include "Runtime/Graphics/MeshSkinning.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/SkinningKernels.h"

namespace { namespace ORVEX_FILE_ID {

// Used twice: to skip whole channels, and to drop the side of a blend between two frames whose
// share is next to nothing.
constexpr float kSmallestWeight = 1e-4f;

// Vertices are raw bytes at run-time strides and offsets, so memcpy is used; it needs no alignment
// and breaks no aliasing rule.
Vector3f Read3(const uint8_t* p) {
    Vector3f v;
    std::memcpy(&v, p, 12);
    return v;
}

void Add3(uint8_t* p, const Vector3f& offset) {
    const Vector3f sum = Read3(p) + offset;
    std::memcpy(p, &sum, 12);
}

// Σ weight × matrix, element by element.
Matrix4x4f BlendMatrices(const Matrix4x4f* bones, const float* weights, const int32_t* indices, int count) {
    // The weights are used as given, without normalizing: two weights of 0.25 on the same bone
    // yield half its matrix. Each index must name an element of `bones`.
    Matrix4x4f m;
    for (int e = 0; e < 16; ++e) {
        float value = 0.0f;
        for (int b = 0; b < count; ++b) value += bones[indices[b]].m_Data[e] * weights[b];
        m.m_Data[e] = value;
    }
    return m;
}

// The record type behind `influences` follows from bonesPerVertex. With one bone it is a bare
// int32 index per vertex, so a constant weight of 1 stands in; with two or four it holds weights
// and indices.
Matrix4x4f InfluenceMatrix(const SkinningRequest& request, int vertex) {
    static const float kOne = 1.0f;
    switch (request.bonesPerVertex) {
        case 1:
            return BlendMatrices(request.skinMatrices, &kOne, static_cast<const int32_t*>(request.influences) + vertex, 1);
        case 2: {
            const BoneInfluence2& influence = static_cast<const BoneInfluence2*>(request.influences)[vertex];
            return BlendMatrices(request.skinMatrices, influence.weight, influence.boneIndex, 2);
        }
        default: {
            const BoneInfluence4& influence = static_cast<const BoneInfluence4*>(request.influences)[vertex];
            return BlendMatrices(request.skinMatrices, influence.weight, influence.boneIndex, 4);
        }
    }
}

// Every vertex follows its blended matrix; a request with tangents but without normals skins
// positions alone and keeps the rest of each vertex.
void SkinPlain(const SkinningRequest& request, const uint8_t* source) {
    const bool normals = request.skinNormals;
    const bool tangents = request.skinNormals && request.skinTangents;
    // The smaller stride keeps the copy from reading past an input vertex or writing past an
    // output vertex.
    const size_t copied = size_t(std::min(request.inStride, request.outStride));
    for (int v = 0; v < request.vertexCount; ++v) {
        const uint8_t* in = source + size_t(v) * request.inStride;
        uint8_t* out = request.outVertices + size_t(v) * request.outStride;
        // The whole vertex is copied first so that data after the skinned attributes, such as
        // colors or uvs, reaches the output. When skinning in place there is nothing to move.
        if (out != in) std::memmove(out, in, copied);
        const Matrix4x4f m = InfluenceMatrix(request, v);
        const Vector3f p = m.MultiplyPoint3(Read3(in));
        std::memcpy(out, &p, 12);
        if (normals) {
            const Vector3f n = m.MultiplyVector3(Read3(in + request.normalOffset));
            std::memcpy(out + request.normalOffset, &n, 12);
        }
        if (tangents) {
            const Vector3f t = m.MultiplyVector3(Read3(in + request.tangentOffset));
            std::memcpy(out + request.tangentOffset, &t, 12);
        }
    }
}

// The packed kernels take position (12), position and normal (24), or position, normal and
// tangent (40) with the same stride on both sides; false when the request is laid out otherwise.
bool SkinVectorized(const SkinningRequest& request, const uint8_t* source) {
    if (request.skinTangents && !request.skinNormals) return false;
    // Strides follow from 12 bytes per attribute, plus 16 for a tangent: 12 + 12 + 16 = 40.
    // Anything interleaved besides these changes the stride and sends the request to SkinPlain.
    const int stride = request.skinTangents ? 40 : (request.skinNormals ? 24 : 12);
    if (request.inStride != stride || request.outStride != stride) return false;
    if (request.skinNormals && request.normalOffset != 12) return false;
    if (request.skinTangents && request.tangentOffset != 24) return false;
    // Indexes the routine tables below, so each table must keep the order position, normal,
    // tangent.
    const int kind = request.skinTangents ? 2 : (request.skinNormals ? 1 : 0);
    const void* end = source + size_t(request.vertexCount) * stride;
    const Matrix4x4f* bones = request.skinMatrices;
    void* out = request.outVertices;
    switch (request.bonesPerVertex) {
        case 1: {
            static const decltype(&SkinPos1BoneNEON) kRoutines[3] = {&SkinPos1BoneNEON, &SkinPosNormal1BoneNEON,
                                                                     &SkinPosNormalTangent1BoneNEON};
            kRoutines[kind](bones, source, end, static_cast<const int32_t*>(request.influences), out);
            return true;
        }
        case 2: {
            static const decltype(&SkinPos2BonesNEON) kRoutines[3] = {&SkinPos2BonesNEON, &SkinPosNormal2BonesNEON,
                                                                      &SkinPosNormalTangent2BonesNEON};
            kRoutines[kind](bones, source, end, static_cast<const BoneInfluence2*>(request.influences), out);
            return true;
        }
        default: {
            static const decltype(&SkinPos4BonesNEON) kRoutines[3] = {&SkinPos4BonesNEON, &SkinPosNormal4BonesNEON,
                                                                      &SkinPosNormalTangent4BonesNEON};
            kRoutines[kind](bones, source, end, static_cast<const BoneInfluence4*>(request.influences), out);
            return true;
        }
    }
}

// The input as it is; a request without vertices may have no buffers at all.
void CopyInput(const SkinningRequest& request, uint8_t* destination) {
    // Negative counts become 0 before the multiplication; converted to size_t directly they would
    // turn into huge sizes.
    const size_t bytes = size_t(std::max(request.vertexCount, 0)) * size_t(std::max(request.inStride, 0));
    if (bytes != 0) std::memcpy(destination, request.inVertices, bytes);
}

bool HasBones(const SkinningRequest& request) {
    return request.influences != nullptr && request.skinMatrices != nullptr && request.boneCount > 0;
}

// ApplyBlendShapes dereferences the shapes and the weights without testing them, so this check has
// to come first.
bool HasBlendShapes(const SkinningRequest& request) {
    return request.blendShapes != nullptr && request.blendShapeWeights != nullptr && request.blendShapeWeightCount > 0 &&
           !request.blendShapes->channels.empty();
}

}}  // namespace ::ORVEX_FILE_ID

void ApplyBlendShapeFrame(const MeshBlendShape& frame, const BlendShapeData& data, float weight,
                          const SkinningRequest& request, uint8_t* destination) {
    // Written so that a weight of no number counts as at most the smallest one.
    if (!(weight > ORVEX_FILE_ID::kSmallestWeight)) return;
    // A weight past the full weight holds the frame at its full offset instead of extrapolating.
    weight = std::min(weight, 1.0f);
    const bool normals = request.skinNormals && frame.hasNormals;
    // Tangents also need normals, the same rule SkinPlain follows.
    const bool tangents = normals && request.skinTangents && frame.hasTangents;
    // Frames and indices are checked when the mesh loads; edits made since are skipped here.
    const size_t end = std::min<size_t>(size_t(frame.firstVertex) + frame.vertexCount, data.vertices.size());
    // The end was summed in size_t, so a large firstVertex cannot wrap around; a start at or past
    // the end gives no iterations.
    for (size_t i = frame.firstVertex; i < end; ++i) {
        const BlendShapeVertex& offset = data.vertices[i];
        if (offset.index >= uint32_t(request.vertexCount)) continue;
        // The destination has the input's layout, hence inStride and not outStride.
        uint8_t* vertex = destination + size_t(offset.index) * request.inStride;
        // Offsets are added to what is there, so several channels that move one vertex accumulate.
        // The destination must already hold the base vertices.
        ORVEX_FILE_ID::Add3(vertex, offset.vertex * weight);
        if (normals) ORVEX_FILE_ID::Add3(vertex + request.normalOffset, offset.normal * weight);
        if (tangents) ORVEX_FILE_ID::Add3(vertex + request.tangentOffset, offset.tangent * weight);
    }
}

void ApplyBlendShapes(const SkinningRequest& request, uint8_t* destination) {
    const BlendShapeData& data = *request.blendShapes;
    ORVEX_FILE_ID::CopyInput(request, destination);
    // Weights pair with channels by position; surplus entries on either side are ignored.
    const int channels = std::min<int>(request.blendShapeWeightCount, int(data.channels.size()));
    for (int c = 0; c < channels; ++c) {
        const float w = request.blendShapeWeights[c];
        const MeshBlendShapeChannel& channel = data.channels[size_t(c)];
        // Besides inactive channels, this skips one whose frame range is not covered by both the
        // shapes and the full weights, since both are indexed through raw pointers below.
        if (!(w > ORVEX_FILE_ID::kSmallestWeight) || channel.frameCount <= 0 || channel.frameIndex < 0 ||
            size_t(channel.frameIndex) + size_t(channel.frameCount) > std::min(data.shapes.size(), data.fullWeights.size()))
            continue;
        const MeshBlendShape* frames = data.shapes.data() + channel.frameIndex;
        const float* full = data.fullWeights.data() + channel.frameIndex;
        // Below the first full weight the first frame fades in from zero: with full[0] = 50, a
        // weight of 25 applies it at 0.5. A single frame takes this path for larger weights too:
        // 80 / 50 = 1.6, which is then capped at 1.
        if (w < full[0] || channel.frameCount == 1) {
            ApplyBlendShapeFrame(frames[0], data, full[0] > 0.0f ? w / full[0] : 1.0f, request, destination);
            continue;
        }
        // Finds the pair of frames around w. With full weights 30, 60 and 100, w = 45 stops at j =
        // 1 and gives t = 15 / 30 = 0.5, half of each frame. For w = 120, j stays at the last
        // frame and t = 1.5: the earlier frame gets -0.5 and is skipped, the last is capped at 1.
        int j = 1;
        while (j < channel.frameCount - 1 && full[j] < w) ++j;
        const float span = full[j] - full[j - 1];
        // Two equal full weights would divide by zero; the later frame then applies in full.
        const float t = span > 0.0f ? (w - full[j - 1]) / span : 1.0f;
        ApplyBlendShapeFrame(frames[j - 1], data, 1.0f - t, request, destination);
        ApplyBlendShapeFrame(frames[j], data, t, request, destination);
    }
}

void SkinMeshVertices(const SkinningRequest& request) {
    using namespace ORVEX_FILE_ID;
    // A bone count with no matching record type is treated as no bones, and blend shapes still
    // apply.
    const bool bones = HasBones(request) &&
                       (request.bonesPerVertex == 1 || request.bonesPerVertex == 2 || request.bonesPerVertex == 4);
    const bool shapes = HasBlendShapes(request);
    if (!bones && !shapes) {
        CopyInput(request, request.outVertices);
        return;
    }
    const uint8_t* source = request.inVertices;
    // Declared outside the block because `source` may point into it until the skinning at the end
    // is done.
    std::vector<uint8_t> blended;
    if (shapes) {
        if (!bones) {
            ApplyBlendShapes(request, request.outVertices);
            return;
        }
        blended.resize(size_t(request.vertexCount) * request.inStride);
        ApplyBlendShapes(request, blended.data());
        source = blended.data();
    }
    // SkinVectorized refuses a layout before it writes anything, so SkinPlain starts from
    // untouched data.
    if (!SkinVectorized(request, source)) SkinPlain(request, source);
}

// The job gets only a pointer, so the request and all it points to must stay alive until the job
// has run.
int SkinMeshVerticesJob(void* request) {
    SkinMeshVertices(*static_cast<const SkinningRequest*>(request));
    return 0;
}

// The pointer belongs to the channel's string and lasts only as long as that string is unchanged.
const char* GetBlendShapeChannelName(const BlendShapeData& data, int index) {
    if (index < 0 || size_t(index) >= data.channels.size()) return "";
    return data.channels[size_t(index)].name.c_str();
}

// `name` must not be null, because comparing it with a std::string reads its characters.
int GetBlendShapeChannelIndex(const BlendShapeData& data, const char* name) {
    for (size_t i = 0; i < data.channels.size(); ++i) {
        if (data.channels[i].name == name) return int(i);
    }
    return -1;
}

// Compares the stored hashes and never rehashes the names, so nameHash must be kept in step with
// the name. If two names share a hash, the earlier channel is returned.
int GetBlendShapeChannelIndexByHash(const BlendShapeData& data, uint32_t hash) {
    for (size_t i = 0; i < data.channels.size(); ++i) {
        if (data.channels[i].nameHash == hash) return int(i);
    }
    return -1;
}

// All four arrays go together, since channels index shapes, shapes index vertices, and each frame
// needs its full weight.
void ClearBlendShapeData(BlendShapeData& data) {
    data.vertices = dynamic_array<BlendShapeVertex>(kMemVertexData);
    data.shapes = dynamic_array<MeshBlendShape>(kMemVertexData);
    data.channels = dynamic_array<MeshBlendShapeChannel>(kMemVertexData);
    data.fullWeights = dynamic_array<float>(kMemVertexData);
}
