// Keeps the carving obstacles and decides once per frame which tiles go back to their baked
// form, and which of those are cut by the obstacles still over them.
#pragma once
#include <vector>

#include "Runtime/Navigation/TileCarving.h"

class NavMesh;
class NavMeshObstacle;

// Strictly overlapping on every axis: boxes that only touch do not overlap.
bool BoxesOverlap(const CarveBounds& a, const CarveBounds& b);

class NavMeshCarving {
public:
    struct CarveRecord {
        Matrix4x4f matrix;
        Vector3f halfExtents;
        CarveBounds bounds;
        NavMeshObstacle* obstacle;
    };

    void AddCarveRecord(NavMeshObstacle& obstacle);
    void RemoveCarveRecord(int handle);
    // Writes the obstacle's shape into its record.
    void SetCarveShape(int handle, const Matrix4x4f& matrix, const Vector3f& halfExtents);
    // True when a tile was restored or carved.
    bool UpdateCarving();

    const std::vector<CarveRecord>& GetRecords() const { return m_Records; }
    const std::vector<CarveBounds>& GetDirtyBounds() const { return m_DirtyBounds; }

private:
    bool RefreshRecords();
    bool RebuildTiles(NavMesh& navMesh);

    std::vector<CarveRecord> m_Records;
    std::vector<CarveBounds> m_DirtyBounds;
};
