// The two-way map between instance IDs and (file index, path ID) pairs of persistent objects.
// Persistent IDs are positive, even, and handed out in steps of 2. A preallocated range serves
// one file's whole load at a time: inside it path ID p has ID first + 2p, with no map entries.
#pragma once
#include <cstdint>
#include <sparsehash/dense_hash_map>
#include <vector>

struct SerializedObjectIdentifier {
    int fileIndex = -1;
    int pathID = 0;
};

class Remapper {
public:
    Remapper();
    ~Remapper();
    Remapper(const Remapper&) = delete;
    Remapper& operator=(const Remapper&) = delete;

    // File index -1 gives 0.
    int GetOrCreate(int fileIndex, int pathID);
    // False, with (-1, 0), for an ID it does not know.
    bool Find(int instanceID, SerializedObjectIdentifier& out) const;
    bool IsKnown(int instanceID) const;
    void Remove(int instanceID);

    int GetHighestID() const { return m_HighestID; }
    void RaiseHighestID(int floor) {
        if (m_HighestID < floor) m_HighestID = floor;
    }

    // Reserves IDs for path IDs 1..highestPathID of one file and answers the first one; false,
    // with an error, when the range would not fit in the positive IDs.
    bool PreallocateRange(int fileIndex, int highestPathID, int& outFirst);
    void ClearPreallocatedRange();
    // The ID of a path ID of the preallocated range's file inside the range; 0 otherwise.
    int PreallocatedID(int fileIndex, int pathID) const {
        // Path IDs beyond the range get ordinary IDs, never one past its end.
        if (fileIndex != m_PreallocatedFile || pathID <= 0 ||
            int64_t(m_PreallocatedFirst) + 2 * int64_t(pathID) > int64_t(m_PreallocatedLast))
            return 0;
        return m_PreallocatedFirst + 2 * pathID;
    }
    bool IsInPreallocatedRange(int instanceID) const {
        return m_PreallocatedFile != -1 && instanceID >= m_PreallocatedFirst && instanceID <= m_PreallocatedLast;
    }

private:
    // For the pairs the files' tables do not hold: hashing keeps neighbouring path IDs in
    // neighbouring buckets, so reading a file in path-ID order walks the map in order.
    struct IdentifierHash {
        size_t operator()(uint64_t key) const { return size_t(key ^ (key >> 32) * 0x9E3779B1u); }
    };
    // Persistent IDs are handed out upwards in steps of 2: the reverse map is a table indexed
    // by ID / 2, in pages allocated where IDs exist.
    static constexpr int kPageShift = 12;
    static constexpr uint64_t kNoIdentifier = ~uint64_t(0);
    // Files made by the builder number their objects 1, 2, 3, ...: each file's IDs are kept in a
    // table by path ID while its path IDs stay about as dense as its IDs (never more than this
    // many slots apart); the hash map holds the others, and the pairs of files past the first
    // so many (file indices are handed out in turn).
    static constexpr size_t kDensePathIDSlack = 4096;
    static constexpr size_t kDenseFileLimit = 65536;
    uint64_t* FindSlot(int instanceID) const;
    void SetSlot(int instanceID, uint64_t identifier);
    // The file's table slot of the path ID; null when the table does not cover it. Asked twice
    // for every object read on demand, so kept inline.
    int* DenseSlot(int fileIndex, int pathID) {
        if (fileIndex < 0 || pathID <= 0 || size_t(fileIndex) >= m_DenseIDs.size()) return nullptr;
        std::vector<int>& table = m_DenseIDs[size_t(fileIndex)];
        return size_t(pathID) < table.size() ? &table[size_t(pathID)] : nullptr;
    }
    // As DenseSlot, first growing the table when the path ID is near enough its end.
    int* GrowDenseSlot(int fileIndex, int pathID);

    std::vector<std::vector<int>> m_DenseIDs;
    google::dense_hash_map<uint64_t, int, IdentifierHash> m_ByIdentifier;
    std::vector<uint64_t*> m_ByInstanceIDPages;
    int m_HighestID = 0;
    int m_PreallocatedFirst = 0;
    int m_PreallocatedLast = 0;
    int m_PreallocatedFile = -1;
};
