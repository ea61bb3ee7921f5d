// The placed trees and their prototypes; the detail database carries them in the file.
#pragma once
#include <vector>

#include "Runtime/Terrain/TerrainDataRecords.h"

class TreeCatalog {
public:
    std::vector<TreeInstance>& GetInstances() { return m_Instances; }
    std::vector<TreePrototype>& GetPrototypes() { return m_Prototypes; }

private:
    std::vector<TreeInstance> m_Instances;
    std::vector<TreePrototype> m_Prototypes;
};
