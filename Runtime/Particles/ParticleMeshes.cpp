/*
 * Caches the renderer's drawable meshes and turns particles into full copies of them, written into
 * borrowed vertex and index buffers. SetMesh rebuilds the cache, which packs the usable meshes at
 * the front along with their triangle lists. A draw describes those slots, picks a mesh per
 * particle from its random seed, splits the particles into chunks, and for each chunk borrows
 * space, fills it, returns it and draws it. Triangle lists are cached while vertex streams are
 * looked up at each draw, so the two are checked against each other before use.
 */
#include "Runtime/Particles/ParticleMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/TriangleStrips.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleRenderData.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"

namespace { namespace ORVEX_FILE_ID {

// These defaults are read with stride 0, so every vertex gets the same value. White leaves the
// particle's colour unchanged by the tint.
const float kZeroNormal[3] = {0.0f, 0.0f, 0.0f};
const float kZeroTangent[4] = {0.0f, 0.0f, 0.0f, 0.0f};
const ColorRGBA32 kWhite(255, 255, 255, 255);
const float kZeroUV[2] = {0.0f, 0.0f};
constexpr uint32_t kMeshRandomOffset = 0xBC524E5Fu;
constexpr int kTriangleTopology = 0;
constexpr float kNoAxis = 0.00001f;

// The triangle list of a mesh's only sub-mesh; none for topologies other than triangles and strips.
void CopyTriangleList(const Mesh& mesh, dynamic_array<uint16_t>& out) {
    out.resize(0);
    const SubMesh& subMesh = mesh.GetSubMesh(0);
    const uint16_t* indices = mesh.GetSubMeshIndexPointer(0);
    if (indices == nullptr) return;
    // The sub-mesh's own count is capped by what the index buffer holds past its first byte, so
    // the copy stays inside the buffer.
    const size_t available = (mesh.GetIndexBuffer().size() - subMesh.firstByte) / sizeof(uint16_t);
    const size_t count = std::min<size_t>(subMesh.indexCount, available);
    if (subMesh.topology == kMeshTopologyTriangles) {
        // Only whole triangles: a partial one would leave index slots of the chunk unwritten.
        out.assign(indices, indices + count - count % 3);
    } else if (subMesh.topology == kMeshTopologyTriangleStrip) {
        // The list is sized first because the expansion writes through a raw pointer.
        out.resize(CountStripTriangles16(indices, count) * 3);
        ExpandStrip16(indices, count, out.data());
    }
}

template <class T>
T Read(const uint8_t* stream, uint32_t stride, int i) {
    // Copying the bytes puts no alignment demand on the stream; with stride 0, each i reads the
    // same element.
    T value;
    std::memcpy(&value, stream + size_t(i) * stride, sizeof(T));
    return value;
}

template <class T>
uint8_t* Write(uint8_t* out, const T& value) {
    std::memcpy(out, &value, sizeof(T));
    return out + sizeof(T);
}

// The mesh's channel, or the constant default with stride 0.
void Stream(const Mesh& mesh, int channel, const void* fallback, const uint8_t*& pointer, uint32_t& stride) {
    const StrideIterator<uint8_t> it = mesh.GetVertexData().GetChannelStrideIterator<uint8_t>(channel);
    if (mesh.IsAvailable(channel) && it.pointer != nullptr) {
        pointer = it.pointer;
        stride = uint32_t(it.stride);
    } else {
        pointer = static_cast<const uint8_t*>(fallback);
        stride = 0;
    }
}

}}  // namespace ::ORVEX_FILE_ID

// The descriptor only borrows: it points into the mesh's vertex data and into `indices`, so both
// must stay unchanged while it is in use.
bool BuildMeshStreamDescriptor(const Mesh& mesh, const dynamic_array<uint16_t>& indices, MeshStreamDescriptor& out) {
    using namespace ORVEX_FILE_ID;
    const StrideIterator<Vector3f> positions = mesh.GetVertexData().GetChannelStrideIterator<Vector3f>(kShaderChannelVertex);
    if (mesh.GetVertexCount() == 0 || positions.pointer == nullptr) return false;
    out.vertexCount = int32_t(mesh.GetVertexCount());
    out.position = positions.pointer;
    out.positionStride = uint32_t(positions.stride);
    Stream(mesh, kShaderChannelNormal, kZeroNormal, out.normal, out.normalStride);
    Stream(mesh, kShaderChannelTangent, kZeroTangent, out.tangent, out.tangentStride);
    Stream(mesh, kShaderChannelColor, &kWhite, out.color, out.colorStride);
    Stream(mesh, kShaderChannelTexCoord0, kZeroUV, out.uv, out.uvStride);
    out.indexCount = int32_t(indices.size());
    out.indices = indices.data();
    return true;
}

int ChooseParticleMesh(float r, int n) {
    for (int m = 0; m < n; ++m)
        if (float(m) / float(n) <= r && r <= float(m + 1) / float(n)) return m;
    return n - 1;
}

// Vertices are packed without padding in the order position, normal, colour, uv, tangent: 24 bytes
// plain, 36 with normals, 52 with tangents. The caller must have reserved vertexCount times that
// size.
uint8_t* WriteMeshParticleVertices(const MeshStreamDescriptor& mesh, const ColorRGBA32& color, const Matrix4x4f& instance,
                                   const Matrix4x4f& rotation, uint32_t channelMask, uint8_t* out) {
    using namespace ORVEX_FILE_ID;
    if (channelMask != kMeshParticleChannelsPlain && channelMask != kMeshParticleChannelsNormals &&
        channelMask != kMeshParticleChannelsTangents) {
        ErrorString("Invalid normalTangentMask");
        return out;
    }
    const bool normals = channelMask != kMeshParticleChannelsPlain;
    const bool tangents = channelMask == kMeshParticleChannelsTangents;
    // Adding 1 before the shift makes 255 neutral: 256 * p >> 8 is p. A mesh value of 127 and a
    // particle value of 200 give 128 * 200 >> 8 = 100.
    const auto tint = [](uint8_t m, uint8_t p) { return uint8_t(((uint32_t(m) + 1u) * uint32_t(p)) >> 8); };
    for (int v = 0; v < mesh.vertexCount; ++v) {
        out = Write(out, instance.MultiplyPoint3(Read<Vector3f>(mesh.position, mesh.positionStride, v)));
        // Normals and tangents use the unscaled rotation, so the particle's size does not change
        // their length.
        if (normals) out = Write(out, rotation.MultiplyVector3(Read<Vector3f>(mesh.normal, mesh.normalStride, v)));
        const ColorRGBA32 c = Read<ColorRGBA32>(mesh.color, mesh.colorStride, v);
        out = Write(out, ColorRGBA32(tint(c.r, color.r), tint(c.g, color.g), tint(c.b, color.b), tint(c.a, color.a)));
        std::memcpy(out, mesh.uv + size_t(v) * mesh.uvStride, 2 * sizeof(float));
        out += 2 * sizeof(float);
        if (tangents) {
            float t[4];
            std::memcpy(t, mesh.tangent + size_t(v) * mesh.tangentStride, sizeof(t));
            const Vector3f turned = rotation.MultiplyVector3(Vector3f(t[0], t[1], t[2]));
            // The tangent's fourth component is not part of the direction and is passed on
            // unturned.
            const float written[4] = {turned.x, turned.y, turned.z, t[3]};
            out = Write(out, written);
        }
    }
    return out;
}

// Each entry of chunkEnds is the index one past a chunk's last particle. Five particles whose mesh
// has 12000 indices and few vertices give 2, 4, 5, since a third would reach 36000 indices. A mesh
// over a limit by itself gets a chunk of its own, and no particles give no chunks.
void SplitMeshChunks(const MeshStreamDescriptor* meshes, const int* meshOf, size_t count, dynamic_array<size_t>& chunkEnds) {
    chunkEnds.resize(0);
    uint64_t vertices = 0, indices = 0;
    for (size_t k = 0; k < count; ++k) {
        const MeshStreamDescriptor& mesh = meshes[meshOf[k]];
        const bool fits = vertices + uint64_t(mesh.vertexCount) <= kMaxMeshChunkVertices &&
                          indices + uint64_t(mesh.indexCount) <= kMaxMeshChunkIndices;
        if (k > 0 && !fits) {
            chunkEnds.push_back(k);
            vertices = indices = 0;
        }
        vertices += uint64_t(mesh.vertexCount);
        indices += uint64_t(mesh.indexCount);
    }
    if (count > 0) chunkEnds.push_back(count);
}

void ParticleSystemRenderer::SetMesh(int slot, Mesh* mesh) {
    m_Meshes[slot] = mesh;
    UpdateCachedMeshes();
}

// Every slot is emptied before refilling because usable meshes move forward: with only slots 1 and
// 3 usable, they land in cache entries 0 and 1, and the rest must not keep old data.
void ParticleSystemRenderer::UpdateCachedMeshes() {
    int usable = 0;
    m_ReportedMissingVertices = false;
    for (int j = 0; j < kMeshCount; ++j) {
        m_MeshUsers[j].Clear();
        m_CachedMeshes[j] = nullptr;
        m_CachedIndices[j].resize(0);
        m_CachedVerticesNamed[j] = 0;
    }
    for (int j = 0; j < kMeshCount; ++j) {
        Mesh* mesh = m_Meshes[j].Get();
        if (mesh == nullptr || mesh->GetSubMeshCount() != 1) continue;
        m_CachedMeshes[usable] = mesh;
        dynamic_array<uint16_t>& indices = m_CachedIndices[usable];
        ORVEX_FILE_ID::CopyTriangleList(*mesh, indices);
        // The highest index plus one is the vertex count the mesh must have: indices 0, 1, 5 need
        // 6 vertices.
        if (!indices.empty()) m_CachedVerticesNamed[usable] = uint32_t(*std::max_element(indices.begin(), indices.end())) + 1u;
        bool listed = false;
        // A mesh set in two slots keeps two cache entries, and so twice the share of particles,
        // but is registered with its user list only once.
        for (int k = 0; k < usable; ++k) listed = listed || m_CachedMeshes[k] == mesh;
        if (!listed) m_MeshUsers[usable].SetTarget(&mesh->GetObjectUsers());
        ++usable;
    }
}

void ParticleSystemRenderer::OnMeshDeleted(int meshInstanceID) {
    // The search runs through all slots because one mesh can fill several. It reads the cached
    // pointer's instance ID, so the mesh object must still exist during this call.
    for (int j = 0; j < kMeshCount; ++j) {
        if (m_CachedMeshes[j] == nullptr || m_CachedMeshes[j]->GetInstanceID() != meshInstanceID) continue;
        m_CachedMeshes[j] = nullptr;
        m_MeshUsers[j].Clear();
    }
}

bool ParticleSystemRenderer::DescribeCachedMesh(int slot, MeshStreamDescriptor& out) {
    const Mesh* mesh = m_CachedMeshes[slot];
    if (mesh == nullptr || m_CachedIndices[slot].empty() || !BuildMeshStreamDescriptor(*mesh, m_CachedIndices[slot], out))
        return false;
    // The vertex count is read at draw time but the indices date from the last cache update, so a
    // mesh that has since shrunk is refused here rather than read past its end.
    if (m_CachedVerticesNamed[slot] <= uint32_t(out.vertexCount)) return true;
    if (!m_ReportedMissingVertices)
        ErrorStringObject(FormatString("Mesh particles: the mesh '%s' has fewer vertices than its indices name and is not drawn",
                                       mesh->GetName()),
                          GetInstanceID());
    // One flag serves all slots and is reset by UpdateCachedMeshes, so the error appears once per
    // cache update and not every frame.
    m_ReportedMissingVertices = true;
    return false;
}

void ParticleSystemRenderer::RenderMeshParticles(const ParticleBuffer& particles, const ParticleRenderData& data,
                                                 const Matrix4x4f& particleSpace, const ChannelBindingSet& channels) {
    using namespace ORVEX_FILE_ID;
    MeshStreamDescriptor meshes[kMeshCount];
    // n ends as the length of the leading run of drawable slots, and the particles are shared out
    // among those n meshes.
    int n = 0;
    while (n < kMeshCount && DescribeCachedMesh(n, meshes[n])) ++n;
    const size_t count = particles.GetParticleCount();
    if (n == 0 || count == 0) return;
    GfxDevice& device = GetGfxDevice();
    const Matrix4x4f view(device.GetViewMatrix());
    const uint32_t sources = channels.usedSources;
    // Tangents take precedence because their layout includes normals too.
    const uint32_t mask = (sources & (1u << kShaderChannelTangent)) != 0  ? kMeshParticleChannelsTangents
                          : (sources & (1u << kShaderChannelNormal)) != 0 ? kMeshParticleChannelsNormals
                                                                          : kMeshParticleChannelsPlain;
    // Meshes are chosen before splitting, since chunk sizes depend on each particle's mesh.
    dynamic_array<int> meshOf(kMemTempAlloc);
    meshOf.resize(count);
    for (size_t k = 0; k < count; ++k) meshOf[k] = ChooseParticleMesh(GetParticleRandom(particles.randomSeed[k], kMeshRandomOffset), n);
    dynamic_array<size_t> chunkEnds(kMemTempAlloc);
    SplitMeshChunks(meshes, meshOf.data(), count, chunkEnds);

    DynamicVBO& vbo = device.GetDynamicVBO();
    size_t first = 0;
    for (size_t end : chunkEnds) {
        uint32_t vertexTotal = 0, indexTotal = 0;
        for (size_t k = first; k < end; ++k) {
            vertexTotal += uint32_t(meshes[meshOf[k]].vertexCount);
            indexTotal += uint32_t(meshes[meshOf[k]].indexCount);
        }
        void* vertices = nullptr;
        void* indices = nullptr;
        // When no space can be borrowed, this chunk and those after it are not drawn.
        if (!vbo.BorrowChunk(mask, vertexTotal, indexTotal, kTriangleTopology, &vertices, &indices)) return;
        uint8_t* cursor = static_cast<uint8_t*>(vertices);
        uint16_t* indexCursor = static_cast<uint16_t*>(indices);
        // Holds the vertices written before the current particle. Within the chunk limit it stays
        // below 65536 for each particle; it wraps to 0 only after the last one of a completely
        // full chunk.
        uint16_t base = 0;
        for (size_t k = first; k < end; ++k) {
            const MeshStreamDescriptor& mesh = meshes[meshOf[k]];
            Vector3f axis = particles.UsesAxisOfRotation() ? particles.axisOfRotation[k] : Vector3f(0.0f, 1.0f, 0.0f);
            const float length = Magnitude(axis);
            // An axis too short to normalize is replaced by the y axis, which avoids dividing by
            // almost zero.
            axis = length > kNoAxis ? axis / length : Vector3f(0.0f, 1.0f, 0.0f);
            // A quaternion takes half the angle, in radians here.
            const float half = particles.rotation[k] * 0.5f;
            const Vector3f v = axis * std::sin(half);
            Matrix4x4f rotation;
            rotation.SetTR(particles.position[k], Quaternionf(v.x, v.y, v.z, std::cos(half)));
            Matrix4x4f instance = rotation;
            // The first twelve elements are the three basis columns. The translation after them is
            // left alone, so the mesh grows about the particle's position.
            for (int e = 0; e < 12; ++e) instance[e] *= data.sizes[k];
            cursor = WriteMeshParticleVertices(mesh, data.colors[k], instance, rotation, mask, cursor);
            // Each index is shifted to its instance's vertices: index 2 with base 24 becomes 26.
            // The cached lists hold whole triangles, so this loop fills all the slots the cursor
            // then skips.
            for (int i = 0; i + 2 < mesh.indexCount; i += 3)
                for (int c = 0; c < 3; ++c) indexCursor[i + c] = uint16_t(mesh.indices[i + c] + base);
            indexCursor += mesh.indexCount;
            base = uint16_t(base + mesh.vertexCount);
        }
        vbo.ReturnChunk(vertexTotal, indexTotal);
        // The vertices are in particle space, so particleSpace serves as the world matrix; the
        // view is the copy taken before the first chunk.
        device.SetViewMatrix(&view[0]);
        device.SetWorldMatrix(&particleSpace[0]);
        vbo.DrawReturnedChunk(channels);
        first = end;
    }
}
