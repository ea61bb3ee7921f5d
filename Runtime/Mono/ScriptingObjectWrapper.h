// The one managed wrapper of each engine object that scripts see. It is made the first time the
// object is handed to managed code and kept (pinned) until the object is destroyed; then its
// native pointer is cleared and it counts as a destroyed object.
#pragma once
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingWrapper.h"

class ScriptObject;

// The cached wrapper, else a new one of the object's managed class; null for null, for a
// MonoBehaviour without a script instance and for a class without a managed class.
ScriptObject* ObjectToScriptingObject(Object* object);
inline ScriptObject* ObjectToScriptingObjectNoCreate(Object* object, int, int) { return ObjectToScriptingObject(object); }
// Binds under the object mutex; answers the wrapper that holds (another thread's, when it won).
ScriptObject* ConnectScriptingWrapper(ScriptObject* wrapper, Object* object);

// The engine object of a wrapper when it is of the expected class (or derives from it); the
// instance ID is resolved (loading a persistent object) when the native pointer is not set.
Object* ScriptingObjectToObjectOfClass(ScriptObject* wrapper, int expectedClassID);
// The same, raising the null-reference exception instead of answering null.
Object* ScriptingObjectToObjectOfClassOrThrow(ScriptObject* wrapper, int expectedClassID);
template <class T> int ScriptingExpectedClassID() {
    static const int classID = Object::StringToClassID(T::GetClassStringStatic());
    return classID;
}
// Every internal call on an engine object starts here: a bound wrapper answers inline, without
// the class test; only the others pay for the call that resolves their instance ID.
template <class T, Object* (*Resolve)(ScriptObject*, int)>
inline __attribute__((always_inline)) T* BoundScriptingObjectOr(ScriptObject* wrapper) {
    if (void* bound = ScriptingWrapper::GetBoundPtr(wrapper)) return static_cast<T*>(static_cast<Object*>(bound));
    return static_cast<T*>(Resolve(wrapper, ScriptingExpectedClassID<T>()));
}
template <class T> inline __attribute__((always_inline)) T* ScriptingObjectToObject(ScriptObject* wrapper) {
    return BoundScriptingObjectOr<T, &ScriptingObjectToObjectOfClass>(wrapper);
}
template <class T> inline __attribute__((always_inline)) T* ScriptingObjectToObjectOrThrow(ScriptObject* wrapper) {
    return BoundScriptingObjectOr<T, &ScriptingObjectToObjectOfClassOrThrow>(wrapper);
}

int ScriptingObjectInstanceID(ScriptObject* wrapper);
// Bound, or its instance ID names an existing object that is not a MonoBehaviour.
bool IsScriptingObjectAlive(ScriptObject* wrapper);
// Null and destroyed references are equal to each other; live ones compare by instance ID.
bool CompareBaseObjects(ScriptObject* a, ScriptObject* b);

ScriptObject* InstanceIDToScriptingObject(int instanceID);
// With `threaded` (the loading thread) the ID is looked up through the thread-safe paths.
ScriptObject* InstanceIDToScriptingObjectThreaded(int instanceID, bool threaded);

// The object model's scripting services: pinned handles and clearing a wrapper's pointer.
void InstallScriptingObjectServices();
