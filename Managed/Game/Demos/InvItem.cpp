/*
 * Derives an item's name, colour and stats from its record, quality and level. GetRecord finds the
 * definition and keeps it, and the name and stats start from there. A table indexed by quality
 * supplies the stat multiplier and most colours. CalculateStats builds a new list on each call, so
 * a change of quality or level shows in the next result and the shared definition stays untouched.
 */
#include "Managed/Game/Demos/InvItem.h"

#include <iterator>

#include "Managed/Game/Demos/InvItemDatabase.h"
#include "Managed/Game/Demos/InvItemRecord.h"
#include "Managed/Game/Demos/InvStat.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;

struct QualityLook {
    float multiplier;
    uint32_t colour;   // RRGGBBFF
};

// One entry per InvItemQuality in the order of its values; a new quality needs its entry at the
// same position.
constexpr QualityLook kLooks[] = {
    {0.0f, 0x663333FF}, {-1.0f, 0xFF0000FF}, {0.25f, 0x666666FF}, {0.9f, 0xB2B2B2FF},
    {1.0f, 0xFFFFFFFF}, {1.1f, 0xE0FFBEFF},  {1.25f, 0x93D749FF}, {1.5f, 0x4EFF00FF},
    {1.75f, 0x00BAFFFF}, {2.0f, 0x7376FDFF}, {2.5f, 0x9600FFFF}, {3.0f, 0xFF9000FF},
};

// Null for a value outside the table, which callers turn into a multiplier of 0 or the colour
// white.
const QualityLook* LookOf(Game::InvItemQuality quality) {
    const int32_t index = int32_t(quality);
    return index >= 0 && index < int32_t(std::size(kLooks)) ? &kLooks[index] : nullptr;
}

}  // namespace ORVEX_FILE_ID
}  // namespace

namespace Game {

using namespace ORVEX_FILE_ID;

void InvItem::ctor(int32_t id) {
    itemId = id;
    quality = InvItemQuality::Sturdy;
    itemLevel = 1;
}

void InvItem::ctor(int32_t id, const ScriptRef<InvItemRecord>& definition) {
    ctor(id);
    // GetRecord returns this definition without a lookup; if it is null, the lookup by id still
    // takes place.
    record = definition;
}

ScriptRef<InvItemRecord> InvItem::GetRecord() {
    if (!record) record = InvItemDatabase::FindById(itemId);
    return record;
}

ScriptRef<ScriptString> InvItem::GetName() {
    ScriptRef<InvItemRecord> definition = GetRecord();
    if (!definition) return nullptr;
    return ScriptString::FromUtf8(std::string(InvItemQualityText(quality)) + " " + ToUtf8(definition->name));
}

float InvItem::GetStatMultiplier() {
    const QualityLook* look = LookOf(quality);
    const float m = look ? look->multiplier : 0.0f;
    // Level 50 is full strength. Level 25 gives l = 0.5, and halfway between 0.5 and its square
    // 0.25 is 0.375, so a Sturdy item has 0.375 of its base stats. Above 50 the square makes the
    // result grow faster: level 100 gives 3.
    const float l = float(itemLevel) / 50.0f;
    // Cursed has the multiplier -1, which turns bonuses into penalties; Broken has 0, which
    // removes them all.
    return m * OrvexEngine::Mathf::Lerp(l, l * l, 0.5f);
}

OrvexEngine::Color InvItem::GetColor() {
    // The three low qualities are given as fractions, not as bytes.
    switch (quality) {
    case InvItemQuality::Broken: return Color(0.4f, 0.2f, 0.2f, 1.0f);
    case InvItemQuality::Damaged: return Color(0.4f, 0.4f, 0.4f, 1.0f);
    case InvItemQuality::Worn: return Color(0.7f, 0.7f, 0.7f, 1.0f);
    default: break;
    }
    // Reached by the qualities the switch passes over; a value outside the table is shown in
    // white.
    const QualityLook* look = LookOf(quality);
    return look ? UIToolkit::UIMath::UnpackColorUnsigned(look->colour) : Color(1, 1, 1, 1);
}

ScriptRef<System::List<ScriptRef<InvStat>>> InvItem::CalculateStats() {
    auto result = New<System::List<ScriptRef<InvStat>>>();
    ScriptRef<InvItemRecord> definition = GetRecord();
    if (!definition) return result;
    const float m = GetStatMultiplier();
    for (int32_t i = 0; i < definition->stats->get_Count(); ++i) {
        ScriptRef<InvStat> base = definition->stats->get_Item(i);
        // Each entry is rounded before merging, so small ones can vanish: at 0.375 two entries of
        // 1 both round to 0 and add nothing, though their sum of 0.75 would round to 1.
        const int32_t amount = OrvexEngine::Mathf::RoundToInt(m * float(base->amount));
        if (amount == 0) continue;
        bool merged = false;
        for (int32_t k = 0; k < result->get_Count() && !merged; ++k) {
            ScriptRef<InvStat> entry = result->get_Item(k);
            // Both must match, so a percentage and a flat amount of the same stat stay apart.
            if (entry->id != base->id || entry->modifier != base->modifier) continue;
            // Opposite amounts can add up to 0 here and stay in the list, so readers must expect a
            // zero entry.
            entry->amount += amount;
            merged = true;
        }
        if (merged) continue;
        // A new object, because scaling the record's own InvStat would alter the definition for
        // every item that uses it.
        auto stat = New<InvStat>();
        stat->id = base->id;
        stat->modifier = base->modifier;
        stat->amount = amount;
        result->Add(stat);
    }
    result->Sort([](const ScriptRef<InvStat>& a, const ScriptRef<InvStat>& b) { return InvStat::CompareArmor(a, b); });
    return result;
}

}  // namespace Game

ORVEX_REGISTER(Game::InvItem, Game::kGameImage, "", "InvItem") {
    c.field(ORVEX_FIELD(Public, record)).field(ORVEX_FIELD(Public, itemId)).field(ORVEX_FIELD(Public, quality))
     .field(ORVEX_FIELD(Public, itemLevel))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(int32_t)), {"id"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(int32_t, const ScriptRef<Game::InvItemRecord>&)), {"id", "record"})
     .method(ORVEX_METHOD(Public, GetRecord)).method(ORVEX_METHOD(Public, GetName))
     .method(ORVEX_METHOD(Public, GetStatMultiplier)).method(ORVEX_METHOD(Public, GetColor))
     .method(ORVEX_METHOD(Public, CalculateStats));
}
