/*
 * Turns buffered proxy moves into a sorted list of overlapping pairs without repeats. Proxies are
 * created, moved and destroyed between updates, and UpdatePairs then queries the tree once for
 * each buffered id, sorts the results and hands each distinct pair to the callback. Pairs come
 * from fat boxes, so a reported pair need not really touch.
 */
#pragma once
// Finds pairs of proxies whose fat boxes overlap, from the proxies moved since the last update.
#include <algorithm>

#include "Runtime/Physics2D/Library/p2AABBTree.h"

struct p2ProxyPair {
    int32_t proxyIdA; // always below proxyIdB
    int32_t proxyIdB;
};

class p2BroadPhase {
public:
    p2BroadPhase();
    ~p2BroadPhase();
    p2BroadPhase(const p2BroadPhase&) = delete;
    p2BroadPhase& operator=(const p2BroadPhase&) = delete;

    int32_t CreateProxy(const p2AABB& box, void* userData);
    void DestroyProxy(int32_t proxyId);
    void MoveProxy(int32_t proxyId, const p2AABB& box, const p2Vec2& displacement);
    // Buffers the proxy although it has not moved, so the next UpdatePairs reports its overlaps
    // again.
    void TouchProxy(int32_t proxyId) { BufferMove(proxyId); }

    const p2AABB& GetFatAABB(int32_t proxyId) const { return m_tree.GetFatAABB(proxyId); }
    void* GetUserData(int32_t proxyId) const { return m_tree.GetUserData(proxyId); }
    bool TestOverlap(int32_t proxyIdA, int32_t proxyIdB) const {
        return p2TestOverlap(m_tree.GetFatAABB(proxyIdA), m_tree.GetFatAABB(proxyIdB));
    }
    int32_t GetProxyCount() const { return m_proxyCount; }
    int32_t GetMoveCount() const { return m_moveCount; }

    // callback->AddPair(userDataA, userDataB), once per pair, in ascending order.
    template <typename T> void UpdatePairs(T* callback);
    template <typename T> void Query(T* callback, const p2AABB& box) const { m_tree.Query(callback, box); }
    template <typename T> void RayCast(T* callback, const p2RayCastInput& input) const {
        m_tree.RayCast(callback, input);
    }

    bool QueryCallback(int32_t proxyId);

private:
    void BufferMove(int32_t proxyId);

    p2AABBTree m_tree;
    int32_t m_proxyCount;
    int32_t* m_moveBuffer;
    int32_t m_moveCapacity;
    int32_t m_moveCount;
    p2ProxyPair* m_pairBuffer;
    int32_t m_pairCapacity;
    int32_t m_pairCount;
    int32_t m_queryProxyId;
};

// Orders by proxyIdA, then proxyIdB, which puts equal pairs next to each other for the duplicate
// skip in UpdatePairs.
inline bool p2PairLessThan(const p2ProxyPair& pair1, const p2ProxyPair& pair2) {
    if (pair1.proxyIdA < pair2.proxyIdA)
        return true;
    if (pair1.proxyIdA == pair2.proxyIdA)
        return pair1.proxyIdB < pair2.proxyIdB;
    return false;
}

template <typename T> void p2BroadPhase::UpdatePairs(T* callback) {
    m_pairCount = 0;
    for (int32_t i = 0; i < m_moveCount; ++i) {
        m_queryProxyId = m_moveBuffer[i];
        // DestroyProxy leaves null entries behind for proxies destroyed after they moved.
        if (m_queryProxyId == p2NullNode)
            continue;
        const p2AABB& fatBox = m_tree.GetFatAABB(m_queryProxyId);
        m_tree.Query(this, fatBox);
    }
    // Emptied before the callbacks run, so a move buffered by AddPair is kept for the next update.
    m_moveCount = 0;

    std::sort(m_pairBuffer, m_pairBuffer + m_pairCount, p2PairLessThan);

    int32_t i = 0;
    while (i < m_pairCount) {
        const p2ProxyPair* primaryPair = m_pairBuffer + i;
        callback->AddPair(m_tree.GetUserData(primaryPair->proxyIdA), m_tree.GetUserData(primaryPair->proxyIdB));
        ++i;
        // Skips repeats of the pair just reported. If proxies 3 and 7 both moved, each query
        // stores (3, 7); the two entries are adjacent after sorting and AddPair runs once. The
        // callback must not start another UpdatePairs, as primaryPair points into the shared
        // buffer.
        while (i < m_pairCount) {
            const p2ProxyPair* pair = m_pairBuffer + i;
            if (pair->proxyIdA != primaryPair->proxyIdA || pair->proxyIdB != primaryPair->proxyIdB)
                break;
            ++i;
        }
    }
}
