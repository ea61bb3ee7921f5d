/*
 * Looks up the texts of a stat and orders stats for armour and for weapons. Both orders fold a
 * stat into one integer key and compare the keys, and differ only in which two stats they move to
 * the front.
 */
#include "Managed/Game/Demos/InvStat.h"

#include <iterator>

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Game::InvStat;
using Game::InvStatId;

// Indexed by the number of InvStatId, so the lines must keep the enumeration's order: entry 4 is
// Damage, entry 6 is Armor.
constexpr const char* kDescriptions[] = {
    "Strength raises the damage of melee blows",
    "Constitution raises health",
    "Agility raises the chance to dodge and to strike first",
    "Intelligence raises mana and the power of spells",
    "Damage adds to every hit",
    "Crit raises the chance of a critical hit",
    "Armor lowers the damage taken",
    "Health adds hit points",
    "Mana adds spell points",
};

// The offsets are far enough apart not to mix. With Armor first, an Armor loss in percent gets 6 -
// 10000 + 1000 + 100 = -8894, still ahead of a Damage gain at 4 - 5000 = -4996. Among the other
// stats sign and modifier outrank the identifier, so added Mana (8) precedes percent Strength
// (100).
int32_t Key(const InvStat& stat, InvStatId first, InvStatId second) {
    int32_t key = int32_t(stat.id);
    if (stat.id == first) key -= 10000;
    else if (stat.id == second) key -= 5000;
    if (stat.amount < 0) key += 1000;
    if (stat.modifier == Game::InvStatModifier::Percent) key += 100;
    return key;
}

// Two gains of the same stat and modifier tie whatever their amounts. Both references must be set,
// as the keys are read through them.
int32_t Compare(const ScriptRef<InvStat>& a, const ScriptRef<InvStat>& b, InvStatId first, InvStatId second) {
    const int32_t ka = Key(*a, first, second);
    const int32_t kb = Key(*b, first, second);
    return ka < kb ? -1 : kb < ka ? 1 : 0;
}

}  // namespace ORVEX_FILE_ID
}  // namespace

namespace Game {

ScriptRef<ScriptString> InvStat::GetName(InvStatId statId) { return ScriptString::FromUtf8(InvStatIdText(statId)); }

ScriptRef<ScriptString> InvStat::GetDescription(InvStatId statId) {
    const int32_t index = int32_t(statId);
    if (index < 0 || index >= int32_t(std::size(ORVEX_FILE_ID::kDescriptions))) return nullptr;
    return ScriptString::FromUtf8(ORVEX_FILE_ID::kDescriptions[index]);
}

int32_t InvStat::CompareArmor(const ScriptRef<InvStat>& a, const ScriptRef<InvStat>& b) {
    return ORVEX_FILE_ID::Compare(a, b, InvStatId::Armor, InvStatId::Damage);
}

int32_t InvStat::CompareWeapon(const ScriptRef<InvStat>& a, const ScriptRef<InvStat>& b) {
    return ORVEX_FILE_ID::Compare(a, b, InvStatId::Damage, InvStatId::Armor);
}

}  // namespace Game

ORVEX_REGISTER(Game::InvStat, Game::kGameImage, "", "InvStat") {
    c.field(ORVEX_FIELD(Public, id)).field(ORVEX_FIELD(Public, modifier)).field(ORVEX_FIELD(Public, amount))
     .method(ORVEX_STATIC_METHOD(Public, GetName), {"id"}).method(ORVEX_STATIC_METHOD(Public, GetDescription), {"id"})
     .method(ORVEX_STATIC_METHOD(Public, CompareArmor), {"a", "b"})
     .method(ORVEX_STATIC_METHOD(Public, CompareWeapon), {"a", "b"})
     .attributes(kTypePublic | kTypeSerializable);
}
