/*
 * Keeps a polygon path up to date between a moving position and a moving target by editing it
 * locally. Surface walks, rays and short searches yield polygon lists, and the three merge
 * functions splice these into the path at a polygon both share. The first path entry goes with
 * m_Position and the last with m_Target. The path array belongs to the corridor, from initCorridor
 * to releaseCorridor. stampNow records the mesh's modification count, which isStale compares
 * later.
 */
#include "Runtime/Navigation/MeshLibrary/PathCorridor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Runtime/Navigation/MeshLibrary/NavMemory.h"

namespace { namespace ORVEX_FILE_ID {

// The last path index (from the end) found in visited, with its first index in visited.
bool findFurthestShared(const NavPolyRef* path, int count, const NavPolyRef* visited, int visitedCount, int& outPathIndex, int& outVisitedIndex) {
    // Going from the end finds the latest shared polygon, so the splice replaces as much of the
    // old front as it can. The outputs are set only on success.
    for (int i = count - 1; i >= 0; --i)
        for (int j = 0; j < visitedCount; ++j)
            if (path[i] == visited[j]) {
                outPathIndex = i;
                outVisitedIndex = j;
                return true;
            }
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

// The walk runs from the old start to the new one, so it goes in reversed. Path A B C D with
// visited A B E shares B: two entries, E B, are put before the kept C D.
int mergeStartMoved(NavPolyRef* path, int count, int capacity, const NavPolyRef* visited, int visitedCount) {
    int i, j;
    if (!ORVEX_FILE_ID::findFurthestShared(path, count, visited, visitedCount, i, j)) return count;
    const int required = visitedCount - j;
    const int orig = std::min(i + 1, count);
    int keep = std::max(0, count - orig);
    // When space runs out the far end is cut, not the part next to the agent. keep turns negative
    // if the front alone is too long, hence the clamps below.
    if (required + keep > capacity) keep = capacity - required;
    // The tail must move before the front is written over it, and the ranges may overlap.
    if (keep > 0) std::memmove(path + required, path + orig, sizeof(NavPolyRef) * size_t(keep));
    for (int k = 0; k < required && k < capacity; ++k) path[k] = visited[visitedCount - 1 - k];
    return std::min(capacity, required + std::max(0, keep));
}

// Cuts the path at its earliest polygon that the walk touched, then appends the rest of the walk.
// Path A B C with visited C B E becomes A B E, so ground walked back over is dropped.
int mergeEndMoved(NavPolyRef* path, int count, int capacity, const NavPolyRef* visited, int visitedCount) {
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < visitedCount; ++j)
            if (path[i] == visited[j]) {
                const int copied = std::max(0, std::min(visitedCount - (j + 1), capacity - (i + 1)));
                if (copied > 0) std::memcpy(path + i + 1, visited + j + 1, sizeof(NavPolyRef) * size_t(copied));
                return i + 1 + copied;
            }
    return count;
}

// Here visited leads forward from the path's start and is copied in order. Path A B C D with
// visited A E D becomes A E D. With j at 0 there is nothing to put before the shared polygon.
int mergeStartShortcut(NavPolyRef* path, int count, int capacity, const NavPolyRef* visited, int visitedCount) {
    int i, j;
    if (!ORVEX_FILE_ID::findFurthestShared(path, count, visited, visitedCount, i, j) || j <= 0) return count;
    int keep = std::max(0, count - i);
    if (j + keep > capacity) keep = capacity - j;
    if (keep > 0) std::memmove(path + j, path + i, sizeof(NavPolyRef) * size_t(keep));
    for (int k = 0; k < j; ++k) path[k] = visited[k];
    return j + std::max(0, keep);
}

bool PathCorridor::initCorridor(const NavTileMesh* mesh, int capacity) {
    releaseCorridor();
    m_Mesh = mesh;
    m_Path = navAllocArray<NavPolyRef>(size_t(capacity));
    // m_Capacity is still 0 from releaseCorridor here, so a failed allocation leaves an empty
    // corridor.
    if (m_Path == nullptr) return false;
    m_Capacity = capacity;
    m_PathCount = 0;
    m_Flags = 1;
    stampNow();
    return true;
}

void PathCorridor::releaseCorridor() {
    navFree(m_Path);
    m_Path = nullptr;
    m_PathCount = m_Capacity = 0;
}

void PathCorridor::stampNow() { m_Stamp = m_Mesh != nullptr ? m_Mesh->modificationCount() : 0; }

// A stamp of 0 counts as stale whatever the mesh reports; stampNow stores 0 when there is no mesh.
bool PathCorridor::isStale() const { return m_Stamp == 0 || m_Mesh == nullptr || m_Stamp != m_Mesh->modificationCount(); }

void PathCorridor::resetCorridor(NavPolyRef ref, const Vector3f& point) {
    m_Position = m_Target = point;
    if (m_Capacity > 0) {
        m_Path[0] = ref;
        m_PathCount = 1;
    }
    m_Flags = 1;
    stampNow();
}

void PathCorridor::collapseToTarget() {
    m_Position = m_Target;
    if (m_PathCount > 0) {
        m_Path[0] = m_Path[m_PathCount - 1];
        m_PathCount = 1;
    }
}

void PathCorridor::setCorridor(const Vector3f& target, const NavTileQuery& query, const NavPolyRef* path, int count, bool partial) {
    m_Target = target;
    m_PathCount = std::min(count, m_Capacity);
    // The source may be the corridor's own array, which needs no copy, or overlap it, which
    // memmove allows.
    if (m_PathCount > 0 && path != m_Path) std::memmove(m_Path, path, sizeof(NavPolyRef) * size_t(m_PathCount));
    // Bit 0 marks a path as present and bit 1 as partial, so a partial path gives 3.
    m_Flags = uint8_t((m_PathCount > 0 ? 1 : 0) | (partial ? 2 : 0));
    float height;
    // On failure the target keeps the height it was given.
    if (m_PathCount > 0 && NavStatusSucceeded(query.getPolyHeight(lastPoly(), m_Target, &height))) m_Target.y = height;
}

// The output arrays also serve as working space and must hold maxCorners entries. A failed
// straight path is not reported as such: the result is success, with the partial flag passed on if
// there are corners.
NavStatus PathCorridor::findCorners(Vector3f* outPoints, uint8_t* outFlags, NavPolyRef* outRefs, int* outCount, int maxCorners, const NavTileQuery& query) const {
    *outCount = 0;
    int count = 0;
    const NavStatus status = query.findStraightPath(m_Position, m_Target, m_Path, m_PathCount, outPoints, outFlags, outRefs, &count, maxCorners);
    if (count == 0) return kNavSucceeded;
    // Skips leading corners within 0.01 of the position, as the limit is squared. An off-mesh
    // entry is kept even there, because the caller still has to act on it.
    int first = 0;
    while (first < count && (outFlags[first] & kCornerOffMeshEntry) == 0 && distanceSquared2D(outPoints[first], m_Position) <= 0.0001f) ++first;
    int n = 0;
    // Shifts the remaining corners down in place; n does not overtake i, so no unread corner is
    // lost. The list ends at an off-mesh entry, where the surface path stops.
    for (int i = first; i < count; ++i) {
        outPoints[n] = outPoints[i];
        outFlags[n] = outFlags[i];
        outRefs[n] = outRefs[i];
        ++n;
        if ((outFlags[i] & kCornerOffMeshEntry) != 0) break;
    }
    *outCount = n;
    return kNavSucceeded | (status & kNavPartialPath);
}

void PathCorridor::moveEnd(bool start, const Vector3f& point, NavTileQuery& query, const NavQueryFilter& filter) {
    if (m_PathCount == 0) return;
    // A reference, so the assignment at the end moves the member itself.
    Vector3f& end = start ? m_Position : m_Target;
    constexpr int kMaxVisited = 16;
    NavPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    Vector3f result;
    // A failed walk leaves path and position as they were and marks the path unusable.
    if (NavStatusFailed(query.moveAlongSurface(start ? firstPoly() : lastPoly(), end, point, filter, &result, visited, &visitedCount, kMaxVisited))) {
        setPathUsable(false);
        return;
    }
    m_PathCount = start ? mergeStartMoved(m_Path, m_PathCount, m_Capacity, visited, visitedCount)
                        : mergeEndMoved(m_Path, m_PathCount, m_Capacity, visited, visitedCount);
    // Starts from the old height because the lookup's status is not looked at. The lookup follows
    // the merge, so that firstPoly or lastPoly already names the polygon reached.
    float height = end.y;
    query.getPolyHeight(start ? firstPoly() : lastPoly(), result, &height);
    end = Vector3f(result.x, height, result.z);
}

void PathCorridor::movePosition(const Vector3f& point, NavTileQuery& query, const NavQueryFilter& filter) {
    // Compares x and z alone, so a change in height does not start a walk.
    if (point.x == m_Position.x && point.z == m_Position.z) return;
    moveEnd(true, point, query, filter);
}

void PathCorridor::moveTarget(const Vector3f& point, NavTileQuery& query, const NavQueryFilter& filter) { moveEnd(false, point, query, filter); }

void PathCorridor::optimizeVisibility(const Vector3f& next, NavTileQuery& query, const NavQueryFilter& filter) {
    if (m_PathCount == 0) return;
    constexpr int kMaxCrossed = 32;
    NavPolyRef crossed[kMaxCrossed];
    int crossedCount = 0;
    float t = 0.0f;
    Vector3f normal;
    if (NavStatusFailed(query.raycast(m_Path[0], m_Position, next, filter, &t, nullptr, &normal, crossed, &crossedCount, kMaxCrossed))) return;
    // Splices only if the ray got practically all the way and crossed more than one polygon;
    // otherwise the path stays as it is.
    if (crossedCount > 1 && t > 0.99f) m_PathCount = mergeStartShortcut(m_Path, m_PathCount, m_Capacity, crossed, crossedCount);
}

bool PathCorridor::optimizeTopology(NavTileQuery& query, const NavQueryFilter& filter) {
    // With fewer than three polygons there is nothing in between to save.
    if (m_PathCount < 3) return false;
    constexpr int kMaxIterations = 8, kMaxResult = 8;
    NavPolyRef result[kMaxResult];
    int count = 0;
    // The query holds a single sliced search, so this takes the place of one still in progress on
    // it.
    query.beginPathSearch(m_Path[0], lastPoly(), m_Position, m_Target, &filter);
    query.stepPathSearch(kMaxIterations, nullptr);
    // Eight iterations may stop short of the target, so the partial ending is used. The merge
    // needs just one polygon shared with the old path.
    const NavStatus status = query.endPathSearchPartial(m_Path, m_PathCount, result, &count, kMaxResult);
    if (NavStatusSucceeded(status) && count > 0) {
        m_PathCount = mergeStartShortcut(m_Path, m_PathCount, m_Capacity, result, count);
        // True means that a result was merged; the path may still be the same as before.
        return true;
    }
    return false;
}

bool PathCorridor::moveOverOffMeshLink(NavPolyRef linkRef, Vector3f* outStart, Vector3f* outEnd, const NavTileMesh& mesh) {
    // Ends as the polygon before the link, or stays 0 if the link comes first.
    NavPolyRef previous = 0;
    int at = 0;
    while (at < m_PathCount && m_Path[at] != linkRef) previous = m_Path[at++];
    if (at == m_PathCount) return false;
    Vector3f start, end;
    if (NavStatusFailed(mesh.offMeshLinkEndpoints(previous, linkRef, &start, &end))) return false;
    // The link itself goes too: once across, the corridor starts on the landing polygon, where
    // the surface walks can start again.
    const int dropped = std::min(at + 1, m_PathCount - 1);
    // Path A B L C with link L drops three entries and leaves C. If the link is the last entry it
    // stays, so the path does not become empty.
    std::memmove(m_Path, m_Path + dropped, sizeof(NavPolyRef) * size_t(m_PathCount - dropped));
    m_PathCount -= dropped;
    *outStart = start;
    *outEnd = end;
    m_Position = end;
    return true;
}

float PathCorridor::remainingDistance(const Vector3f& agentPosition, int cornerCount, const uint8_t* cornerFlags, const Vector3f* cornerPoints) const {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (cornerCount > 0) {
        // Without the end flag the corners stop short of the target and their sum would be too
        // small, so the distance counts as unknown.
        if ((cornerFlags[cornerCount - 1] & kCornerEnd) == 0) return kInfinity;
        float sum = Magnitude(cornerPoints[0] - agentPosition);
        for (int i = 1; i < cornerCount; ++i) sum += Magnitude(cornerPoints[i] - cornerPoints[i - 1]);
        return sum;
    }
    // Within a single polygon the straight line to the target is the distance.
    if (m_PathCount == 1) return Magnitude(m_Target - agentPosition);
    return kInfinity;
}

bool PathCorridor::pathIsPassable(const NavTileQuery& query, const NavQueryFilter& filter, int cornerCount, const NavPolyRef* cornerRefs) const {
    if (m_PathCount == 0) return true;
    // Checks only as far as the first corner or, without corners, the second polygon. Trouble
    // further along is left for later calls.
    NavPolyRef until = cornerCount > 0 ? cornerRefs[0] : (m_PathCount > 1 ? m_Path[1] : m_Path[0]);
    if (until == 0) return true;
    const NavTileMesh& mesh = *query.mesh();
    for (int i = 0; i < m_PathCount; ++i) {
        if (!query.passFilter(m_Path[i], filter)) return false;
        if (i > 0 && !mesh.canEnterRuntimeLink(m_Path[i - 1], m_Path[i])) return false;
        // Comes after both tests, so the polygon named by until is checked as well. If it is not
        // in the path, the loop covers the whole path.
        if (m_Path[i] == until) break;
    }
    return true;
}
