// A scene's baked walkable surface: the tile-set blob, the terrains agents may stand on, and
// the live mesh, query and height hook built from them at load.
#pragma once
#include <vector>

#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Navigation/HeightmapData.h"

class HeightMeshQuery;
class NavTileMesh;
class NavTileQuery;

class NavMesh final : public NamedObject {
public:
    static constexpr int kQueryNodes = 2048;

    explicit NavMesh(MemoryLabel label);
    ~NavMesh() override;

    int GetClassID() const override { return kClassNavMesh; }
    void FinishLoad(int awakeMode) override;

    // Builds the live mesh from the blob; a refused blob leaves the asset without one.
    void Create();
    void Destroy();

    NavTileMesh* GetNavTileMesh() const { return m_Mesh; }
    NavTileQuery* GetQuery() const { return m_Query; }
    HeightMeshQuery* GetHeightMeshQuery() const { return m_HeightQuery; }
    const dynamic_array<uint8_t>& GetMeshData() const { return m_MeshData; }
    void SetMeshData(const uint8_t* data, size_t size);
    std::vector<HeightmapData>& GetHeightmaps() { return m_Heightmaps; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(NavMesh)

private:
    dynamic_array<uint8_t> m_MeshData;
    std::vector<HeightmapData> m_Heightmaps;
    NavTileMesh* m_Mesh = nullptr;
    NavTileQuery* m_Query = nullptr;
    HeightMeshQuery* m_HeightQuery = nullptr;
};
