// Moves the navigation agents of a scene over one mesh: move requests through the path queue,
// then per update steering, avoidance, collisions, off-mesh link traversal and surface moves.
// Its per-agent phases run as jobs on the scheduler's workers once there are enough agents.
#pragma once
#include <cstdint>

#include "Runtime/Navigation/MeshLibrary/LocalBoundary.h"
#include "Runtime/Navigation/MeshLibrary/ObstacleAvoidance.h"
#include "Runtime/Navigation/MeshLibrary/PathCorridor.h"
#include "Runtime/Navigation/MeshLibrary/PathQueue.h"
#include "Runtime/Navigation/MeshLibrary/ProximityGrid.h"

// Agents, their off-mesh traversal records and their filters sit in parallel arrays addressed by
// one agent index, while compact lists of active indices tell the phases whom to process. A move
// request is kept apart from its agent, with its own state, queue handle and path. updateCrowd
// drives a frame; the phases that take a first and a count can be cut into slices for jobs. Slices
// that run at the same time need separate queries, because a query carries its search state and
// node pool with it.
class JobScheduler;

// Each flag owns one bit, so they combine in a byte: 1 | 4 = 5 sets kCrowdAvoidOthers and
// kCrowdBrake and leaves kCrowdTraverseOffMesh off.
constexpr uint8_t kCrowdAvoidOthers = 1;
constexpr uint8_t kCrowdTraverseOffMesh = 2;
constexpr uint8_t kCrowdBrake = 4;

enum CrowdAgentState : uint8_t { kAgentIdle = 0, kAgentWalking = 1, kAgentOnOffMeshLink = 2, kAgentWaitingForOffMeshLink = 3 };

// Zero is the finished state, so a zero-filled request reads as done and not as pending.
enum MoveRequestState : uint8_t {
    kMoveDone = 0,
    kMoveValid = 1,
    kMoveRequesting = 2,
    kMoveWaitingForQueue = 3,
    kMoveAdjustTarget = 4,
};

struct CrowdAgentParams {
    float radius;
    float height;
    float maxAcceleration;
    float maxSpeed;
    int32_t priority;  // larger values are more important
    uint8_t flags;
    uint8_t avoidanceType;
    uint32_t walkableMask;
};

// The id only has meaning together with the active lists it was found in. With 10 active agents,
// id 3 is an agent and id 12 an obstacle; with 20 active agents, 12 would name an agent.
struct AgentNeighbour {
    int32_t id;  // below the active agent count: an active agent; above: an active obstacle
    float time;
};

struct CrowdAgent {
    static constexpr int kMaxNeighbours = 8;
    static constexpr int kMaxCorners = 4;

    PathCorridor corridor;
    LocalBoundary boundary;
    CrowdAgentParams params;
    AgentNeighbour neighbours[kMaxNeighbours];
    // In a used slot this counts the filled entries of `neighbours`, 0 to 8. In a free slot it
    // links the free list headed by m_FreeAgent, so it must not be read as a count there.
    int32_t neighbourCount;  // the next free slot while the slot is free
    // The three corner arrays are parallel: entry i of each describes the same corner, and only
    // the first cornerCount entries hold data.
    NavPolyRef cornerRefs[kMaxCorners];
    Vector3f cornerPoints[kMaxCorners];
    uint8_t cornerFlags[kMaxCorners];
    int32_t cornerCount;
    Vector3f position;
    Vector3f displacement;
    Vector3f desiredVelocity;
    Vector3f velocity;
    Vector3f newVelocity;
    // Because the field changes meaning during an update, read it as a velocity only between
    // updates.
    Vector3f actualVelocity;  // the previous position during the update
    float remainingDistance;
    float topologyTimer;
    float desiredSpeed;
    uint8_t state;
    uint8_t active;
    uint8_t stopped;
    uint8_t braking;
    uint8_t movePending;
};

struct OffMeshTraversal {
    Vector3f entry;
    Vector3f start;
    Vector3f end;
    NavPolyRef link;
    float elapsed;
    float length;
};

struct MoveRequest {
    static constexpr int kMaxPath = 32;
    uint8_t state;
    int32_t agentIndex;
    NavPolyRef targetRef;
    Vector3f target;
    PathQueueHandle handle;
    NavPolyRef adjustRef;
    Vector3f adjustPoint;
    // Holds at most 32 references, against the 256 of kMaxPathResult, so a long path does not fit
    // here whole.
    NavPolyRef path[kMaxPath];
    int32_t pathCount;
};

struct CrowdObstacle {
    Vector3f position;
    Vector3f velocity;
    float radius;
    float height;
};

// The context the crowd step receives: two flags and hooks that bracket its timed steps.
class NavBuildContext {
public:
    virtual ~NavBuildContext() = default;
    virtual void resetLog(int) {}
    virtual void logMessage(int) {}
    virtual void resetTimers(int) {}
    virtual void startTimer(int) {}
    virtual void stopTimer(int) {}
    // A negative result marks a context that measures nothing, which keeps it apart from a real
    // time of zero.
    virtual int accumulatedTime(int) const { return -1; }
    bool loggingEnabled = true;
    bool timingEnabled = true;
};

// The slices of active agents that one update cuts for its jobs.
int crowdJobCount(int workerCount, int activeAgentCount);
// Agents in slice k of n over `total` agents: what remains after the earlier slices, divided by n - k.
int crowdSliceCount(int total, int n, int k);

// The agents and obstacles a neighbour search sees.
struct CrowdNeighbourContext {
    // These are borrowed pointers. The arrays and lists behind them must stay in place and
    // unchanged while a search uses the context.
    const CrowdAgent* agents;
    const int* activeAgents;
    int activeAgentCount;
    const CrowdObstacle* obstacles;
    const int* activeObstacles;
    int activeObstacleCount;
    const ProximityGrid* grid;
};
// Only `agent` is open to writing; the context reaches the other agents, the obstacles and the
// grid through const pointers.
void findNeighbours(CrowdAgent& agent, const CrowdNeighbourContext& context);

class NavMeshCrowd {
public:
    static constexpr int kMaxPathResult = 256;
    // Sizes both m_JobQueries and m_Slices, so one phase can have at most 16 slices. Raising it
    // adds a query pointer and a slice record together.
    static constexpr int kJobQueries = 16;
    static constexpr int kAvoidanceTypes = 5;

    NavMeshCrowd() = default;
    ~NavMeshCrowd();
    // The class holds raw pointers to its arrays and queries, and its slices point back at the
    // crowd, so a memberwise copy would share storage with the original.
    NavMeshCrowd(const NavMeshCrowd&) = delete;
    NavMeshCrowd& operator=(const NavMeshCrowd&) = delete;

    bool initCrowd(int maxAgents, int maxIterations);
    bool setCrowdMesh(const NavTileMesh* mesh, float scale);
    void setCrowdHeightQuery(const NavHeightQuery* hook);
    // The scheduler the jobs run on; without one the process-wide scheduler is used.
    void setJobScheduler(JobScheduler* scheduler) { m_Scheduler = scheduler; }
    void setAvoidanceParams(int index, const AvoidanceParams& params);
    const AvoidanceParams* avoidanceParams(int index) const;

    bool addAgent(int& outIndex, const Vector3f& position, const CrowdAgentParams& params);
    void removeAgent(int& index);
    void updateAgentParams(int index, const CrowdAgentParams& params);
    void setAreaCosts(int index, const float* costs, int count);
    // The check covers the index range, not whether the slot is in use: a free slot also gives a
    // non-null pointer, so callers that care must look at `active`.
    CrowdAgent* agent(int index) { return validIndex(index) ? &m_Agents[index] : nullptr; }
    const CrowdAgent* agent(int index) const { return validIndex(index) ? &m_Agents[index] : nullptr; }
    NavQueryFilter* agentFilter(int index) { return validIndex(index) ? &m_Filters[index] : nullptr; }
    OffMeshTraversal* offMeshRecord(int index) { return validIndex(index) ? &m_Traversals[index] : nullptr; }
    void setOffMeshLinkRecordRef(int index, NavPolyRef ref);
    bool requestMoveTarget(int index, NavPolyRef ref, const Vector3f& point);
    bool adjustMoveTarget(int index, NavPolyRef ref, const Vector3f& point);
    void resetMoveTarget(int index);
    void setStopped(int index, bool stopped);
    void warpAgent(int index, const Vector3f& point);
    bool replaceAgent(int index);
    void completeOffMeshLink(int index);
    bool isOffMeshLinkInUse(NavPolyRef ref) const;
    void markOffMeshLinkInUse(NavPolyRef ref);
    float remainingDistance(int index);

    bool addObstacle(int& outIndex);
    void removeObstacle(int& index);
    void setObstaclePosition(int index, const Vector3f& position);
    void setObstacleVelocity(int index, const Vector3f& velocity);
    void setObstacleShape(int index, float radius, float height);

    void updateCrowd(float dt, NavBuildContext* profiler);

    int agentCapacity() const { return m_AgentCapacity; }
    int obstacleCapacity() const { return m_ObstacleCapacity; }
    int activeAgentCount() const { return m_ActiveAgentCount; }
    int lastJobCount() const { return m_LastJobCount; }
    const ProximityGrid& grid() const { return m_Grid; }
    const PathQueue& pathQueue() const { return m_PathQueue; }
    NavTileQuery* mainQuery() const { return m_MainQuery; }
    int moveRequestCount() const { return m_MoveRequestCount; }
    const Vector3f& queryExtents() const { return m_QueryExtents; }

    // The phases of one update over a slice of the active agents (first..first + count of the list).
    void updateNeighboursAndWalls(int first, int count, NavTileQuery& query);
    // The query is passed in so that each concurrent slice can work with its own; two slices
    // sharing one would overwrite each other's nodes.
    void updatePaths(int first, int count, NavTileQuery& query);
    // Without a first and count this phase cannot be split and covers the whole crowd in one call,
    // as do resolveCollisions and traverseOffMeshLinks.
    void triggerOffMeshLinks();
    void steer(int first, int count, float dt);
    void planVelocities(int first, int count, AvoidanceQuery& avoidance);
    void integrate(int first, int count, float dt);
    void resolveCollisions();
    void traverseOffMeshLinks(float dt);
    void moveAlongSurface(int first, int count, float dt, NavTileQuery& query);

private:
    // One job's share of the active list. With 10 agents in 4 slices the counts are 10/4 = 2, 8/3
    // = 2, 6/2 = 3 and 3/1 = 3, so the slices cover the list without gaps.
    struct Slice {
        NavMeshCrowd* crowd;
        int index;
        int first;
        int count;
        float dt;
    };
    // The jobs are static so that they fit the plain function pointer runGroup takes; the void
    // pointer carries a Slice, whose `crowd` leads back to the object.
    static int neighboursJob(void* slice);
    static int steeringJob(void* slice);
    static int planningJob(void* slice);
    static int integrationJob(void* slice);
    static int movementJob(void* slice);

    bool validIndex(int index) const { return index >= 0 && index < m_AgentCapacity && m_Agents != nullptr; }
    void releaseAll();
    bool growAgents(int newCapacity);
    bool resizeGrid();
    void invalidatePath(int index);
    MoveRequest* findRequest(int index, bool create);
    void updateMoveRequests();
    void updateTopology(float dt);
    void rebuildGrid();
    void runJobPhase(float dt);
    void takeSteeringPositions();
    void runGroup(JobScheduler& scheduler, int n, int (*job)(void*));
    void fillAvoidance(const CrowdAgent& agent, AvoidanceQuery& avoidance) const;
    CrowdNeighbourContext neighbourContext() const;
    const Vector3f& neighbourPosition(const AgentNeighbour& n, float& radius, int& priority, int& index) const;

    int m_AgentCapacity = 0;
    // Head of the list of free agent slots; -1 means that none is free.
    int m_FreeAgent = -1;
    int m_MaxIterations = 0;
    CrowdAgent* m_Agents = nullptr;
    OffMeshTraversal* m_Traversals = nullptr;
    NavQueryFilter* m_Filters = nullptr;
    PathQueue m_PathQueue;
    AvoidanceParams m_AvoidanceParams[kAvoidanceTypes];
    ProximityGrid m_Grid;
    NavPolyRef* m_PathBuffer = nullptr;
    NavPolyRef* m_LinksInUse = nullptr;
    int m_LinksInUseCapacity = 0;
    int m_LinksInUseCount = 0;
    int* m_ActiveAgents = nullptr;
    Vector3f* m_SteeringPositions = nullptr;  // per active agent, taken before steering
    int m_ActiveAgentCount = 0;
    int* m_ActiveObstacles = nullptr;
    int m_ActiveObstacleCount = 0;
    int m_ObstacleCapacity = 0;
    int m_ObstaclesInUse = 0;
    // One byte per obstacle slot, not to be confused with m_ObstaclesInUse, which is a single
    // number.
    uint8_t* m_ObstacleInUse = nullptr;
    CrowdObstacle* m_Obstacles = nullptr;
    Vector3f m_QueryExtents;
    int m_MoveRequestCount = 0;
    MoveRequest* m_MoveRequests = nullptr;
    NavTileQuery* m_MainQuery = nullptr;
    NavTileQuery* m_JobQueries[kJobQueries] = {};
    const NavTileMesh* m_Mesh = nullptr;
    JobScheduler* m_Scheduler = nullptr;
    // Kept in the crowd and not on a stack frame, so the pointers handed to the jobs stay valid as
    // long as the crowd does.
    Slice m_Slices[kJobQueries] = {};
    int m_LastJobCount = 0;
};
