// The (source, clone) instance-ID pairs of one clone operation, sorted by source ID, and the
// functor that points references at clones through it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>

#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Serialize/GenerateIDFunctor.h"

class TempRemapTable {
public:
    using Pair = std::pair<int32_t, int32_t>;

    TempRemapTable() : m_Pairs(kMemTempAlloc) {}

    void Reserve(size_t count) { m_Pairs.reserve(count); }
    // The first pair for a source wins.
    void Insert(int32_t source, int32_t clone) {
        Pair* at = LowerBound(source);
        if (at != m_Pairs.end() && at->first == source) return;
        m_Pairs.insert(at, Pair(source, clone));
    }
    // The clone of `source`, or 0 when it was not cloned.
    int32_t Find(int32_t source) const {
        const Pair* at = LowerBound(source);
        return at != m_Pairs.end() && at->first == source ? at->second : 0;
    }
    bool Contains(int32_t source) const { return Find(source) != 0; }

    const Pair* begin() const { return m_Pairs.begin(); }
    const Pair* end() const { return m_Pairs.end(); }
    size_t size() const { return m_Pairs.size(); }

private:
    Pair* LowerBound(int32_t source) const {
        Pair* first = const_cast<Pair*>(m_Pairs.begin());
        Pair* last = const_cast<Pair*>(m_Pairs.end());
        return std::lower_bound(first, last, source, [](const Pair& pair, int32_t key) { return pair.first < key; });
    }

    dynamic_array<Pair> m_Pairs;
};

// Cloned sources map to their clones; every other ID stays as it is.
class RemapFunctorTempRemapTable : public GenerateIDFunctor {
public:
    explicit RemapFunctorTempRemapTable(const TempRemapTable& table) : m_Table(table) {}
    int32_t RemapID(int32_t instanceID, uint32_t) override {
        const int32_t clone = m_Table.Find(instanceID);
        return clone != 0 ? clone : instanceID;
    }

private:
    const TempRemapTable& m_Table;
};
