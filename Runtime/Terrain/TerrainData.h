// The persistent asset behind a terrain: splat layers, trees, details and the heightmap, and the
// game objects that draw it.
#pragma once
#include <set>

#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Terrain/DetailDatabase.h"
#include "Runtime/Terrain/Heightmap.h"
#include "Runtime/Terrain/SplatDatabase.h"
#include "Runtime/Terrain/TreeCatalog.h"

// Values of the "OnTerrainChanged" message's argument.
enum TerrainChangedFlags : int { kTerrainTreeInstancesChanged = 8, kTerrainWillBeDestroyed = 256 };

class TerrainData : public NamedObject {
public:
    explicit TerrainData(MemoryLabel label);
    ~TerrainData() override;

    void FinishLoad(int awakeMode) override;
    // The base map is blended and the detail atlas packed here, so the main thread only registers
    // and uploads them.
    void FinishLoadOnLoadingThread() override;
    void CheckConsistency() override;
    int GetClassID() const override { return kClassTerrainData; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(TerrainData)

    SplatDatabase& GetSplatDatabase() { return m_SplatDatabase; }
    TreeCatalog& GetTreeCatalog() { return m_TreeCatalog; }
    DetailDatabase& GetDetailDatabase() { return m_DetailDatabase; }
    Heightmap& GetHeightmap() { return m_Heightmap; }

    // The game objects that draw this asset, by instance ID.
    void AddUser(int gameObjectID) { m_Users.insert(gameObjectID); }
    void RemoveUser(int gameObjectID) { m_Users.erase(gameObjectID); }
    // Sends "OnTerrainChanged" with `flags` to every user that still exists. False when a user's
    // script destroyed the asset meanwhile: the walk ended there, and the asset must not be read.
    bool NotifyUsers(int flags);

private:
    // Counts read from a file that do not fit together are refused with a log; the part they
    // describe is emptied so that nothing later reads past it.
    void RefuseInconsistentCounts();

    SplatDatabase m_SplatDatabase;
    TreeCatalog m_TreeCatalog;
    DetailDatabase m_DetailDatabase;
    Heightmap m_Heightmap;
    std::set<int> m_Users;
};
