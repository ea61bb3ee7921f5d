// Points two aimers of the targeting library at the first target its fire controller sees, and
// stops them aiming when it sees none.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/TargetList.h"

namespace Plugins { class LookAtConstraint; }

namespace Game {

class TwinAimRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TwinAimRelay);
public:
    ScriptRef<Plugins::LookAtConstraint> primaryAimer;
    ScriptRef<Plugins::LookAtConstraint> secondaryAimer;

    void AimAtFirst(const ScriptRef<Plugins::TargetKit::TargetList>& targets);
    void ClearAim();

private:
    void Start();
};

}  // namespace Game
