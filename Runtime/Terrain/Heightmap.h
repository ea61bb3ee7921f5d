// The height field of one terrain asset: sample heights in world units, interpolated heights and
// normals, the patch pyramid's indexing, errors and bounds, and the physics kit's height field
// built from the samples.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Runtime/Physics/PhysicMaterial.h"

class Collider;
class TerrainData;
namespace PhysicsKit {
class HeightField;
struct HeightFieldDesc;
}

class Heightmap;
class VBO;

// How a patch's buffer is drawn: its strip from index 0 over the 17 x 17 vertices.
struct PatchDrawRecord {
    int32_t firstIndex = 0;
    int32_t indexCount = 0;
    int32_t topology = 1;  // triangle strip
    int32_t firstVertex = 0;
    int32_t vertexCount = 289;
};

// One patch vertex as the buffer holds it; the lightmap coordinates read the same uv.
struct TerrainPatchVertex {
    Vector3f position;
    Vector3f normal;
    Vector2f uv;
};
static_assert(sizeof(TerrainPatchVertex) == 32, "a patch vertex is 32 bytes");

// A terrain's links to the terrains beside it, kept by each patch renderer: in order +z, +x, -z,
// -x, each to the adjacent terrain's record or null; a record whose asset is gone has no heightmap.
struct TerrainNeighbours {
    enum Side { kPlusZ = 0, kPlusX, kMinusZ, kMinusX };
    const Heightmap* heightmap = nullptr;
    const TerrainNeighbours* links[4] = {nullptr, nullptr, nullptr, nullptr};
};

class Heightmap {
public:
    // The sample value that reads as the full height m_Scale.y.
    static constexpr float kMaxSample = 32766.0f;
    // A patch spans 16 sample steps, drawn as 17 x 17 vertices.
    static constexpr int kPatchSize = 16;
    // Keeps the grid inside what the physics kit takes (16 * 2^8 + 1 samples a side).
    static constexpr int kMaxLevels = 8;

    explicit Heightmap(TerrainData* owner) : m_Owner(owner) {}
    virtual ~Heightmap();
    virtual void OnPatchesChanged(int) {}

    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
    static const char* GetTypeString() { return "Heightmap"; }

    // Null when the grid is empty or the counts read from a file describe a usable grid (16 * 2^levels + 1 samples a
    // side, one error and one (min, max) pair per patch of every level); otherwise why not.
    const char* Validate() const;
    // Empties the grid, so every read of it stays inside.
    void Clear();

    float GetSampleHeight(int x, int z) const;
    float GetBlendedHeight(float u, float v) const;
    Vector3f GetSampleNormal(int x, int z) const;
    // A sample that may lie on an adjacent terrain: edge samples are shared, so x = -1 reads the
    // -x neighbour's second-to-last column; what stays outside is clamped.
    float GetSampleHeightAcrossNeighbors(int x, int z, const TerrainNeighbours& neighbours) const;
    Vector3f GetSampleNormalAcrossNeighbors(int x, int z, const TerrainNeighbours& neighbours) const;
    Vector3f GetBlendedNormal(float u, float v) const;
    Vector3f GetWorldSize() const;

    int GetPatchArrayIndex(int x, int z, int level) const;
    float GetPatchError(int x, int z, int level) const { return m_PrecomputedError[GetPatchArrayIndex(x, z, level)]; }
    AABB GetPatchBounds(int x, int z, int level) const;
    int GetTotalPatchCount() const;
    static constexpr int kPatchVertexCount = (kPatchSize + 1) * (kPatchSize + 1);
    // The 17 x 17 vertices of patch (x, z) of `level`, x outer, with normals across the seams.
    void BuildPatchVertices(TerrainPatchVertex* out, int x, int z, int level, const TerrainNeighbours& neighbours) const;
    void BuildPatchVertexBuffer(VBO& buffer, PatchDrawRecord& record, AABB& bounds, int x, int z, int level,
                                const TerrainNeighbours& neighbours) const;
    static void BuildPatchIndexBuffer(VBO& buffer, PatchDrawRecord& record, int stitchMask);

    // The kit's height-field sample words, in the order of m_Heights (bits 0-15 height, 16-22 and
    // 24-30 the triangle materials, 23 the tessellation flag).
    std::vector<uint32_t> BuildPhysicsSamples() const;
    PhysicsKit::HeightField* GetPhysicsHeightField();
    int GetPhysicsMaterialIndex() const;
    // Recreates the height field, then has every user collider recreate its shape on it.
    void RebuildPhysics();
    void AddUser(Collider& collider) { m_Users.push_back(&collider); }
    void RemoveUser(Collider& collider);
    void ReleasePhysicsHeightField();
    void CreatePhysicsHeightField();

    // Recomputes the per-patch errors and normalised (min, max) heights from the samples.
    void ComputePatchData();
    // Replaces the grid: (16 * 2^levels + 1) samples a side, then the patch data from them.
    void SetHeights(int levels, const std::vector<int16_t>& heights, const Vector3f& scale);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetLevels() const { return m_Levels; }
    const Vector3f& GetScale() const { return m_Scale; }
    const std::vector<int16_t>& GetHeights() const { return m_Heights; }
    const std::vector<float>& GetPrecomputedError() const { return m_PrecomputedError; }
    const std::vector<float>& GetMinMaxPatchHeights() const { return m_MinMaxPatchHeights; }
    PPtr<PhysicMaterial>& GetDefaultPhysicMaterial() { return m_DefaultPhysicMaterial; }
    TerrainData* GetOwner() const { return m_Owner; }

private:
    template <class Height>
    Vector3f SobelNormal(int x, int z, Height h) const;
    float SampleToHeight(int16_t sample) const { return float(sample) * (m_Scale.y / kMaxSample); }
    // Releases every user's shape and unlinks it; gives the users that were linked.
    std::vector<Collider*> CleanupUsers();
    void BuildPhysicsHeightFieldDesc(PhysicsKit::HeightFieldDesc& desc, const std::vector<uint32_t>& samples) const;

    TerrainData* m_Owner;
    std::vector<int16_t> m_Heights;  // x major: x * m_Height + z
    std::vector<float> m_PrecomputedError;
    std::vector<float> m_MinMaxPatchHeights;  // (min, max) pairs
    int m_Width = 0;
    int m_Height = 0;
    int m_Levels = 0;
    Vector3f m_Scale = Vector3f(1, 1, 1);
    PPtr<PhysicMaterial> m_DefaultPhysicMaterial;
    PhysicsKit::HeightField* m_PhysicsHeightField = nullptr;
    std::vector<Collider*> m_Users;
};

template <class TransferFunction>
void Heightmap::Transfer(TransferFunction& transfer) {
    TRANSFER(m_Heights);
    transfer.Align();
    TRANSFER(m_PrecomputedError);
    TRANSFER(m_MinMaxPatchHeights);
    TRANSFER(m_DefaultPhysicMaterial);
    TRANSFER(m_Width);
    TRANSFER(m_Height);
    TRANSFER(m_Levels);
    transfer.Transfer(m_Scale, "m_Scale", 0x200000);
}
