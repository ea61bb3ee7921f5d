// Equips the selected weapon in place of the current one.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class WeaponBehaviour;

class WeaponSwitcher final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WeaponSwitcher);
public:
    ScriptRef<WeaponBehaviour> Selected;
    ScriptRef<WeaponBehaviour> Current;

private:
    void Update();
};

}  // namespace Game
