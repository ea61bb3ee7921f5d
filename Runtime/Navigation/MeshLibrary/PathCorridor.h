// An agent's path as a corridor of polygons from its position to its target. Moving either end
// edits the corridor with short surface walks instead of a new search.
#pragma once
#include <cstdint>

#include "Runtime/Navigation/MeshLibrary/NavTileQuery.h"

constexpr uint8_t kCornerStart = 1;
constexpr uint8_t kCornerEnd = 2;
constexpr uint8_t kCornerOffMeshEntry = 4;

class PathCorridor {
public:
    bool initCorridor(const NavTileMesh* mesh, int capacity);
    void releaseCorridor();
    void resetCorridor(NavPolyRef ref, const Vector3f& point);
    void collapseToTarget();
    void setCorridor(const Vector3f& target, const NavTileQuery& query, const NavPolyRef* path, int count, bool partial);
    void setPathUsable(bool usable) { m_Flags = usable ? (m_Flags | 1) : (m_Flags & ~1); }
    void setPathPartial(bool partial) { m_Flags = partial ? (m_Flags | 2) : (m_Flags & ~2); }
    bool isPathUsable() const { return (m_Flags & 1) != 0; }
    bool isPathPartial() const { return (m_Flags & 2) != 0; }
    bool isStale() const;
    void markStale() { m_Stamp = 0; }
    void stampNow();
    // A path found on another mesh says nothing of this one: it is stale here.
    void moveToMesh(const NavTileMesh* mesh) {
        m_Mesh = mesh;
        markStale();
    }
    void setStamp(uint32_t stamp) { m_Stamp = stamp; }

    NavStatus findCorners(Vector3f* outPoints, uint8_t* outFlags, NavPolyRef* outRefs, int* outCount, int maxCorners, const NavTileQuery& query) const;
    void movePosition(const Vector3f& point, NavTileQuery& query, const NavQueryFilter& filter);
    void moveTarget(const Vector3f& point, NavTileQuery& query, const NavQueryFilter& filter);
    void optimizeVisibility(const Vector3f& next, NavTileQuery& query, const NavQueryFilter& filter);
    bool optimizeTopology(NavTileQuery& query, const NavQueryFilter& filter);
    bool moveOverOffMeshLink(NavPolyRef linkRef, Vector3f* outStart, Vector3f* outEnd, const NavTileMesh& mesh);
    float remainingDistance(const Vector3f& agentPosition, int cornerCount, const uint8_t* cornerFlags, const Vector3f* cornerPoints) const;
    // False when a polygon up to the first corner no longer passes the filter or cannot be entered.
    bool pathIsPassable(const NavTileQuery& query, const NavQueryFilter& filter, int cornerCount, const NavPolyRef* cornerRefs) const;

    const Vector3f& position() const { return m_Position; }
    const Vector3f& target() const { return m_Target; }
    void setPosition(const Vector3f& p) { m_Position = p; }
    const NavPolyRef* path() const { return m_Path; }
    int pathCount() const { return m_PathCount; }
    int capacity() const { return m_Capacity; }
    NavPolyRef firstPoly() const { return m_PathCount > 0 ? m_Path[0] : 0; }
    NavPolyRef lastPoly() const { return m_PathCount > 0 ? m_Path[m_PathCount - 1] : 0; }
    uint32_t stamp() const { return m_Stamp; }

private:
    // Slides the position (start) or the target along the surface and edits that end of the path.
    void moveEnd(bool start, const Vector3f& point, NavTileQuery& query, const NavQueryFilter& filter);

    Vector3f m_Position;
    Vector3f m_Target;
    const NavTileMesh* m_Mesh = nullptr;
    NavPolyRef* m_Path = nullptr;
    int m_PathCount = 0;
    int m_Capacity = 0;
    uint8_t m_Flags = 0;
    uint32_t m_Stamp = 0;
};

// Path edits shared by the corridor and the crowd; each returns the new count.
int mergeStartMoved(NavPolyRef* path, int count, int capacity, const NavPolyRef* visited, int visitedCount);
int mergeEndMoved(NavPolyRef* path, int count, int capacity, const NavPolyRef* visited, int visitedCount);
int mergeStartShortcut(NavPolyRef* path, int count, int capacity, const NavPolyRef* visited, int visitedCount);
