/*
 * Keeps the terrains placed in the scene and, for each cull, brings the current camera's renderers
 * of them up to date and has them submit what they draw. A cull runs in passes over the terrains:
 * choose detail levels, link neighbours, even out levels across the links, then submit patches,
 * details and trees. Each pass relies on the one before being finished for all terrains. Calls
 * that log can run scripts that remove terrains, so renderers are looked up again after them. The
 * scene terrain records belong to their callers: the lists hold plain pointers and removal deletes
 * nothing.
 */
#include "Runtime/Terrain/TerrainManager.h"

#include <algorithm>
#include <limits>

#include "Runtime/Core/Memory/RuntimeInitializeCallbacks.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Terrain/PatchIndexCache.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Settings/TimeManager.h"

namespace { namespace ORVEX_FILE_ID {

// Owned here: made by InitializeClass, deleted by CleanupClass. The rest of the engine reaches it
// through SetTerrainManager's slot.
TerrainManager* s_Manager = nullptr;

// Without a time manager the frame is 0. Entries stamped and compared under it then have an age of
// 0 and do not go stale.
int CurrentFrame() {
    TimeManager* time = GetTimeManagerPtr();
    return time != nullptr ? time->GetFrameCount() : 0;
}

Camera* CurrentCamera() { return GetRenderManager().GetCurrentCamera(); }

// Layer n is bit n of the mask, so layer 8 tests 0x100. The unsigned 1 keeps the shift for layer
// 31 defined. A terrain without a game object is not drawn.
bool CameraDrawsTerrain(const Camera& camera, const SceneTerrain& terrain) {
    return terrain.gameObject != nullptr && (camera.GetCullingMask() & (1u << terrain.gameObject->GetLayer())) != 0;
}

// Takes null so that a failed lookup can be passed straight in. The result is borrowed and does
// not keep the patch renderer alive.
TerrainPatchRenderer* PatchesOf(TerrainCameraRenderers* renderers) {
    return renderers != nullptr ? renderers->patches.get() : nullptr;
}


}}  // namespace ::ORVEX_FILE_ID

// This and the next two calls only forward, so that code holding just the manager interface can
// query a heightmap.
PhysicsKit::HeightField* TerrainManager::GetPhysicsHeightField(Heightmap& heightmap) {
    return heightmap.GetPhysicsHeightField();
}

int TerrainManager::GetPhysicsMaterialIndex(Heightmap& heightmap) { return heightmap.GetPhysicsMaterialIndex(); }

Vector3f TerrainManager::GetWorldSize(Heightmap& heightmap) { return heightmap.GetWorldSize(); }

// Turns a world point into 0..1 coordinates over the terrain and blends the height there. With 513
// samples and a scale of 2 the terrain is 1024 wide, so a point 256 from the origin gives u =
// 0.25. On false, `height` is left as it was.
bool TerrainManager::SampleHeight(Object* terrainData, const Vector3f& origin, const Vector3f& point, float& height) {
    if (terrainData == nullptr || !terrainData->IsDerivedFrom(kClassTerrainData)) return false;
    const Heightmap& heightmap = static_cast<TerrainData*>(terrainData)->GetHeightmap();
    // A single sample would make the extent below 0 and the division meaningless.
    if (heightmap.GetWidth() < 2 || heightmap.GetHeight() < 2) return false;
    const Vector3f& scale = heightmap.GetScale();
    const float u = (point.x - origin.x) / (scale.x * float(heightmap.GetWidth() - 1));
    // Written as a negated range test so that a NaN coordinate is refused as well.
    if (!(u >= 0.0f && u <= 1.0f)) return false;
    const float v = (point.z - origin.z) / (scale.z * float(heightmap.GetHeight() - 1));
    if (!(v >= 0.0f && v <= 1.0f)) return false;
    // The point's own y plays no part; the origin's y lifts the sampled height into world space.
    height = origin.y + heightmap.GetBlendedHeight(u, v);
    return true;
}

// Finds the current camera's entry by instance ID. A hit also stamps the frame, so merely looking
// an entry up keeps it from going stale. The pointer leads into a vector and is good only until
// that vector changes.
TerrainCameraRenderers* TerrainManager::FindCameraEntry(SceneTerrain& terrain) {
    using namespace ORVEX_FILE_ID;
    Camera* camera = CurrentCamera();
    if (camera == nullptr || !CameraDrawsTerrain(*camera, terrain)) return nullptr;
    for (TerrainCameraRenderers& entry : terrain.cameraRenderers) {
        if (entry.camera.GetInstanceID() != camera->GetInstanceID()) continue;
        if (entry.patches->GetTerrainData() != nullptr) {
            entry.lastFrame = CurrentFrame();
            return &entry;
        }
        // The asset went: every camera's renderers of it go too.
        terrain.cameraRenderers.clear();
        // The clear has just ended the life of the vector's elements, so the loop must not go on.
        return nullptr;
    }
    return nullptr;
}

TerrainCameraRenderers* TerrainManager::GetCameraRenderers(SceneTerrain& terrain) {
    using namespace ORVEX_FILE_ID;
    if (TerrainCameraRenderers* found = FindCameraEntry(terrain)) return found;
    Camera* camera = CurrentCamera();
    if (camera == nullptr || !CameraDrawsTerrain(*camera, terrain)) return nullptr;
    TerrainData* data = terrain.terrain.Get();
    if (data == nullptr) return nullptr;
    // Built as a local and added only when complete: a script run meanwhile may clear the
    // terrain's vector, and an early return destroys the half-made entry.
    TerrainCameraRenderers entry;
    entry.camera = camera;
    entry.patches = std::make_shared<TerrainPatchRenderer>(terrain.terrain, terrain.position, terrain.lightmapIndex);
    // The tree and detail renderers log a terrain shader that is missing, and a script told of the
    // line may disable or destroy the terrain or its asset: their renderers are not kept then.
    const ObjectDestroyWatch dataWatch(*data);
    // Only the address of the terrain is compared, and this comes first: once it is off the list
    // its record may be freed and must not be read.
    auto gone = [&] { return !IsListed(&terrain) || dataWatch.Gone(); };
    entry.trees = std::make_unique<TerrainTreeRenderer>(data->GetTreeCatalog(), terrain.position, terrain.lightmapIndex);
    if (gone()) return nullptr;
    entry.details = std::make_unique<DetailRenderer>(data, terrain.position, terrain.lightmapIndex);
    if (gone()) return nullptr;
    entry.lastFrame = CurrentFrame();
    // This may move the vector's storage, so pointers to the terrain's other entries taken before
    // are stale afterwards.
    terrain.cameraRenderers.push_back(std::move(entry));
    return &terrain.cameraRenderers.back();
}

TerrainPatchRenderer* TerrainManager::FindCameraRenderers(SceneTerrain& terrain) {
    return ORVEX_FILE_ID::PatchesOf(FindCameraEntry(terrain));
}

// A heightmap change also rebuilds the trees and clears the detail patches; a change of errors
// alone touches only the patch renderer.
void TerrainManager::ApplyPendingChanges(SceneTerrain& terrain) {
    const int changes = terrain.pendingChanges;
    for (TerrainCameraRenderers& entry : terrain.cameraRenderers) {
        if ((changes & kPendingErrors) != 0) entry.patches->ReloadErrors();
        if ((changes & (kPendingHeightmap | kPendingTrees)) != 0) entry.trees->RebuildTrees();
        if ((changes & kPendingHeightmap) != 0) {
            entry.details->ClearPatches();
            entry.patches->Rebuild();
        }
    }
    // Cleared even when no camera has renderers yet, since those made later are built from the
    // asset as it then stands.
    terrain.pendingChanges = 0;
}

void TerrainManager::DropStaleCameraRenderers(SceneTerrain& terrain) {
    using namespace ORVEX_FILE_ID;
    const int frame = CurrentFrame();
    std::vector<TerrainCameraRenderers>& entries = terrain.cameraRenderers;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [frame](const TerrainCameraRenderers& entry) {
                                     // The comparison is strict: an entry last used in frame 100
                                     // is kept through frame 200 and dropped in 201. One whose
                                     // camera was destroyed goes at once.
                                     return frame - entry.lastFrame > kStaleFrames || entry.camera.Get() == nullptr;
                                 }),
                  entries.end());
}

// Compares addresses and reads nothing through the pointer, so it may be asked about a record that
// is already freed.
bool TerrainManager::IsListed(const SceneTerrain* terrain) const {
    return std::find(m_Terrains.begin(), m_Terrains.end(), terrain) != m_Terrains.end();
}

// The list is checked before the reference is formed, since FindCameraEntry reads the record.
TerrainCameraRenderers* TerrainManager::FindListedEntry(SceneTerrain* terrain) const {
    return IsListed(terrain) ? FindCameraEntry(*terrain) : nullptr;
}

void TerrainManager::CullAllTerrains(uint32_t cullingMask) {
    using namespace ORVEX_FILE_ID;
    // Scripts may run under these walks (a log handler told of a renderer's error): one that disables
    // a terrain takes its record off the lists and its renderers with it, so each walk goes over a
    // copy and asks again for what a call that may log could have taken.
    m_Visible.clear();
    // Paired with the decrement at the end. An early return between the two would leave the depth
    // raised, and pending changes would no longer be applied.
    ++m_CullDepth;
    Camera* camera = CurrentCamera();
    const std::vector<SceneTerrain*> terrains = m_Terrains;
    for (SceneTerrain* terrain : terrains) {
        if (!IsListed(terrain)) continue;
        GameObject* gameObject = terrain->gameObject;
        if (gameObject == nullptr || (cullingMask & (1u << gameObject->GetLayer())) == 0) continue;
        m_Visible.push_back(terrain);
        const Vector3f position = gameObject->GetTransformPtr()->GetPosition();
        if (position != terrain->position) {
            terrain->position = position;
            // Renderers take the position when they are made, and the patch bounds have it added
            // in, so a moved terrain needs new ones.
            terrain->cameraRenderers.clear();
        }
        DropStaleCameraRenderers(*terrain);
        // Applied by the outermost cull only: they rebuild every camera's renderers of the terrain,
        // and an outer cull may be inside a call to its own.
        if (m_CullDepth == 1) ApplyPendingChanges(*terrain);
        TerrainCameraRenderers* renderers = GetCameraRenderers(*terrain);
        // Null also when there is no camera or its own mask leaves the layer out, even though
        // `cullingMask` let it pass. Below this line `camera` is not null.
        if (renderers == nullptr) continue;
        if (TerrainData* data = renderers->patches->GetTerrainData()) data->GetSplatDatabase().UpdateBasemapIfDirty();
        renderers = FindListedEntry(terrain);
        if (renderers == nullptr || (terrain->renderFlags & kRenderHeightmap) == 0) continue;
        // With only the heightmap drawn, the largest float is used. Its square overflows to
        // infinity in SelectLevels, so every patch at a finite distance counts as near and gets
        // the splat materials.
        const float basemapDistance = terrain->renderFlags == kRenderHeightmap ? std::numeric_limits<float>::max()
                                                                               : terrain->basemapDistance;
        renderers->patches->SelectLevels(*camera, terrain->finestLevel, terrain->pixelError, basemapDistance);
    }
    // Copied because a nested cull clears the member list and RemoveTerrain takes entries out of
    // it.
    const std::vector<SceneTerrain*> visible = m_Visible;
    for (SceneTerrain* terrain : visible) {
        TerrainPatchRenderer* patches = PatchesOf(FindListedEntry(terrain));
        if (patches == nullptr || (terrain->renderFlags & kRenderHeightmap) == 0) continue;
        // Looks up without making any renderers, which is why the links wait for the first pass to
        // end. A neighbour this camera does not draw gives null, and the edge towards it counts as
        // open.
        auto neighbour = [](SceneTerrain* other) { return other != nullptr ? FindCameraRenderers(*other) : nullptr; };
        patches->SetNeighbours(neighbour(terrain->neighbours[SceneTerrain::kPlusZ]),
                               neighbour(terrain->neighbours[SceneTerrain::kPlusX]),
                               neighbour(terrain->neighbours[SceneTerrain::kMinusZ]),
                               neighbour(terrain->neighbours[SceneTerrain::kMinusX]));
    }
    // A pass of its own because evening out can split patches of a neighbour. It must end for all
    // terrains before the first one is submitted, or patches already handed out would change.
    for (SceneTerrain* terrain : visible) {
        TerrainPatchRenderer* patches = PatchesOf(FindListedEntry(terrain));
        if (patches != nullptr && (terrain->renderFlags & kRenderHeightmap) != 0) patches->RestrictLevelDifference();
    }
    std::vector<Light*> lights;
    for (SceneTerrain* terrain : visible) {
        TerrainCameraRenderers* renderers = FindListedEntry(terrain);
        if (renderers == nullptr) continue;
        const int layer = terrain->gameObject->GetLayer();
        GetLightManager().FindLights(lights, kLightDirectional, layer);
        if ((terrain->renderFlags & kRenderHeightmap) != 0) {
            // The shared pointer keeps the patch renderer alive through the call should a script
            // remove the terrain from under it.
            const std::shared_ptr<TerrainPatchRenderer> patches = renderers->patches;
            // A template destroyed since the last frame is asked for as none.
            patches->CollectRenderers(camera, layer, terrain->castShadows != 0, terrain->materialTemplate.Get());
            // A terrain disabled or destroyed meanwhile draws no more; a destroyed one took its record with it.
            renderers = FindListedEntry(terrain);
            if (renderers == nullptr) continue;
        }
        const bool extras = terrain->drawTreesAndDetails != 0;
        // A distance of about zero turns the details off. As a double, 0.001f is slightly above
        // 0.001 and still counts as on.
        if ((terrain->renderFlags & kRenderDetails) != 0 && extras && double(terrain->detailObjectDistance) > 0.001) {
            renderers->details->RenderDetails(*camera, terrain->detailObjectDistance, layer, terrain->detailObjectDensity,
                                              terrain->dropStaleDetails != 0);
            renderers = FindListedEntry(terrain);
            if (renderers == nullptr) continue;
        }
        if ((terrain->renderFlags & kRenderTrees) != 0 && extras && double(terrain->treeDistance) > 0.001)
            renderers->trees->Render(*camera, lights, terrain->treeBillboardDistance, terrain->treeDistance,
                                     terrain->treeCrossFadeLength, layer);
    }
    --m_CullDepth;
}

// Applies the same flag and distance tests as the cull to the trees, and does not empty the
// caller's vectors between terrains.
void TerrainManager::CollectTreeRenderers(std::vector<RendererSceneNode>& nodes, std::vector<AABB>& bounds) {
    const std::vector<SceneTerrain*> terrains = m_Terrains;
    for (SceneTerrain* terrain : terrains) {
        if (!IsListed(terrain) || (terrain->renderFlags & kRenderTrees) == 0 || terrain->drawTreesAndDetails == 0 ||
            double(terrain->treeDistance) <= 0.001)
            continue;
        if (GetCameraRenderers(*terrain) == nullptr) continue;
        // Making the renderers may log; what the log's scripts left is asked for again.
        if (TerrainCameraRenderers* renderers = FindListedEntry(terrain))
            renderers->trees->CollectTreeRenderers(nodes, bounds);
    }
}

// Stored in the record for renderers made later and passed to those that exist, for all cameras.
void TerrainManager::SetLightmapIndex(int index) {
    for (SceneTerrain* terrain : m_Terrains) {
        terrain->lightmapIndex = index;
        for (TerrainCameraRenderers& entry : terrain->cameraRenderers) {
            entry.patches->SetLightmapIndex(index);
            entry.trees->SetLightmapIndex(index);
            entry.details->SetLightmapIndex(index);
        }
    }
}

// Frees vertex and index buffers only. The patches are marked for rebuilding, so the next draw
// fills new ones.
void TerrainManager::ReleaseBuffers() {
    for (SceneTerrain* terrain : m_Terrains)
        for (TerrainCameraRenderers& entry : terrain->cameraRenderers) entry.patches->ReleaseBuffers();
}

// Adding a terrain twice keeps one list entry, but still makes it the active one.
void TerrainManager::AddTerrainAndSetActive(SceneTerrain* terrain) {
    if (std::find(m_Terrains.begin(), m_Terrains.end(), terrain) == m_Terrains.end()) m_Terrains.push_back(terrain);
    m_ActiveTerrain = terrain;
}

// Running culls notice the removal through IsListed. When the active terrain goes, none takes its
// place.
void TerrainManager::RemoveTerrain(SceneTerrain* terrain) {
    m_Terrains.erase(std::remove(m_Terrains.begin(), m_Terrains.end(), terrain), m_Terrains.end());
    m_Visible.erase(std::remove(m_Visible.begin(), m_Visible.end(), terrain), m_Visible.end());
    if (m_ActiveTerrain == terrain) m_ActiveTerrain = nullptr;
}

// Reached both as the asset's class callback and through RegisterTerrainModule, so a second call
// must do nothing.
void TerrainManager::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    if (s_Manager != nullptr) return;
    s_Manager = new TerrainManager;
    SetTerrainManager(s_Manager);
    QuadTreeNodeRenderer::InitializePool();
    PatchIndexCache::Initialize();
}

// The slot is emptied before the manager is deleted, so that it does not hand out a dead pointer.
// Node renderers return their memory to the pool, so they must be gone before it is cleaned up.
void TerrainManager::CleanupClass() {
    using namespace ORVEX_FILE_ID;
    SetTerrainManager(nullptr);
    delete s_Manager;
    s_Manager = nullptr;
    PatchIndexCache::Cleanup();
    QuadTreeNodeRenderer::CleanupPool();
}

// The flag keeps repeated calls from appending the callback again.
void RegisterTerrainModule() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterRuntimeInitializeCallback({nullptr, &TerrainManager::InitializeClass});
}
