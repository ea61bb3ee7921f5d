// The single-shot weapon with its own id and sound.
#pragma once
#include "Managed/Game/WeaponBehaviour.h"

namespace Game {

class BlasterWeapon final : public WeaponBehaviour {
    ORVEX_SCRIPT_CLASS(BlasterWeapon);
public:
    void OnFired() override;
    void Initialise() override;
};

}  // namespace Game
