// The component that places a terrain asset in the scene: while enabled on an active game object
// its scene record is listed with the terrain manager, which draws it for every camera. It links
// the record to its neighbours and turns the asset's change notices into pending changes.
#pragma once
#include <array>
#include <vector>

#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Terrain/SceneTerrain.h"

class TerrainData;

class Terrain : public Behaviour {
public:
    explicit Terrain(MemoryLabel label) : Behaviour(label) {}
    ~Terrain() override;

    int GetClassID() const override { return kClassTerrain; }
    void AddToManager() override;
    void RemoveFromManager() override;

    TerrainData* GetTerrainData() const;
    void SetTerrainData(TerrainData* data);
    // The terrains beside this one (any may be null); their seams then match.
    void SetNeighbors(Terrain* left, Terrain* top, Terrain* right, Terrain* bottom);
    // The record's settings, read by the manager at every cull.
    SceneTerrain& GetSceneTerrain() { return m_Record; }
    void OnTerrainChanged(int flags);
    // An additive load put the level's lightmaps after the scene's, `by` on.
    void ShiftLightmapIndex(int by);

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Terrain)

private:
    void Detach();
    void LinkNeighbour(int side, Terrain* neighbour);
    // Every terrain that names this one drops it, listed or not: the record is going.
    void UnlinkFromLinkers();

    SceneTerrain m_Record;
    // The components behind the record's neighbours, by the record's sides, and the terrains that
    // name this one as theirs: a record never outlives its component in another's links.
    std::array<Terrain*, 4> m_Neighbours{};
    std::vector<Terrain*> m_Linkers;
    bool m_Listed = false;
};
