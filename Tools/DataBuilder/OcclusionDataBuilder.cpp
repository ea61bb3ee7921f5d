/*
 * Turns the list of static renderers in a level's scene settings into a block of occlusion data
 * stored back in those settings. Each settings object found in the level has its renderers
 * gathered and measured, then written by the occlusion kit. One entry that cannot be measured
 * fails the whole level, so no block is written from a partial list.
 */
#include "Tools/DataBuilder/OcclusionDataBuilder.h"

#include <vector>

#include "Platform/OcclusionKit/OcclusionData.h"
#include "Runtime/Camera/SceneSettings.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Shaders/Renderer.h"
#include "Tools/DataBuilder/BuildObjectTable.h"

namespace { namespace ORVEX_FILE_ID {

// The world box of the mesh the renderer will draw: the player hands it its filter's mesh at load,
// so the filter's mesh is measured, not the renderer's cache, which the builder never fills.
bool MeasureRenderer(Renderer& renderer, AABB& bounds) {
    GameObject* gameObject = renderer.GetGameObjectPtr();
    if (gameObject == nullptr) return false;
    MeshFilter* filter = static_cast<MeshFilter*>(gameObject->QueryComponentExactClassID(kClassMeshFilter));
    Mesh* mesh = filter != nullptr ? filter->GetSharedMesh() : nullptr;
    Transform* transform = gameObject->GetTransformPtr();
    if (mesh == nullptr || transform == nullptr) return false;
    // The result is an axis-aligned world box round the transformed local box, so a turned mesh
    // gets a roomier one: a unit cube turned 45 degrees about y measures about 1.41 across in x
    // and z.
    TransformAABB(mesh->GetBounds(), transform->GetLocalToWorldMatrix(), bounds);
    return true;
}

bool GatherStaticObjects(const BuildObjectTable& table, const std::string& levelFile, SceneSettings& settings,
                         std::vector<OcclusionKit::Entry>& objects) {
    const std::vector<PPtr<Renderer>>& renderers = settings.GetPVSObjectsArray();
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderer* renderer = renderers[i].Get();
        const BuildLocation* location = renderer != nullptr ? table.Find(renderer->GetInstanceID()) : nullptr;
        OcclusionKit::Entry entry;
        // The user index is the place in the settings' list, which ties a static object back to
        // its renderer. Skipping a bad entry instead of failing would leave gaps in the numbering.
        entry.userIndex = int32_t(i);
        // The order matters: a null renderer leaves `location` null, so the later tests never
        // dereference it. The last test also fills in the entry's bounds.
        if (location == nullptr || location->fileName != levelFile || !MeasureRenderer(*renderer, entry.bounds)) {
            ErrorString(FormatString("The occlusion data of '%s' lists renderer %d ('%s'), which is not a measurable "
                                     "renderer of that level",
                                     levelFile.c_str(), int(i), renderer != nullptr ? renderer->GetName() : ""));
            return false;
        }
        objects.push_back(entry);
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool BuildLevelOcclusionData(BuildObjectTable& table, const std::string& levelFile) {
    using namespace ORVEX_FILE_ID;
    for (Object* object : table.ObjectsOf(levelFile)) {
        if (object->GetClassID() != kClassSceneSettings) continue;
        SceneSettings& settings = *static_cast<SceneSettings*>(object);
        std::vector<OcclusionKit::Entry> objects;
        if (!GatherStaticObjects(table, levelFile, settings, objects)) return false;
        // No portal component exists, so the block carries no gates; no static renderer, no block.
        const std::vector<uint8_t> block = objects.empty() ? std::vector<uint8_t>() : OcclusionKit::WriteData(objects, {});
        // With no renderers listed, an empty block is still passed on.
        if (!settings.SetOcclusionBytes(block)) return false;
    }
    return true;
}
