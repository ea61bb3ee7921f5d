// A weapon that is the base weapon as it stands.
#pragma once
#include "Managed/Game/WeaponBehaviour.h"

namespace Game {

class PlainWeapon final : public WeaponBehaviour {
    ORVEX_SCRIPT_CLASS(PlainWeapon);
};

}  // namespace Game
