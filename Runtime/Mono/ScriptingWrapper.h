// The two fields that native code reads in every managed wrapper of an engine object (after the
// runtime's object header): the engine object's instance ID and the cached native pointer. Their
// offsets come from the registered fields of the managed Object class. Both fields are read and
// written atomically: wrappers are read without the object mutex while binding writes them under it.
#pragma once
#include <cstdint>

class ScriptClass;
class ScriptObject;

namespace ScriptingWrapper {

// Takes the field offsets from the managed Object class ("m_InstanceID", "m_CachedPtr"); false
// when the class lacks them.
bool InitializeLayout(const ScriptClass* objectClass);
void* GetCachedPtr(ScriptObject* wrapper);
int32_t GetInstanceID(ScriptObject* wrapper);
void SetCachedPtr(ScriptObject* wrapper, void* pointer);
void SetInstanceID(ScriptObject* wrapper, int32_t instanceID);

}  // namespace ScriptingWrapper

// Pinned collector handles.
uint32_t ScriptingGCHandleNew(ScriptObject* object);
void ScriptingGCHandleFree(uint32_t handle);
ScriptObject* ScriptingGCHandleGetTarget(uint32_t handle);

// The managed object a native record keeps through a handle slot: the live target, or a new
// object of the class whose first field gets the record's address (a stale handle is freed).
ScriptObject* GetOrCreateCachedHandleObject(uint32_t& handleSlot, void* nativeRecord, ScriptClass* klass);
