/*
 * Keeps a store list laid out and passes on picks. While enabled, it listens to the selection
 * event shared by all StoreListItem objects and raises its own class-wide ItemSelected for each
 * pick.
 */
#include "Managed/Game/StoreItemList.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/StoreListItem.h"
#include "Managed/UIToolkit/UIGridLayout.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void StoreItemList::ctor() { entries = New<Entries>(); }

void StoreItemList::Reposition() {
    if (IsLive(grid)) grid->Reposition();
}

void StoreItemList::Refresh() {
    // The layout runs before the event, so listeners find the entries already in place.
    Reposition();
    RaiseEvent(ListRebuilt, entries);
}

void StoreItemList::OnEnable() {
    // The event is static, so picks of entries outside this list arrive here too.
    StoreListItem::add_Selected(BindDelegate<StoreListItem::SelectedHandler>(this, "OnItemSelected"));
}

void StoreItemList::OnDisable() {
    // A newly bound delegate removes the earlier one because the two match by target and method;
    // both names must stay the same.
    StoreListItem::remove_Selected(BindDelegate<StoreListItem::SelectedHandler>(this, "OnItemSelected"));
}

void StoreItemList::OnItemSelected(int32_t, const ScriptRef<StoreListItem>& item) { RaiseEvent(ItemSelected, item); }

}  // namespace Game

ORVEX_REGISTER(Game::StoreItemList, Game::kGameImage, "", "StoreItemList") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, ListRebuilt)).event(ORVEX_STATIC_EVENT_OF(Public, ItemSelected))
     .field(ORVEX_FIELD(Public, grid)).field(ORVEX_FIELD(Public, entryPrefab)).field(ORVEX_FIELD(Public, entries))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Reposition)).method(ORVEX_METHOD(Public, Refresh))
     .method(ORVEX_METHOD(Public, OnDisable)).method(ORVEX_METHOD(Public, OnEnable))
     .method(ORVEX_METHOD(Public, OnItemSelected), {"index", "item"});
}
