// The names behind an asset's 32-bit IDs, serialized as a "map" of (ID, name) pairs: written in
// ascending ID order; read keeping the first of repeated IDs.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Serialize/SerializeTraits.h"

namespace kinemar {

struct TableOfStringsEntries : std::vector<std::pair<uint32_t, std::string>> {};

template <class TransferFunction>
void TransferTableOfStrings(TransferFunction& transfer, std::map<uint32_t, std::string>& table, const char* name) {
    TableOfStringsEntries entries;
    if (!transfer.IsReading()) entries.assign(table.begin(), table.end());
    transfer.Transfer(entries, name);
    if (!transfer.IsReading()) return;
    table.clear();
    for (auto& entry : entries) table.emplace(entry.first, std::move(entry.second));
}

}  // namespace kinemar

template <>
struct SerializeTraits<kinemar::TableOfStringsEntries> : ArraySerializeTraits<kinemar::TableOfStringsEntries> {
    static const char* GetTypeString() { return "map"; }
};
