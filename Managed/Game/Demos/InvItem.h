// One inventory item: a definition found by identifier, with a quality and a level that scale
// its stats and choose its colour.
#pragma once
#include "Managed/Game/Demos/InvItemQuality.h"
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class InvItemRecord;
class InvStat;

class InvItem final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(InvItem);
public:
    ScriptRef<InvItemRecord> record;
    int32_t itemId;
    InvItemQuality quality;
    int32_t itemLevel;

    void ctor(int32_t id);
    void ctor(int32_t id, const ScriptRef<InvItemRecord>& definition);
    // Looked up on first use; a missing definition is looked up again next time.
    ScriptRef<InvItemRecord> GetRecord();
    ScriptRef<ScriptString> GetName();
    float GetStatMultiplier();
    OrvexEngine::Color GetColor();
    // The record's stats scaled and merged by kind, sorted armour first.
    ScriptRef<System::List<ScriptRef<InvStat>>> CalculateStats();
};

}  // namespace Game
