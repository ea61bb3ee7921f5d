/*
 * Lists a terrain's record with the terrain manager while the component is enabled, and registers
 * its game object as a user of the asset for the same time. Swapping the asset of a listed terrain
 * goes through removal and adding again, so both registrations follow. Change notices only set
 * bits in the record, to be acted on at the next cull. Neighbour links are recorded at both ends,
 * so a terrain being destroyed can find each terrain that names it and clear the link.
 */
#include "Runtime/Terrain/Terrain.h"

#include <algorithm>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/ITerrainManager.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Serialize/PPtrSerializeTraits.h"
#include "Runtime/Terrain/TerrainData.h"

namespace { namespace ORVEX_FILE_ID {

// What each change notice asks of the record at the next cull.
int PendingChangesFor(int flags) {
    // Compared as a whole value and not as a bit: an asset about to go leaves nothing to bring up
    // to date.
    if (flags == kTerrainWillBeDestroyed) return 0;
    // These pending bits have the same values as the notice flags, so a mask carries them over. A
    // change of tree instances has no pending bit of its own and asks for both heightmap and
    // trees.
    int pending = flags & (kPendingHeightmap | kPendingTrees | kPendingErrors);
    if ((flags & kTerrainTreeInstancesChanged) != 0) pending |= kPendingHeightmap | kPendingTrees;
    return pending;
}

void HandleTerrainChanged(void* receiver, int, MessageData& data) {
    static_cast<Terrain*>(receiver)->OnTerrainChanged(data.GetInt());
}

void HandleShiftLightmapIndex(void* receiver, int, MessageData& data) {
    static_cast<Terrain*>(receiver)->ShiftLightmapIndex(data.GetInt());
}

}}  // namespace ::ORVEX_FILE_ID

// The links are cleared in both directions: first those of terrains that name this one, then its
// own, which removes it from its neighbours' lists.
Terrain::~Terrain() {
    Detach();
    UnlinkFromLinkers();
    for (int side = 0; side < 4; ++side) LinkNeighbour(side, nullptr);
}

TerrainData* Terrain::GetTerrainData() const { return m_Record.terrain.Get(); }

void Terrain::AddToManager() {
    ITerrainManager* manager = GetTerrainManager();
    GameObject* gameObject = GetGameObjectPtr();
    // Returning here leaves the terrain unlisted, so a later Detach does nothing.
    if (manager == nullptr || gameObject == nullptr) return;
    m_Record.gameObject = gameObject;
    m_Record.position = gameObject->GetTransformPtr()->GetPosition();
    if (TerrainData* data = GetTerrainData()) data->AddUser(gameObject->GetInstanceID());
    manager->AddTerrainAndSetActive(&m_Record);
    m_Listed = true;
}

void Terrain::RemoveFromManager() { Detach(); }

void Terrain::Detach() {
    if (!m_Listed) return;
    m_Listed = false;
    // The ID comes from the object stored in the record when it was listed, so the same user is
    // removed that was added. The asset may have been destroyed meanwhile.
    if (TerrainData* data = GetTerrainData(); data != nullptr && m_Record.gameObject != nullptr)
        data->RemoveUser(m_Record.gameObject->GetInstanceID());
    // Terrains that name this one keep their links: the record lives as long as the component, and
    // without camera renderers it lends them no seam until it is listed again.
    if (ITerrainManager* manager = GetTerrainManager()) manager->RemoveTerrain(&m_Record);
    m_Record.cameraRenderers.clear();
}

void Terrain::LinkNeighbour(int side, Terrain* neighbour) {
    // The old neighbour lists this terrain once for each side that names it, so just one entry is
    // erased. A terrain set as both left and right appears twice and keeps one entry when the left
    // link goes.
    if (Terrain* old = m_Neighbours[size_t(side)]) {
        std::vector<Terrain*>& linkers = old->m_Linkers;
        linkers.erase(std::find(linkers.begin(), linkers.end(), this));
    }
    m_Neighbours[size_t(side)] = neighbour;
    m_Record.neighbours[side] = neighbour != nullptr ? &neighbour->m_Record : nullptr;
    if (neighbour != nullptr) neighbour->m_Linkers.push_back(this);
}

void Terrain::UnlinkFromLinkers() {
    // LinkNeighbour erases from this very list, so the loop takes the last entry afresh each time
    // instead of iterating. Every entry has at least one side naming this terrain, so the list
    // shrinks on each round.
    while (!m_Linkers.empty()) {
        Terrain* linker = m_Linkers.back();
        for (int side = 0; side < 4; ++side)
            if (linker->m_Neighbours[size_t(side)] == this) linker->LinkNeighbour(side, nullptr);
    }
}

void Terrain::SetTerrainData(TerrainData* data) {
    const bool listed = m_Listed;
    // Has to come before the record changes, because Detach removes the user from the asset the
    // record names.
    if (listed) Detach();
    m_Record.terrain = data;
    m_Record.cameraRenderers.clear();
    if (listed) AddToManager();
}

// The links go one way: the terrains given here do not get this one as their neighbour until they
// are told so themselves.
void Terrain::SetNeighbors(Terrain* left, Terrain* top, Terrain* right, Terrain* bottom) {
    LinkNeighbour(SceneTerrain::kMinusX, left);
    LinkNeighbour(SceneTerrain::kPlusZ, top);
    LinkNeighbour(SceneTerrain::kPlusX, right);
    LinkNeighbour(SceneTerrain::kMinusZ, bottom);
}

// Notices are gathered with OR, so several between two culls add up.
void Terrain::OnTerrainChanged(int flags) { m_Record.pendingChanges |= ORVEX_FILE_ID::PendingChangesFor(flags); }

void Terrain::ShiftLightmapIndex(int by) {
    // Only a lightmapped terrain (0..253) follows its lightmap; its renderers are made again with it.
    if (m_Record.lightmapIndex < 0 || m_Record.lightmapIndex >= 254) return;
    // With `by` at 4, index 2 becomes 6, while -1 and 254 were turned away above.
    m_Record.lightmapIndex += by;
    m_Record.cameraRenderers.clear();
}

void Terrain::RegisterClass() {
    // The base class must be known before a class that names it as its parent.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassTerrain, kClassBehaviour, "Terrain", sizeof(Terrain), &ProduceObject<Terrain>, false);
}

void Terrain::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    RegisterMessageHandler(kClassTerrain, kMsgOnTerrainChanged, &HandleTerrainChanged, kMsgOnTerrainChanged.parameterKind);
    RegisterMessageHandler(kClassTerrain, kMsgShiftLightmapIndex, &HandleShiftLightmapIndex, kMsgShiftLightmapIndex.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Terrain, kClassTerrain, &Terrain::RegisterClass, &Terrain::InitializeClass, nullptr, nullptr)

template <class TransferFunction>
void Terrain::Transfer(TransferFunction& transfer) {
    // Order, names and alignment make up the saved layout, so changing them changes how existing
    // data loads.
    Behaviour::Transfer(transfer);
    transfer.Align();
    transfer.Transfer(m_Record.terrain, "m_TerrainData");
    transfer.Transfer(m_Record.treeDistance, "m_TreeDistance");
    transfer.Transfer(m_Record.treeBillboardDistance, "m_TreeBillboardDistance");
    transfer.Transfer(m_Record.treeCrossFadeLength, "m_TreeCrossFadeLength");
    transfer.Transfer(m_Record.treeMaximumFullLODCount, "m_TreeMaximumFullLODCount");
    transfer.Transfer(m_Record.detailObjectDistance, "m_DetailObjectDistance");
    transfer.Transfer(m_Record.detailObjectDensity, "m_DetailObjectDensity");
    transfer.Transfer(m_Record.pixelError, "m_HeightmapPixelError");
    transfer.Transfer(m_Record.basemapDistance, "m_SplatMapDistance");
    transfer.Transfer(m_Record.finestLevel, "m_HeightmapMaximumLOD");
    transfer.Transfer(m_Record.castShadows, "m_CastShadows");
    transfer.Transfer(m_Record.drawTreesAndDetails, "m_DrawTreesAndDetails");
    transfer.Align();
    transfer.Transfer(m_Record.lightmapIndex, "m_LightmapIndex");
    transfer.Transfer(m_Record.materialTemplate, "m_MaterialTemplate");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Terrain)
