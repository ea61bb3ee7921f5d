// A weapon that fires a fan of pellets at its angles, all counting as one shot, and spends no
// charge: only its interval limits it.
#pragma once
#include "Managed/Game/WeaponBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Game {

class SpreadWeapon final : public WeaponBehaviour {
    ORVEX_SCRIPT_CLASS(SpreadWeapon);
public:
    using Angles = System::List<int32_t>;

    ScriptRef<Angles> SpreadAngles1;
    ScriptRef<Angles> SpreadAngles2;
    ScriptRef<Angles> SpreadAngles3;
    int32_t CurrentAngle;

    void ctor();
    void SubscribeHold() override;
    void UnsubscribeHold() override;
    void FireAtAim() override;
    // A touched enemy is no target: the press fires the whole fan where the touch aimed the mount.
    bool OnTouchHit(OrvexEngine::Vector3 point, OrvexEngine::RaycastHit hit) override;
    void OnFired() override;
    // Turns each pellet by its angle of the fan.
    void ParentProjectile(const ScriptRef<OrvexEngine::Transform>& t) override;
    void Initialise() override;

private:
    void FirePattern();
};

}  // namespace Game
