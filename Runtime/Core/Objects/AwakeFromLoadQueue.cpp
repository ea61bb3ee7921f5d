#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"

#include <algorithm>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/ObjectServices.h"

AwakeFromLoadQueue::AwakeFromLoadQueue(MemoryLabel label)
    : m_Buckets{dynamic_array<Item>(label), dynamic_array<Item>(label), dynamic_array<Item>(label),
                dynamic_array<Item>(label), dynamic_array<Item>(label), dynamic_array<Item>(label),
                dynamic_array<Item>(label), dynamic_array<Item>(label)} {}

int AwakeFromLoadQueue::BucketForClass(int classID) {
    if (Object::IsDerivedFromClassID(classID, kClassGameManager)) return 0;
    if (classID == kClassMonoBehaviour || Object::IsDerivedFromClassID(classID, kClassMonoBehaviour)) return 7;
    if (classID == kClassRigidbody || classID == kClassRigidbody2D) return 2;
    if (classID == kClassCanvas) return 3;
    if (classID == kClassAnimator) return 5;
    if (classID == kClassTerrainData) return 6;
    if (classID == kClassGameObject || Object::IsDerivedFromClassID(classID, kClassComponent)) return 4;
    return 1;
}

void AwakeFromLoadQueue::Add(Object& object) {
    const int classID = object.GetClassIDFromFlags();
    m_Buckets[BucketForClass(classID)].push_back(Item{&object, object.GetInstanceID(), classID});
}

void AwakeFromLoadQueue::AwakeFromLoad(int awakeMode) {
    dynamic_array<Item>& scripts = m_Buckets[kBucketCount - 1];
    if (IScriptingObjects* scripting = GetIScriptingObjects()) {
        dynamic_array<int> orders(kMemTempAlloc);
        for (Item& item : scripts) {
            Object* object = Object::IDToPointerNoLock(item.instanceID);
            orders.push_back(object != nullptr ? scripting->GetExecutionOrder(object) : 0);
        }
        dynamic_array<size_t> order(kMemTempAlloc);
        for (size_t i = 0; i < scripts.size(); ++i) order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (orders[a] != orders[b]) return orders[a] < orders[b];
            return scripts[a].instanceID > scripts[b].instanceID;
        });
        dynamic_array<Item> sorted(kMemTempAlloc);
        for (size_t index : order) sorted.push_back(scripts[index]);
        for (size_t i = 0; i < scripts.size(); ++i) scripts[i] = sorted[i];
    } else {
        std::stable_sort(scripts.begin(), scripts.end(),
                         [](const Item& a, const Item& b) { return a.instanceID > b.instanceID; });
    }
    for (dynamic_array<Item>& bucket : m_Buckets) {
        for (size_t i = 0; i < bucket.size(); ++i) {
            Object* object = Object::IDToPointerNoLock(bucket[i].instanceID);
            if (object != nullptr) object->FinishLoad(awakeMode);
        }
    }
}
