// A weapon that marks touched enemies as targets and then releases a homing shot at each.
#pragma once
#include "Managed/Game/WeaponBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Game {

class HomingWeapon final : public WeaponBehaviour {
    ORVEX_SCRIPT_CLASS(HomingWeapon);
public:
    ScriptRef<System::List<ScriptRef<OrvexEngine::Transform>>> Targets;

    void ctor();
    bool OnTouchHit(OrvexEngine::Vector3 point, OrvexEngine::RaycastHit hit) override;
    void UseCharge(const ScriptRef<ScriptObject>& source) override;
    // Targets gone since they were marked are skipped; the list ends empty.
    void ReleaseTargets() override;
    void FireHomingAt(const ScriptRef<OrvexEngine::Transform>& t);
};

}  // namespace Game
