#include "Runtime/Terrain/TerrainManager.h"

#include <algorithm>

#include "Runtime/Core/Memory/RuntimeInitializeCallbacks.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Terrain/TerrainData.h"

namespace { namespace ORVEX_FILE_ID {

TerrainManager* s_Manager = nullptr;

}}  // namespace ::ORVEX_FILE_ID

PhysicsKit::HeightField* TerrainManager::GetPhysicsHeightField(Heightmap& heightmap) {
    return heightmap.GetPhysicsHeightField();
}

int TerrainManager::GetPhysicsMaterialIndex(Heightmap& heightmap) { return heightmap.GetPhysicsMaterialIndex(); }

Vector3f TerrainManager::GetWorldSize(Heightmap& heightmap) { return heightmap.GetWorldSize(); }

bool TerrainManager::SampleHeight(Object* terrainData, const Vector3f& origin, const Vector3f& point, float& height) {
    if (terrainData == nullptr || !terrainData->IsDerivedFrom(kClassTerrainData)) return false;
    const Heightmap& heightmap = static_cast<TerrainData*>(terrainData)->GetHeightmap();
    if (heightmap.GetWidth() < 2 || heightmap.GetHeight() < 2) return false;
    const Vector3f& scale = heightmap.GetScale();
    const float u = (point.x - origin.x) / (scale.x * float(heightmap.GetWidth() - 1));
    if (!(u >= 0.0f && u <= 1.0f)) return false;
    const float v = (point.z - origin.z) / (scale.z * float(heightmap.GetHeight() - 1));
    if (!(v >= 0.0f && v <= 1.0f)) return false;
    height = origin.y + heightmap.GetBlendedHeight(u, v);
    return true;
}

void TerrainManager::CullAllTerrains(uint32_t cullingMask) {
    m_Visible.clear();
    for (SceneTerrain* terrain : m_Terrains) {
        GameObject* gameObject = terrain->gameObject;
        if (gameObject == nullptr || (cullingMask & (1u << gameObject->GetLayer())) == 0) continue;
        m_Visible.push_back(terrain);
        terrain->position = gameObject->GetTransformPtr()->GetPosition();
    }
}

void TerrainManager::AddTerrainAndSetActive(SceneTerrain* terrain) {
    if (std::find(m_Terrains.begin(), m_Terrains.end(), terrain) == m_Terrains.end()) m_Terrains.push_back(terrain);
    m_ActiveTerrain = terrain;
}

void TerrainManager::RemoveTerrain(SceneTerrain* terrain) {
    m_Terrains.erase(std::remove(m_Terrains.begin(), m_Terrains.end(), terrain), m_Terrains.end());
    if (m_ActiveTerrain == terrain) m_ActiveTerrain = nullptr;
}

void TerrainManager::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    if (s_Manager != nullptr) return;
    s_Manager = new TerrainManager;
    SetTerrainManager(s_Manager);
}

void TerrainManager::CleanupClass() {
    using namespace ORVEX_FILE_ID;
    SetTerrainManager(nullptr);
    delete s_Manager;
    s_Manager = nullptr;
}

void RegisterTerrainModule() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterRuntimeInitializeCallback({nullptr, &TerrainManager::InitializeClass});
}
