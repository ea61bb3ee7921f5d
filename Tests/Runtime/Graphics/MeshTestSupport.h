// Meshes for tests, and their serialized bytes: a sample mesh with every channel, two sub-meshes,
// skin and blend shapes; writing, reading and describing a mesh; field offsets inside its bytes.
#pragma once
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"

namespace OrvexTest {

// 12 vertices on a bent sheet, all channels, a triangle sub-mesh and a quad sub-mesh, two
// bones with two influences per vertex, one blend-shape channel of two frames.
inline void FillSampleMesh(Mesh& mesh, bool skinned = true) {
    // Twelve vertices form a grid of four columns and three rows: i % 4 gives x and i / 4 gives y,
    // so vertex 6 has x = 2, y = 1 and lands at (0.5, 0.75, 0.4).
    constexpr uint32_t kCount = 12;
    std::vector<Vector3f> positions(kCount), normals(kCount);
    std::vector<Vector4f> tangents(kCount);
    std::vector<Vector2f> uv(kCount), uv2(kCount);
    std::vector<ColorRGBA32> colors(kCount);
    for (uint32_t i = 0; i < kCount; ++i) {
        const float x = float(i % 4), y = float(i / 4);
        positions[i] = Vector3f(x - 1.5f, y * 0.75f, 0.1f * x * x);
        normals[i] = Normalize(Vector3f(-0.2f * x, 0.1f, i % 2 ? -1.0f : 1.0f));
        tangents[i] = Vector4f(0.6f, 0.8f, 0.0f, i % 2 ? 1.0f : -1.0f);
        uv[i] = Vector2f(x / 3.0f, y / 2.0f);
        uv2[i] = Vector2f(0.25f + x, 2.0f * y);
        // No component wraps at 8 bits: the last vertex, i = 11, gets 220, 244, 7 and 111.
        colors[i] = ColorRGBA32(uint8_t(20 * i), uint8_t(255 - i), 7, uint8_t(100 + i));
    }
    mesh.SetVertices(positions.data(), kCount);
    mesh.SetNormals(normals.data(), kCount);
    mesh.SetTangents(tangents.data(), kCount);
    mesh.SetUv(0, uv.data(), kCount);
    mesh.SetUv(1, uv2.data(), kCount);
    mesh.SetColors32(colors.data(), kCount);
    // Both sub-meshes must exist before SetIndices fills number 1.
    mesh.SetSubMeshCount(2);
    // The two sub-meshes share no vertices: the triangles use 0, 1, 4 and 5, the quad 6, 7, 10 and
    // 11, so each has a vertex range of its own.
    const uint16_t triangles[6] = {0, 1, 4, 1, 5, 4};
    const uint16_t quads[4] = {6, 7, 11, 10};
    mesh.SetIndices(triangles, 6, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    mesh.SetIndices(quads, 4, 1, kMeshTopologyQuads, Mesh::kIndices16Bit);
    // An unskinned mesh also goes without the blend shapes, since they are added below this
    // return.
    if (!skinned) return;

    Matrix4x4f bindPoses[2];
    bindPoses[1].Get(0, 3) = -1.0f;
    mesh.SetBindposes(bindPoses, 2);
    std::vector<BoneInfluence> skin(kCount);
    for (uint32_t i = 0; i < kCount; ++i) {
        // The weight moves linearly from bone 0 to bone 1: vertex 0 follows only bone 0, vertex 11
        // only bone 1, and the two weights sum to 1 throughout.
        const float w = float(i) / float(kCount - 1);
        skin[i] = {{1.0f - w, w, 0, 0}, {0, 1, 0, 0}};
    }
    mesh.SetBoneWeights(skin.data(), kCount);
    mesh.GetBoneNameHashes().push_back(0x1234u);
    mesh.GetBoneNameHashes().push_back(0xBEEFu);
    mesh.SetRootBoneNameHash(0x1234u);

    BlendShapeData& shapes = mesh.GetBlendShapeData();
    // The deltas sit on mesh vertices 0, 2 and 4. The first shape takes the first two entries of
    // this array and the second shape the remaining one.
    for (uint32_t i = 0; i < 3; ++i) {
        BlendShapeVertex vertex;
        vertex.vertex = Vector3f(0, 0.5f * float(i + 1), 0);
        vertex.normal = Vector3f(0, 0, 0.1f);
        vertex.index = i * 2;
        shapes.vertices.push_back(vertex);
    }
    shapes.shapes.push_back({0, 2, true, false});
    shapes.shapes.push_back({2, 1, false, false});
    MeshBlendShapeChannel channel;
    channel.name = "smile";
    channel.nameHash = 77;
    channel.frameIndex = 0;
    channel.frameCount = 2;
    shapes.channels.push_back(channel);
    // One weight per frame, in the frames' order.
    shapes.fullWeights.push_back(50.0f);
    shapes.fullWeights.push_back(100.0f);
    // The arrays were filled directly through the reference, so the mesh is notified once they are
    // all complete.
    mesh.OnBlendShapesChanged();
}

// The temp-memory buffer lasts only for this call, so the bytes are copied into a vector the
// caller owns.
inline std::vector<uint8_t> MeshBytes(Mesh& mesh, uint32_t flags = 0) {
    dynamic_array<uint8_t> buffer(kMemTempAlloc);
    WriteObjectToBuffer(mesh, buffer, flags);
    return std::vector<uint8_t>(buffer.begin(), buffer.end());
}

inline void ReadMesh(Mesh& mesh, const std::vector<uint8_t>& bytes, uint32_t flags = 0) {
    dynamic_array<uint8_t> buffer(kMemTempAlloc);
    buffer.assign(bytes.begin(), bytes.end());
    ReadObjectFromBuffer(mesh, buffer, flags);
}

// The mesh's fields become children of the "Base" root. FieldOffsets starts at those children, so
// its paths begin with a field name and not with "Base".
inline void MeshTypeTree(Mesh& mesh, TypeTree& tree) {
    tree.Clear();
    TypeTreeTransfer transfer(tree, 0, &mesh, sizeof(Mesh));
    transfer.BeginTransfer("Base", "Mesh", &mesh, 0);
    mesh.VirtualRedirectTransfer(transfer);
    transfer.EndTransfer();
}

// Byte offset of the first occurrence of every field path ("m_SubMeshes.Array.data.topology";
// an array's count is at "<path>.Array.size").
class FieldOffsets {
public:
    // One position runs through all top-level fields in tree order, so the tree must describe
    // exactly these bytes, written with the same layout.
    FieldOffsets(const TypeTree& tree, const std::vector<uint8_t>& bytes) : m_Bytes(bytes) {
        size_t position = 0;
        for (const TypeTree& child : tree.m_Children) Walk(child, child.m_Name.c_str(), position);
    }
    // An unknown path gives size_t(-1), and so does an element path of an array that is empty in
    // these bytes.
    size_t operator[](const std::string& path) const {
        const auto found = m_Offsets.find(path);
        return found == m_Offsets.end() ? size_t(-1) : found->second;
    }

private:
    // Advances position past the node's data and records where it began. Since emplace keeps an
    // existing entry, and all elements of an array share one ".data" path, element 0 wins. With a
    // count of 2 at byte 8 and 4-byte elements, ".size" is 8, ".data" is 12 and the walk goes on
    // at 20.
    void Walk(const TypeTree& node, const std::string& path, size_t& position) {
        m_Offsets.emplace(path, position);
        if (node.m_IsArray) {
            m_Offsets.emplace(path + ".size", position);
            uint32_t count = 0;
            std::memcpy(&count, m_Bytes.data() + position, 4);
            position += 4;
            // The last child of an array node describes one element; the count before it was
            // already consumed above.
            for (uint32_t i = 0; i < count; ++i) Walk(node.m_Children.back(), path + ".data", position);
        } else if (node.m_Children.empty()) {
            position += size_t(node.m_ByteSize);
        } else {
            for (const TypeTree& child : node.m_Children) Walk(child, path + "." + child.m_Name.c_str(), position);
        }
        // Padding follows the whole node, children included, and counts from the start of the
        // bytes: 13 becomes 16, while 16 stays.
        if (node.m_MetaFlag & MetaAlignAfter) position = (position + 3) & ~size_t(3);
    }

    // Read only during construction; later lookups use the recorded offsets, which describe the
    // bytes as they were then.
    const std::vector<uint8_t>& m_Bytes;
    std::map<std::string, size_t> m_Offsets;
};

// T decides how many bytes are overwritten, so a one-byte field needs a uint8_t value, as a plain
// int would cover its neighbours too. The offset plus sizeof(T) must lie within the bytes.
template <class T>
void Poke(std::vector<uint8_t>& bytes, size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

}  // namespace OrvexTest
