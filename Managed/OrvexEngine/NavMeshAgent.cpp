/*
 * Sends a destination to the engine and returns its yes or no, by way of a private static helper
 * registered beside the public method.
 */
#include "Managed/OrvexEngine/NavMeshAgent.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

bool NavMeshAgent::SetDestination(Vector3 target) { return INTERNAL_CALL_SetDestination(ScriptRef<NavMeshAgent>(this), target); }

// The engine takes the vector by address. That address is SetDestination's own by-value copy, so
// the caller's vector cannot change.
bool NavMeshAgent::INTERNAL_CALL_SetDestination(const ScriptRef<NavMeshAgent>& self, Vector3& target) {
    return ORVEX_ICALL("OrvexEngine.NavMeshAgent::INTERNAL_CALL_SetDestination", bool(ScriptObject*, Vector3*))(self.Object(), &target);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::NavMeshAgent, kEngineImage, "OrvexEngine", "NavMeshAgent") {
    c.method(ORVEX_METHOD(Public, SetDestination), {"target"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_SetDestination), {"self", "target"});
}
