// Objects awaiting FinishLoad, in 8 buckets by class, awakened bucket by bucket: managers,
// other non-components, rigid bodies, canvases, game objects and other components, animators,
// terrain data, then script behaviours by their scripts' execution order.
#pragma once
#include "Runtime/Core/Memory/MemoryLabels.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class Object;

class AwakeFromLoadQueue {
public:
    static constexpr int kBucketCount = 8;

    struct Item {
        Object* object;
        int instanceID;
        int classID;
    };

    explicit AwakeFromLoadQueue(MemoryLabel label);

    void Add(Object& object);
    void AwakeFromLoad(int awakeMode);
    static int BucketForClass(int classID);

private:
    dynamic_array<Item> m_Buckets[kBucketCount];
};
