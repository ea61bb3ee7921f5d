// Internal calls of the managed Resources class: loading by path and listing every loaded
// object of a type.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Mono/ScriptingFindObjects.h"

ORVEX_INTERNAL_CALL("OrvexEngine.Resources::FindObjectsOfTypeAll", ScriptArray*, (ScriptObject* type)) {
    return FindAllObjectsOfType(type, kFindAllObjects).Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.Resources::Load", ScriptObject*, (ScriptString* path, ScriptObject* systemTypeInstance)) {
    return ResourcesLoad(path, systemTypeInstance);
}

ORVEX_INTERNAL_CALL("OrvexEngine.Resources::LoadAssetAtPath", ScriptObject*, (ScriptString* assetPath, ScriptObject* type)) {
    return ResourcesLoadAssetAtPath(assetPath, type);
}
