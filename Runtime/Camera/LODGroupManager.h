// The levels of detail in use: one entry per registered group with its world reference point and
// switch distances, and per camera the mask of the levels each group shows.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"

class LODGroup;

constexpr int kMaximumLODLevels = 8;

struct LODGroupEntry {
    Vector3f worldReferencePoint;
    float cullDistanceSqr = 0.0f;
    float switchDistances[kMaximumLODLevels] = {};
    int lodCount = 0;
    float fadeDistance = 0.0f;
    LODGroup* group = nullptr;
};

struct LODCameraParameters {
    Vector3f position;
    float fieldOfView = 60.0f;  // degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;
};

class LODGroupManager {
public:
    // Entry 0, all zero, stands for renderers without a group.
    LODGroupManager() : m_Entries(1) {}

    int AddEntry(LODGroup& group);
    // The last entry moves into the freed slot and its group takes the index.
    void RemoveEntry(int index);
    LODGroupEntry& GetEntry(int index) { return m_Entries[size_t(index)]; }
    int GetEntryCount() const { return int(m_Entries.size()); }

    // One mask per entry: bit i = level i is shown; two bits inside a cross-fade band.
    void ComputeMasks(const LODCameraParameters& camera, uint32_t* masks) const;

    float GetLODBias() const { return m_LODBias; }
    void SetLODBias(float bias) { m_LODBias = bias; }
    int GetMaximumLODLevel() const { return m_MaximumLODLevel; }
    void SetMaximumLODLevel(int level) { m_MaximumLODLevel = level; }

private:
    std::vector<LODGroupEntry> m_Entries;
    float m_LODBias = 1.0f;
    int m_MaximumLODLevel = 0;
};

// None before the LODGroup class is initialised.
LODGroupManager* GetLODGroupManagerPtr();
LODGroupManager& GetLODGroupManager();
void CreateLODGroupManager();
void DestroyLODGroupManager();
