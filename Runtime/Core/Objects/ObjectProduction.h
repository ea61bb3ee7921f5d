// The inline way of producing a pooled object, for a load's loop, which produces one object after
// another: its objects then cost no call of their own. Every other caller calls ProducePooled.
#pragma once
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/ObjectPool.h"

// The factory runs with the request open. Factories allocate before they do anything else, so an
// object their constructor produces finds no request open.
inline __attribute__((always_inline)) Object* Object::ProduceInBlock(const RTTI& rtti, void* block, uint32_t blockFlags,
                                                                     int classID, int instanceID, MemoryLabel label,
                                                                     ObjectCreationMode mode) {
    PendingObjectRequest& request = t_PendingObjectRequest;
    request.objectSize = size_t(rtti.size);
    request.label = label;
    request.block = block;
    request.objectFlags = blockFlags;
    request.instanceID = instanceID;
    Object* object = nullptr;
    // A handler rather than a scope's destructor: the way most objects take then has nothing to
    // run after the factory, and every way the factory returns closes the request below.
    try {
        object = rtti.factory(label, mode);
    } catch (...) {
        if (t_PendingObjectRequest.block != nullptr) ClosePendingRequest();
        throw;
    }
    // Built in the block, the object has its ID and class-ID bits already: one kept, not
    // entered, needs nothing more.
    if (object == request.block && instanceID != 0 && mode == kCreateDeferred) {
        request.block = nullptr;
        return object;
    }
    return EnterAsRequested(object, classID, instanceID, mode);
}

// What most of a load's objects take: a block left in the thread's open run for the class, whose
// record the run keeps (the registry keeps a class's first record for good), and no request open.
// Every other case, and every call other than the factory's, goes the general way.
inline __attribute__((always_inline)) Object* Object::ProducePooledInline(int classID, int instanceID,
                                                                          MemoryLabel label, ObjectCreationMode mode) {
    if (t_PendingObjectRequest.block == nullptr) {
        const ObjectPool::Block block = ObjectPool::TakeFromOpenRun(classID, label);
        if (block.memory != nullptr)
            return ProduceInBlock(*block.record, block.memory, block.objectFlags, classID, instanceID, label, mode);
    }
    return ProducePooledOtherwise(classID, instanceID, label, mode);
}
