// Equips a configured list of items on its character once, at random qualities and levels, and
// then removes itself.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

class InvStartingEquipment final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InvStartingEquipment);
public:
    ScriptRef<ScriptArrayOf<int32_t>> itemIds;

private:
    void Start();
};

}  // namespace Game
