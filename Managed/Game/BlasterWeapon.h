// The single-shot weapon with its own id and sound: every shot sounds, a tap's as a held finger's.
#pragma once
#include "Managed/Game/WeaponBehaviour.h"

namespace Game {

class BlasterWeapon final : public WeaponBehaviour {
    ORVEX_SCRIPT_CLASS(BlasterWeapon);
public:
    void OnFired() override;
    // The base tap makes its shot without the fire animation, and so without the sound.
    void FireAtAim() override;
    void Initialise() override;
};

}  // namespace Game
