// Watches a group of objects across a call that may destroy any of them (a script told of a line
// it logs, for one).
#pragma once

#include <algorithm>
#include <vector>

#include "Runtime/Core/Objects/Object.h"

class ObjectDestroyWatches {
public:
    void Add(const Object& object) { m_Watches.emplace_back(object); }
    bool AnyGone() const {
        return std::any_of(m_Watches.begin(), m_Watches.end(), [](const ObjectDestroyWatch& watch) { return watch.Gone(); });
    }

private:
    std::vector<ObjectDestroyWatch> m_Watches;
};
