/*
 * Turns one patch of detail counts into a single mesh for one render mode. BuildPatchMesh runs
 * CountPatchGeometry to learn whether there is anything to draw and how much to reserve,
 * FillPatchMesh places the objects, and the filled arrays are copied into the mesh. Both passes
 * ask CountedObjects for a layer's limit, which keeps a patch within kMaxPatchVertices. Prototype
 * geometry must be set up beforehand, since a prototype without vertices is passed over.
 */
#include "Runtime/Terrain/DetailDatabase.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/PerlinNoise.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Terrain/TerrainMesh.h"
#include "Runtime/Terrain/TerrainData.h"

namespace { namespace ORVEX_FILE_ID {

// The 8 x 8 ordered-dither matrix that spreads fractional object counts over the sample cells.
constexpr int kDither[8][8] = {
    {1, 49, 13, 61, 4, 52, 16, 64},   {33, 17, 45, 29, 36, 20, 48, 32}, {9, 57, 5, 53, 12, 60, 8, 56},
    {41, 25, 37, 21, 44, 28, 40, 24}, {3, 51, 15, 63, 2, 50, 14, 62},   {35, 19, 47, 31, 34, 18, 46, 30},
    {11, 59, 7, 55, 10, 58, 6, 54},   {43, 27, 39, 23, 42, 26, 38, 22},
};

// Runs from 0.5/64 to 63.5/64, so adding it before truncation never turns a zero count into an
// object. A scaled count of 1.5 becomes 1 where the matrix holds 1 to 32 and 2 where it holds 33
// to 64, which averages 1.5 over an 8 x 8 block. The masks repeat the matrix on larger patches.
float DitherTerm(int sx, int sy) { return (float(kDither[sx & 7][sy & 7]) - 0.5f) / 64.0f; }

// Clamping comes first because converting a float outside the byte's range is undefined. 0.5 gives
// 127.5 + 0.5 = 128.
ColorRGBA32 ToColor32(const ColorRGBAf& c) {
    auto byte = [](float value) { return uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return ColorRGBA32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

ColorRGBAf Lerp(const ColorRGBAf& dry, const ColorRGBAf& healthy, float t) {
    return ColorRGBAf(healthy.r * t + dry.r * (1 - t), healthy.g * t + dry.g * (1 - t), healthy.b * t + dry.b * (1 - t),
                      healthy.a * t + dry.a * (1 - t));
}

// The test for vertices also protects the divisions by vertex count in CountedObjects and
// FillPatchMesh.
bool DrawsIn(const DetailPrototype& prototype, int mode) {
    return prototype.renderMode == mode && !prototype.vertices.empty();
}

}}  // namespace ::ORVEX_FILE_ID

// The arrays grow in step, one entry per vertex, with tangents filled only in billboard mode.
// vertexCount and indexCount come from the counting pass, serve for reserving and can exceed what
// is placed.
struct DetailDatabase::PatchGeometry {
    std::vector<Vector3f> vertices;
    std::vector<Vector3f> normals;
    std::vector<Vector2f> uvs;
    std::vector<Vector2f> patchUvs;
    std::vector<ColorRGBA32> colors;
    std::vector<Vector4f> tangents;
    std::vector<uint16_t> indices;
    int vertexCount = 0;
    int indexCount = 0;
    // The largest half width, as billboard corners are measured from the middle of the quad.
    float largestWidth = 0.0f;
    float largestHeight = 0.0f;
};

// A tint of 255 multiplies by 256 and leaves the value as it was; 160 tinted by 127 gives 160 *
// 128 >> 8 = 80. The destination must already hold first + count entries.
void DetailDatabase::TintColours(const ColorRGBA32* source, ColorRGBA32* destination, ColorRGBA32 tint, int first,
                                 int count) {
    auto channel = [](uint8_t value, uint8_t by) { return uint8_t((int(value) * (int(by) + 1)) >> 8); };
    for (int k = 0; k < count; ++k) {
        const ColorRGBA32& c = source[k];
        destination[first + k] =
            ColorRGBA32(channel(c.r, tint.r), channel(c.g, tint.g), channel(c.b, tint.b), channel(c.a, tint.a));
    }
}

// Sums the dithered counts of the cells and caps the sum at what still fits: with 49990 vertices
// placed, a four-vertex quad gets (50000 - 49990) / 4 = 2 more objects. A prototype of more than
// 50000 vertices gets none. Callers check DrawsIn first.
int DetailDatabase::CountedObjects(const DetailPatch& patch, int slot, float density, int placedVertices) const {
    using namespace ORVEX_FILE_ID;
    const DetailPrototype& prototype = m_DetailPrototypes[patch.layerIndices[size_t(slot)]];
    const int samples = m_PatchSamples;
    const uint8_t* counts = patch.numberOfObjects.data() + size_t(slot) * size_t(samples * samples);
    int sum = 0;
    for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) sum += int(float(counts[sy * samples + sx]) * density + DitherTerm(sx, sy));
    return std::min(sum, (kMaxPatchVertices - placedVertices) / int(prototype.vertices.size()));
}

void DetailDatabase::CountPatchGeometry(const DetailPatch& patch, int mode, float density, int& vertexCount,
                                        int& indexCount) const {
    using namespace ORVEX_FILE_ID;
    vertexCount = indexCount = 0;
    if (patch.numberOfObjects.empty()) return;
    for (size_t slot = 0; slot < patch.layerIndices.size(); ++slot) {
        const DetailPrototype& prototype = m_DetailPrototypes[patch.layerIndices[slot]];
        if (!DrawsIn(prototype, mode)) continue;
        // The running vertexCount is the room already used, so earlier layers leave less for later
        // ones. It must be passed before this layer's vertices are added.
        const int objects = CountedObjects(patch, int(slot), density, vertexCount);
        indexCount += objects * int(prototype.triangles.size());
        vertexCount += objects * int(prototype.vertices.size());
    }
}

Mesh* DetailDatabase::BuildPatchMesh(int x, int y, const Vector3f& terrainSize, int, int mode, float density) {
    PatchGeometry geometry;
    CountPatchGeometry(m_Patches[size_t(x + y * m_PatchCount)], mode, density, geometry.vertexCount,
                       geometry.indexCount);
    if (geometry.vertexCount == 0 || geometry.indexCount == 0) return nullptr;
    FillPatchMesh(x, y, terrainSize, mode, density, geometry);

    Mesh* mesh = CreateTerrainMesh();
    const uint32_t channels = kChannelMaskPosition | kChannelMaskNormal | kChannelMaskColor | kChannelMaskTexCoord0 |
                              kChannelMaskTexCoord1 | (mode == kDetailBillboard ? kChannelMaskTangent : 0u);
    // Taken from what was placed, not from the counting pass, since the fill can stop short near
    // the vertex limit.
    const size_t count = geometry.vertices.size();
    mesh->Clear(true);
    mesh->ResizeVertices(uint32_t(count), channels);
    mesh->SetVertices(geometry.vertices.data(), count);
    mesh->SetNormals(geometry.normals.data(), count);
    mesh->SetColors32(geometry.colors.data(), count);
    mesh->SetUv(0, geometry.uvs.data(), count);
    mesh->SetUv(1, geometry.patchUvs.data(), count);
    if (mode == kDetailBillboard) mesh->SetTangents(geometry.tangents.data(), count);
    mesh->SetIndices(geometry.indices.data(), geometry.indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    mesh->SetChannelsDirty(channels, true);
    mesh->RecalculateBounds();
    if (mode == kDetailBillboard) {
        // Every vertex sits on its object's base point; the shader spreads the quad from there.
        AABB bounds = mesh->GetBounds();
        // The camera's up axis can lean sideways, so the horizontal growth covers the height too.
        // For height 2 and half width 0.5, x and z grow by 2, while extent and centre both gain 1
        // in y: the bottom stays and the top rises by 2.
        const float grow = std::max(geometry.largestWidth, geometry.largestHeight);
        bounds.m_Extent += Vector3f(grow, geometry.largestHeight * 0.5f, grow);
        bounds.m_Center.y += geometry.largestHeight * 0.5f;
        mesh->SetBounds(bounds);
    }
    return mesh;
}

void DetailDatabase::FillPatchMesh(int x, int y, const Vector3f& terrainSize, int mode, float density,
                                   PatchGeometry& geometry) {
    using namespace ORVEX_FILE_ID;
    const DetailPatch& patch = m_Patches[size_t(x + y * m_PatchCount)];
    const Heightmap& heightmap = m_Owner->GetHeightmap();
    const int patches = m_PatchCount, samples = m_PatchSamples;
    const float cellSize = 1.0f / float(patches * samples);
    geometry.vertices.reserve(size_t(geometry.vertexCount));
    geometry.indices.reserve(size_t(geometry.indexCount));
    int placed = 0;
    for (size_t slot = 0; slot < patch.layerIndices.size(); ++slot) {
        const DetailPrototype& prototype = m_DetailPrototypes[patch.layerIndices[slot]];
        if (!DrawsIn(prototype, mode)) continue;
        const int perObject = int(prototype.vertices.size());
        // The fill stays inside what the counting pass sized: never more objects than it counted.
        int budget = CountedObjects(patch, int(slot), density, placed);
        const uint8_t* counts = patch.numberOfObjects.data() + slot * size_t(samples * samples);
        for (int sy = 0; sy < samples && budget > 0; ++sy) {
            for (int sx = 0; sx < samples && budget > 0; ++sx) {
                const int stored = counts[sy * samples + sx];
                if (stored == 0) continue;
                // Seeding from patch, layer slot and cell makes the placement repeatable and
                // independent of other cells. A lower density keeps a cell's remaining objects
                // where they were, because the draws come in the same order.
                m_Random.Seed(uint32_t((patches * x + y) * 1013 + (int(slot) * samples + sy) * samples + sx));
                const int room = (kMaxPatchVertices - placed) / perObject;
                int objects = int(float(std::min(stored, room)) * density + DitherTerm(sx, sy));
                // A density above 1 could ask for more objects than the layer has left, so the
                // budget has the last word.
                objects = std::min(objects, budget);
                budget -= objects;
                for (int object = 0; object < objects; ++object) {
                    // With 32 patches of 8 samples, patch 3 and cell 2 start at 3/32 + 2/256 =
                    // 26/256, and the draw adds up to one cell. Keep the order of the draws:
                    // swapping u and v would move the objects.
                    const float u = float(x) / float(patches) + float(sx) * cellSize + DetailUnit(m_Random.Next()) * cellSize;
                    const float v = float(y) / float(patches) + float(sy) * cellSize + DetailUnit(m_Random.Next()) * cellSize;
                    const Vector3f base(terrainSize.x * u, heightmap.GetBlendedHeight(u, v), terrainSize.z * v);
                    // Drives colour and size together: 0 gives the dry colour and the minimum
                    // size, 1 the healthy colour and the maximum. Noise of -0.69 maps to 0 and
                    // 0.793 to 1.
                    const float t =
                        (PerlinNoise2D(base.x * prototype.noiseSpread, base.z * prototype.noiseSpread) + 0.69f) / 1.483f;
                    const ColorRGBA32 tint = ToColor32(Lerp(prototype.dryColor, prototype.healthyColor, t));
                    const size_t first = geometry.vertices.size();
                    geometry.colors.resize(first + size_t(perObject));
                    TintColours(prototype.colors.data(), geometry.colors.data(), tint, int(first), perObject);
                    for (int k = 0; k < perObject; ++k) {
                        geometry.uvs.push_back(prototype.uvs[size_t(k)]);
                        geometry.patchUvs.push_back(Vector2f(u, v));
                    }
                    const Vector3f terrainNormal = heightmap.GetBlendedNormal(u, v);
                    if (mode == kDetailBillboard) {
                        const float height = prototype.minHeight + (prototype.maxHeight - prototype.minHeight) * t;
                        const float halfWidth =
                            prototype.minWidth * 0.5f + (prototype.maxWidth - prototype.minWidth) * 0.5f * t;
                        // Same corner order as the grass quad: bottom left, top left, top right,
                        // bottom right. The mask below keeps the lookup inside the table for a
                        // mesh with more than four vertices.
                        const Vector4f corners[4] = {{-halfWidth, 0, 0, 0}, {-halfWidth, height, 0, 0},
                                                     {halfWidth, height, 0, 0}, {halfWidth, 0, 0, 0}};
                        for (int k = 0; k < perObject; ++k) {
                            geometry.vertices.push_back(base);
                            geometry.normals.push_back(terrainNormal);
                            geometry.tangents.push_back(corners[k & 3]);
                        }
                        geometry.largestHeight = std::max(geometry.largestHeight, height);
                        geometry.largestWidth = std::max(geometry.largestWidth, halfWidth);
                    } else {
                        const float angle = DetailUnit(m_Random.Next()) * 6.283185f;
                        const Quaternionf rotation(0.0f, std::sin(angle * 0.5f), 0.0f, std::cos(angle * 0.5f));
                        const float width = prototype.minWidth * (1 - t) + prototype.maxWidth * t;
                        const float height = prototype.minHeight * (1 - t) + prototype.maxHeight * t;
                        Matrix4x4f placement;
                        placement.SetTRS(base, rotation, Vector3f(width, height, width));
                        // A prototype without normals (the grass quad) takes the ground's.
                        const bool ownNormals = mode == kDetailVertexLit && prototype.normals.size() >= size_t(perObject);
                        for (int k = 0; k < perObject; ++k) {
                            geometry.vertices.push_back(placement.MultiplyPoint3(prototype.vertices[size_t(k)]));
                            geometry.normals.push_back(ownNormals ? RotateVectorByQuat(rotation, prototype.normals[size_t(k)])
                                                                  : terrainNormal);
                        }
                    }
                    // placed is the vertex number at which this object starts: a second grass quad
                    // gets 4, 5, 6, 6, 7, 4. The vertex limit keeps the sums within 16 bits.
                    for (uint16_t index : prototype.triangles) geometry.indices.push_back(uint16_t(index + placed));
                    placed += perObject;
                }
            }
        }
    }
}
