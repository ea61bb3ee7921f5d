// The server owns the view-ID space and cuts it into batches; each peer keeps the batches it was
// handed and answers who owns any view ID.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Runtime/Network/NetworkViewID.h"

class ViewIDAllocator {
public:
    // What a server cuts its batches to; a client takes its server's.
    static constexpr uint32_t kDefaultBatchSize = 50;

    struct Range {
        uint32_t first;
        uint32_t count;
    };

    void Initialize(uint32_t batchSize, uint32_t minimumAvailable, int serverPlayerID, int ownPlayerID);
    // Server: the new batch's number, now owned by the player.
    uint32_t AllocateBatch(int playerID);
    void FeedBatch(uint32_t batch);
    // The batch's IDs become free to take without the batch counting as handed to this peer: the
    // server takes its own IDs so and answers their owner from the batch table.
    void AddAvailableBatch(uint32_t batch);
    int FindOwner(const NetworkViewID& viewID) const;

    uint32_t GetBatchSize() const { return m_BatchSize; }
    uint32_t GetMinimumAvailable() const { return m_MinimumAvailable; }
    uint32_t GetBatchCount() const { return uint32_t(m_BatchOwners.size()); }
    const std::vector<uint32_t>& GetOwnBatches() const { return m_OwnBatches; }
    const std::vector<Range>& GetAvailableRanges() const { return m_AvailableRanges; }
    int GetRequestsInFlight() const { return m_RequestsInFlight; }
    // A batch nobody asked for answers no request: counted, it would leave one that was never sent
    // in flight, and no batch would be asked for again.
    void AnswerRequest() {
        if (m_RequestsInFlight > 0) --m_RequestsInFlight;
    }
    void AddRequest() { ++m_RequestsInFlight; }
    // The next unused ID of this peer's batches; the all-zero ID when none is left.
    NetworkViewID TakeViewID();
    uint32_t GetAvailableCount() const;
    // Batches handed to one player, to cap what a client may ask for.
    int CountBatchesOf(int playerID) const;

private:
    std::vector<uint32_t> m_BatchOwners;
    std::unordered_map<int, int> m_BatchCounts;  // by player, of the batch owners
    std::vector<uint32_t> m_OwnBatches;
    std::vector<Range> m_AvailableRanges;
    uint32_t m_BatchSize = kDefaultBatchSize;
    uint32_t m_MinimumAvailable = 100;
    int m_RequestsInFlight = 0;
    int m_OwnPlayerID = -1;
    int m_ServerPlayerID = 0;
};
