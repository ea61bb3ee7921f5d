// The first index of each key among a list's, found by binary search over (key, index) pairs
// sorted once: a forged skeleton or scene of millions would otherwise make each lookup a scan.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class FirstIndexTable {
public:
    template <class KeyAt>
    FirstIndexTable(size_t count, KeyAt keyAt) {
        m_Pairs.reserve(count);
        for (size_t i = 0; i < count; ++i) m_Pairs.emplace_back(uint32_t(keyAt(i)), uint32_t(i));
        std::sort(m_Pairs.begin(), m_Pairs.end());
    }
    // The first index holding the key, or -1.
    int32_t Find(uint32_t key) const {
        auto found = std::lower_bound(m_Pairs.begin(), m_Pairs.end(), std::pair<uint32_t, uint32_t>{key, 0u});
        return found != m_Pairs.end() && found->first == key ? int32_t(found->second) : -1;
    }

private:
    std::vector<std::pair<uint32_t, uint32_t>> m_Pairs;
};
