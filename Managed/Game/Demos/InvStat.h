// One stat of an inventory item: which stat, how it applies and by how much.
#pragma once
#include "Managed/Game/Demos/InvStatId.h"
#include "Managed/Game/Demos/InvStatModifier.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class InvStat final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(InvStat);
public:
    InvStatId id;
    InvStatModifier modifier;
    int32_t amount;

    static ScriptRef<ScriptString> GetName(InvStatId statId);
    // Null for a value outside the stats.
    static ScriptRef<ScriptString> GetDescription(InvStatId statId);
    // Armour first, then damage, then the rest; within each, gains before losses, added before percent.
    static int32_t CompareArmor(const ScriptRef<InvStat>& a, const ScriptRef<InvStat>& b);
    // The same with damage first and armour second.
    static int32_t CompareWeapon(const ScriptRef<InvStat>& a, const ScriptRef<InvStat>& b);
};

}  // namespace Game
