// The per-update phases of the crowd over its active agents, in the order the update runs them.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Runtime/Navigation/MeshLibrary/NavMeshCrowd.h"

namespace { namespace ORVEX_FILE_ID {

// Obstacles carry no priority of their own. Against this value, an agent of any lower priority
// takes the whole separating push in resolveCollisions.
constexpr int kObstaclePriority = 255;

// Drops the height and returns a unit vector, or the zero vector for zero length, so callers need
// no check before scaling it.
Vector3f normalized2D(const Vector3f& v) {
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    return length > 0.0f ? Vector3f(v.x / length, 0.0f, v.z / length) : Vector3f();
}

// Moves v toward target by at most maxDelta.
Vector3f approach(const Vector3f& v, const Vector3f& target, float maxDelta) {
    Vector3f delta = target - v;
    const float length = Magnitude(delta);
    if (length > maxDelta && length > 0.0f) delta = delta * (maxDelta / length);
    return v + delta;
}

struct SweptBox {
    float minX, minZ, maxX, maxZ;
};

// Bounds the circle over the next two seconds of straight travel, the same horizon findNeighbours
// uses to reject late contacts. With x 1, velocity 3 and radius 0.5 the x range is 0.5 to 7.5.
SweptBox sweptBox(const Vector3f& p, const Vector3f& v, float r) {
    const float x1 = p.x + 2.0f * v.x, z1 = p.z + 2.0f * v.z;
    return SweptBox{std::min(p.x, x1) - r, std::min(p.z, z1) - r, std::max(p.x, x1) + r, std::max(p.z, z1) + r};
}

}}  // namespace ::ORVEX_FILE_ID

// Picks the neighbours the agent will touch soonest. Grid ids below the active agent count index
// the active agents; the rest, less that count, index the active obstacles. Only this agent's
// neighbour list is written, while the positions and velocities of others are read.
void findNeighbours(CrowdAgent& agent, const CrowdNeighbourContext& context) {
    using namespace ORVEX_FILE_ID;
    constexpr int kMaxIds = 64;
    uint16_t ids[kMaxIds];
    const SweptBox box = sweptBox(agent.position, agent.velocity, agent.params.radius);
    const int direction = (agent.velocity.x < 0.0f ? 1 : 0) | (agent.velocity.z < 0.0f ? 2 : 0);
    const int found = context.grid->queryItems(box.minX, box.minZ, box.maxX, box.maxZ, ids, kMaxIds, direction);
    AgentNeighbour candidates[kMaxIds];
    int count = 0;
    for (int i = 0; i < found; ++i) {
        const int id = ids[i];
        Vector3f position, velocity;
        float radius, height;
        if (id < context.activeAgentCount) {
            const CrowdAgent& other = context.agents[context.activeAgents[id]];
            // Others with a smaller priority number are ignored, so of two agents with priorities
            // 10 and 50 only the first reacts to the second.
            if (&other == &agent || other.params.priority < agent.params.priority) continue;
            position = other.position;
            velocity = other.velocity;
            radius = other.params.radius;
            height = other.params.height;
        } else if (id - context.activeAgentCount < context.activeObstacleCount) {
            const CrowdObstacle& other = context.obstacles[context.activeObstacles[id - context.activeAgentCount]];
            position = other.position;
            velocity = other.velocity;
            radius = other.radius;
            height = other.height;
        } else {
            continue;
        }
        // Each body spans from its position up by its height; if one starts above the other's top,
        // they cannot touch.
        if (position.y > agent.position.y + agent.params.height || agent.position.y > position.y + height) continue;
        const float d = distance2D(agent.position, position);
        const float gap = d - radius - agent.params.radius;
        float time = 0.0f;
        // Circles that already touch keep time 0 and so sort first.
        if (gap > 0.00001f) {
            const Vector3f toOther = position - agent.position, closing = agent.velocity - velocity;
            // This is the gap divided by the closing speed along the line between centres. With d
            // 5, gap 4 and a head-on closing speed of 4, the dot product is 20 and the time 5 * 4
            // / 20 = 1 second. Agents moving apart give a negative time and a zero dot product
            // gives infinity; the negated test below drops both, and NaN as well.
            time = d * gap / dot2D(toOther, closing);
            if (!(time >= 0.0f && time <= 2.0f)) continue;
        }
        candidates[count++] = AgentNeighbour{id, time};
    }
    // Only the soonest contacts need ordering, as the rest are discarded.
    const int kept = std::min(count, CrowdAgent::kMaxNeighbours);
    std::partial_sort(candidates, candidates + kept, candidates + count,
        [](const AgentNeighbour& a, const AgentNeighbour& b) { return a.time < b.time; });
    for (int i = 0; i < kept; ++i) agent.neighbours[i] = candidates[i];
    agent.neighbourCount = kept;
}

CrowdNeighbourContext NavMeshCrowd::neighbourContext() const {
    return CrowdNeighbourContext{m_Agents, m_ActiveAgents, m_ActiveAgentCount, m_Obstacles, m_ActiveObstacles, m_ActiveObstacleCount, &m_Grid};
}

// Resolves a neighbour id to its body using the same id split as findNeighbours. The returned
// reference is to the live position, so a caller that moves agents between calls sees the moved
// values.
const Vector3f& NavMeshCrowd::neighbourPosition(const AgentNeighbour& n, float& radius, int& priority, int& index) const {
    if (n.id < m_ActiveAgentCount) {
        index = m_ActiveAgents[n.id];
        const CrowdAgent& other = m_Agents[index];
        radius = other.params.radius;
        priority = other.params.priority;
        return other.position;
    }
    const CrowdObstacle& obstacle = m_Obstacles[m_ActiveObstacles[n.id - m_ActiveAgentCount]];
    index = m_ActiveAgentCount;
    radius = obstacle.radius;
    priority = ORVEX_FILE_ID::kObstaclePriority;
    return obstacle.position;
}

// Refreshes the neighbours of a slice of the active list, then its wall segments. Agents on a link
// or without the avoidance flag get an empty neighbour list and keep their boundary as it was.
void NavMeshCrowd::updateNeighboursAndWalls(int first, int count, NavTileQuery& query) {
    const CrowdNeighbourContext context = neighbourContext();
    for (int i = first; i < first + count; ++i) {
        CrowdAgent& agent = m_Agents[m_ActiveAgents[i]];
        if (agent.state != kAgentOnOffMeshLink && (agent.params.flags & kCrowdAvoidOthers) != 0) findNeighbours(agent, context);
        else agent.neighbourCount = 0;
    }
    for (int i = first; i < first + count; ++i) {
        const int index = m_ActiveAgents[i];
        CrowdAgent& agent = m_Agents[index];
        if (agent.state == kAgentOnOffMeshLink || (agent.params.flags & kCrowdAvoidOthers) == 0) continue;
        const PathCorridor& corridor = agent.corridor;
        // Walls are dropped when the path lies within a single polygon or the next corner is the
        // path's end or a link entry, so avoidance cannot hold the agent off a goal close to a
        // wall.
        if (corridor.pathCount() == 0 || corridor.firstPoly() == corridor.lastPoly() ||
            (agent.cornerCount > 0 && (agent.cornerFlags[0] & (kCornerEnd | kCornerOffMeshEntry)) != 0)) {
            agent.boundary.resetBoundary();
            continue;
        }
        // The boundary is rebuilt only after the agent has moved a quarter of this range from its
        // centre. At speed 3 and radius 0.5 the range is 6.5, so that takes 1.625 units.
        const float range = 2.0f * Magnitude(agent.velocity) + agent.params.radius;
        if (distanceSquared2D(agent.position, agent.boundary.centre()) >= (range * 0.25f) * (range * 0.25f))
            agent.boundary.updateBoundary(corridor.firstPoly(), agent.position, range, query, m_Filters[index]);
    }
}

// Finds the next corners of walking agents and tries to shorten their corridors, then checks that
// usable paths can still be passed. The check comes second because it takes the corners found by
// the first loop.
void NavMeshCrowd::updatePaths(int first, int count, NavTileQuery& query) {
    for (int i = first; i < first + count; ++i) {
        const int index = m_ActiveAgents[i];
        CrowdAgent& agent = m_Agents[index];
        if (agent.state != kAgentWalking) continue;
        const NavQueryFilter& filter = m_Filters[index];
        PathCorridor& corridor = agent.corridor;
        const NavStatus status = corridor.findCorners(agent.cornerPoints, agent.cornerFlags, agent.cornerRefs, &agent.cornerCount, 3, query);
        if (agent.cornerCount >= 2) {
            // The threshold is a squared distance, so corners closer than 0.01 are not worth a
            // ray.
            if (distanceSquared2D(corridor.position(), agent.cornerPoints[1]) >= 0.0001f) {
                float t = 0.0f, direct = 0.0f;
                query.raycastWithCost(corridor.firstPoly(), corridor.position(), agent.cornerPoints[1], filter, &t, nullptr, nullptr, &direct, nullptr);
                if (t == 1.0f) {
                    float t0 = 0.0f, t1 = 0.0f, cost0 = 0.0f, cost1 = 0.0f;
                    query.raycastWithCost(corridor.firstPoly(), corridor.position(), agent.cornerPoints[0], filter, &t0, nullptr, nullptr, &cost0, nullptr);
                    query.raycastWithCost(agent.cornerRefs[0], agent.cornerPoints[0], agent.cornerPoints[1], filter, &t1, nullptr, nullptr, &cost1, nullptr);
                    // A clear line is not enough, since it may cross costlier ground. A direct
                    // cost of 12 against 4 + 5 by way of the first corner leaves the corridor
                    // alone.
                    if (direct < cost0 + cost1) corridor.optimizeVisibility(agent.cornerPoints[1], query, filter);
                }
            }
        } else if (agent.cornerCount == 1) {
            // With a single corner left, a partial path has nothing further to lead to, so it is
            // given up.
            if (NavStatusHas(status, kNavPartialPath)) corridor.setPathUsable(false);
            else if (distanceSquared2D(corridor.position(), agent.cornerPoints[0]) >= 0.0001f) corridor.optimizeVisibility(agent.cornerPoints[0], query, filter);
        }
    }
    for (int i = first; i < first + count; ++i) {
        const int index = m_ActiveAgents[i];
        CrowdAgent& agent = m_Agents[index];
        if (!agent.corridor.isPathUsable()) continue;
        if (!agent.corridor.pathIsPassable(query, m_Filters[index], agent.cornerCount, agent.cornerRefs)) agent.corridor.setPathUsable(false);
    }
}

// Moves agents near a link entry onto the link. It walks the whole active list, not a slice,
// because the in-use marks are shared: the first agent in list order takes the link and later ones
// wait.
void NavMeshCrowd::triggerOffMeshLinks() {
    for (int i = 0; i < m_ActiveAgentCount; ++i) {
        const int index = m_ActiveAgents[i];
        CrowdAgent& agent = m_Agents[index];
        if (agent.state == kAgentOnOffMeshLink) continue;
        const int last = agent.cornerCount - 1;
        const bool triggering = last >= 0 && (agent.cornerFlags[last] & kCornerOffMeshEntry) != 0 &&
                                distance2D(agent.position, agent.cornerPoints[last]) < 2.25f * agent.params.radius;
        if (!triggering) {
            if (agent.state == kAgentWaitingForOffMeshLink) agent.state = kAgentWalking;
            continue;
        }
        // Waiting is set before the link is tested, so an agent that finds it occupied stays in
        // this state, steers at zero speed and tries again next time. If it no longer qualifies,
        // the branch above returns it to walking.
        agent.state = kAgentWaitingForOffMeshLink;
        const NavPolyRef link = agent.cornerRefs[last];
        if (isOffMeshLinkInUse(link)) continue;
        Vector3f start, end;
        if (!agent.corridor.moveOverOffMeshLink(link, &start, &end, *m_Mesh)) {
            agent.corridor.setPathUsable(false);
            continue;
        }
        markOffMeshLinkInUse(link);
        // Records are stored by agent slot, not by position in the active list, so they stay with
        // the agent if that list changes.
        OffMeshTraversal& record = m_Traversals[index];
        record.entry = agent.position;
        record.link = link;
        record.start = start;
        record.end = end;
        record.elapsed = 0.0f;
        record.length = distance2D(start, end);
        agent.state = kAgentOnOffMeshLink;
        // Corners and neighbours found on the near side mean nothing during the crossing.
        agent.cornerCount = 0;
        agent.neighbourCount = 0;
    }
}

// Sets the desired velocity from the next corner, the braking rule and separation from nearby
// agents. Other agents' positions come from the snapshot, which is indexed by active position and
// must be filled before this phase.
void NavMeshCrowd::steer(int first, int count, float dt) {
    for (int i = first; i < first + count; ++i) {
        CrowdAgent& agent = m_Agents[m_ActiveAgents[i]];
        agent.braking = 0;
        if (agent.state == kAgentIdle || agent.state == kAgentOnOffMeshLink) {
            agent.desiredSpeed = 0.0f;
            agent.desiredVelocity = Vector3f();
            continue;
        }
        Vector3f direction;
        if (agent.state == kAgentWalking) {
            if (agent.cornerCount > 0) direction = ORVEX_FILE_ID::normalized2D(agent.cornerPoints[0] - agent.position);
            else if (agent.corridor.pathCount() > 0) direction = ORVEX_FILE_ID::normalized2D(agent.corridor.target() - agent.position);
        }
        const float radius = agent.params.radius;
        agent.desiredSpeed = (agent.stopped || agent.state == kAgentWaitingForOffMeshLink) ? 0.0f : agent.params.maxSpeed;

        if ((agent.params.flags & kCrowdBrake) != 0) {
            // Stays at the maximum when the known corners do not reach the path's end, which rules
            // out both stopping and slowing below.
            float toEnd = kNavFloatMax;
            if (agent.cornerCount > 0 && (agent.cornerFlags[agent.cornerCount - 1] & kCornerEnd) != 0)
                toEnd = distance2D(agent.position, agent.cornerPoints[agent.cornerCount - 1]);
            else if (agent.cornerCount == 0)
                toEnd = distance2D(agent.position, agent.corridor.target());
            const float d = std::min(toEnd, 2.0f * radius);
            const float speed = Magnitude(agent.velocity);
            const float step = speed * dt;
            // Stops the agent when this step would reach the end. The second test covers steps
            // longer than the capped d: with radius 0.5, a step of 2 and 1.5 to go, d is 1 and the
            // first test fails, but the end would still be overshot.
            if ((d < step + 0.0001f && d < 2.0f * radius) || (2.0f * radius < step && std::min(toEnd, step) < step)) {
                agent.desiredSpeed = 0.0f;
                agent.corridor.collapseToTarget();
                agent.position = agent.corridor.position();
                agent.velocity = Vector3f();
                agent.boundary.resetBoundary();
                agent.braking = 1;
            } else if (d < 2.0f * radius && d * agent.params.maxSpeed < 2.0f * radius * speed) {
                // Applies the constant deceleration that stops within d, speed squared over 2d. At
                // speed 4 with 0.5 to go and dt 0.02 that is 4 - 16 * 0.02 / 1 = 3.68.
                agent.desiredSpeed = speed - speed * speed * dt / (2.0f * d);
                agent.boundary.resetBoundary();
                agent.braking = 1;
            }
        }
        agent.desiredVelocity = direction * agent.desiredSpeed;
        agent.desiredVelocity.y = 0.0f;

        Vector3f push;
        float pushCount = 0.0f;
        const float separation = 2.5f * radius;
        for (int n = 0; n < agent.neighbourCount; ++n) {
            if (agent.neighbours[n].id >= m_ActiveAgentCount) continue;
            const CrowdAgent& other = m_Agents[m_ActiveAgents[agent.neighbours[n].id]];
            // Positions as they were before this phase: a stopping agent moves, and no slice may see that.
            const Vector3f& otherPosition = m_SteeringPositions[agent.neighbours[n].id];
            const Vector3f diff(m_SteeringPositions[i].x - otherPosition.x, 0.0f, m_SteeringPositions[i].z - otherPosition.z);
            const float d2 = dot2D(diff, diff);
            // Nearly coincident agents are skipped because there is no usable direction and d
            // would be a divisor close to zero; resolveCollisions separates them.
            if (d2 < 0.00001f || d2 > separation * separation) continue;
            const float d = std::sqrt(d2);
            const float f = other.params.priority == agent.params.priority ? 1.0f : (other.params.priority > agent.params.priority ? 2.0f : 0.0f);
            // The push fades from 0.7 at contact of centres to 0 at the separation distance. With
            // radius 0.4 that distance is 1, so d 0.5 gives 0.7 * 0.75 = 0.525, doubled against a
            // higher priority number.
            const float weight = 0.7f * (1.0f - (d / separation) * (d / separation)) * f;
            push += diff * (weight / d);
            pushCount += 1.0f;
        }
        if (pushCount > 0.0001f) {
            agent.desiredVelocity += push / pushCount;
            const float length2 = SqrMagnitude(agent.desiredVelocity);
            // The push may turn the agent but not take it over its desired speed. At desired speed
            // 0 the scale is 0, so separation does not move stopped or waiting agents.
            const float speed2 = agent.desiredSpeed * agent.desiredSpeed;
            if (length2 > speed2) agent.desiredVelocity = agent.desiredVelocity * (speed2 / length2);
        }
    }
}

// Loads neighbours and walls into the avoidance query, clearing what the previous agent left
// there. The weight is the share of the dodge this agent takes: half between equals, all of it for
// obstacles and higher priority numbers.
void NavMeshCrowd::fillAvoidance(const CrowdAgent& agent, AvoidanceQuery& avoidance) const {
    avoidance.resetAvoidance();
    for (int n = 0; n < agent.neighbourCount; ++n) {
        const AgentNeighbour& neighbour = agent.neighbours[n];
        if (neighbour.id >= m_ActiveAgentCount) {
            const CrowdObstacle& obstacle = m_Obstacles[m_ActiveObstacles[neighbour.id - m_ActiveAgentCount]];
            avoidance.addCircle(obstacle.position, obstacle.radius, 1.0f, obstacle.velocity, obstacle.velocity);
            continue;
        }
        const CrowdAgent& other = m_Agents[m_ActiveAgents[neighbour.id]];
        const float weight = other.params.priority == agent.params.priority ? 0.5f : (agent.params.priority < other.params.priority ? 1.0f : 0.0f);
        avoidance.addCircle(other.position, other.params.radius, weight, other.velocity, other.desiredVelocity);
    }
    for (int s = 0; s < agent.boundary.segmentCount(); ++s) {
        const float* segment = agent.boundary.segment(s);
        const Vector3f p(segment[0], segment[1], segment[2]), q(segment[3], segment[4], segment[5]);
        // Walls count only from one side; a negative area means the agent is on the other side of
        // the segment.
        if (triangleArea2D(agent.position, p, q) < 0.0f) continue;
        avoidance.addSegment(p, q);
    }
}

// Chooses newVelocity for a slice. It reads the neighbours' velocity and desiredVelocity, so steer
// must have finished for every agent first, and integrate must not start until planning is done.
void NavMeshCrowd::planVelocities(int first, int count, AvoidanceQuery& avoidance) {
    for (int i = first; i < first + count; ++i) {
        CrowdAgent& agent = m_Agents[m_ActiveAgents[i]];
        if (agent.state == kAgentOnOffMeshLink) continue;
        if ((agent.params.flags & kCrowdAvoidOthers) != 0) {
            fillAvoidance(agent, avoidance);
            const AvoidanceParams& params = m_AvoidanceParams[std::min<int>(agent.params.avoidanceType, kAvoidanceTypes - 1)];
            avoidance.sampleVelocity(agent.position, agent.params.radius, agent.desiredSpeed, agent.velocity, agent.desiredVelocity, agent.newVelocity, params);
        } else {
            agent.newVelocity = agent.desiredVelocity;
        }
    }
}

void NavMeshCrowd::integrate(int first, int count, float dt) {
    for (int i = first; i < first + count; ++i) {
        CrowdAgent& agent = m_Agents[m_ActiveAgents[i]];
        // Borrows the field to hold the position before the step; moveAlongSurface turns it into a
        // velocity. It is set before the link test because agents on links are measured too.
        agent.actualVelocity = agent.position;
        if (agent.state == kAgentOnOffMeshLink) continue;
        // The step uses the velocity from before this update; the one computed below takes effect
        // in the next.
        agent.position += agent.velocity * dt;
        const float maxDelta = agent.params.maxAcceleration * dt;
        // Braking agents bypass the avoidance result and the acceleration limit, so they can slow
        // at the rate steer asked for. Only a speed-up is still limited.
        if (agent.braking) {
            if (Magnitude(agent.desiredVelocity) > Magnitude(agent.velocity)) {
                agent.velocity = ORVEX_FILE_ID::approach(agent.velocity, agent.desiredVelocity, maxDelta);
                agent.desiredVelocity = agent.newVelocity = agent.velocity;
            } else {
                agent.velocity = agent.newVelocity = agent.desiredVelocity;
            }
        } else {
            agent.velocity = ORVEX_FILE_ID::approach(agent.velocity, agent.newVelocity, maxDelta);
        }
    }
}

// Pushes overlapping agents apart in four rounds, using the neighbour lists built at the start of
// the update. Each round computes all displacements before applying any, so the result does not
// depend on the order of agents.
void NavMeshCrowd::resolveCollisions() {
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < m_ActiveAgentCount; ++i) {
            const int index = m_ActiveAgents[i];
            CrowdAgent& agent = m_Agents[index];
            agent.displacement = Vector3f();
            if (agent.state == kAgentOnOffMeshLink) continue;
            float count = 0.0f;
            for (int n = 0; n < agent.neighbourCount; ++n) {
                float otherRadius = 0.0f;
                int otherPriority = 0, otherIndex = 0;
                const Vector3f& other = neighbourPosition(agent.neighbours[n], otherRadius, otherPriority, otherIndex);
                Vector3f direction(agent.position.x - other.x, 0.0f, agent.position.z - other.z);
                const float d = std::sqrt(dot2D(direction, direction));
                const float reach = agent.params.radius + otherRadius;
                if (d > reach) continue;
                float pen;
                if (d < 0.0001f) {
                    // With centres together there is no direction between them, so the agent
                    // sidesteps its desired course. Comparing indices flips one of a pair, or two
                    // agents heading the same way would move together.
                    direction = Vector3f(agent.desiredVelocity.z, 0.0f, -agent.desiredVelocity.x);
                    if (index > otherIndex) direction = -direction;
                    pen = 0.01f;
                } else {
                    const float f = otherPriority == agent.params.priority ? 0.5f : (otherPriority > agent.params.priority ? 1.0f : 0.0f);
                    // Dividing by d normalizes the direction, whose length is d. With reach 1, d
                    // 0.8 and equal priorities, pen is 0.2 * 0.5 * 0.7 / 0.8 = 0.0875 and the move
                    // 0.07, so a pair closes 70% of the overlap per round.
                    pen = (reach - d) * f * 0.7f / d;
                }
                agent.displacement += direction * pen;
                count += 1.0f;
            }
            if (count > 0.0001f) agent.displacement = agent.displacement / count;
        }
        for (int i = 0; i < m_ActiveAgentCount; ++i) {
            CrowdAgent& agent = m_Agents[m_ActiveAgents[i]];
            if (agent.state != kAgentOnOffMeshLink) agent.position += agent.displacement;
        }
    }
}

// Carries agents across links in two legs, from where they stood to the link's start and then on
// to its end. Stopped agents and those without the flag hold their progress.
void NavMeshCrowd::traverseOffMeshLinks(float dt) {
    for (int i = 0; i < m_ActiveAgentCount; ++i) {
        const int index = m_ActiveAgents[i];
        CrowdAgent& agent = m_Agents[index];
        OffMeshTraversal& record = m_Traversals[index];
        if (agent.stopped || record.link == 0 || (agent.params.flags & kCrowdTraverseOffMesh) == 0) continue;
        // Progress is a distance, compared with the link's length, and grows at twice the agent's
        // top speed.
        record.elapsed += dt * 2.0f * agent.params.maxSpeed;
        if (record.elapsed > record.length) {
            completeOffMeshLink(index);
            continue;
        }
        // Length of the first leg. With radius 0.5, a link of length 10 gives 1.125 and one of
        // length 4 gives 0.6.
        const float ta = std::min(2.25f * agent.params.radius, 0.15f * record.length);
        Vector3f direction;
        if (record.elapsed < ta) {
            agent.position = record.entry + (record.start - record.entry) * (record.elapsed / ta);
            direction = record.start - record.entry;
        } else {
            // A link with no 2-D length (ends one above the other) leaves no span to share out.
            const float span = record.length - ta;
            agent.position = record.start + (record.end - record.start) * (span > 0.0f ? (record.elapsed - ta) / span : 0.0f);
            direction = record.end - record.start;
        }
        agent.velocity = ORVEX_FILE_ID::normalized2D(direction) * agent.params.maxSpeed;
    }
}

// Measures the velocity actually achieved, then puts each agent back on its corridor. The first
// loop must run after collisions and link travel, whose movement it includes, and before the
// corridor corrects the position.
void NavMeshCrowd::moveAlongSurface(int first, int count, float dt, NavTileQuery& query) {
    for (int i = first; i < first + count; ++i) {
        CrowdAgent& agent = m_Agents[m_ActiveAgents[i]];
        agent.actualVelocity = dt > 0.0f ? (agent.position - agent.actualVelocity) / dt : Vector3f();
    }
    for (int i = first; i < first + count; ++i) {
        const int index = m_ActiveAgents[i];
        CrowdAgent& agent = m_Agents[index];
        if (agent.state == kAgentOnOffMeshLink) {
            // The path beyond the link is not measured during a crossing, so the distance is
            // reported as infinite.
            agent.remainingDistance = std::numeric_limits<float>::infinity();
            continue;
        }
        // The corridor may stop short of the requested position, so its own result is copied back
        // before corners and distance are taken from it. The next update's wall pass reads these
        // corners before updatePaths renews them.
        agent.corridor.movePosition(agent.position, query, m_Filters[index]);
        agent.position = agent.corridor.position();
        agent.corridor.findCorners(agent.cornerPoints, agent.cornerFlags, agent.cornerRefs, &agent.cornerCount, CrowdAgent::kMaxCorners, query);
        agent.remainingDistance = agent.corridor.remainingDistance(agent.position, agent.cornerCount, agent.cornerFlags, agent.cornerPoints);
    }
}
