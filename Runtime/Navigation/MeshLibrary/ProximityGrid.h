// A hashed 2-D grid of the crowd's swept agent and obstacle boxes, rebuilt every update.
#pragma once
#include <cstdint>

class ProximityGrid {
public:
    bool initGrid(int capacity);
    void releaseGrid();
    void clearGrid(float cellSizeX, float cellSizeZ);
    void addItem(uint16_t id, float minX, float minZ, float maxX, float maxZ);
    // direction bit 0 walks columns downward, bit 1 rows downward.
    int queryItems(float minX, float minZ, float maxX, float maxZ, uint16_t* outIds, int maxIds, int direction) const;
    int itemCapacity() const { return m_ItemCapacity; }
    int itemCount() const { return m_NextFreeItem; }

private:
    struct Item {
        uint16_t id;
        uint16_t next;
        int16_t x;
        int16_t y;
        bool inCell(int cellX, int cellY) const;
    };
    int bucketOf(int x, int y) const;

    float m_InvCellSizeX = 1.0f;
    float m_InvCellSizeZ = 1.0f;
    Item* m_Items = nullptr;
    int m_NextFreeItem = 0;
    int m_ItemCapacity = 0;
    uint16_t* m_Buckets = nullptr;
    int m_BucketCount = 0;
    int m_Bounds[4] = {0xFFFF, 0xFFFF, -0xFFFF, -0xFFFF};
};
