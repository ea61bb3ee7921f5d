#include "Runtime/Terrain/TerrainData.h"

#include <string>
#include <vector>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Terrain/TerrainManager.h"

TerrainData::TerrainData(MemoryLabel label)
    : NamedObject(label), m_SplatDatabase(this), m_TreeCatalog(this), m_DetailDatabase(this, &m_TreeCatalog), m_Heightmap(this) {}

TerrainData::~TerrainData() { NotifyUsers(kTerrainWillBeDestroyed); }

bool TerrainData::NotifyUsers(int flags) {
    // Walked as they stand: a user's scripts may disable or destroy terrains of this asset, which
    // leave the set; one that left before its turn is not told. They may destroy the asset too,
    // whose own notice of its going then reaches them all: this one ends. An asset already going
    // has no ID left to watch, and is not destroyed twice.
    const bool going = flags == kTerrainWillBeDestroyed;
    const ObjectDestroyWatch watch(*this);
    const std::vector<int> users(m_Users.begin(), m_Users.end());
    for (int id : users) {
        if (m_Users.count(id) == 0) continue;
        GameObject* user = PPtr<GameObject>(id).Get();
        if (user == nullptr) continue;
        MessageData data = MessageData::Int(flags);
        user->SendMessage(kMsgOnTerrainChanged, data);
        if (!going && watch.Gone()) return false;
    }
    return true;
}

void TerrainData::FinishLoadOnLoadingThread() {
    NamedObject::FinishLoadOnLoadingThread();
    m_SplatDatabase.RecalculateBasemap(false);
    m_DetailDatabase.SetPrototypesDirty();
    m_DetailDatabase.BuildPreloadedAtlas();
}

void TerrainData::FinishLoad(int awakeMode) {
    NamedObject::FinishLoad(awakeMode);
    m_SplatDatabase.CreateMissingAlphaTextures(awakeMode);
    m_DetailDatabase.SetPrototypesDirty();
    // After the loading thread's step the atlas it packed is registered now; otherwise the
    // prototypes are built on first use.
    if ((awakeMode & kAwakeFromReadThreaded) != 0) m_DetailDatabase.RefreshPrototypesIfDirty();
    if (!m_TreeCatalog.RefreshTreePrototypes()) return;
    // A collider whose new shape is refused logs, and a script told of it may destroy the asset.
    const ObjectDestroyWatch watch(*this);
    m_Heightmap.RebuildPhysics();
    if (watch.Gone()) return;
    if ((awakeMode & kAwakeFromReadThreaded) != 0)
        m_SplatDatabase.UploadBasemap();
    else
        m_SplatDatabase.UpdateBasemapIfDirty();
}

void TerrainData::CheckConsistency() {
    NamedObject::CheckConsistency();
    m_TreeCatalog.ValidateTrees(this);
}

void TerrainData::RefuseInconsistentCounts() {
    if (const char* fault = m_SplatDatabase.Validate()) {
        ErrorStringObject((std::string("Terrain splats refused: ") + fault).c_str(), GetInstanceID());
        m_SplatDatabase.Clear();
    }
    if (const char* fault = m_Heightmap.Validate()) {
        ErrorStringObject((std::string("Terrain heightmap refused: ") + fault).c_str(), GetInstanceID());
        m_Heightmap.Clear();
    }
    if (const char* fault = m_DetailDatabase.Validate()) {
        ErrorStringObject((std::string("Terrain details refused: ") + fault).c_str(), GetInstanceID());
        m_DetailDatabase.ClearPatches();
    }
}

void TerrainData::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassTerrainData, kClassNamedObject, "TerrainData", sizeof(TerrainData),
                          &ProduceObject<TerrainData>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(TerrainData, kClassTerrainData, &TerrainData::RegisterClass,
                               &TerrainManager::InitializeClass, nullptr, &TerrainManager::CleanupClass)

template <class TransferFunction>
void TerrainData::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_SplatDatabase, "m_SplatDatabase", MetaHideInEditor);
    transfer.Transfer(m_DetailDatabase, "m_DetailDatabase", MetaHideInEditor);
    transfer.Transfer(m_Heightmap, "m_Heightmap", MetaHideInEditor);
    if (transfer.IsReading()) RefuseInconsistentCounts();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(TerrainData)
