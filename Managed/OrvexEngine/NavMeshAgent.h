// The navigation agent as scripts send it: a destination on the live navigation mesh, which the
// crowd plans a path to and walks the object along.
#pragma once
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {

class NavMeshAgent final : public Behaviour {
    ORVEX_SCRIPT_CLASS(NavMeshAgent);
public:
    // False when the agent is not on a mesh or no polygon lies near the point.
    bool SetDestination(Vector3 target);

private:
    static bool INTERNAL_CALL_SetDestination(const ScriptRef<NavMeshAgent>& self, Vector3& target);
};

}  // namespace OrvexEngine
