// The two fields that native code reads in every managed wrapper of an engine object (after the
// runtime's object header): the engine object's instance ID and the cached native pointer. Their
// offsets come from the registered fields of the managed Object class. Both fields are read and
// written atomically: wrappers are read without the object mutex while binding writes them under it.
#pragma once
#include <atomic>
#include <cstdint>

class ScriptClass;
class ScriptObject;

namespace ScriptingWrapper {

// Takes the field offsets from the managed Object class ("m_InstanceID", "m_CachedPtr"); false
// when the class lacks them.
bool InitializeLayout(const ScriptClass* objectClass);

// Inline: every internal call on an engine object reads them.
extern std::atomic<uint32_t> g_InstanceIDOffset;
extern std::atomic<uint32_t> g_CachedPtrOffset;

template <class T> std::atomic_ref<T> Field(ScriptObject* wrapper, const std::atomic<uint32_t>& offset) {
    return std::atomic_ref<T>(*reinterpret_cast<T*>(reinterpret_cast<char*>(wrapper) + offset.load(std::memory_order_relaxed)));
}
inline void* GetCachedPtr(ScriptObject* wrapper) {
    return wrapper ? Field<void*>(wrapper, g_CachedPtrOffset).load(std::memory_order_acquire) : nullptr;
}
inline int32_t GetInstanceID(ScriptObject* wrapper) {
    return wrapper ? Field<int32_t>(wrapper, g_InstanceIDOffset).load(std::memory_order_acquire) : 0;
}
// The native pointer of a wrapper that names an object (instance ID not 0); else null.
inline void* GetBoundPtr(ScriptObject* wrapper) { return GetInstanceID(wrapper) != 0 ? GetCachedPtr(wrapper) : nullptr; }
inline void SetCachedPtr(ScriptObject* wrapper, void* pointer) {
    Field<void*>(wrapper, g_CachedPtrOffset).store(pointer, std::memory_order_release);
}
inline void SetInstanceID(ScriptObject* wrapper, int32_t instanceID) {
    Field<int32_t>(wrapper, g_InstanceIDOffset).store(instanceID, std::memory_order_release);
}

}  // namespace ScriptingWrapper

// Pinned collector handles.
uint32_t ScriptingGCHandleNew(ScriptObject* object);
void ScriptingGCHandleFree(uint32_t handle);
ScriptObject* ScriptingGCHandleGetTarget(uint32_t handle);

// The managed object a native record keeps through a handle slot: the live target, or a new
// object of the class whose first field gets the record's address (a stale handle is freed).
ScriptObject* GetOrCreateCachedHandleObject(uint32_t& handleSlot, void* nativeRecord, ScriptClass* klass);
