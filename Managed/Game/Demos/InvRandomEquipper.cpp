/*
 * Draws one record from the first database's list, wraps it in a new item with a random quality
 * and a level drawn between the record's bounds, and passes it to the equipment set. Databases
 * after the first are not looked at. A missing set, no databases or an empty list ends the call
 * with nothing equipped.
 */
#include "Managed/Game/Demos/InvRandomEquipper.h"

#include "Managed/Game/Demos/InvEquipmentSet.h"
#include "Managed/Game/Demos/InvItem.h"
#include "Managed/Game/Demos/InvItemDatabase.h"
#include "Managed/Game/Demos/InvItemRecord.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void InvRandomEquipper::EquipRandom() {
    if (!equipment) return;
    InvItemDatabase::Databases databases = InvItemDatabase::GetDatabases();
    if (!databases || databases->GetLength() == 0) return;
    auto items = databases->Get(0)->items;
    if (items->get_Count() == 0) return;
    // With five items the draw has to give 0 to 4, so the upper bound must be exclusive.
    const int32_t index = OrvexEngine::Random::Range(0, items->get_Count());
    ScriptRef<InvItemRecord> record = items->get_Item(index);
    // The list index stands in for the identifier; the record is attached directly.
    auto item = New<InvItem>(index, record);
    item->quality = InvItemQuality(OrvexEngine::Random::Range(0, 12));
    item->itemLevel = UIToolkit::UITools::RandomRange(record->minItemLevel, record->maxItemLevel);
    equipment->Equip(item);
}

}  // namespace Game

ORVEX_REGISTER(Game::InvRandomEquipper, Game::kGameImage, "", "InvRandomEquipper") {
    c.field(ORVEX_FIELD(Public, equipment)).method(ORVEX_METHOD(Public, EquipRandom));
}
