/*
 * Sorts the loaded game items into dictionaries and counts the ones the player can afford. Load
 * puts each item under its id, and for kinds 2 and 3 also makes a store record, which goes under
 * its key into a kind dictionary and, for groups 1 to 3, a group dictionary as well.
 * CountAffordable reads those dictionaries from the shared object that Instance creates on first
 * use.
 */
#include "Managed/Game/Catalogue.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameItemDataVO.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/StoreItemVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void Catalogue::ctor() {
    // The key is static, so a value already there is kept when another catalogue is constructed.
    if (!specialItemKey) specialItemKey = "specialOffer"_s;
    kindTwoItems = New<StoreItems>();
    kindThreeItems = New<StoreItems>();
    itemsById = New<ItemMap>();
    groupOneItems = New<StoreItems>();
    groupTwoItems = New<StoreItems>();
    groupThreeItems = New<StoreItems>();
}

Catalogue::Str Catalogue::get_CurrentAwardName() { return currentAwardName; }

ScriptRef<Catalogue> Catalogue::Instance() {
    if (!instance) instance = New<Catalogue>();
    return instance;
}

void Catalogue::PlaceInGroup(const ScriptRef<StoreItemVO>& record) {
    switch (record->group) {
    case 1: groupOneItems->set_Item(record->key, record); break;
    case 2: groupTwoItems->set_Item(record->key, record); break;
    case 3: groupThreeItems->set_Item(record->key, record); break;
    // A record of any other group is still found through its kind.
    default: break;
    }
}

void Catalogue::Load(const ScriptRef<System::List<ScriptRef<GameItemDataVO>>>& records) {
    for (ScriptRef<GameItemDataVO> item : *records) {
        item->LoadOwned();
        itemsById->set_Item(item->id, item);
        // Items of other kinds are reachable by id alone.
        if (item->itemKind != 2 && item->itemKind != 3) continue;
        ScriptRef<StoreItemVO> record = item->MakeStoreRecord();
        (item->itemKind == 2 ? kindTwoItems : kindThreeItems)->set_Item(record->key, record);
        // The same record object goes into both dictionaries, which lets CountAffordable recognise
        // it the second time.
        PlaceInGroup(record);
    }
}

int32_t Catalogue::CountAffordable() {
    ScriptRef<Catalogue> catalogue = Instance();
    // Kind 3 and group 3 overlap, so counted records are remembered. Take three affordable ones:
    // kind 3 in group 3, kind 3 in group 1, and kind 2 in group 3. The first pass counts two and
    // the second adds only the last, which makes 3.
    ScriptRef<System::List<ScriptRef<StoreItemVO>>> counted = New<System::List<ScriptRef<StoreItemVO>>>();
    for (const ScriptRef<StoreItems>& items : {catalogue->kindThreeItems, catalogue->groupThreeItems})
        for (const auto& entry : *items)
            if (!counted->Contains(entry.Value) && LevelManager::CanAfford(entry.Value->price))
                counted->Add(entry.Value);
    LogLine("Catalogue: " + std::to_string(counted->get_Count()) + " affordable");
    return counted->get_Count();
}

}  // namespace Game

ORVEX_REGISTER(Game::Catalogue, Game::kGameImage, "", "Catalogue") {
    c.field(ORVEX_FIELD(Private, kindTwoItems)).field(ORVEX_FIELD(Private, kindThreeItems))
     .field(ORVEX_FIELD(Private, itemsById)).field(ORVEX_FIELD(Private, groupOneItems))
     .field(ORVEX_FIELD(Private, groupTwoItems)).field(ORVEX_FIELD(Private, groupThreeItems))
     .field(ORVEX_FIELD(Private, currentAwardName))
     .field(ORVEX_FIELD(Private, instance)).field(ORVEX_FIELD(Private, specialItemKey))
     .event(ORVEX_STATIC_EVENT_OF(Public, ItemsChanged)).event(ORVEX_STATIC_EVENT_OF(Public, PurchaseStarted))
     .event(ORVEX_STATIC_EVENT_OF(Public, PurchaseFinished))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, Instance))
     .method(ORVEX_METHOD(Public, Load), {"records"}).method(ORVEX_STATIC_METHOD(Public, CountAffordable))
     .property("CurrentAwardName", ORVEX_METHOD(Public, get_CurrentAwardName), kNoAccessor)
     .method(ORVEX_METHOD(Private, PlaceInGroup), {"record"});
}
