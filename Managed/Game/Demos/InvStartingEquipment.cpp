/*
 * Turns a list of identifiers into equipped items when the component starts: each is looked up,
 * wrapped in a new item with a drawn quality and level, and equipped in array order.
 */
#include "Managed/Game/Demos/InvStartingEquipment.h"

#include "Managed/Game/Demos/InvEquipmentSet.h"
#include "Managed/Game/Demos/InvItem.h"
#include "Managed/Game/Demos/InvItemDatabase.h"
#include "Managed/Game/Demos/InvItemRecord.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void InvStartingEquipment::Start() {
    if (itemIds && itemIds->GetLength() > 0) {
        // The set is looked for, or added, only when the list has entries, so an object with an
        // empty list gains no component.
        ScriptRef<InvEquipmentSet> equipment = GetComponent<InvEquipmentSet>();
        if (!equipment) equipment = get_gameObject()->AddComponent<InvEquipmentSet>();
        for (int32_t i = 0; i < itemIds->GetLength(); ++i) {
            const int32_t id = (*itemIds)[i];
            ScriptRef<InvItemRecord> record = InvItemDatabase::FindById(id);
            // An unknown identifier costs only its own item; the ones after it are still equipped.
            if (!record) {
                LogWarningLine("InvStartingEquipment: no item with the identifier " + std::to_string(id));
                continue;
            }
            auto item = New<InvItem>(id, record);
            item->quality = InvItemQuality(OrvexEngine::Random::Range(0, 12));
            item->itemLevel = UIToolkit::UITools::RandomRange(record->minItemLevel, record->maxItemLevel);
            equipment->Equip(item);
        }
    }
    // Reached with an empty list too, and removes this component alone: the object and its
    // equipment set stay.
    Destroy(ScriptRef<OrvexEngine::Object>(this));
}

}  // namespace Game

ORVEX_REGISTER(Game::InvStartingEquipment, Game::kGameImage, "", "InvStartingEquipment") {
    c.field(ORVEX_FIELD(Public, itemIds)).method(ORVEX_METHOD(Private, Start));
}
