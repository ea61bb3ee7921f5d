#include "Runtime/Terrain/TreeCatalog.h"

#include <algorithm>
#include <set>
#include <string>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"

void TreeCatalog::ValidateTrees(const Object* context) {
    std::set<int> invalid;
    const int prototypes = int(m_Prototypes.size());
    auto bad = [&](TreeInstance& tree) {
        tree.position.x = std::clamp(tree.position.x, 0.0f, 1.0f);
        tree.position.y = std::clamp(tree.position.y, 0.0f, 1.0f);
        tree.position.z = std::clamp(tree.position.z, 0.0f, 1.0f);
        if (tree.index >= 0 && tree.index < prototypes) return false;
        invalid.insert(tree.index);
        return true;
    };
    m_Instances.erase(std::remove_if(m_Instances.begin(), m_Instances.end(), bad), m_Instances.end());
    const int contextID = context != nullptr ? context->GetInstanceID() : 0;
    for (int index : invalid)
        ErrorStringObject(("Tree removed: invalid prototype index " + std::to_string(index)).c_str(), contextID);
}
