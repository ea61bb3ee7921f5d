/*
 * Turns the stored tile-set blob into a live mesh, a query on it and, where needed, a height
 * query. Loading ends in FinishLoad, which calls Create; that first drops what an earlier call
 * built, so it can run again after SetMeshData. Only the blob and the heightmaps are serialized
 * here, and the live objects are rebuilt from them.
 */
#include "Runtime/Navigation/NavMesh.h"

#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Navigation/HeightMeshQuery.h"
#include "Runtime/Navigation/MeshLibrary/NavMemory.h"
#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"
#include "Runtime/Navigation/NavMeshManager.h"

NavMesh::NavMesh(MemoryLabel label) : NamedObject(label), m_MeshData(kMemNavigation) {}

NavMesh::~NavMesh() { Destroy(); }

void NavMesh::FinishLoad(int) { Create(); }

void NavMesh::SetMeshData(const uint8_t* data, size_t size) { m_MeshData.assign(data, data + size); }

void NavMesh::Create() {
    Destroy();
    if (m_MeshData.empty()) return;
    m_Mesh = NavTileMesh::create();
    // The blob is outside data: the tile-set read validates every entry and refuses a bad one.
    // Emptied before the line goes out: a script told of it may destroy this asset.
    if (m_Mesh == nullptr || NavStatusFailed(m_Mesh->initFromTileSet(m_MeshData.data(), int(m_MeshData.size())))) {
        Destroy();
        ErrorString("Creating NavMesh failed");
        return;
    }
    // A blob without tiles is no error: the asset stays without a live mesh and nothing is logged.
    if (m_Mesh->tileCount() == 0) {
        Destroy();
        return;
    }
    m_Query = NavTileQuery::createQuery(m_Mesh, kQueryNodes);
    if (m_Query == nullptr) {
        Destroy();
        ErrorString("Creating NavMesh failed");
        return;
    }
    const NavTile* first = m_Mesh->tileBySlot(0);
    if (first == nullptr || first->header == nullptr) return;
    // The query goes without a height query when there are no heightmaps and the first tile's
    // lowest flag bit is clear.
    if ((first->header->flags & 1u) == 0 && m_Heightmaps.empty()) {
        navDelete(m_HeightQuery);
        m_HeightQuery = nullptr;
        return;
    }
    if (m_HeightQuery == nullptr) m_HeightQuery = navNew<HeightMeshQuery>(&m_Heightmaps, first->header->stepHeight * 1.05f);
    m_Query->setHeightQuery(m_HeightQuery);
}

// The manager lets go of the mesh before it is freed, and the query goes before the mesh it was
// created on. Nulling the pointers lets Create, its failure paths and the destructor all call this
// in turn.
void NavMesh::Destroy() {
    if (m_Mesh != nullptr)
        if (NavMeshManager* manager = GetNavMeshManager()) manager->ReleaseIfCurrent(m_Mesh);
    NavTileQuery::destroyQuery(m_Query);
    NavTileMesh::destroy(m_Mesh);
    navDelete(m_HeightQuery);
    m_Query = nullptr;
    m_Mesh = nullptr;
    m_HeightQuery = nullptr;
}

void NavMesh::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassNavMesh, kClassNamedObject, "NavMesh", sizeof(NavMesh), &ProduceObject<NavMesh>, false);
}

// The order of the fields is the order of the stored data, so moving one changes the format.
template <class TransferFunction>
void NavMesh::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_MeshData, "m_MeshData");
    transfer.Align();
    transfer.Transfer(m_Heightmaps, "m_Heightmaps");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(NavMesh)
