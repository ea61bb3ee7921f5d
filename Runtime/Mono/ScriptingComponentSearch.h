// Finding a game object's components by managed type: an engine type (by class ID) or a script
// class, the first match or all of them, on the object alone, its children or its parents.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class Component;
class GameObject;
class ScriptClass;

// Kind 0 searches for an engine class ID, kind 1 for a script class.
struct ComponentKey {
    enum Kind : int { kClassID = 0, kScriptClass = 1 };
    Kind kind;
    int classID;
    ScriptClass* klass;
};
ComponentKey ScriptingClassToComponentKey(ScriptClass* klass);
// Exact classes only for Transform, Camera and Animation; other engine classes match derived ones.
bool ComponentMatchesKey(Component& component, int componentClassID, const ComponentKey& key);

Component* FindFirstComponentWithClassID(GameObject& gameObject, int classID, bool includeInactive);
Component* FindFirstScriptComponentOfClass(GameObject& gameObject, ScriptClass* klass, bool includeInactive);
// The first match on that game object, inactive ones included.
Component* FindComponentOfClass(GameObject& gameObject, ScriptClass* klass);
// The first match's managed object, or null; a null Type raises the argument exception.
ScriptObject* FindComponentOfType(GameObject& gameObject, ScriptObject* type);

// The game object first, then its children depth first (or its parents up to the root).
void CollectComponentsOfKey(GameObject& gameObject, const ComponentKey& key, bool recursive, bool includeInactive,
                            bool towardsParents, dynamic_array<Component*>& out);
// A new array of the matches' managed objects: of the searched class when `typedResult` is set,
// else of the managed Component class.
ScriptRef<ScriptArray> GetComponentsOfType(GameObject& gameObject, ScriptObject* type, bool typedResult, bool recursive,
                                           bool includeInactive, bool towardsParents);
