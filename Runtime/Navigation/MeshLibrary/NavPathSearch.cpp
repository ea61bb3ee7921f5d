// The sliced A* search over baked and run-time links.
#include <cmath>

#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"

// Runs one A* search at a time per query, spread over several calls. beginPathSearch seeds the
// open list, stepPathSearch expands nodes within an iteration budget, and endPathSearch or
// endPathSearchPartial turns parent links into a list of references. The calls share m_Search, the
// main node pool and the open list, so a new begin discards the search before it. A node stands
// for a polygon or a run-time link, and bestNode remembers the one estimated closest to the goal,
// so an unreachable goal still gives a path toward it.
float NavTileQuery::heuristic(NavPolyRef ref, const Vector3f& endPoint) const {
    Vector3f closest;
    // The distance runs from the polygon's closest point, not from the node's position. The factor
    // keeps the estimate just under the straight line: 10 units count as 9.99.
    if (NavStatusSucceeded(closestPointOnPoly(ref, endPoint, &closest))) return Magnitude(endPoint - closest) * 0.999f;
    const RuntimeOffMeshLink* record = m_Mesh->runtimeOffMeshLink(ref);
    if (record == nullptr) return 0.0f;
    // A link has no surface to project onto, so the nearer of its two ends gives the estimate.
    return std::min(Magnitude(endPoint - record->start), Magnitude(endPoint - record->end));
}

NavStatus NavTileQuery::beginPathSearch(NavPolyRef startRef, NavPolyRef endRef, const Vector3f& startPoint, const Vector3f& endPoint, const NavQueryFilter* filter) {
    m_Search = SlicedSearch{};
    m_Search.startRef = startRef;
    m_Search.endRef = endRef;
    m_Search.startPoint = startPoint;
    m_Search.endPoint = endPoint;
    // Only the pointer is kept, and later steps read through it, so the filter must outlive the
    // search.
    m_Search.filter = filter;
    m_Search.status = kNavFailed;
    if (startRef == 0 || endRef == 0 || !m_Mesh->refIsValid(startRef) || !m_Mesh->refIsValid(endRef) || filter == nullptr) {
        m_Search.status = kNavFailed | kNavBadParameter;
        return m_Search.status;
    }
    if (!hasMainPool()) {
        m_Search.status = kNavFailed | kNavNoMemory;
        return m_Search.status;
    }
    const NavTile* tile = nullptr;
    const NavMeshPolygon* poly = nullptr;
    m_Mesh->resolveRef(startRef, &tile, &poly);
    if ((filter->includeMask & poly->flags) == 0) return m_Search.status;
    // No node is created here and bestNode stays unset; both end functions test for equal
    // references before they would use it.
    if (startRef == endRef) {
        m_Search.status = kNavSucceeded;
        return m_Search.status;
    }
    // The open list holds pointers into the pool, so the two are cleared together.
    m_MainPool.clearNodes();
    m_OpenList.clearList();
    SearchNode* start = m_MainPool.getNode(startRef);
    start->position = startPoint;
    start->cost = 0.0f;
    start->total = heuristic(startRef, endPoint);
    start->parentAndFlags = kSearchNodeOpen;
    m_OpenList.push(start);
    m_Search.bestNode = start;
    m_Search.bestHeuristic = start->total;
    m_Search.status = kNavInProgress;
    return m_Search.status;
}

void NavTileQuery::expandNeighbour(NavPolyRef neighbour, NavPolyRef parentRef, NavPolyRef bestRef, SearchNode* bestNode) {
    const NavQueryFilter& filter = *m_Search.filter;
    if (neighbour == 0 || neighbour == parentRef || !passFilter(neighbour, filter)) return;
    SearchNode* node = m_MainPool.getNode(neighbour);
    // A full pool does not stop the search. It goes on with the nodes it has, and the flag reaches
    // the caller among the detail bits.
    if (node == nullptr) {
        m_Search.status |= kNavNodesExhausted;
        return;
    }
    // A node gets its position on the first visit only; cheaper routes found later change its cost
    // and parent but not this point.
    if (!node->isOpen() && !node->isClosed()) {
        Vector3f left, right;
        if (NavStatusFailed(portalPoints(bestRef, neighbour, &left, &right, nullptr, nullptr))) return;
        const Vector3f d = right - left;
        const float length = SqrMagnitude(d);
        if (length > 0.0001f) {
            float t = Dot(bestNode->position - left, d) / length;
            // Keeps the crossing point off the portal's corners. With left at x = 0, right at x =
            // 4 and the parent at x = 5, t is 20 / 16 = 1.25, clamped to 0.95, which gives x =
            // 3.8.
            t = std::min(std::max(t, 0.05f), 0.95f);
            node->position = left + d * t;
        } else {
            node->position = left;
        }
    }
    float cost = bestNode->cost + Magnitude(node->position - bestNode->position) * costFactor(bestRef, filter);
    float h;
    if (neighbour == m_Search.endRef) {
        // The last leg inside the goal polygon is added here, so with h = 0 the total is the full
        // cost of this route.
        cost += Magnitude(node->position - m_Search.endPoint) * costFactor(neighbour, filter);
        h = 0.0f;
    } else {
        h = heuristic(neighbour, m_Search.endPoint);
    }
    if (h < m_Search.bestHeuristic) {
        m_Search.bestHeuristic = h;
        m_Search.bestNode = node;
    }
    const float total = cost + h;
    // Only a strictly smaller total re-parents a node. A total of no number (an infinite area cost
    // over no distance) must not: re-parenting on it closes loops in the parent chain.
    if ((node->isOpen() || node->isClosed()) && !(total < node->total)) return;
    node->setParent(m_MainPool.indexPlusOne(bestNode));
    node->ref = neighbour;
    node->cost = cost;
    node->total = total;
    // A closed node reached more cheaply is opened again, so the lower cost can spread to its
    // neighbours.
    node->parentAndFlags &= ~kSearchNodeClosed;
    if (node->isOpen()) {
        m_OpenList.modify(node);
    } else {
        node->parentAndFlags |= kSearchNodeOpen;
        m_OpenList.push(node);
    }
}

NavStatus NavTileQuery::stepPathSearch(int maxIterations, int* outIterations) {
    if (!NavStatusInProgress(m_Search.status)) return m_Search.status;
    int iterations = 0;
    auto finish = [&](NavStatus status) {
        m_Search.status = status;
        if (outIterations != nullptr) *outIterations = iterations;
        return status;
    };
    // The mesh can change between two steps, so both ends are checked again on each call.
    if (!m_Mesh->refIsValid(m_Search.startRef) || !m_Mesh->refIsValid(m_Search.endRef)) return finish(kNavFailed);

    while (iterations < maxIterations && !m_OpenList.empty()) {
        SearchNode* best = m_OpenList.pop();
        best->parentAndFlags = (best->parentAndFlags & ~kSearchNodeOpen) | kSearchNodeClosed;
        ++iterations;
        const NavPolyRef bestRef = best->ref;
        // Success is declared when the goal is popped, not when it is first seen, which leaves
        // time for a cheaper route to replace the first one.
        if (bestRef == m_Search.endRef) {
            m_Search.bestNode = best;
            return finish(kNavSucceeded | (m_Search.status & kNavDetailMask));
        }
        const NavTile* tile = m_Mesh->tileByRef(bestRef);
        if (tile == nullptr) return finish(kNavFailed);
        const NavMeshPolygon* poly = nullptr;
        // For a run-time link the index lies past the baked polygons, so poly stays null and only
        // run-time links are expanded.
        if (bestRef != 0 && m_Mesh->decodePoly(bestRef) < uint32_t(tile->header->polyCount)) poly = &tile->polygons[m_Mesh->decodePoly(bestRef)];

        NavPolyRef parentRef = 0;
        if (const SearchNode* parent = m_MainPool.nodeAt(best->parent())) parentRef = parent->ref;
        if (parentRef != 0 && m_Mesh->tileByRef(parentRef) == nullptr) return finish(kNavFailed);
        if (parentRef != 0 && !m_Mesh->isRuntimeLinkRef(parentRef) && !m_Mesh->refIsValid(parentRef)) return finish(kNavFailed);

        for (const PolygonLink* link = m_Mesh->firstRuntimeLink(tile, bestRef); link != nullptr; link = m_Mesh->nextRuntimeLink(tile, link))
            expandNeighbour(link->target, parentRef, bestRef, best);
        if (poly != nullptr)
            for (uint32_t i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next) expandNeighbour(tile->links[i].target, parentRef, bestRef, best);
    }
    // An exhausted open list also counts as success; endPathSearch then flags the path as partial
    // if the goal was not reached. With nodes left, the status stays in progress for the next
    // call.
    if (m_OpenList.empty()) return finish(kNavSucceeded | (m_Search.status & kNavDetailMask));
    return finish(m_Search.status);
}

void NavTileQuery::writeParentChain(SearchNodePool& pool, SearchNode* last, NavPolyRef* outPath, int* outCount, int maxPath, NavStatus& status) const {
    *outCount = 0;
    if (maxPath <= 0) return;
    // Reverse the parent links in place so the chain runs from the start.
    SearchNode* previous = nullptr;
    SearchNode* node = last;
    do {
        // The old parent must be read before it is overwritten. A chain C to B to A becomes A to B
        // to C, which destroys the search tree, so the search cannot be continued afterwards.
        SearchNode* next = pool.nodeAt(node->parent());
        node->setParent(pool.indexPlusOne(previous));
        previous = node;
        node = next;
    } while (node != nullptr);
    int n = 0;
    for (node = previous; node != nullptr; node = pool.nodeAt(node->parent())) {
        outPath[n++] = node->ref;
        // A full buffer cuts off the goal side, since writing begins at the start.
        if (n >= maxPath) {
            status |= kNavResultTruncated;
            break;
        }
    }
    *outCount = n;
}

// May be called while the search is still in progress; it then returns the route to the best node
// so far.
NavStatus NavTileQuery::endPathSearch(NavPolyRef* outPath, int* outCount, int maxPath) {
    *outCount = 0;
    if (NavStatusFailed(m_Search.status)) {
        m_Search = SlicedSearch{};
        return kNavFailed;
    }
    NavStatus details = m_Search.status & kNavDetailMask;
    if (maxPath <= 0) {
        m_Search = SlicedSearch{};
        return kNavFailed | kNavBadParameter;
    }
    if (m_Search.startRef == m_Search.endRef) {
        outPath[0] = m_Search.startRef;
        *outCount = 1;
    } else {
        if (m_Search.bestNode->ref != m_Search.endRef) details |= kNavPartialPath;
        writeParentChain(m_MainPool, m_Search.bestNode, outPath, outCount, maxPath, details);
    }
    m_Search = SlicedSearch{};
    return kNavSucceeded | details;
}

NavStatus NavTileQuery::endPathSearchPartial(const NavPolyRef* existing, int existingCount, NavPolyRef* outPath, int* outCount, int maxPath) {
    *outCount = 0;
    if (existingCount == 0 || maxPath <= 0) return kNavFailed;
    if (NavStatusFailed(m_Search.status)) {
        m_Search = SlicedSearch{};
        return kNavFailed;
    }
    NavStatus details = m_Search.status & kNavDetailMask;
    if (m_Search.startRef == m_Search.endRef) {
        outPath[0] = m_Search.startRef;
        *outCount = 1;
    } else {
        SearchNode* node = nullptr;
        // Scans the existing path from its far end, so the result leads to the furthest of its
        // polygons that the search has a node for.
        for (int i = existingCount - 1; i >= 0 && node == nullptr; --i) node = m_MainPool.findNode(existing[i]);
        if (node == nullptr) return kNavFailed;
        writeParentChain(m_MainPool, node, outPath, outCount, maxPath, details);
    }
    m_Search = SlicedSearch{};
    return kNavSucceeded | details;
}
