#include "Runtime/Navigation/MeshLibrary/ProximityGrid.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Navigation/MeshLibrary/NavMemory.h"
#include "Runtime/Navigation/MeshLibrary/NavTileMesh.h"

namespace { namespace ORVEX_FILE_ID {

// An infinite radius makes the cells infinite and the box edges times their inverse no number:
// such an edge lands in cell 0, where every finite box of that grid lands too.
int cellOf(float coordinate, float inverseCellSize) {
    const float scaled = coordinate * inverseCellSize;
    return scaled == scaled ? navClampedCell(scaled) : 0;
}

}}  // namespace ::ORVEX_FILE_ID

bool ProximityGrid::initGrid(int capacity) {
    releaseGrid();
    capacity = std::min(std::max(capacity, 1), 0xFFFF);
    m_BucketCount = int(navNextPow2(uint32_t(capacity)));
    m_Items = navAllocArray<Item>(size_t(capacity));
    m_Buckets = navAllocArray<uint16_t>(size_t(m_BucketCount));
    if (m_Items == nullptr || m_Buckets == nullptr) {
        releaseGrid();
        return false;
    }
    m_ItemCapacity = capacity;
    clearGrid(1.0f, 1.0f);
    return true;
}

void ProximityGrid::releaseGrid() {
    navFree(m_Items);
    navFree(m_Buckets);
    m_Items = nullptr;
    m_Buckets = nullptr;
    m_ItemCapacity = m_BucketCount = m_NextFreeItem = 0;
}

void ProximityGrid::clearGrid(float cellSizeX, float cellSizeZ) {
    for (int i = 0; i < m_BucketCount; ++i) m_Buckets[i] = 0xFFFF;
    m_NextFreeItem = 0;
    m_Bounds[0] = m_Bounds[1] = 0xFFFF;
    m_Bounds[2] = m_Bounds[3] = -0xFFFF;
    m_InvCellSizeX = 1.0f / cellSizeX;
    m_InvCellSizeZ = 1.0f / cellSizeZ;
}

// Items keep their cell in 16 bits: a cell beyond that range is matched by the same wrap, and a
// far cell that wraps onto it is told apart by the caller's distance test.
bool ProximityGrid::Item::inCell(int cellX, int cellY) const { return x == int16_t(cellX) && y == int16_t(cellY); }

int ProximityGrid::bucketOf(int x, int y) const {
    const uint32_t h = (uint32_t(x) * 73856093u) ^ (uint32_t(y) * 19349663u);
    return int(h & uint32_t(m_BucketCount - 1));
}

void ProximityGrid::addItem(uint16_t id, float minX, float minZ, float maxX, float maxZ) {
    using namespace ORVEX_FILE_ID;
    const int x0 = cellOf(minX, m_InvCellSizeX), x1 = cellOf(maxX, m_InvCellSizeX);
    const int z0 = cellOf(minZ, m_InvCellSizeZ), z1 = cellOf(maxZ, m_InvCellSizeZ);
    m_Bounds[0] = std::min(m_Bounds[0], x0);
    m_Bounds[1] = std::min(m_Bounds[1], z0);
    m_Bounds[2] = std::max(m_Bounds[2], x1);
    m_Bounds[3] = std::max(m_Bounds[3], z1);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            if (m_NextFreeItem >= m_ItemCapacity) return;
            const int bucket = bucketOf(x, z);
            const uint16_t index = uint16_t(m_NextFreeItem++);
            m_Items[index] = Item{id, m_Buckets[bucket], int16_t(x), int16_t(z)};
            m_Buckets[bucket] = index;
        }
    }
}

int ProximityGrid::queryItems(float minX, float minZ, float maxX, float maxZ, uint16_t* outIds, int maxIds, int direction) const {
    // A grid left without storage by a failed resize still widened its bounds as boxes came in.
    if (m_Buckets == nullptr) return 0;
    using namespace ORVEX_FILE_ID;
    const int x0 = std::max(m_Bounds[0], cellOf(minX, m_InvCellSizeX));
    const int z0 = std::max(m_Bounds[1], cellOf(minZ, m_InvCellSizeZ));
    const int x1 = std::min(m_Bounds[2], cellOf(maxX, m_InvCellSizeX));
    const int z1 = std::min(m_Bounds[3], cellOf(maxZ, m_InvCellSizeZ));
    int count = 0;
    if (x0 == x1 && z0 == z1) {
        for (uint16_t i = m_Buckets[bucketOf(x0, z0)]; i != 0xFFFF && count < maxIds; i = m_Items[i].next)
            if (m_Items[i].inCell(x0, z0)) outIds[count++] = m_Items[i].id;
        return count;
    }
    const bool columnsDown = (direction & 1) != 0, rowsDown = (direction & 2) != 0;
    for (int zi = 0; zi <= z1 - z0; ++zi) {
        const int z = rowsDown ? z1 - zi : z0 + zi;
        for (int xi = 0; xi <= x1 - x0; ++xi) {
            const int x = columnsDown ? x1 - xi : x0 + xi;
            for (uint16_t i = m_Buckets[bucketOf(x, z)]; i != 0xFFFF; i = m_Items[i].next) {
                const Item& item = m_Items[i];
                if (!item.inCell(x, z)) continue;
                if (std::find(outIds, outIds + count, item.id) != outIds + count) continue;
                if (count >= maxIds) return count;
                outIds[count++] = item.id;
            }
        }
    }
    return count;
}
