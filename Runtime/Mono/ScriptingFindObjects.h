// Finding engine objects from scripts: by managed type among all loaded objects or those of the
// running scene, resources by path, and a game object's component by type name. Managed classes
// map to the engine class whose name the first ancestor carries.
#pragma once
#include <string>

#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

class GameObject;
class ScriptClass;
class ScriptString;

// -1 for a class outside the managed Object hierarchy; a script class gives MonoBehaviour.
int GetClassIDForScriptingClass(ScriptClass* klass);

enum FindObjectsMode : int { kFindSceneObjects = 1, kFindAllObjects = 2 };
// In ascending instance-ID order; null (with an error) for a type that is no engine object type.
ScriptRef<ScriptArray> FindAllObjectsOfType(ScriptObject* type, int mode);

// The first object under the path (any case) of the type, or that type's component of a game
// object found there. A null type raises the null-reference exception "(null)".
ScriptObject* ResourcesLoad(ScriptString* path, ScriptObject* type);
// The player has no asset database.
inline ScriptObject* ResourcesLoadAssetAtPath(ScriptString*, ScriptObject*) { return nullptr; }

// An engine component class name, else a script class name (or a behaviour's full script name).
ScriptObject* GetComponentByName(GameObject& gameObject, const std::string& name);
