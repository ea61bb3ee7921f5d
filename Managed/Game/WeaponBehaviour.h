// The base of the player's weapons in its least form: the component the game data registry finds
// on a weapon's object, and the equip operations the vehicle calls. The weapons' issue gives it
// its firing.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Transform; }

namespace Game {

class WeaponBehaviour : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WeaponBehaviour);
public:
    bool Equipped;

    virtual void Unequip();
    // The mount is not used: the vehicle has already parented the weapon.
    virtual void EquipOn(const ScriptRef<OrvexEngine::Transform>& mount);
    virtual void Equip();
};

}  // namespace Game
