/*
 * Gives store entries their plain selection behaviour: selecting and deselecting only change a
 * flag, and derived entries override both to add looks and the announcement. The press methods go
 * through those virtual calls, so an override is what runs for a derived entry.
 */
#include "Managed/Game/StoreListItem.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void StoreListItem::Deselect() { selected = false; }
void StoreListItem::Select() { selected = true; }
void StoreListItem::ShowSelection(bool) {}

// The flag is raised first because an override may do nothing for an unselected entry, as
// StoreListItem_Upgrade's does.
void StoreListItem::ForceDeselect() {
    selected = true;
    Deselect();
}

void StoreListItem::PressSelect() { Select(); }

void StoreListItem::PressToggle() {
    if (!selected) Select();
}

void StoreListItem::RaiseSelected(int32_t index, const ScriptRef<StoreListItem>& item) { RaiseEvent(Selected, index, item); }

}  // namespace Game

ORVEX_REGISTER(Game::StoreListItem::SelectedHandler, Game::kGameImage, "", "SelectedHandler") { c.nestedIn<Game::StoreListItem>(); }
ORVEX_REGISTER(Game::StoreListItem, Game::kGameImage, "", "StoreListItem") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Selected)).field(ORVEX_FIELD(Public, selected))
     .method(ORVEX_METHOD(Public, Deselect)).method(ORVEX_METHOD(Public, Select)).method(ORVEX_METHOD(Public, ShowSelection), {"on"})
     .method(ORVEX_METHOD(Public, ForceDeselect)).method(ORVEX_METHOD(Public, PressSelect)).method(ORVEX_METHOD(Public, PressToggle))
     .method(ORVEX_STATIC_METHOD(Public, RaiseSelected), {"index", "item"});
}
