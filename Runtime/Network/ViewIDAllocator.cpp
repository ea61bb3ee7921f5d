/*
 * Turns numbered batches into single view IDs and maps any ID back to its owner by dividing by the
 * batch size. AllocateBatch numbers batches by their place in the owner table, while batches fed
 * to a peer go into its own list and its free ranges. Initialize must run first, since a later
 * change of batch size would shift each batch's ID span.
 */
#include "Runtime/Network/ViewIDAllocator.h"

#include <algorithm>

void ViewIDAllocator::Initialize(uint32_t batchSize, uint32_t minimumAvailable, int serverPlayerID, int ownPlayerID) {
    // FindOwner divides by this, so zero is raised to 1.
    m_BatchSize = std::max(batchSize, 1u);
    m_MinimumAvailable = minimumAvailable;
    m_ServerPlayerID = serverPlayerID;
    m_OwnPlayerID = ownPlayerID;
    m_BatchOwners.clear();
    m_BatchCounts.clear();
    m_OwnBatches.clear();
    m_AvailableRanges.clear();
    m_RequestsInFlight = 0;
}

uint32_t ViewIDAllocator::AllocateBatch(int playerID) {
    m_BatchOwners.push_back(uint32_t(playerID));
    ++m_BatchCounts[playerID];
    return uint32_t(m_BatchOwners.size() - 1);
}

void ViewIDAllocator::FeedBatch(uint32_t batch) {
    m_OwnBatches.push_back(batch);
    AddAvailableBatch(batch);
}

void ViewIDAllocator::AddAvailableBatch(uint32_t batch) { m_AvailableRanges.push_back({batch * m_BatchSize, m_BatchSize}); }

int ViewIDAllocator::FindOwner(const NetworkViewID& viewID) const {
    if (viewID.IsSceneID()) return m_ServerPlayerID;
    const uint32_t batch = viewID.id / m_BatchSize;
    // With batches of 50, ID 120 lies in batch 2. Past the end of the table the answer is -1.
    if (m_OwnBatches.empty()) return batch < m_BatchOwners.size() ? int(m_BatchOwners[batch]) : -1;
    if (std::find(m_OwnBatches.begin(), m_OwnBatches.end(), batch) != m_OwnBatches.end()) return m_OwnPlayerID;
    return m_ServerPlayerID;
}

NetworkViewID ViewIDAllocator::TakeViewID() {
    // Repeats only when ID 0 came up, so batch 0 of 50 yields 49 IDs.
    for (;;) {
        while (!m_AvailableRanges.empty() && m_AvailableRanges.front().count == 0) m_AvailableRanges.erase(m_AvailableRanges.begin());
        if (m_AvailableRanges.empty()) return NetworkViewID();
        Range& range = m_AvailableRanges.front();
        const uint32_t id = range.first++;
        --range.count;
        // Allocated ID 0 is the all-zero ID, which means unassigned.
        if (id != 0) return NetworkViewID::Allocated(id);
    }
}

uint32_t ViewIDAllocator::GetAvailableCount() const {
    uint32_t count = 0;
    for (const Range& range : m_AvailableRanges) count += range.count;
    return count;
}

int ViewIDAllocator::CountBatchesOf(int playerID) const {
    const auto found = m_BatchCounts.find(playerID);
    return found != m_BatchCounts.end() ? found->second : 0;
}
