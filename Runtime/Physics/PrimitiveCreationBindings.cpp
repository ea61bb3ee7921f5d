// The managed GameObject's primitive shapes, made where the shapes' colliders live.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/PrimitiveCreation.h"

ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::CreatePrimitive", ScriptObject*, (int32_t type)) {
    return ObjectToScriptingObject(CreatePrimitive(type));
}
