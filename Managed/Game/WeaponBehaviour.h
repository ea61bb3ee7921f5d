// The base of the player's weapons in its least form: the component the game data registry finds
// on a weapon's object. The weapons' issue gives it its firing.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class WeaponBehaviour : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WeaponBehaviour);
};

}  // namespace Game
