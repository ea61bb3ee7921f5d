/*
 * Maintains the proxies of the box tree together with a buffer of those that moved, and collects
 * candidate pairs while the tree is queried. Creating, touching or really moving a proxy puts its
 * id in the move buffer; UpdatePairs later queries the tree for each id, and QueryCallback stores
 * what it finds.
 */
#include "Runtime/Physics2D/Library/p2BroadPhase.h"

#include <cstring>

p2BroadPhase::p2BroadPhase() {
    m_proxyCount = 0;
    m_pairCapacity = 16;
    m_pairCount = 0;
    m_pairBuffer = (p2ProxyPair*)p2Alloc((size_t)m_pairCapacity * sizeof(p2ProxyPair));
    m_moveCapacity = 16;
    m_moveCount = 0;
    m_moveBuffer = (int32_t*)p2Alloc((size_t)m_moveCapacity * sizeof(int32_t));
    m_queryProxyId = p2NullNode;
}

p2BroadPhase::~p2BroadPhase() {
    p2Free(m_moveBuffer);
    p2Free(m_pairBuffer);
}

int32_t p2BroadPhase::CreateProxy(const p2AABB& box, void* userData) {
    int32_t proxyId = m_tree.CreateProxy(box, userData);
    ++m_proxyCount;
    BufferMove(proxyId);
    return proxyId;
}

// The id may be buffered more than once, so the whole buffer is scanned. Without the null entries
// UpdatePairs would query a proxy that is gone.
void p2BroadPhase::DestroyProxy(int32_t proxyId) {
    for (int32_t i = 0; i < m_moveCount; ++i) {
        if (m_moveBuffer[i] == proxyId)
            m_moveBuffer[i] = p2NullNode;
    }
    --m_proxyCount;
    m_tree.DestroyProxy(proxyId);
}

void p2BroadPhase::MoveProxy(int32_t proxyId, const p2AABB& box, const p2Vec2& displacement) {
    // The tree reports whether it had to change the proxy; if not, its old pairs still hold and
    // nothing is buffered.
    if (m_tree.MoveProxy(proxyId, box, displacement))
        BufferMove(proxyId);
}

void p2BroadPhase::BufferMove(int32_t proxyId) {
    if (m_moveCount == m_moveCapacity) {
        int32_t* oldBuffer = m_moveBuffer;
        m_moveCapacity *= 2;
        m_moveBuffer = (int32_t*)p2Alloc((size_t)m_moveCapacity * sizeof(int32_t));
        memcpy(m_moveBuffer, oldBuffer, (size_t)m_moveCount * sizeof(int32_t));
        p2Free(oldBuffer);
    }
    m_moveBuffer[m_moveCount++] = proxyId;
}

bool p2BroadPhase::QueryCallback(int32_t proxyId) {
    if (proxyId == m_queryProxyId)
        return true;
    if (m_pairCount == m_pairCapacity) {
        p2ProxyPair* oldBuffer = m_pairBuffer;
        m_pairCapacity *= 2;
        m_pairBuffer = (p2ProxyPair*)p2Alloc((size_t)m_pairCapacity * sizeof(p2ProxyPair));
        memcpy(m_pairBuffer, oldBuffer, (size_t)m_pairCount * sizeof(p2ProxyPair));
        p2Free(oldBuffer);
    }
    // Ordering the ids gives a pair found from either side the same form, so UpdatePairs can
    // recognise duplicates.
    m_pairBuffer[m_pairCount].proxyIdA = p2MinT(proxyId, m_queryProxyId);
    m_pairBuffer[m_pairCount].proxyIdB = p2MaxT(proxyId, m_queryProxyId);
    ++m_pairCount;
    return true;
}
