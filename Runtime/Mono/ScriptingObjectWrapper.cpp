/*
 * Maps engine objects to their managed wrappers and back. Going out, an object's cached wrapper is
 * used, or a new one is created from the published class table and bound under the object mutex.
 * Coming back, the wrapper's native pointer is used when set; otherwise its instance ID is
 * resolved, which may load the object. Liveness and equality rest on the same two fields, and an
 * instance ID of 0 stands for no object.
 */
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace { namespace ORVEX_FILE_ID {

class ScriptingObjectServices final : public IScriptingObjects {
public:
    uint32_t NewPinnedHandle(void* wrapper) override { return ScriptingGCHandleNew(static_cast<ScriptObject*>(wrapper)); }
    void FreeHandle(uint32_t handle) override { ScriptingGCHandleFree(handle); }
    void SetNativeObject(void* wrapper, Object* object) override {
        ScriptingWrapper::SetCachedPtr(static_cast<ScriptObject*>(wrapper), object);
    }
    // Script behaviours answer these once they exist; until then no script runs first or dies.
    int GetExecutionOrder(Object*) override { return 0; }
    bool IsBeingDestroyed(Object*) override { return false; }
};

ScriptingObjectServices g_Services;

// Holds the object mutex for a scope, so early returns release it as well.
class ObjectMutexLock {
public:
    ObjectMutexLock() { Object::LockObjectMutex(); }
    ~ObjectMutexLock() { Object::UnlockObjectMutex(); }
    ObjectMutexLock(const ObjectMutexLock&) = delete;
    ObjectMutexLock& operator=(const ObjectMutexLock&) = delete;
};

// The instance ID resolved through the object table, loading a persistent object.
Object* ResolveWrapperInstanceID(ScriptObject* wrapper) {
    const int instanceID = ScriptingWrapper::GetInstanceID(wrapper);
    return instanceID != 0 ? ResolveInstanceID(instanceID) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

ScriptObject* ObjectToScriptingObject(Object* object) {
    if (!object) return nullptr;
    // This check runs without the mutex; ConnectScriptingWrapper repeats it under the lock before
    // binding.
    if (void* cached = object->GetCachedScriptingObject()) return static_cast<ScriptObject*>(cached);
    const int classID = object->GetClassID();
    // A behaviour's managed object is its script instance, so none is made here from the class
    // table.
    if (classID == kClassMonoBehaviour) return nullptr;
    size_t count = 0;
    ScriptClass* const* classes = GetPublishedWrapperClasses(&count);
    // The class ID is used as an index: with a count of 10, IDs 0 to 9 pass, and an empty slot
    // means the class has no managed counterpart.
    if (!classes || classID < 0 || size_t(classID) >= count || !classes[classID]) return nullptr;
    ScriptRef<ScriptObject> wrapper = CreateScriptObject(classes[classID]);
    return wrapper ? ConnectScriptingWrapper(wrapper.Object(), object) : nullptr;
}

ScriptObject* ConnectScriptingWrapper(ScriptObject* wrapper, Object* object) {
    ORVEX_FILE_ID::ObjectMutexLock lock;
    // Another thread may have bound a wrapper since the caller looked. The one passed in then
    // stays unbound, so callers must go on with the returned one.
    if (void* cached = object->GetCachedScriptingObject()) return static_cast<ScriptObject*>(cached);
    ScriptingWrapper::SetCachedPtr(wrapper, object);
    ScriptingWrapper::SetInstanceID(wrapper, object->GetInstanceID());
    object->SetCachedScriptingObject(wrapper);
    return wrapper;
}

Object* ScriptingObjectToObjectOfClass(ScriptObject* wrapper, int expectedClassID) {
    if (!wrapper || ScriptingWrapper::GetInstanceID(wrapper) == 0) return nullptr;
    // A set pointer is returned without the class test; expectedClassID is checked just for
    // objects resolved by ID.
    if (void* cached = ScriptingWrapper::GetCachedPtr(wrapper)) return static_cast<Object*>(cached);
    Object* object = ORVEX_FILE_ID::ResolveWrapperInstanceID(wrapper);
    return object && object->IsDerivedFrom(expectedClassID) ? object : nullptr;
}

Object* ScriptingObjectToObjectOfClassOrThrow(ScriptObject* wrapper, int expectedClassID) {
    Object* object = ScriptingObjectToObjectOfClass(wrapper, expectedClassID);
    if (!object) RaiseNullExceptionObject(wrapper);
    return object;
}

int ScriptingObjectInstanceID(ScriptObject* wrapper) { return ScriptingWrapper::GetInstanceID(wrapper); }

// Asking can load a persistent object, since an unbound wrapper is resolved through its ID.
bool IsScriptingObjectAlive(ScriptObject* wrapper) {
    if (!wrapper) return false;
    if (ScriptingWrapper::GetCachedPtr(wrapper)) return true;
    Object* object = ORVEX_FILE_ID::ResolveWrapperInstanceID(wrapper);
    return object && object->IsDerivedFrom(kClassObject) && object->GetClassID() != kClassMonoBehaviour;
}

bool CompareBaseObjects(ScriptObject* a, ScriptObject* b) {
    const bool aAlive = IsScriptingObjectAlive(a);
    const bool bAlive = IsScriptingObjectAlive(b);
    // With one side dead, the two are equal if the other is dead as well: null against a destroyed
    // object gives true, null against a live one gives false.
    if (!aAlive || !bAlive) return aAlive == bAlive;
    return ScriptingWrapper::GetInstanceID(a) == ScriptingWrapper::GetInstanceID(b);
}

ScriptObject* InstanceIDToScriptingObject(int instanceID) {
    return instanceID != 0 ? ObjectToScriptingObject(ResolveInstanceID(instanceID)) : nullptr;
}

ScriptObject* InstanceIDToScriptingObjectThreaded(int instanceID, bool threaded) {
    if (!threaded) return InstanceIDToScriptingObject(instanceID);
    if (instanceID == 0) return nullptr;
    Object* object = nullptr;
    {
        // The lock covers the table lookup alone. It is released before the object is read and
        // before ConnectScriptingWrapper takes it again.
        ORVEX_FILE_ID::ObjectMutexLock lock;
        object = Object::IDToPointerNoLock(instanceID);
    }
    if (!object) {
        IPersistentObjects* persistent = GetIPersistentObjects();
        // Just positive IDs are read from persistent storage; a negative ID missing from the table
        // gives null.
        object = persistent && instanceID > 0 ? persistent->ReadObjectThreaded(instanceID) : nullptr;
    }
    return ObjectToScriptingObject(object);
}

// The service object has static storage, so the registered pointer stays valid after this call.
void InstallScriptingObjectServices() { SetIScriptingObjects(&ORVEX_FILE_ID::g_Services); }
