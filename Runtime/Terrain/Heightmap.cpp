/*
 * Stores a square grid of 16-bit height samples, x by x with z running fastest, and derives
 * heights, normals, draw patches and a physics field from it. SetHeights fixes the grid size and
 * then fills per-patch height ranges and errors for each detail level; both arrays are addressed
 * through GetPatchArrayIndex. The drawing methods read the samples and ranges to fill vertex and
 * index buffers, reaching into neighbouring terrains for normals at the borders. The physics field
 * is made on demand from the same samples. Colliders listed as users have shapes built on it, so
 * they are cleaned up before it is released.
 */
#include "Runtime/Terrain/Heightmap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Platform/PhysicsKit/KitTypes.h"
#include "Platform/PhysicsKit/Meshes.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Terrain/PatchIndexCache.h"
#include "Runtime/Core/Settings/IPhysics.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/PhysicMaterial.h"

namespace { namespace ORVEX_FILE_ID {

// Each level halves the count: with 3 levels there are 8 patches a side at level 0 and a single
// one at level 3.
int PatchesPerSide(int levels, int level) { return 1 << (levels - level); }

}}  // namespace ::ORVEX_FILE_ID

Heightmap::~Heightmap() {
    // The users stay alive, but their shapes cannot outlive the field they are built on.
    CleanupUsers();
    ReleasePhysicsHeightField();
}

// Loops over a copy, so a Cleanup that leads to RemoveUser cannot disturb the iteration. The
// former users are returned so that RebuildPhysics can give them shapes again.
std::vector<Collider*> Heightmap::CleanupUsers() {
    std::vector<Collider*> users = m_Users;
    for (Collider* user : users) user->Cleanup();
    m_Users.clear();
    return users;
}

// Each level has a quarter of the patches of the one below: 2 levels give 16 + 4 + 1 = 21.
int Heightmap::GetTotalPatchCount() const {
    int total = 0;
    for (int level = 0; level <= m_Levels; ++level) total += 1 << (2 * (m_Levels - level));
    return total;
}

// Returns null for consistent data, otherwise the reason it was turned down. A wholly empty
// heightmap counts as consistent.
const char* Heightmap::Validate() const {
    const bool empty = m_Width == 0 && m_Height == 0 && m_Levels == 0 && m_Heights.empty() &&
                       m_PrecomputedError.empty() && m_MinMaxPatchHeights.empty();
    if (empty) return nullptr;
    // Checked before the level count is used as a shift below.
    if (m_Levels < 0 || m_Levels > kMaxLevels) return "the level count is out of range";
    const int side = kPatchSize * (1 << m_Levels) + 1;
    if (m_Width != side || m_Height != side) return "the sample grid is not 16 * 2^levels + 1 samples square";
    if (m_Heights.size() != size_t(m_Width) * size_t(m_Height)) return "the sample count does not match the grid";
    const size_t patches = size_t(GetTotalPatchCount());
    if (m_PrecomputedError.size() != patches) return "the patch error count does not match the levels";
    if (m_MinMaxPatchHeights.size() != 2 * patches) return "the patch height count does not match the levels";
    // Only x and z must be positive; the height scale may be zero or negative as long as it is
    // finite.
    if (!std::isfinite(m_Scale.x) || !std::isfinite(m_Scale.y) || !std::isfinite(m_Scale.z) || m_Scale.x <= 0.0f ||
        m_Scale.z <= 0.0f)
        return "the scale is not finite and positive";
    return nullptr;
}

// Colliders lose their shapes here and are dropped from the user list; nothing in this method
// gives them new ones. The scale is left as it was.
void Heightmap::Clear() {
    CleanupUsers();
    ReleasePhysicsHeightField();
    m_Heights.clear();
    m_PrecomputedError.clear();
    m_MinMaxPatchHeights.clear();
    m_Width = m_Height = m_Levels = 0;
}

// Coordinates outside the grid repeat the nearest edge sample, which lets callers ask for x + 1 or
// z - 1 at a border without checks of their own.
float Heightmap::GetSampleHeight(int x, int z) const {
    if (m_Heights.empty()) return 0.0f;
    x = std::clamp(x, 0, m_Width - 1);
    z = std::clamp(z, 0, m_Height - 1);
    return SampleToHeight(m_Heights[size_t(x) * m_Height + z]);
}

// Takes u and v as fractions of the terrain's width and depth. Each cell is two flat triangles
// split along the diagonal from h00 to h11, so the result lies on a triangle and not on a bilinear
// surface.
float Heightmap::GetBlendedHeight(float u, float v) const {
    const float fx = u * float(m_Width - 1);
    const float fz = v * float(m_Height - 1);
    const int ix = int(fx);
    const int iz = int(fz);
    const float dx = fx - float(ix);
    const float dz = fz - float(iz);
    const float h00 = GetSampleHeight(ix, iz);
    const float h11 = GetSampleHeight(ix + 1, iz + 1);
    // With dx 0.75, dz 0.25 and heights h00 = 0, h10 = 10, h11 = 20 the result is 7.5 + 2.5 = 10.
    // On the diagonal itself both formulas agree, so it does not matter which side takes the tie.
    if (dx > dz) {
        const float h10 = GetSampleHeight(ix + 1, iz);
        return h00 + dx * (h10 - h00) + dz * (h11 - h10);
    }
    const float h01 = GetSampleHeight(ix, iz + 1);
    return h00 + dz * (h01 - h00) + dx * (h11 - h01);
}

// The height source is a parameter, so the same filter serves both edge-clamped and cross-terrain
// sampling.
template <class Height>
Vector3f Heightmap::SobelNormal(int x, int z, Height h) const {
    // Each side summed first, so equal heights cancel exactly.
    const float sx = ((h(x + 1, z - 1) + 2 * h(x + 1, z) + h(x + 1, z + 1)) -
                      (h(x - 1, z - 1) + 2 * h(x - 1, z) + h(x - 1, z + 1))) /
                     m_Scale.x;
    const float sz = ((h(x - 1, z + 1) + 2 * h(x, z + 1) + h(x + 1, z + 1)) -
                      (h(x - 1, z - 1) + 2 * h(x, z - 1) + h(x + 1, z - 1))) /
                     m_Scale.z;
    // Weights 1, 2, 1 add up to 4 and the two sides lie two samples apart, so a slope of 1 sums to
    // 8, matching the 8 used for y. Ground rising one unit per unit of x gives (-8, 8, 0), a 45
    // degree tilt. Since y is 8, the length is never zero.
    const Vector3f normal(-sx, 8.0f, -sz);
    return normal / Magnitude(normal);
}

Vector3f Heightmap::GetSampleNormal(int x, int z) const {
    return SobelNormal(x, z, [this](int a, int b) { return GetSampleHeight(a, b); });
}

// Adjoining terrains share their border samples, so a crossing shifts by the width minus one. With
// 33 samples a side, x = -1 reads sample 31 of the terrain before, and x = 33 reads sample 1 of
// the one after.
float Heightmap::GetSampleHeightAcrossNeighbors(int x, int z, const TerrainNeighbours& neighbours) const {
    const Heightmap* current = this;
    const TerrainNeighbours* record = &neighbours;
    // Moves to the linked terrain and its own links. Without a neighbour it changes nothing and
    // returns false, so the final lookup clamps to the edge.
    auto cross = [&](int side) {
        const TerrainNeighbours* next = record->links[side];
        if (next == nullptr || next->heightmap == nullptr) return false;
        record = next;
        current = next->heightmap;
        return true;
    };
    // The shift depends on the neighbour's width, so the link is checked and read before crossing.
    if (x < 0 && record->links[TerrainNeighbours::kMinusX] != nullptr &&
        record->links[TerrainNeighbours::kMinusX]->heightmap != nullptr) {
        x += record->links[TerrainNeighbours::kMinusX]->heightmap->m_Width - 1;
        cross(TerrainNeighbours::kMinusX);
    }
    if (x >= current->m_Width) {
        // Saved first, because crossing makes current the neighbour, whose width may differ.
        const int width = current->m_Width;
        if (cross(TerrainNeighbours::kPlusX)) x += 1 - width;
    }
    // Uses the links of the terrain reached in x, so a corner sample is found by going through the
    // x neighbour and then through that one's z neighbour.
    if (z < 0 && record->links[TerrainNeighbours::kMinusZ] != nullptr &&
        record->links[TerrainNeighbours::kMinusZ]->heightmap != nullptr) {
        z += record->links[TerrainNeighbours::kMinusZ]->heightmap->m_Height - 1;
        cross(TerrainNeighbours::kMinusZ);
    }
    if (z >= current->m_Height) {
        const int height = current->m_Height;
        if (cross(TerrainNeighbours::kPlusZ)) z += 1 - height;
    }
    return current->GetSampleHeight(x, z);
}

// Reads real heights past the border where a neighbour exists, so the slope carries on over the
// seam instead of stopping at a repeated edge sample.
Vector3f Heightmap::GetSampleNormalAcrossNeighbors(int x, int z, const TerrainNeighbours& neighbours) const {
    return SobelNormal(x, z, [&](int a, int b) { return GetSampleHeightAcrossNeighbors(a, b, neighbours); });
}

Vector3f Heightmap::GetBlendedNormal(float u, float v) const {
    const float fx = u * float(m_Width - 1);
    const float fz = v * float(m_Height - 1);
    const int ix = int(fx);
    const int iz = int(fz);
    const float dx = fx - float(ix);
    const float dz = fz - float(iz);
    // Bilinear over the four corners, unlike the height lookup. For dx 0.25 and dz 0.5 the weights
    // are 0.375, 0.125, 0.375 and 0.125. They add up to 1, but averaging differing directions
    // shortens the vector, hence the renormalising below.
    const Vector3f sum = GetSampleNormal(ix, iz) * ((1 - dx) * (1 - dz)) + GetSampleNormal(ix + 1, iz) * (dx * (1 - dz)) +
                         GetSampleNormal(ix, iz + 1) * ((1 - dx) * dz) + GetSampleNormal(ix + 1, iz + 1) * (dx * dz);
    const float length = Magnitude(sum);
    return length > 0.0f ? sum / length : sum;
}

// A side of 33 samples has 32 intervals, so the extent uses one less than the sample count. The
// height is the full range that m_Scale.y stands for, not the highest point present.
Vector3f Heightmap::GetWorldSize() const {
    return Vector3f(float(m_Width - 1) * m_Scale.x, m_Scale.y, float(m_Height - 1) * m_Scale.z);
}

// Level 0 patches come first, then each coarser level, row by row in z. With 2 levels, patch (1,
// 0) of level 1 is 16 + 1 + 0 * 2 = 17, and the single level 2 patch is 20.
int Heightmap::GetPatchArrayIndex(int x, int z, int level) const {
    using namespace ORVEX_FILE_ID;
    int index = 0;
    for (int i = 0; i < level; ++i) index += 1 << (2 * (m_Levels - i));
    return index + x + z * PatchesPerSide(m_Levels, level);
}

AABB Heightmap::GetPatchBounds(int x, int z, int level) const {
    const int index = GetPatchArrayIndex(x, z, level);
    // The patch's side in samples: 16 at level 0, 32 at level 1.
    const float step = float(kPatchSize << level);
    // A negative scale mirrors the terrain along its axis (a negative height scale hangs it down):
    // each axis's far corner may be its low one.
    const Vector3f a(float(x) * step * m_Scale.x, m_MinMaxPatchHeights[2 * index] * m_Scale.y, float(z) * step * m_Scale.z);
    const Vector3f b(float(x + 1) * step * m_Scale.x, m_MinMaxPatchHeights[2 * index + 1] * m_Scale.y,
                     float(z + 1) * step * m_Scale.z);
    const Vector3f low(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
    const Vector3f high(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
    // The stored ranges are fractions of the height scale, so they were scaled above; the box
    // takes a centre and half sizes.
    return AABB((low + high) * 0.5f, (high - low) * 0.5f);
}

// Writes (kPatchSize + 1) squared vertices with z running fastest, and out needs room for all of
// them. Both borders are included, so neighbouring patches repeat the samples they share.
void Heightmap::BuildPatchVertices(TerrainPatchVertex* out, int px, int pz, int level,
                                   const TerrainNeighbours& neighbours) const {
    const int step = 1 << level;
    const float sampleScale = m_Scale.y / kMaxSample;
    const float u = m_Width > 1 ? 1.0f / float(m_Width - 1) : 0.0f, v = m_Height > 1 ? 1.0f / float(m_Height - 1) : 0.0f;
    for (int i = 0; i <= kPatchSize; ++i) {
        // Coarser levels skip samples: at level 1, patch 1 and i = 3 give sample (16 + 3) * 2 =
        // 38.
        const int x = (kPatchSize * px + i) * step;
        for (int j = 0; j <= kPatchSize; ++j, ++out) {
            const int z = (kPatchSize * pz + j) * step;
            const int16_t sample = m_Heights.empty() ? 0 : m_Heights[size_t(std::clamp(x, 0, m_Width - 1)) * m_Height +
                                                                     size_t(std::clamp(z, 0, m_Height - 1))];
            out->position = Vector3f(float(x) * m_Scale.x, float(sample) * sampleScale, float(z) * m_Scale.z);
            // The normal comes from samples one apart whatever the level, so a vertex keeps its
            // normal when its patch changes level.
            out->normal = GetSampleNormalAcrossNeighbors(x, z, neighbours);
            out->uv = Vector2f(float(x) * u, float(z) * v);
        }
    }
}

// The vertices live on the stack, so the pointer in the submission is good only until this
// returns. Offsets and stride are stored in single bytes, which limits how large
// TerrainPatchVertex may grow.
void Heightmap::BuildPatchVertexBuffer(VBO& buffer, PatchDrawRecord& record, AABB& bounds, int x, int z, int level,
                                       const TerrainNeighbours& neighbours) const {
    alignas(32) TerrainPatchVertex vertices[kPatchVertexCount];
    BuildPatchVertices(vertices, x, z, level, neighbours);
    VertexSubmission submission;
    auto channel = [&](int index, size_t offset, int dimension) {
        submission.channels[index].offset = uint8_t(offset);
        submission.channels[index].format = kChannelFormatFloat;
        submission.channels[index].dimension = uint8_t(dimension);
    };
    channel(kShaderChannelVertex, offsetof(TerrainPatchVertex, position), 3);
    channel(kShaderChannelNormal, offsetof(TerrainPatchVertex, normal), 3);
    channel(kShaderChannelTexCoord0, offsetof(TerrainPatchVertex, uv), 2);
    // The second texture channel reads the same uv as the first, so no extra vertex data is
    // needed.
    channel(kShaderChannelTexCoord1, offsetof(TerrainPatchVertex, uv), 2);
    submission.streams[0].channelMask = (1u << kShaderChannelVertex) | (1u << kShaderChannelNormal) |
                                        (1u << kShaderChannelTexCoord0) | (1u << kShaderChannelTexCoord1);
    submission.streams[0].stride = uint8_t(sizeof(TerrainPatchVertex));
    submission.buffer = reinterpret_cast<const uint8_t*>(vertices);
    submission.bufferSize = sizeof(vertices);
    submission.vertexCount = kPatchVertexCount;
    buffer.SubmitVertices(submission);
    record.vertexCount = kPatchVertexCount;
    bounds = GetPatchBounds(x, z, level);
}

// The strip depends only on the stitch mask, not on the patch's place or level, so patches with
// the same mask use the same indices.
void Heightmap::BuildPatchIndexBuffer(VBO& buffer, PatchDrawRecord& record, int stitchMask) {
    const std::vector<uint16_t>& strip = PatchIndexCache::GetStrip(stitchMask);
    IndexSubmission submission;
    submission.indices = strip.data();
    submission.count = uint32_t(strip.size());
    submission.topologyMask = 1u << kMeshTopologyTriangleStrip;
    buffer.SubmitIndices(submission);
    record.indexCount = int32_t(strip.size());
    record.topology = kMeshTopologyTriangleStrip;
}

// Needs the levels, samples and scale in place. The height ranges are stored unscaled, but the
// errors include the height scale, so they go out of date if the scale changes alone.
void Heightmap::ComputePatchData() {
    using namespace ORVEX_FILE_ID;
    const int patches = GetTotalPatchCount();
    m_PrecomputedError.assign(size_t(patches), 0.0f);
    m_MinMaxPatchHeights.assign(2 * size_t(patches), 0.0f);
    auto sample = [this](int x, int z) { return float(m_Heights[size_t(x) * m_Height + z]) / kMaxSample; };
    for (int level = 0; level <= m_Levels; ++level) {
        const int step = 1 << level;
        const int perSide = PatchesPerSide(m_Levels, level);
        for (int pz = 0; pz < perSide; ++pz) {
            for (int px = 0; px < perSide; ++px) {
                const int index = GetPatchArrayIndex(px, pz, level);
                float low = 1e30f, high = -1e30f, error = 0.0f;
                const int x0 = px * kPatchSize * step, z0 = pz * kPatchSize * step;
                // The far border is included, so a sample shared by two patches counts in the
                // range of both.
                for (int x = x0; x <= x0 + kPatchSize * step; ++x) {
                    for (int z = z0; z <= z0 + kPatchSize * step; ++z) {
                        const float h = sample(x, z);
                        low = std::min(low, h);
                        high = std::max(high, h);
                        // The distance from the coarse patch's surface, in world height.
                        const int cx = x0 + (x - x0) / step * step, cz = z0 + (z - z0) / step * step;
                        // On the terrain's far border the corner is the last sample and the next
                        // would lie outside the grid. The fraction is 0 there, so the clamped
                        // value adds nothing.
                        const int nx = std::min(cx + step, m_Width - 1), nz = std::min(cz + step, m_Height - 1);
                        const float u = float(x - cx) / float(step), v = float(z - cz) / float(step);
                        const float h00 = sample(cx, cz), h11 = sample(nx, nz);
                        // Uses the same diagonal split as GetBlendedHeight. At level 0 every
                        // sample is a corner, so the error is 0.
                        const float coarse = u > v ? h00 + u * (sample(nx, cz) - h00) + v * (h11 - sample(nx, cz))
                                                   : h00 + v * (sample(cx, nz) - h00) + u * (h11 - sample(cx, nz));
                        error = std::max(error, std::fabs((h - coarse) * m_Scale.y));
                    }
                }
                m_MinMaxPatchHeights[2 * index] = low;
                m_MinMaxPatchHeights[2 * index + 1] = high;
                m_PrecomputedError[index] = error;
            }
        }
    }
}

void Heightmap::SetHeights(int levels, const std::vector<int16_t>& heights, const Vector3f& scale) {
    m_Levels = levels;
    m_Width = m_Height = kPatchSize * (1 << levels) + 1;
    m_Heights = heights;
    // Samples beyond the grid are cut and missing ones become 0, so the count always fits the
    // levels.
    m_Heights.resize(size_t(m_Width) * m_Height, 0);
    m_Scale = scale;
    // Comes last, as it reads all the members set above. An existing physics field keeps the old
    // heights until RebuildPhysics.
    ComputePatchData();
}

// Falls back to 0 when there is no material or its index is negative.
int Heightmap::GetPhysicsMaterialIndex() const {
    const PhysicMaterial* material = m_DefaultPhysicMaterial.Get();
    return material != nullptr ? std::max(material->GetMaterialIndex(), 0) : 0;
}

std::vector<uint32_t> Heightmap::BuildPhysicsSamples() const {
    // Seven bits are kept so the index cannot run into bit 23; an index of 130 would become 2.
    const uint32_t material = uint32_t(GetPhysicsMaterialIndex()) & 0x7F;
    std::vector<uint32_t> samples(m_Heights.size());
    // The height passes through uint16_t so that a negative sample does not spread its sign over
    // the upper bits. Height 100 with material 3 packs to 0x03830064.
    for (size_t i = 0; i < m_Heights.size(); ++i)
        samples[i] = uint32_t(uint16_t(m_Heights[i])) | (material << 16) | (1u << 23) | (material << 24);
    return samples;
}

// Rows run along x and columns along z, matching the order of the samples. The description only
// points at them, so the vector must stay alive until the field has been created.
void Heightmap::BuildPhysicsHeightFieldDesc(PhysicsKit::HeightFieldDesc& desc, const std::vector<uint32_t>& samples) const {
    desc.rows = uint32_t(m_Width);
    desc.columns = uint32_t(m_Height);
    desc.format = PhysicsKit::kHeightFieldS16TriangleMaterials;
    desc.sampleStride = 4;
    desc.samples = samples.data();
    desc.convexEdgeThreshold = 4.0f;
    desc.verticalExtent = 0.0f;
    desc.thickness = 0.0f;
    desc.flags = 0;
}

// Built on first request. It returns null without a physics module or heights, and a later call
// then tries again.
PhysicsKit::HeightField* Heightmap::GetPhysicsHeightField() {
    if (m_PhysicsHeightField == nullptr) CreatePhysicsHeightField();
    return m_PhysicsHeightField;
}

// Overwrites the pointer, so any earlier field has to be released first; both callers make sure of
// that.
void Heightmap::CreatePhysicsHeightField() {
    IPhysics* physics = GetPhysicsModule();
    if (physics == nullptr || m_Heights.empty()) return;
    const std::vector<uint32_t> samples = BuildPhysicsSamples();
    PhysicsKit::HeightFieldDesc desc;
    BuildPhysicsHeightFieldDesc(desc, samples);
    // The kit copies the samples.
    m_PhysicsHeightField = physics->CreateHeightField(desc);
}

void Heightmap::RebuildPhysics() {
    // The shapes hold the old field: they go first, so it can be released, and come back on the new one.
    const std::vector<int> users = Collider::InstanceIDs(CleanupUsers());
    ReleasePhysicsHeightField();
    CreatePhysicsHeightField();
    Collider::ForEachStillAlive(users, [](Collider& user) { user.CreateShape(nullptr); });
}

// Removes every entry for this collider, and does nothing if it is not listed.
void Heightmap::RemoveUser(Collider& collider) {
    m_Users.erase(std::remove(m_Users.begin(), m_Users.end(), &collider), m_Users.end());
}

// Shapes built on the field must be gone by now, which is why callers run CleanupUsers first.
// Clearing the pointer makes a second call harmless, as when the destructor follows Clear.
void Heightmap::ReleasePhysicsHeightField() {
    if (m_PhysicsHeightField == nullptr) return;
    // Without a physics module there is nobody to hand the field back to, so the pointer is just
    // dropped.
    if (IPhysics* physics = GetPhysicsModule()) physics->ReleaseHeightField(*m_PhysicsHeightField);
    m_PhysicsHeightField = nullptr;
}
