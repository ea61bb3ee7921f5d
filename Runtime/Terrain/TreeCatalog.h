// The placed trees and their prototypes; the detail database carries them in the file.
#pragma once
#include <vector>

#include "Runtime/Terrain/TerrainDataRecords.h"

class Object;

class TreeCatalog {
public:
    // Clamps every position into the terrain and removes instances whose prototype index does not
    // exist, logging each bad index once, in ascending order, against `context`.
    void ValidateTrees(const Object* context);
    std::vector<TreeInstance>& GetInstances() { return m_Instances; }
    std::vector<TreePrototype>& GetPrototypes() { return m_Prototypes; }

private:
    std::vector<TreeInstance> m_Instances;
    std::vector<TreePrototype> m_Prototypes;
};
