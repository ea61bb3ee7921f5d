// Equips a random item of the first item database on request, for a button of the example.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class InvEquipmentSet;

class InvRandomEquipper final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InvRandomEquipper);
public:
    ScriptRef<InvEquipmentSet> equipment;

    void EquipRandom();
};

}  // namespace Game
