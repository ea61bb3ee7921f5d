/*
 * Collects instance IDs and, on a flush, clears the caches of the materials that still exist.
 */
#include "Runtime/Shaders/InvalidatedMaterials.h"

#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Shaders/Material.h"

namespace { namespace ORVEX_FILE_ID {
std::vector<int> s_Queue;
}}  // namespace ::ORVEX_FILE_ID

void QueueInvalidatedMaterial(int materialInstanceID) { ORVEX_FILE_ID::s_Queue.push_back(materialInstanceID); }

void FlushInvalidatedMaterials() {
    std::vector<int> queue;
    // The queue is emptied before the loop, so an ID queued during it waits for the next flush.
    queue.swap(ORVEX_FILE_ID::s_Queue);
    for (int id : queue) {
        Object* object = Object::IDToPointer(id);
        if (object != nullptr && object->IsDerivedFrom(kClassMaterial)) static_cast<Material*>(object)->ClearPerPassCaches();
    }
}

int GetInvalidatedMaterialCount() { return int(ORVEX_FILE_ID::s_Queue.size()); }
