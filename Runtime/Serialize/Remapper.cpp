/*
 * Stores a pair's ID in a per-file table indexed by path ID or in the hash map, and the way back
 * in pages indexed by half the ID. GetOrCreate tries the preallocated range, the table and the map
 * in that order before it hands out m_HighestID + 2. IDs of the preallocated range are computed in
 * both directions.
 */
#include "Runtime/Serialize/Remapper.h"

#include <algorithm>
#include <climits>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

// The casts keep a negative path ID from spilling sign bits into the file half. The pair (1, 5)
// packs to 0x100000005.
uint64_t PackIdentifier(int fileIndex, int pathID) { return (uint64_t(uint32_t(fileIndex)) << 32) | uint32_t(pathID); }

}}  // namespace ::ORVEX_FILE_ID

Remapper::Remapper() {
    // dense_hash_map needs an empty key before the first insert and a deleted key before the first
    // erase. Both unpack to file index -1, which GetOrCreate turns away, so they cannot clash with
    // a stored pair.
    m_ByIdentifier.set_empty_key(~uint64_t(0));
    m_ByIdentifier.set_deleted_key(~uint64_t(0) - 1);
}

Remapper::~Remapper() {
    for (uint64_t* page : m_ByInstanceIDPages)
        if (page != nullptr) ORVEX_FREE(kMemSerialization, page);
}

uint64_t* Remapper::FindSlot(int instanceID) const {
    // Zero, negative and odd IDs have no slot. ID 8194 gives index 4097, which is slot 1 of page
    // 1.
    if (instanceID <= 0 || (instanceID & 1) != 0) return nullptr;
    const uint32_t index = uint32_t(instanceID) >> 1;
    const size_t page = index >> kPageShift;
    if (page >= m_ByInstanceIDPages.size() || m_ByInstanceIDPages[page] == nullptr) return nullptr;
    return &m_ByInstanceIDPages[page][index & ((1u << kPageShift) - 1)];
}

void Remapper::SetSlot(int instanceID, uint64_t identifier) {
    const uint32_t index = uint32_t(instanceID) >> 1;
    const size_t page = index >> kPageShift;
    if (page >= m_ByInstanceIDPages.size()) m_ByInstanceIDPages.resize(page + 1, nullptr);
    uint64_t*& slots = m_ByInstanceIDPages[page];
    if (slots == nullptr) {
        const size_t count = size_t(1) << kPageShift;
        slots = static_cast<uint64_t*>(ORVEX_MALLOC(kMemSerialization, count * sizeof(uint64_t)));
        // A slot left at zero would read as the pair (0, 0).
        for (size_t i = 0; i < count; ++i) slots[i] = kNoIdentifier;
    }
    slots[index & ((1u << kPageShift) - 1)] = identifier;
}

int* Remapper::GrowDenseSlot(int fileIndex, int pathID) {
    if (int* slot = DenseSlot(fileIndex, pathID)) return slot;
    if (fileIndex < 0 || pathID <= 0 || size_t(fileIndex) >= kDenseFileLimit) return nullptr;
    if (size_t(fileIndex) >= m_DenseIDs.size()) m_DenseIDs.resize(size_t(fileIndex) + 1);
    std::vector<int>& table = m_DenseIDs[size_t(fileIndex)];
    // An empty table accepts path IDs up to 4096. Path ID 5000 would go to the hash map, so one
    // large number does not force a huge table.
    if (size_t(pathID) > table.size() + kDensePathIDSlack) return nullptr;
    // Doubling keeps a file read in path-ID order from growing its table object by object.
    table.resize(std::max(size_t(pathID) + 1, 2 * table.size()), 0);
    return &table[size_t(pathID)];
}

int Remapper::GetOrCreate(int fileIndex, int pathID) {
    using namespace ORVEX_FILE_ID;
    if (fileIndex == -1) return 0;
    if (const int preallocated = PreallocatedID(fileIndex, pathID)) return preallocated;
    int* dense = DenseSlot(fileIndex, pathID);
    if (dense != nullptr && *dense != 0) return *dense;
    const uint64_t key = PackIdentifier(fileIndex, pathID);
    // An empty table slot does not prove the pair new: it may have gone into the map before the
    // table grew over its path ID.
    if (!m_ByIdentifier.empty()) {
        auto found = m_ByIdentifier.find(key);
        if (found != m_ByIdentifier.end()) return found->second;
    }
    if (m_HighestID > INT_MAX - 2) {
        ErrorString("Persistent instance IDs are exhausted");
        return 0;
    }
    m_HighestID += 2;
    if (dense == nullptr) dense = GrowDenseSlot(fileIndex, pathID);
    if (dense != nullptr)
        *dense = m_HighestID;
    else
        m_ByIdentifier.insert(std::make_pair(key, m_HighestID));
    SetSlot(m_HighestID, key);
    return m_HighestID;
}

bool Remapper::Find(int instanceID, SerializedObjectIdentifier& out) const {
    if (IsInPreallocatedRange(instanceID)) {
        out.fileIndex = m_PreallocatedFile;
        out.pathID = (instanceID - m_PreallocatedFirst) / 2;
        return true;
    }
    const uint64_t* slot = FindSlot(instanceID);
    if (slot == nullptr || *slot == kNoIdentifier) {
        out = SerializedObjectIdentifier();
        return false;
    }
    out.fileIndex = int(uint32_t(*slot >> 32));
    out.pathID = int(uint32_t(*slot));
    return true;
}

bool Remapper::IsKnown(int instanceID) const {
    SerializedObjectIdentifier ignored;
    return Find(instanceID, ignored);
}

void Remapper::Remove(int instanceID) {
    uint64_t* slot = FindSlot(instanceID);
    if (slot == nullptr || *slot == kNoIdentifier) return;
    int* dense = DenseSlot(int(uint32_t(*slot >> 32)), int(uint32_t(*slot)));
    // For the same reason the table is cleared only if it holds this very ID; otherwise the entry
    // is in the map.
    if (dense != nullptr && *dense == instanceID)
        *dense = 0;
    else
        m_ByIdentifier.erase(*slot);
    *slot = kNoIdentifier;
}

bool Remapper::PreallocateRange(int fileIndex, int highestPathID, int& outFirst) {
    // Summed in 64 bits so that the range check cannot overflow. With m_HighestID 10 and highest
    // path ID 3, first is 12 and last is 18, and path IDs 1 to 3 get 14, 16 and 18.
    const int64_t span = 2 * int64_t(highestPathID > 0 ? highestPathID : 0);
    const int64_t first = int64_t(m_HighestID) + 2;
    if (first + span > INT_MAX - 1) {
        ErrorString("Persistent instance IDs are exhausted");
        return false;
    }
    m_PreallocatedFirst = int(first);
    m_PreallocatedLast = int(first + span);
    m_PreallocatedFile = fileIndex;
    m_HighestID = m_PreallocatedLast;
    outFirst = m_PreallocatedFirst;
    return true;
}

void Remapper::ClearPreallocatedRange() {
    // m_HighestID stays raised, so the range's IDs are not handed out again.
    m_PreallocatedFirst = 0;
    m_PreallocatedLast = 0;
    m_PreallocatedFile = -1;
}
