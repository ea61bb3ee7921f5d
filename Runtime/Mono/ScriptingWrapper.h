// The two fields that native code reads in every managed wrapper of an engine object: the engine
// object's instance ID and the cached native pointer. The managed Object class declares them first,
// right after the runtime's object header, so every internal call reads them at fixed offsets; the
// check at domain creation holds the registered fields to those offsets. Both fields are read and
// written atomically: wrappers are read without the object mutex while binding writes them under it.
#pragma once
#include <atomic>
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

class ScriptClass;

namespace ScriptingWrapper {

// Right after the object header: the instance ID, then the pointer at its alignment.
inline constexpr uint32_t kInstanceIDOffset = sizeof(ScriptObject);
inline constexpr uint32_t kCachedPtrOffset =
    (kInstanceIDOffset + sizeof(int32_t) + alignof(void*) - 1) / alignof(void*) * alignof(void*);

// Whether the managed Object class has the fields "m_InstanceID" and "m_CachedPtr" at the offsets
// above.
bool CheckLayout(const ScriptClass* objectClass);

template <class T> std::atomic_ref<T> Field(ScriptObject* wrapper, uint32_t offset) {
    return std::atomic_ref<T>(*reinterpret_cast<T*>(reinterpret_cast<char*>(wrapper) + offset));
}
inline void* GetCachedPtr(ScriptObject* wrapper) {
    return wrapper ? Field<void*>(wrapper, kCachedPtrOffset).load(std::memory_order_acquire) : nullptr;
}
inline int32_t GetInstanceID(ScriptObject* wrapper) {
    return wrapper ? Field<int32_t>(wrapper, kInstanceIDOffset).load(std::memory_order_acquire) : 0;
}
// The native pointer of a wrapper that names an object (instance ID not 0); else null.
inline void* GetBoundPtr(ScriptObject* wrapper) { return GetInstanceID(wrapper) != 0 ? GetCachedPtr(wrapper) : nullptr; }
inline void SetCachedPtr(ScriptObject* wrapper, void* pointer) {
    Field<void*>(wrapper, kCachedPtrOffset).store(pointer, std::memory_order_release);
}
inline void SetInstanceID(ScriptObject* wrapper, int32_t instanceID) {
    Field<int32_t>(wrapper, kInstanceIDOffset).store(instanceID, std::memory_order_release);
}

}  // namespace ScriptingWrapper

// Pinned collector handles.
uint32_t ScriptingGCHandleNew(ScriptObject* object);
void ScriptingGCHandleFree(uint32_t handle);
ScriptObject* ScriptingGCHandleGetTarget(uint32_t handle);

// The managed object a native record keeps through a handle slot: the live target, or a new
// object of the class whose first field gets the record's address (a stale handle is freed).
ScriptObject* GetOrCreateCachedHandleObject(uint32_t& handleSlot, void* nativeRecord, ScriptClass* klass);
