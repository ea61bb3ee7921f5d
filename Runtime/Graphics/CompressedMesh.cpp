/*
 * Packs a mesh's geometry into bit-packed vectors and rebuilds it from them. Compress quantises
 * positions, uv, normals and tangents with the bit counts of its level and leaves missing optional
 * channels empty. Decompress relies on that: item counts alone tell it how many vertices there are
 * and which channels exist. It runs its count checks before touching the mesh, then swaps in the
 * skin, checks the vertex formats, and only afterwards replaces indices and vertex data. Bone
 * weights go through two helpers that must agree on where a vertex ends.
 */
#include "Runtime/Graphics/CompressedMesh.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace { namespace ORVEX_FILE_ID {

// Rows are levels 1 to 3, columns positions, uv and normals; tangents share the normals' count. At
// level 2 a position takes 3 x 16 = 48 bits in place of 96.
constexpr MeshCompressionBits kBitsByLevel[3] = {{20, 16, 8}, {16, 10, 8}, {10, 8, 6}};

// Runs a channel getter into a new array. The getter receives only a pointer, so it must write no
// more than GetVertexCount() elements.
template <class T>
std::vector<T> ReadAll(const Mesh& mesh, void (Mesh::*getter)(T*) const) {
    std::vector<T> values(mesh.GetVertexCount());
    (mesh.*getter)(values.data());
    return values;
}

// Per vertex: the quantised weights up to the last one that counts, and their bone indices;
// a vertex whose three weights leave room gets its fourth bone index with the weight implied.
void CompressWeights(const dynamic_array<BoneInfluence>& skin, std::vector<uint32_t>& weights,
                     std::vector<uint32_t>& bones) {
    for (const BoneInfluence& influence : skin) {
        int last = 0;
        // Slot 0 is not tested: a vertex without any weight still gets one entry, and its
        // shortfall of 31 later turns into full weight on its first bone.
        for (int slot = 3; slot >= 1; --slot) {
            if (influence.weight[slot] != 0.0f) {
                last = slot;
                break;
            }
        }
        uint32_t sum = 0;
        for (int j = 0;; ++j) {
            // NaN is replaced before the clamp, which would pass it on, and converting NaN to an
            // integer is undefined.
            const float weight = std::clamp(std::isnan(influence.weight[j]) ? 0.0f : influence.weight[j], 0.0f, 1.0f);
            const uint32_t value = uint32_t(weight * 31.0f);
            weights.push_back(value);
            bones.push_back(uint32_t(influence.boneIndex[j]));
            sum += value;
            // The third weight is the last one written. A sum of 31 also ends the vertex, because
            // the decoder stops there and would take anything further for the next vertex.
            if (j == last || j == 2 || sum >= 31) break;
        }
        // For weights 0.4, 0.3, 0.2 and 0.1 the stored values are 12, 9 and 6; their sum of 27
        // leaves 4/31 for the fourth bone, so only its index is written.
        if (last == 3 && sum < 31) {
            bones.push_back(uint32_t(influence.boneIndex[3]));
        } else if (last <= 2 && sum < 31) {
            // With no fourth bone, the last weight takes the rounding loss so that the vertex ends
            // at exactly 31: 0.5 and 0.5 give 15 and 15, then 15 and 16. Without this the decoder
            // would go on reading and lose its place.
            weights.back() += 31 - sum;
        }
    }
}

// False when the weights and bone indices do not describe exactly vertexCount vertices.
bool DecompressWeights(const std::vector<uint32_t>& weights, const std::vector<uint32_t>& bones, uint32_t vertexCount,
                       dynamic_array<BoneInfluence>& skin) {
    // Two cursors, because a vertex can have one more bone index than weights. Neither vector
    // marks where a vertex starts, so one wrong value can shift all that follow.
    size_t w = 0, b = 0;
    skin.resize(vertexCount);
    for (uint32_t v = 0; v < vertexCount; ++v) {
        BoneInfluence influence = {};
        uint64_t sum = 0;
        for (int j = 0; j < 3; ++j) {
            if (w >= weights.size() || b >= bones.size()) return false;
            const uint32_t value = weights[w++];
            influence.weight[j] = float(value) / 31.0f;
            influence.boneIndex[j] = int32_t(bones[b++]);
            sum += value;
            if (sum >= 31) break;
            if (j == 2) {
                if (b >= bones.size()) return false;
                influence.weight[3] = float(31 - int(sum)) / 31.0f;
                influence.boneIndex[3] = int32_t(bones[b++]);
            }
        }
        skin[v] = influence;
    }
    return w == weights.size() && b == bones.size();
}

// Normals and tangents keep x and y; z comes back from the unit length and a sign.
Vector3f RebuildUnitVector(float x, float y, bool positiveZ) {
    // Quantised x and y can together be longer than 1. For 0.9 and 0.5, zz is -0.06: z stays 0 and
    // both are divided by 1.03, giving about 0.874 and 0.486.
    const float zz = 1.0f - x * x - y * y;
    float z = 0.0f;
    if (zz >= 0.0f) {
        z = std::sqrt(zz);
    } else {
        const float length = std::sqrt(x * x + y * y);
        x /= length;
        y /= length;
    }
    return Vector3f(x, y, positiveZ ? z : -z);
}

}}  // namespace ::ORVEX_FILE_ID

// Levels outside 1 to 3 are clamped, so 0 gives the bits of level 1 and 9 those of level 3.
MeshCompressionBits GetMeshCompressionBits(int level) {
    return ORVEX_FILE_ID::kBitsByLevel[std::clamp(level, 1, 3) - 1];
}

void CompressedMesh::Compress(const Mesh& mesh, int level) {
    using namespace ORVEX_FILE_ID;
    const MeshCompressionBits bits = GetMeshCompressionBits(level);
    const uint32_t count = mesh.GetVertexCount();
    const uint32_t channels = mesh.GetAvailableChannels();

    const std::vector<Vector3f> positions = ReadAll(mesh, &Mesh::GetVertices);
    m_Vertices.PackFloats(reinterpret_cast<const float*>(positions.data()), 3, sizeof(Vector3f), count, bits.positions, false);

    const uint16_t* indices = reinterpret_cast<const uint16_t*>(mesh.GetIndexBuffer().data());
    m_Triangles.PackInts(indices, mesh.GetTotalIndexCount());

    const bool hasUv = (channels & kChannelMaskTexCoord0) != 0;
    const bool hasUv2 = (channels & kChannelMaskTexCoord1) != 0;
    // An empty vector is how Decompress recognises a missing channel, so what an earlier Compress
    // left has to go first.
    m_UV.Clear();
    if (hasUv) {
        // The second set follows the whole first set instead of being interleaved. With 100
        // vertices and both sets there are 400 values, and the second set starts at value 200.
        std::vector<Vector2f> uvs(size_t(count) * (hasUv2 ? 2 : 1));
        mesh.GetUv(0, uvs.data());
        if (hasUv2) mesh.GetUv(1, uvs.data() + count);
        m_UV.PackFloats(reinterpret_cast<const float*>(uvs.data()), 2, sizeof(Vector2f), uvs.size(), bits.uv, true);
    } else if (hasUv2) {
        // Decompress tells the sets apart by the item count alone, so a lone second set would come
        // back as the first.
        WarningStringObject("Mesh compression doesn't work on Meshes wich only have a UV1 channel but no UV0 channel. "
                            "UVs will be dropped.",
                            mesh.GetInstanceID());
    }

    m_Normals.Clear();
    m_NormalSigns.Clear();
    if ((channels & kChannelMaskNormal) != 0) {
        const std::vector<Vector3f> normals = ReadAll(mesh, &Mesh::GetNormals);
        // The stride of a full Vector3f with two values per row steps over z, of which only the
        // sign is kept below.
        m_Normals.PackFloats(reinterpret_cast<const float*>(normals.data()), 2, sizeof(Vector3f), count, bits.normals, false);
        std::vector<uint32_t> signs(count);
        for (uint32_t v = 0; v < count; ++v) signs[v] = normals[v].z > 0.0f ? 1 : 0;
        m_NormalSigns.PackInts(signs.data(), signs.size());
    }

    m_Tangents.Clear();
    m_TangentSigns.Clear();
    if ((channels & kChannelMaskTangent) != 0) {
        const std::vector<Vector4f> tangents = ReadAll(mesh, &Mesh::GetTangents);
        m_Tangents.PackFloats(reinterpret_cast<const float*>(tangents.data()), 2, sizeof(Vector4f), count, bits.normals, false);
        std::vector<uint32_t> signs(size_t(count) * 2);
        for (uint32_t v = 0; v < count; ++v) {
            // Two signs per vertex, side by side: z for rebuilding the direction, w for the fourth
            // component, which is reduced to plus or minus 1.
            signs[2 * v] = tangents[v].z > 0.0f ? 1 : 0;
            signs[2 * v + 1] = tangents[v].w > 0.0f ? 1 : 0;
        }
        m_TangentSigns.PackInts(signs.data(), signs.size());
    }

    m_Colors.Clear();
    if ((channels & kChannelMaskColor) != 0) {
        const std::vector<ColorRGBA32> colors = ReadAll(mesh, &Mesh::GetColors32);
        std::vector<uint32_t> packed(count);
        for (uint32_t v = 0; v < count; ++v) packed[v] = colors[v].GetPacked();
        m_Colors.PackInts(packed.data(), packed.size());
    }

    std::vector<uint32_t> weights, bones;
    CompressWeights(mesh.GetBoneWeights(), weights, bones);
    m_Weights.PackInts(weights.data(), weights.size());
    m_BoneIndices.PackInts(bones.data(), bones.size());
    // No bind poses are written here; with the vector empty, Decompress leaves the mesh's
    // m_BindPose alone.
    m_BindPoses.Clear();
}

const char* CompressedMesh::Decompress(Mesh& mesh) const {
    using namespace ORVEX_FILE_ID;
    const PackedFloatVector* floats[] = {&m_Vertices, &m_UV, &m_BindPoses, &m_Normals, &m_Tangents};
    const PackedIntVector* ints[] = {&m_Weights, &m_NormalSigns, &m_TangentSigns, &m_BoneIndices, &m_Triangles, &m_Colors};
    auto valid = [](const auto* vector) { return vector->IsValid(); };
    if (!std::all_of(std::begin(floats), std::end(floats), valid) || !std::all_of(std::begin(ints), std::end(ints), valid))
        return "a compressed vector has a bit size above 32 or fewer bytes than its items need";
    // Positions are never stored without bits, so the bytes bound the vertex count; items without
    // bits take no bytes, so only the vertex count bounds theirs: no mesh has more of anything
    // than four per vertex.
    if (m_Vertices.GetNumItems() != 0 && m_Vertices.GetBitSize() == 0) return "the compressed positions have no bits";
    if (m_Vertices.GetNumItems() % 3 != 0) return "the compressed positions are not whole vertices";
    // The limit below also keeps products such as 4 * count, at most 262140, well inside 32 bits
    // in the later checks.
    const uint32_t count = m_Vertices.GetNumItems() / 3;
    if (count > kMeshMaxVertexCount) return "the compressed mesh has more than 65535 vertices";
    auto tooManyWithoutBits = [&](const auto* v) { return v->GetBitSize() == 0 && v->GetNumItems() > 4 * uint64_t(count); };
    if (std::any_of(std::begin(floats), std::end(floats), tooManyWithoutBits) ||
        std::any_of(std::begin(ints), std::end(ints), tooManyWithoutBits))
        return "a compressed vector without bits has more items than the vertices allow";
    const uint32_t uvItems = m_UV.GetNumItems();
    if (uvItems != 0 && uvItems != 2 * count && uvItems != 4 * count)
        return "the compressed uv do not match the vertices";
    if (m_Normals.GetNumItems() != 0 && (m_Normals.GetNumItems() != 2 * count || m_NormalSigns.GetNumItems() != count))
        return "the compressed normals do not match the vertices";
    if (m_Tangents.GetNumItems() != 0 &&
        (m_Tangents.GetNumItems() != 2 * count || m_TangentSigns.GetNumItems() != 2 * count))
        return "the compressed tangents do not match the vertices";
    if (m_Colors.GetNumItems() != 0 && m_Colors.GetNumItems() != count)
        return "the compressed colours do not match the vertices";
    if (m_BindPoses.GetNumItems() % 16 != 0) return "the compressed bind poses are not whole matrices";

    dynamic_array<BoneInfluence> skin(kMemVertexData);
    // CompressWeights writes at most three weights and four bone indices per vertex. Checking this
    // first bounds the two arrays allocated below.
    if (m_Weights.GetNumItems() > 3 * count || m_BoneIndices.GetNumItems() > 4 * count)
        return "the compressed bone weights and bone indices do not match the vertices";
    if (m_Weights.GetNumItems() != 0) {
        std::vector<uint32_t> weights(m_Weights.GetNumItems()), bones(m_BoneIndices.GetNumItems());
        m_Weights.UnpackInts(weights.data());
        m_BoneIndices.UnpackInts(bones.data());
        if (!DecompressWeights(weights, bones, count, skin))
            return "the compressed bone weights and bone indices do not match the vertices";
    }

    uint32_t channels = 0;
    if (count != 0) channels |= kChannelMaskPosition;
    if (m_Normals.GetNumItems() != 0) channels |= kChannelMaskNormal;
    if (m_Colors.GetNumItems() != 0) channels |= kChannelMaskColor;
    if (uvItems != 0) channels |= kChannelMaskTexCoord0;
    // The test for zero matters when count is 0: 0 equals 4 * 0, and an empty mesh would otherwise
    // gain a second uv channel.
    if (uvItems != 0 && uvItems == 4 * count) channels |= kChannelMaskTexCoord1;
    if (m_Tangents.GetNumItems() != 0) channels |= kChannelMaskTangent;

    // The decoded channels are full floats: a layout of compact formats cannot take them.
    mesh.m_Skin.swap(skin);
    // The new skin is already in place when the mesh is asked for its format table; on a mismatch
    // the second swap puts the old skin back.
    const ChannelFormatDim* table = mesh.GetVertexFormatTable();
    const ChannelFormatDim* full = ::GetVertexFormatTable(kVertexFormatsFull);
    for (int c = 0; c < kVertexChannelCount; ++c) {
        if ((channels & (1u << c)) == 0) continue;
        if (table[c].format != full[c].format || table[c].dimension != full[c].dimension) {
            mesh.m_Skin.swap(skin);
            return "mesh compression cannot be combined with compact vertex streams on this device";
        }
    }

    mesh.m_IndexBuffer.clear();
    mesh.m_IndexBuffer.resize(size_t(m_Triangles.GetNumItems()) * 2);
    m_Triangles.UnpackInts(reinterpret_cast<uint16_t*>(mesh.m_IndexBuffer.data()));

    VertexData fresh;
    mesh.m_VertexData.Swap(fresh);
    mesh.ResizeVertices(count, channels);
    const VertexData& data = mesh.m_VertexData;
    std::vector<float> values;
    // values is shared scratch space that each call overwrites, so a channel must be copied out
    // before the next is unpacked. first counts floats, not vertices.
    auto unpackInto = [&](const PackedFloatVector& source, int perVertex, size_t first) {
        values.assign(size_t(count) * perVertex, 0.0f);
        source.UnpackFloats(values.data(), perVertex, sizeof(float) * perVertex, first, count);
    };
    if (count != 0) {
        unpackInto(m_Vertices, 3, 0);
        const auto out = data.GetChannelStrideIterator<Vector3f>(kChannelPosition);
        for (uint32_t v = 0; v < count; ++v) out.Set(v, Vector3f(values[3 * v], values[3 * v + 1], values[3 * v + 2]));
    }
    for (int set = 0; set < 2; ++set) {
        const int channel = set == 0 ? kChannelTexCoord0 : kChannelTexCoord1;
        if ((channels & (1u << channel)) == 0) continue;
        unpackInto(m_UV, 2, size_t(set) * 2 * count);
        const auto out = data.GetChannelStrideIterator<Vector2f>(channel);
        for (uint32_t v = 0; v < count; ++v) out.Set(v, Vector2f(values[2 * v], values[2 * v + 1]));
    }
    if (m_BindPoses.GetNumItems() != 0) {
        mesh.m_BindPose.resize(m_BindPoses.GetNumItems() / 16);
        m_BindPoses.UnpackFloats(reinterpret_cast<float*>(mesh.m_BindPose.data()), 16, sizeof(Matrix4x4f), 0, -1);
    }
    if ((channels & kChannelMaskNormal) != 0) {
        unpackInto(m_Normals, 2, 0);
        std::vector<uint32_t> signs(count);
        m_NormalSigns.UnpackInts(signs.data());
        const auto out = data.GetChannelStrideIterator<Vector3f>(kChannelNormal);
        for (uint32_t v = 0; v < count; ++v) out.Set(v, RebuildUnitVector(values[2 * v], values[2 * v + 1], signs[v] != 0));
    }
    if ((channels & kChannelMaskTangent) != 0) {
        unpackInto(m_Tangents, 2, 0);
        std::vector<uint32_t> signs(size_t(count) * 2);
        m_TangentSigns.UnpackInts(signs.data());
        const auto out = data.GetChannelStrideIterator<Vector4f>(kChannelTangent);
        for (uint32_t v = 0; v < count; ++v) {
            const Vector3f t = RebuildUnitVector(values[2 * v], values[2 * v + 1], signs[2 * v] != 0);
            // Only a stored 1 gives +1; any other value gives -1.
            out.Set(v, Vector4f(t.x, t.y, t.z, signs[2 * v + 1] == 1 ? 1.0f : -1.0f));
        }
    }
    if ((channels & kChannelMaskColor) != 0) {
        std::vector<uint32_t> colors(count);
        m_Colors.UnpackInts(colors.data());
        const auto out = data.GetChannelStrideIterator<ColorRGBA32>(kChannelColor);
        for (uint32_t v = 0; v < count; ++v) {
            ColorRGBA32 color;
            color.SetPacked(colors[v]);
            out.Set(v, color);
        }
    }
    return nullptr;
}

// One list serves every transfer type, so its order is the order in which fields are written and
// read; moving a line changes the stored layout.
template <class TransferFunction>
void CompressedMesh::Transfer(TransferFunction& transfer) {
    TRANSFER(m_Vertices);
    TRANSFER(m_UV);
    TRANSFER(m_BindPoses);
    TRANSFER(m_Normals);
    TRANSFER(m_Tangents);
    TRANSFER(m_Weights);
    TRANSFER(m_NormalSigns);
    TRANSFER(m_TangentSigns);
    TRANSFER(m_BoneIndices);
    TRANSFER(m_Triangles);
    TRANSFER(m_Colors);
}

// The template's body is visible only here, so each transfer type used elsewhere needs its
// instantiation below.
template void CompressedMesh::Transfer(BinaryWriteTransfer&);
template void CompressedMesh::Transfer(BinaryReadTransfer&);
template void CompressedMesh::Transfer(ReferenceRemapTransfer&);
template void CompressedMesh::Transfer(TypeTreeTransfer&);
