// The one managed wrapper of each engine object that scripts see. It is made the first time the
// object is handed to managed code and kept (pinned) until the object is destroyed; then its
// native pointer is cleared and it counts as a destroyed object.
#pragma once
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Mono/ScriptingExceptions.h"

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
template <class T> int ScriptingExpectedClassID() {
    static const int classID = Object::StringToClassID(T::GetClassStringStatic());
    return classID;
}
template <class T> T* ScriptingObjectToObject(ScriptObject* wrapper) {
    return static_cast<T*>(ScriptingObjectToObjectOfClass(wrapper, ScriptingExpectedClassID<T>()));
}
// Raises the null-reference exception instead of answering null.
template <class T> T* ScriptingObjectToObjectOrThrow(ScriptObject* wrapper) {
    T* object = ScriptingObjectToObject<T>(wrapper);
    if (!object) RaiseNullExceptionObject(wrapper);
    return object;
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
