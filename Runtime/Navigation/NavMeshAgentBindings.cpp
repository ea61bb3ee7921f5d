// The managed NavMeshAgent API, bound to the agent component.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Navigation/NavMeshAgent.h"

ORVEX_INTERNAL_CALL("OrvexEngine.NavMeshAgent::INTERNAL_CALL_SetDestination", bool, (ScriptObject * self, Vector3f* target)) {
    return ScriptingObjectToObjectOrThrow<NavMeshAgent>(self)->SetDestination(*target);
}
