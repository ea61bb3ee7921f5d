/*
 * Runs a crowd of agents over a navigation mesh, from move requests to steering, avoidance and
 * movement. initCrowd comes first, then setCrowdMesh, since agents cannot be added without the
 * queries it creates. Requests are only recorded when made. updateCrowd files them with the path
 * queue, splices finished paths into the corridors, rebuilds the neighbour grid and then runs the
 * per-agent steps, split into slices when there are enough agents and workers. Agents and
 * obstacles live in growing arrays and are known by slot index, so an index survives growth while
 * a pointer or reference into an array does not.
 */
#include "Runtime/Navigation/MeshLibrary/NavMeshCrowd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "Runtime/Core/Platform/JobScheduler.h"
#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Runtime/Navigation/MeshLibrary/NavMemory.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Grows a plain array to newCount records, keeping the first oldCount.
template <class T>
bool growArray(T*& array, int oldCount, int newCount) {
    // On failure the old array is left untouched and still owned by the caller. On success the
    // records past oldCount are zero.
    T* grown = navAllocArray<T>(size_t(newCount));
    if (grown == nullptr) return false;
    // Records move as raw bytes and the old block is freed without running destructors, so
    // whatever a record owns passes to its copy.
    if (array != nullptr && oldCount > 0) std::memcpy(static_cast<void*>(grown), array, sizeof(T) * size_t(oldCount));
    navFree(array);
    array = grown;
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

// Below 50 agents, or without workers, one job does it all. Otherwise each job gets at least 50
// agents: 3 workers and 420 agents give min(16, 16, 8) = 8 jobs. The result indexes m_Slices and
// m_JobQueries, so raising the cap of 16 means checking their sizes too.
int crowdJobCount(int workerCount, int activeAgentCount) {
    if (workerCount <= 0 || activeAgentCount < 50) return 1;
    return std::max(1, std::min({16, 4 * workerCount + 4, activeAgentCount / 50}));
}

// Replays the k earlier slices to find what is left, then takes an even share of it, so the slices
// add up to total exactly: 10 agents in 4 slices give 2, 2, 3, 3. k must be below n, or the last
// division is by zero.
int crowdSliceCount(int total, int n, int k) {
    int remaining = total;
    for (int i = 0; i < k; ++i) remaining -= remaining / (n - i);
    return remaining / (n - k);
}

NavMeshCrowd::~NavMeshCrowd() { releaseAll(); }

// Leaves pointers null and counts zero, so it can run again: initCrowd calls it before building
// anew and the destructor calls it last.
void NavMeshCrowd::releaseAll() {
    // Corridors hold their own storage, so they go before the agent array that contains them.
    for (int i = 0; i < m_AgentCapacity; ++i) m_Agents[i].corridor.releaseCorridor();
    navFree(m_Agents);
    navFree(m_Traversals);
    navFree(m_Filters);
    navFree(m_PathBuffer);
    navFree(m_LinksInUse);
    navFree(m_ActiveAgents);
    navFree(m_SteeringPositions);
    navFree(m_ActiveObstacles);
    navFree(m_ObstacleInUse);
    navFree(m_Obstacles);
    navFree(m_MoveRequests);
    m_Agents = nullptr;
    m_Traversals = nullptr;
    m_Filters = nullptr;
    m_PathBuffer = m_LinksInUse = nullptr;
    m_ActiveAgents = m_ActiveObstacles = nullptr;
    m_SteeringPositions = nullptr;
    m_ObstacleInUse = nullptr;
    m_Obstacles = nullptr;
    m_MoveRequests = nullptr;
    m_AgentCapacity = m_ObstacleCapacity = m_ObstaclesInUse = m_MoveRequestCount = 0;
    m_LinksInUseCapacity = m_LinksInUseCount = m_ActiveAgentCount = m_ActiveObstacleCount = 0;
    m_FreeAgent = -1;
    m_Grid.releaseGrid();
    m_PathQueue.destroyQueue();
    // With the queries gone, addAgent fails and updateCrowd does nothing until setCrowdMesh
    // creates new ones.
    NavTileQuery::destroyQuery(m_MainQuery);
    m_MainQuery = nullptr;
    for (NavTileQuery*& query : m_JobQueries) {
        NavTileQuery::destroyQuery(query);
        query = nullptr;
    }
}

// maxAgents is only the starting capacity, and zero is allowed: addAgent grows the arrays when
// slots run out. maxIterations is handed to the path queue on every update.
bool NavMeshCrowd::initCrowd(int maxAgents, int maxIterations) {
    releaseAll();
    m_MaxIterations = maxIterations;
    for (AvoidanceParams& params : m_AvoidanceParams) params = AvoidanceParams{};
    m_PathBuffer = navAllocArray<NavPolyRef>(kMaxPathResult);
    if (m_PathBuffer == nullptr) return false;
    if (maxAgents > 0 && !growAgents(maxAgents)) return false;
    return resizeGrid();
}

bool NavMeshCrowd::resizeGrid() { return m_Grid.initGrid((m_AgentCapacity + m_ObstacleCapacity) * 4); }

bool NavMeshCrowd::growAgents(int newCapacity) {
    using namespace ORVEX_FILE_ID;
    const int oldCapacity = m_AgentCapacity;
    // m_AgentCapacity changes only after every array has grown. If one allocation fails, the
    // arrays already enlarged still hold the old records, and a later attempt copies them again.
    if (!growArray(m_Agents, oldCapacity, newCapacity) || !growArray(m_MoveRequests, oldCapacity, newCapacity) ||
        !growArray(m_Traversals, oldCapacity, newCapacity) || !growArray(m_Filters, oldCapacity, newCapacity) ||
        !growArray(m_ActiveAgents, oldCapacity, newCapacity) || !growArray(m_LinksInUse, oldCapacity, newCapacity) ||
        !growArray(m_SteeringPositions, oldCapacity, newCapacity))
        return false;
    // An agent's traversal record holds one link, so one entry per agent is enough.
    m_LinksInUseCapacity = newCapacity;
    // A free slot stores the index of the next free slot in neighbourCount. Going downward puts
    // the lowest new slot at the head: growing from 2 to 4 with an empty list leaves slot 3
    // holding -1, slot 2 holding 3, and m_FreeAgent at 2.
    for (int i = newCapacity - 1; i >= oldCapacity; --i) {
        new (&m_Agents[i]) CrowdAgent();
        m_Agents[i].boundary.resetBoundary();
        m_Agents[i].neighbourCount = m_FreeAgent;
        m_FreeAgent = i;
        m_Filters[i] = NavQueryFilter::defaults();
        m_Traversals[i] = OffMeshTraversal{};
    }
    m_AgentCapacity = newCapacity;
    // The grid holds agents and obstacles: it grows with either.
    return resizeGrid();
}

// Replaces the path queue's mesh and every query. A false return can come after some of them have
// already been replaced.
bool NavMeshCrowd::setCrowdMesh(const NavTileMesh* mesh, float scale) {
    m_Mesh = mesh;
    // Agents kept from the last mesh follow this one's changes, and must not read the last one
    // once it is freed.
    for (int i = 0; i < m_AgentCapacity; ++i)
        if (m_Agents[i].active) m_Agents[i].corridor.moveToMesh(mesh);
    if (!m_PathQueue.initQueue(kMaxPathResult, 4096, mesh)) return false;
    NavTileQuery::destroyQuery(m_MainQuery);
    m_MainQuery = NavTileQuery::createQuery(mesh, 512);
    if (m_MainQuery == nullptr) return false;
    for (NavTileQuery*& query : m_JobQueries) {
        NavTileQuery::destroyQuery(query);
        query = NavTileQuery::createQuery(mesh, 0);
        if (query == nullptr) return false;
    }
    // The search box of addAgent and replaceAgent grows with scale: a scale of 2 gives extents of
    // 4, 3 and 4.
    m_QueryExtents = Vector3f(2.0f * scale, 1.5f * scale, 2.0f * scale);
    return true;
}

// The hook is handed to the queries that exist now and not remembered here. setCrowdMesh creates
// new queries, so call this after it, and again after each change of mesh.
void NavMeshCrowd::setCrowdHeightQuery(const NavHeightQuery* hook) {
    if (m_MainQuery != nullptr) m_MainQuery->setHeightQuery(hook);
    if (m_PathQueue.query() != nullptr) m_PathQueue.query()->setHeightQuery(hook);
    for (NavTileQuery* query : m_JobQueries)
        if (query != nullptr) query->setHeightQuery(hook);
}

void NavMeshCrowd::setAvoidanceParams(int index, const AvoidanceParams& params) {
    if (index >= 0 && index < kAvoidanceTypes) m_AvoidanceParams[index] = params;
}

const AvoidanceParams* NavMeshCrowd::avoidanceParams(int index) const {
    return index >= 0 && index < kAvoidanceTypes ? &m_AvoidanceParams[index] : nullptr;
}

// Places the agent on the nearest polygon its walkable mask allows, not at the exact position
// given. outIndex stays -1 unless the call succeeds.
bool NavMeshCrowd::addAgent(int& outIndex, const Vector3f& position, const CrowdAgentParams& params) {
    outIndex = -1;
    if (m_MainQuery == nullptr) return false;
    // Growth moves m_Agents, so it has to happen before a reference to the slot is taken.
    if (m_FreeAgent < 0 && !growAgents(m_AgentCapacity == 0 ? 1 : m_AgentCapacity * 2)) return false;
    NavQueryFilter filter = NavQueryFilter::defaults();
    filter.includeMask = params.walkableMask;
    NavPolyRef ref = 0;
    Vector3f nearest;
    m_MainQuery->findNearestPoly(position, m_QueryExtents, filter, &ref, &nearest);
    if (ref == 0) return false;

    const int index = m_FreeAgent;
    CrowdAgent& agent = m_Agents[index];
    // The slot leaves the free list only once its corridor exists, so a failure here loses no
    // slot.
    if (!agent.corridor.initCorridor(m_Mesh, kMaxPathResult)) return false;
    // neighbourCount still holds the next free slot at this point. It must be read before it is
    // reset below.
    m_FreeAgent = agent.neighbourCount;
    outIndex = index;
    agent.corridor.resetCorridor(ref, nearest);
    agent.boundary.resetBoundary();
    agent.params = params;
    m_Filters[index] = NavQueryFilter::defaults();
    updateAgentParams(index, params);
    agent.neighbourCount = 0;
    agent.cornerCount = 0;
    agent.displacement = agent.desiredVelocity = agent.velocity = agent.newVelocity = agent.actualVelocity = Vector3f();
    agent.position = nearest;
    // A negative value means no distance is known, so remainingDistance works it out from the
    // corridor.
    agent.remainingDistance = -1.0f;
    agent.topologyTimer = 0.0f;
    agent.desiredSpeed = 0.0f;
    agent.state = kAgentIdle;
    agent.active = 1;
    agent.stopped = 0;
    agent.braking = 0;
    agent.movePending = 0;
    m_Traversals[index] = OffMeshTraversal{};
    return true;
}

// Sets the caller's index to -1 on success. An index that is out of range or already free is
// ignored and left as it is.
void NavMeshCrowd::removeAgent(int& index) {
    if (!validIndex(index) || !m_Agents[index].active) return;
    // Gives back the link the agent was crossing, which would otherwise stay listed as in use.
    completeOffMeshLink(index);
    CrowdAgent& agent = m_Agents[index];
    agent.active = 0;
    agent.corridor.releaseCorridor();
    // A request left in the list for a free slot would be filed for whoever takes the slot next.
    for (int i = 0; i < m_MoveRequestCount; ++i)
        if (m_MoveRequests[i].agentIndex == index) m_MoveRequests[i].state = kMoveDone;
    agent.movePending = 0;
    // The slot goes to the head of the free list, so the next addAgent reuses it first.
    agent.neighbourCount = m_FreeAgent;
    m_FreeAgent = index;
    index = -1;
}

void NavMeshCrowd::updateAgentParams(int index, const CrowdAgentParams& params) {
    if (!validIndex(index)) return;
    CrowdAgent& agent = m_Agents[index];
    agent.params = params;
    // A path found under the old mask may cross polygons that are now forbidden, or miss ones now
    // allowed. Other parameter changes leave the path alone.
    if (m_Filters[index].includeMask != params.walkableMask) {
        m_Filters[index].includeMask = params.walkableMask;
        invalidatePath(index);
    }
}

void NavMeshCrowd::invalidatePath(int index) {
    CrowdAgent& agent = m_Agents[index];
    // An agent standing on a single polygon, with no corners and no partial path, has nothing to
    // replan.
    if (agent.cornerCount > 0 || agent.corridor.pathCount() > 1 || agent.corridor.isPathPartial()) agent.corridor.markStale();
    // A search still under way is using the old filter, so it is invalidated as well.
    if (agent.movePending)
        if (MoveRequest* request = findRequest(index, false)) m_PathQueue.invalidateRequest(request->handle);
}

// Writes at most 32 costs, and areas from count upward keep theirs. Unlike a change of mask, this
// does not mark the current path stale.
void NavMeshCrowd::setAreaCosts(int index, const float* costs, int count) {
    if (!validIndex(index)) return;
    std::memcpy(m_Filters[index].areaCost, costs, sizeof(float) * size_t(std::clamp(count, 0, 32)));
}

void NavMeshCrowd::setOffMeshLinkRecordRef(int index, NavPolyRef ref) {
    if (validIndex(index)) m_Traversals[index].link = ref;
}

// An agent has at most one entry, so the list never needs more room than there are agent slots.
// The pointer is good only until the arrays grow or updateMoveRequests compacts the list.
MoveRequest* NavMeshCrowd::findRequest(int index, bool create) {
    for (int i = 0; i < m_MoveRequestCount; ++i)
        if (m_MoveRequests[i].agentIndex == index) return &m_MoveRequests[i];
    if (!create || m_MoveRequestCount >= m_AgentCapacity) return nullptr;
    MoveRequest& request = m_MoveRequests[m_MoveRequestCount++];
    std::memset(static_cast<void*>(&request), 0, sizeof(request));
    request.agentIndex = index;
    return &request;
}

// Only records the wish, replacing any earlier request of this agent. The next updateMoveRequests
// files it with the path queue.
bool NavMeshCrowd::requestMoveTarget(int index, NavPolyRef ref, const Vector3f& point) {
    if (!validIndex(index) || !m_Agents[index].active) return false;
    MoveRequest* request = findRequest(index, true);
    if (request == nullptr) return false;
    request->targetRef = ref;
    request->target = point;
    // Handle 0 stands for not filed yet.
    request->handle = 0;
    request->state = kMoveRequesting;
    // path starts at the target's polygon and records where later adjustments drag the target, so
    // that a search aimed at the first target can still be used.
    request->path[0] = ref;
    request->pathCount = 1;
    CrowdAgent& agent = m_Agents[index];
    // An agent on an off-mesh link finishes the crossing first, and completeOffMeshLink then sets
    // it walking.
    if (agent.state != kAgentOnOffMeshLink) agent.state = kAgentWalking;
    agent.movePending = 1;
    return true;
}

bool NavMeshCrowd::adjustMoveTarget(int index, NavPolyRef ref, const Vector3f& point) {
    if (!validIndex(index) || !m_Agents[index].active) return false;
    // A request closed by removeAgent belonged to the slot's previous agent: it starts afresh.
    const MoveRequest* found = findRequest(index, false);
    // This has to be settled before the creating lookup below, after which a new entry could not
    // be told from an old one.
    const bool existing = found != nullptr && found->state != kMoveDone;
    MoveRequest* request = findRequest(index, true);
    if (request == nullptr) return false;
    // With no search pending, the corridor's end is moved directly. An open request keeps its
    // state, and its target is dragged along instead. Several calls between two updates leave only
    // the last point.
    if (!existing) request->state = kMoveAdjustTarget;
    request->adjustRef = ref;
    request->adjustPoint = point;
    CrowdAgent& agent = m_Agents[index];
    if (agent.state != kAgentOnOffMeshLink) agent.state = kAgentWalking;
    agent.movePending = 1;
    return true;
}

void NavMeshCrowd::resetMoveTarget(int index) {
    if (!validIndex(index)) return;
    // Must come first: it moves the agent to the link's end and sets it walking, and the lines
    // below rely on that position and overwrite that state.
    completeOffMeshLink(index);
    CrowdAgent& agent = m_Agents[index];
    agent.cornerCount = 0;
    // Any request still listed is dropped by the next updateMoveRequests because this flag is
    // clear.
    agent.movePending = 0;
    agent.corridor.resetCorridor(agent.corridor.firstPoly(), agent.position);
    agent.state = kAgentIdle;
    agent.remainingDistance = -1.0f;
    agent.desiredVelocity = Vector3f();
}

void NavMeshCrowd::setStopped(int index, bool stopped) {
    if (validIndex(index)) m_Agents[index].stopped = stopped ? 1 : 0;
}

// A point that is no number would spread through the grid and steering to every neighbour.
void NavMeshCrowd::warpAgent(int index, const Vector3f& point) {
    if (!validIndex(index) || !IsFinite(point)) return;
    CrowdAgent& agent = m_Agents[index];
    agent.position = point;
    agent.remainingDistance = -1.0f;
    // An agent that is walking or on a link gets only the new position here. Its corridor is left
    // as it was.
    if (agent.state != kAgentIdle) return;
    agent.corridor.movePosition(point, *m_MainQuery, m_Filters[index]);
    // An idle agent needs no path, so the corridor shrinks to the polygon it ended on, and the
    // agent takes the corridor's position, not the raw point.
    agent.corridor.resetCorridor(agent.corridor.firstPoly(), agent.corridor.position());
    agent.position = agent.corridor.position();
    agent.cornerCount = 0;
}

// Finds a polygon again for an agent at its current position, for instance when its old one is
// gone. On failure the agent loses its target and its path is marked unusable.
bool NavMeshCrowd::replaceAgent(int index) {
    if (!validIndex(index)) return false;
    CrowdAgent& agent = m_Agents[index];
    const NavQueryFilter& filter = m_Filters[index];
    NavPolyRef ref = 0;
    Vector3f nearest;
    m_MainQuery->findNearestPoly(agent.position, m_QueryExtents, filter, &ref, &nearest);
    if (ref == 0) {
        resetMoveTarget(index);
        agent.corridor.setPathUsable(false);
        agent.cornerCount = 0;
        return false;
    }
    agent.position = nearest;
    agent.corridor.resetCorridor(ref, nearest);
    // The one-polygon corridor does not lead to the target, so it is marked stale and partial.
    agent.corridor.markStale();
    agent.corridor.setPathPartial(true);
    if (agent.cornerCount > 0) {
        constexpr int kMaxCrossed = 32;
        NavPolyRef crossed[kMaxCrossed];
        int crossedCount = 0;
        float t = 0.0f;
        Vector3f normal;
        // Until a new path arrives, the agent keeps heading for its old first corner, as far as a
        // straight line over the mesh allows.
        m_MainQuery->raycast(ref, nearest, agent.cornerPoints[0], filter, &t, nullptr, &normal, crossed, &crossedCount, kMaxCrossed);
        if (crossedCount > 0) {
            // A t of 0.4 stops 40 percent of the way to the corner. Anything above 1 is held at
            // the corner itself.
            const Vector3f point = nearest + (agent.cornerPoints[0] - nearest) * std::min(t, 1.0f);
            agent.corridor.setCorridor(point, *m_MainQuery, crossed, crossedCount, true);
            agent.cornerPoints[0] = point;
            agent.cornerRefs[0] = crossed[crossedCount - 1];
        } else {
            // Nothing was crossed, so the corner becomes the agent's own spot.
            agent.cornerPoints[0] = nearest;
            agent.cornerRefs[0] = ref;
        }
        agent.cornerFlags[0] = kCornerEnd;
        agent.cornerCount = 1;
    }
    return true;
}

// Ends a crossing at once by putting the agent at the link's end. Without a link it does nothing,
// so removeAgent and resetMoveTarget can call it unconditionally.
void NavMeshCrowd::completeOffMeshLink(int index) {
    if (!validIndex(index)) return;
    OffMeshTraversal& record = m_Traversals[index];
    if (record.link == 0) return;
    for (int i = 0; i < m_LinksInUseCount; ++i)
        if (m_LinksInUse[i] == record.link) {
            // The list is only searched, so its order is free and the last entry can fill the gap.
            m_LinksInUse[i] = m_LinksInUse[--m_LinksInUseCount];
            break;
        }
    record.link = 0;
    m_Agents[index].state = kAgentWalking;
    m_Agents[index].position = record.end;
}

bool NavMeshCrowd::isOffMeshLinkInUse(NavPolyRef ref) const {
    return std::find(m_LinksInUse, m_LinksInUse + m_LinksInUseCount, ref) != m_LinksInUse + m_LinksInUseCount;
}

void NavMeshCrowd::markOffMeshLinkInUse(NavPolyRef ref) {
    // Each link is listed once because completeOffMeshLink removes a single entry.
    if (!isOffMeshLinkInUse(ref) && m_LinksInUseCount < m_LinksInUseCapacity) m_LinksInUse[m_LinksInUseCount++] = ref;
}

// Returns the stored distance when there is one, and infinity for a bad index or during a link
// crossing. Otherwise it recomputes the agent's corners, overwriting the stored ones, and does not
// store the resulting distance.
float NavMeshCrowd::remainingDistance(int index) {
    using namespace ORVEX_FILE_ID;
    if (!validIndex(index)) return kInfinity;
    CrowdAgent& agent = m_Agents[index];
    if (agent.remainingDistance >= 0.0f) return agent.remainingDistance;
    if (agent.state == kAgentOnOffMeshLink) return kInfinity;
    agent.corridor.findCorners(agent.cornerPoints, agent.cornerFlags, agent.cornerRefs, &agent.cornerCount, CrowdAgent::kMaxCorners, *m_MainQuery);
    return agent.corridor.remainingDistance(agent.position, agent.cornerCount, agent.cornerFlags, agent.cornerPoints);
}

// Takes the lowest free slot, or doubles the arrays and uses the first new one: capacities run 1,
// 2, 4, 8. Existing indices stay valid.
bool NavMeshCrowd::addObstacle(int& outIndex) {
    using namespace ORVEX_FILE_ID;
    outIndex = -1;
    int slot = -1;
    for (int i = 0; i < m_ObstacleCapacity && slot < 0; ++i)
        if (!m_ObstacleInUse[i]) slot = i;
    if (slot < 0) {
        const int oldCapacity = m_ObstacleCapacity;
        const int newCapacity = oldCapacity == 0 ? 1 : oldCapacity * 2;
        if (!growArray(m_Obstacles, oldCapacity, newCapacity) || !growArray(m_ObstacleInUse, oldCapacity, newCapacity) ||
            !growArray(m_ActiveObstacles, oldCapacity, newCapacity))
            return false;
        m_ObstacleCapacity = newCapacity;
        if (!resizeGrid()) return false;
        // The new in-use flags are zero from growArray, so this slot is known to be free.
        slot = oldCapacity;
    }
    // A reused slot would otherwise keep the last obstacle's position, velocity and shape.
    m_Obstacles[slot] = CrowdObstacle{};
    m_ObstacleInUse[slot] = 1;
    ++m_ObstaclesInUse;
    outIndex = slot;
    return true;
}

void NavMeshCrowd::removeObstacle(int& index) {
    if (index < 0 || index >= m_ObstacleCapacity || !m_ObstacleInUse[index]) return;
    m_ObstacleInUse[index] = 0;
    --m_ObstaclesInUse;
    index = -1;
}

void NavMeshCrowd::setObstaclePosition(int index, const Vector3f& position) {
    if (index >= 0 && index < m_ObstacleCapacity) m_Obstacles[index].position = position;
}

void NavMeshCrowd::setObstacleVelocity(int index, const Vector3f& velocity) {
    if (index >= 0 && index < m_ObstacleCapacity) m_Obstacles[index].velocity = velocity;
}

void NavMeshCrowd::setObstacleShape(int index, float radius, float height) {
    if (index < 0 || index >= m_ObstacleCapacity) return;
    m_Obstacles[index].radius = radius;
    m_Obstacles[index].height = height;
}

// Works in three passes: apply target adjustments and file new searches, run the queue and collect
// finished paths, then drop the closed requests.
void NavMeshCrowd::updateMoveRequests() {
    for (int r = 0; r < m_MoveRequestCount; ++r) {
        MoveRequest& request = m_MoveRequests[r];
        CrowdAgent& agent = m_Agents[request.agentIndex];
        // The agent was removed or its target reset since the request was made.
        if (!agent.active || !agent.movePending) {
            request.state = kMoveDone;
            continue;
        }
        const NavQueryFilter& filter = m_Filters[request.agentIndex];
        if (request.adjustRef != 0) {
            if (request.state == kMoveAdjustTarget) {
                agent.corridor.moveTarget(request.adjustPoint, *m_MainQuery, filter);
                request.state = kMoveValid;
            } else {
                constexpr int kMaxVisited = 16;
                NavPolyRef visited[kMaxVisited];
                int visitedCount = 0;
                Vector3f result;
                // The search may already be running toward the old target, so the target is walked
                // over the mesh to the new point and the polygons it visits are merged into
                // request.path. If the walk fails, the old target stands.
                const NavStatus status = m_MainQuery->moveAlongSurface(request.path[request.pathCount - 1], request.target, request.adjustPoint, filter,
                    &result, visited, &visitedCount, kMaxVisited);
                if (NavStatusSucceeded(status)) {
                    request.pathCount = mergeEndMoved(request.path, request.pathCount, MoveRequest::kMaxPath, visited, visitedCount);
                    request.target = result;
                }
            }
            // Cleared so that one adjustment is not applied again on the next update.
            request.adjustRef = 0;
        }
        if (request.state == kMoveRequesting) {
            request.handle = m_PathQueue.requestPath(agent.corridor.firstPoly(), request.targetRef, agent.corridor.position(), request.target, filter);
            // A zero handle means the queue did not take the request. The state stays
            // kMoveRequesting, so the next update tries again.
            if (request.handle != 0) {
                const NavPolyRef first = agent.corridor.firstPoly();
                // While it waits, the agent keeps only the polygon the search starts from and no
                // longer follows the old path.
                agent.corridor.setCorridor(agent.position, *m_MainQuery, &first, 1, false);
                request.state = kMoveWaitingForQueue;
            }
        }
    }

    // Placed between the passes so that a search filed above can be collected below in the same
    // update, if it finishes that quickly.
    m_PathQueue.updateQueue(m_MaxIterations);

    for (int r = 0; r < m_MoveRequestCount; ++r) {
        MoveRequest& request = m_MoveRequests[r];
        if (request.state != kMoveWaitingForQueue) continue;
        CrowdAgent& agent = m_Agents[request.agentIndex];
        const NavStatus status = m_PathQueue.requestStatus(request.handle);
        if (NavStatusFailed(status)) {
            request.state = kMoveDone;
            agent.corridor.setPathUsable(false);
            continue;
        }
        // Still searching: look again on the next update.
        if (!NavStatusSucceeded(status)) continue;
        int count = 0;
        uint32_t stamp = 0;
        const NavStatus taken = m_PathQueue.takeResult(request.handle, m_PathBuffer, &count, &stamp, kMaxPathResult);
        agent.corridor.setStamp(stamp);
        // The target moved while the search ran, so the trail it left is joined to the end of the
        // path.
        if (request.pathCount > 1) count = mergeEndMoved(m_PathBuffer, count, kMaxPathResult, request.path, request.pathCount);
        const PathCorridor& corridor = agent.corridor;
        // The path must begin on the polygon where the corridor now ends, or the two cannot be
        // joined.
        if (!NavStatusSucceeded(taken) || count == 0 || m_PathBuffer[0] != corridor.lastPoly()) {
            request.state = kMoveDone;
            continue;
        }
        // The agent may have moved since filing, leaving polygons ahead of the shared one. With
        // corridor A B C and result C D E, before is 2, and the buffer becomes A B C D E.
        const int before = std::min(corridor.pathCount() - 1, kMaxPathResult - 1);
        if (before > 0) {
            const int kept = std::min(count, kMaxPathResult - before);
            // Shift first, then copy: the corridor's polygons go where the result began. What does
            // not fit is cut off at the target end.
            std::memmove(m_PathBuffer + before, m_PathBuffer, sizeof(NavPolyRef) * size_t(kept));
            std::memcpy(m_PathBuffer, corridor.path(), sizeof(NavPolyRef) * size_t(before));
            count = before + kept;
        }
        Vector3f target = request.target;
        // The path ends short of the target's polygon, or the target was dragged off it, so the
        // goal becomes the nearest point on the last polygon.
        if (m_PathBuffer[count - 1] != request.targetRef &&
            NavStatusFailed(m_MainQuery->closestPointOnPoly(m_PathBuffer[count - 1], request.target, &target))) {
            request.state = kMoveDone;
            continue;
        }
        agent.corridor.setCorridor(target, *m_MainQuery, m_PathBuffer, count, NavStatusHas(status, kNavPartialPath));
        request.state = kMoveValid;
    }

    int kept = 0;
    for (int r = 0; r < m_MoveRequestCount; ++r) {
        MoveRequest& request = m_MoveRequests[r];
        if (request.state == kMoveDone || request.state == kMoveValid) {
            m_Agents[request.agentIndex].movePending = 0;
            // Finished and failed requests are skipped here, while the rest slide down in their
            // original order.
            continue;
        }
        if (kept != r) std::memcpy(static_cast<void*>(&m_MoveRequests[kept]), &request, sizeof(MoveRequest));
        ++kept;
    }
    m_MoveRequestCount = kept;
}

// Optimises at most one corridor per update to spread the cost. The agent whose timer is highest
// above 0.5 goes first: with timers at 0.6 and 0.9, the second is served now and the first waits.
void NavMeshCrowd::updateTopology(float dt) {
    int best = -1;
    float bestTime = 0.5f;
    for (int i = 0; i < m_ActiveAgentCount; ++i) {
        CrowdAgent& agent = m_Agents[m_ActiveAgents[i]];
        // A corridor of one or two polygons has nothing to shorten.
        if (agent.state != kAgentWalking || agent.corridor.pathCount() <= 2) continue;
        agent.topologyTimer += dt;
        if (agent.topologyTimer > bestTime) {
            bestTime = agent.topologyTimer;
            best = m_ActiveAgents[i];
        }
    }
    if (best < 0) return;
    m_Agents[best].corridor.optimizeTopology(*m_MainQuery, m_Filters[best]);
    m_Agents[best].topologyTimer = 0.0f;
}

// Enters each agent and obstacle as a box around the line from its position to position + 2 *
// velocity, widened by its radius.
void NavMeshCrowd::rebuildGrid() {
    // Grid ids are 16 bits, so agents and obstacles together stop at 65535, and agents take
    // precedence.
    const int agents = std::min(m_ActiveAgentCount, 0xFFFF);
    const int obstacles = std::min(m_ActiveObstacleCount, 0xFFFF - agents);
    float cellX = 0.0f, cellZ = 0.0f;
    auto widen = [&](const Vector3f& v, float r) {
        // Makes a cell as wide as the widest box: radius 0.5 and velocity 3 along x need 1 + 6 =
        // 7, the width of a box from 9.5 to 16.5 for an agent at 10.
        cellX = std::max(cellX, 2.0f * r + 2.0f * std::fabs(v.x));
        cellZ = std::max(cellZ, 2.0f * r + 2.0f * std::fabs(v.z));
    };
    for (int i = 0; i < m_ActiveAgentCount; ++i) widen(m_Agents[m_ActiveAgents[i]].velocity, m_Agents[m_ActiveAgents[i]].params.radius);
    for (int k = 0; k < m_ActiveObstacleCount; ++k) widen(m_Obstacles[m_ActiveObstacles[k]].velocity, m_Obstacles[m_ActiveObstacles[k]].radius);
    // With no radius and no velocity anywhere the size would be zero.
    if (!(cellX > 0.0f)) cellX = 1.0f;
    if (!(cellZ > 0.0f)) cellZ = 1.0f;
    m_Grid.clearGrid(cellX, cellZ);
    auto add = [&](int id, const Vector3f& p, const Vector3f& v, float r) {
        const float x0 = p.x, x1 = p.x + 2.0f * v.x, z0 = p.z, z1 = p.z + 2.0f * v.z;
        m_Grid.addItem(uint16_t(id), std::min(x0, x1) - r, std::min(z0, z1) - r, std::max(x0, x1) + r, std::max(z0, z1) + r);
    };
    for (int i = 0; i < agents; ++i) {
        const CrowdAgent& agent = m_Agents[m_ActiveAgents[i]];
        // The id is the place in m_ActiveAgents, not the agent's slot. Obstacle ids follow from
        // m_ActiveAgentCount, so a reader can tell the two apart.
        add(i, agent.position, agent.velocity, agent.params.radius);
    }
    for (int k = 0; k < obstacles; ++k) {
        const CrowdObstacle& obstacle = m_Obstacles[m_ActiveObstacles[k]];
        add(m_ActiveAgentCount + k, obstacle.position, obstacle.velocity, obstacle.radius);
    }
}

// Advances the crowd by dt. The lists of active slots come first, because the grid ids, the slices
// and the steering positions all count through them.
void NavMeshCrowd::updateCrowd(float dt, NavBuildContext* profiler) {
    m_ActiveAgentCount = 0;
    for (int i = 0; i < m_AgentCapacity; ++i)
        if (m_Agents[i].active) m_ActiveAgents[m_ActiveAgentCount++] = i;
    // Stays 0 when the update ends early because there is nothing to move.
    m_LastJobCount = 0;
    if (m_ActiveAgentCount == 0 || m_MainQuery == nullptr) return;

    m_ActiveObstacleCount = 0;
    for (int k = 0; k < m_ObstacleCapacity; ++k)
        if (m_ObstacleInUse[k]) m_ActiveObstacles[m_ActiveObstacleCount++] = k;
    // Rebuilt on every update from the agents' own records, so stale entries do not pile up.
    m_LinksInUseCount = 0;
    for (int i = 0; i < m_ActiveAgentCount; ++i)
        if (m_Traversals[m_ActiveAgents[i]].link != 0) markOffMeshLinkInUse(m_Traversals[m_ActiveAgents[i]].link);

    const bool timed = profiler != nullptr && profiler->timingEnabled;
    if (timed) profiler->startTimer(6);
    updateMoveRequests();
    updateTopology(dt);
    if (timed) profiler->stopTimer(6);
    if (timed) profiler->startTimer(4);
    rebuildGrid();
    if (timed) profiler->stopTimer(4);

    runJobPhase(dt);
}

int NavMeshCrowd::neighboursJob(void* data) {
    Slice& s = *static_cast<Slice*>(data);
    // Each slice works with the query of its own index, so jobs running at the same time do not
    // share one.
    s.crowd->updateNeighboursAndWalls(s.first, s.count, *s.crowd->m_JobQueries[s.index]);
    s.crowd->updatePaths(s.first, s.count, *s.crowd->m_JobQueries[s.index]);
    return 0;
}

int NavMeshCrowd::steeringJob(void* data) {
    Slice& s = *static_cast<Slice*>(data);
    s.crowd->steer(s.first, s.count, s.dt);
    return 0;
}

int NavMeshCrowd::planningJob(void* data) {
    Slice& s = *static_cast<Slice*>(data);
    // One per job, so that slices do not share its working data.
    AvoidanceQuery avoidance;
    s.crowd->planVelocities(s.first, s.count, avoidance);
    return 0;
}

int NavMeshCrowd::integrationJob(void* data) {
    Slice& s = *static_cast<Slice*>(data);
    s.crowd->integrate(s.first, s.count, s.dt);
    return 0;
}

int NavMeshCrowd::movementJob(void* data) {
    Slice& s = *static_cast<Slice*>(data);
    s.crowd->moveAlongSurface(s.first, s.count, s.dt, *s.crowd->m_JobQueries[s.index]);
    return 0;
}

// Returns only when all n slices are done, so the next group can build on the results.
void NavMeshCrowd::runGroup(JobScheduler& scheduler, int n, int (*job)(void*)) {
    const int group = scheduler.BeginGroup(n);
    // Without a group, the calling thread does the work itself. The same goes for a single job the
    // scheduler does not accept.
    if (group < 0) {
        for (int k = 0; k < n; ++k) job(&m_Slices[k]);
        return;
    }
    for (int k = 0; k < n; ++k)
        if (!scheduler.SubmitJob(group, job, &m_Slices[k], nullptr)) job(&m_Slices[k]);
    scheduler.WaitForGroup(group);
}

// Entry i belongs to m_ActiveAgents[i]. The copy keeps the positions from before steering,
// whatever later steps do to the agents.
void NavMeshCrowd::takeSteeringPositions() {
    for (int i = 0; i < m_ActiveAgentCount; ++i) m_SteeringPositions[i] = m_Agents[m_ActiveAgents[i]].position;
}

void NavMeshCrowd::runJobPhase(float dt) {
    JobScheduler* scheduler = m_Scheduler != nullptr ? m_Scheduler : GetJobScheduler();
    const int workers = scheduler != nullptr ? scheduler->GetWorkerCount() : 0;
    // No scheduler means zero workers and therefore one job, so the code after the single-job
    // branch can rely on having a scheduler.
    const int n = crowdJobCount(workers, m_ActiveAgentCount);
    m_LastJobCount = n;
    int first = 0;
    for (int k = 0; k < n; ++k) {
        const int count = crowdSliceCount(m_ActiveAgentCount, n, k);
        // The slices are adjoining ranges of m_ActiveAgents, so each agent belongs to exactly one.
        m_Slices[k] = Slice{this, k, first, count, dt};
        first += count;
    }
    // The same steps in the same order as the grouped version below. A step added or moved in one
    // belongs in the other too.
    if (n == 1) {
        AvoidanceQuery avoidance;
        NavTileQuery& query = *m_JobQueries[0];
        updateNeighboursAndWalls(0, m_ActiveAgentCount, query);
        updatePaths(0, m_ActiveAgentCount, query);
        triggerOffMeshLinks();
        takeSteeringPositions();
        steer(0, m_ActiveAgentCount, dt);
        planVelocities(0, m_ActiveAgentCount, avoidance);
        integrate(0, m_ActiveAgentCount, dt);
        resolveCollisions();
        traverseOffMeshLinks(dt);
        moveAlongSurface(0, m_ActiveAgentCount, dt, query);
        return;
    }
    runGroup(*scheduler, n, neighboursJob);
    // This step and the other direct calls cover the whole crowd on the calling thread, between
    // groups, when none of these jobs is running.
    triggerOffMeshLinks();
    takeSteeringPositions();
    runGroup(*scheduler, n, steeringJob);
    // Avoidance reads the other agents' positions and velocities, which integration moves: the
    // two are separate groups so no job sees another slice half-way through its step.
    runGroup(*scheduler, n, planningJob);
    runGroup(*scheduler, n, integrationJob);
    resolveCollisions();
    traverseOffMeshLinks(dt);
    // Movement over the mesh comes last, after collisions and link crossings have had their effect
    // on the agents.
    runGroup(*scheduler, n, movementJob);
}
