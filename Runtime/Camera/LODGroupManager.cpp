/*
 * Decides for a camera which levels of detail each group shows. Groups add, fill and remove their
 * entries, and ComputeMasks compares the camera's scaled distance to each entry with the entry's
 * switch distances. Removal keeps the entries dense by moving the last one, so an index can change
 * while its group is registered. Quality settings reach the manager through a callback that is
 * installed only while the manager exists.
 */
#include "Runtime/Camera/LODGroupManager.h"

#include <cmath>
#include <memory>

#include "Runtime/Camera/LODGroup.h"
#include "Runtime/Core/Settings/QualitySettings.h"

namespace { namespace ORVEX_FILE_ID {

std::unique_ptr<LODGroupManager> s_Manager;

// The quality level's values, while the manager exists.
void ApplyQualityLevelOfDetail(float bias, int maximumLevel) {
    s_Manager->SetLODBias(bias);
    s_Manager->SetMaximumLODLevel(maximumLevel);
}

// Inside the cross-fade band before the switch the next level is drawn as well.
uint32_t LevelMask(int level, float fadeDistance, float distanceToSwitch) {
    const uint32_t bit = 1u << level;
    // With a fade distance of 2 and 1.5 left before level 1 ends, the mask is 2 | 4 = 6.
    return fadeDistance != 0.0f && fadeDistance > distanceToSwitch ? bit | (bit << 1) : bit;
}

}}  // namespace ::ORVEX_FILE_ID

int LODGroupManager::AddEntry(LODGroup& group) {
    m_Entries.emplace_back();
    m_Entries.back().group = &group;
    return int(m_Entries.size()) - 1;
}

void LODGroupManager::RemoveEntry(int index) {
    const size_t last = m_Entries.size() - 1;
    // Of entries 0 to 4, removing 2 copies 4 into its place and tells that group; removing 4 only
    // drops it.
    if (size_t(index) != last) {
        m_Entries[size_t(index)] = m_Entries[last];
        m_Entries[size_t(index)].group->SetManagerIndex(index);
    }
    m_Entries.pop_back();
}

void LODGroupManager::ComputeMasks(const LODCameraParameters& camera, uint32_t* masks) const {
    using namespace ORVEX_FILE_ID;
    constexpr float kDegreesToRadians = 0.017453292f;
    // The height the view spans: per unit of distance in perspective, about 1.155 at 60 degrees,
    // but fixed when orthographic, where position plays no part.
    float factor = camera.orthographic ? 2.0f * camera.orthographicSize
                                       : 2.0f * std::tan(camera.fieldOfView * kDegreesToRadians * 0.5f);
    factor /= m_LODBias;
    masks[0] = 0;
    const int first = m_MaximumLODLevel;
    for (size_t e = 1; e < m_Entries.size(); ++e) {
        const LODGroupEntry& entry = m_Entries[e];
        uint32_t mask = 0;
        if (camera.orthographic) {
            for (int i = first; i < entry.lodCount && i < kMaximumLODLevels; ++i) {
                const float t = entry.switchDistances[i];
                if (factor < t) {
                    mask = LevelMask(i, entry.fadeDistance, t - factor);
                    break;
                }
            }
        } else {
            // Squared to spare a root for most comparisons. At 60 degrees, bias 1 and distance 10
            // this is about 133: past a switch distance of 10 (100), short of 20 (400), so level 1
            // shows.
            const float l = factor * factor * SqrMagnitude(entry.worldReferencePoint - camera.position);
            if (l <= entry.cullDistanceSqr) {
                for (int i = first; i < entry.lodCount && i < kMaximumLODLevels; ++i) {
                    const float t = entry.switchDistances[i];
                    if (l < t * t) {
                        mask = LevelMask(i, entry.fadeDistance, t - std::sqrt(l));
                        break;
                    }
                }
            }
        }
        masks[e] = mask;
    }
}

LODGroupManager* GetLODGroupManagerPtr() { return ORVEX_FILE_ID::s_Manager.get(); }
LODGroupManager& GetLODGroupManager() { return *ORVEX_FILE_ID::s_Manager; }
void CreateLODGroupManager() {
    using namespace ORVEX_FILE_ID;
    if (!s_Manager) s_Manager = std::make_unique<LODGroupManager>();
    GetQualitySettingsServices().setLevelOfDetail = &ApplyQualityLevelOfDetail;
}
void DestroyLODGroupManager() {
    // The callback dereferences s_Manager, so it has to go first.
    GetQualitySettingsServices().setLevelOfDetail = nullptr;
    ORVEX_FILE_ID::s_Manager.reset();
}
