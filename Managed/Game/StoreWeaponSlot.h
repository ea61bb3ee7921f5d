// A slot of the store's loadout row.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class StoreWeaponSlot : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StoreWeaponSlot);
public:
    ScriptRef<OrvexEngine::GameObject> slotRoot;
};

}  // namespace Game
