// Passes at the level's end when no weapon but the allowed one fired; its kind names that weapon.
#pragma once
#include "Managed/Game/PassFailObjective.h"

namespace Game {

class OnlyWeaponObjective final : public PassFailObjective {
    ORVEX_SCRIPT_CLASS(OnlyWeaponObjective);
public:
    Str allowed;

    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Evaluate() override;
    void OnGameEvent(const Str& weaponId);
};

}  // namespace Game
