/*
 * Gives a new item definition its starting values, so that the item and slot code can use it
 * before anything is filled in.
 */
#include "Managed/Game/Demos/InvItemRecord.h"

#include "Managed/Game/Demos/InvStat.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void InvItemRecord::ctor() {
    // InvItem::CalculateStats reads the count without a null test, so the list must exist even
    // when empty.
    stats = New<System::List<ScriptRef<InvStat>>>();
    iconName = ScriptString::FromUtf8("");
    minItemLevel = 1;
    // Level 50 is where InvItem::GetStatMultiplier reaches the full multiplier of the quality.
    maxItemLevel = 50;
    // InvEquipmentSet writes this colour to the material of the worn model, so white is what an
    // unedited record applies.
    color = OrvexEngine::Color(1, 1, 1, 1);
}

}  // namespace Game

ORVEX_REGISTER(Game::InvItemRecord, Game::kGameImage, "", "InvItemRecord") {
    c.field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, description)).field(ORVEX_FIELD(Public, stats))
     .field(ORVEX_FIELD(Public, attachment)).field(ORVEX_FIELD(Public, iconAtlas)).field(ORVEX_FIELD(Public, iconName))
     .field(ORVEX_FIELD(Public, id16)).field(ORVEX_FIELD(Public, slot)).field(ORVEX_FIELD(Public, minItemLevel))
     .field(ORVEX_FIELD(Public, maxItemLevel)).field(ORVEX_FIELD(Public, color)).ctor(ORVEX_METHOD(Public, ctor))
     .attributes(kTypePublic | kTypeSerializable);
}
