/*
 * Passes the slot's reads and swaps on to the storage and index that InvStorage::Start sets on it.
 * With no live storage an offered item comes straight back and the place shows as empty.
 */
#include "Managed/Game/Demos/InvStorageSlot.h"

#include "Managed/Game/Demos/InvItem.h"
#include "Managed/Game/Demos/InvStorage.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

InvItemSlot::Item InvStorageSlot::Replace(const Item& item) { return IsLive(storage) ? storage->Replace(slotIndex, item) : item; }
InvItemSlot::Item InvStorageSlot::GetObservedItem() { return IsLive(storage) ? storage->GetItem(slotIndex) : nullptr; }

}  // namespace Game

ORVEX_REGISTER(Game::InvStorageSlot, Game::kGameImage, "", "InvStorageSlot") {
    c.field(ORVEX_FIELD(Public, storage)).field(ORVEX_FIELD(Public, slotIndex))
     .method(ORVEX_METHOD(Public, Replace), {"item"}).method(ORVEX_METHOD(Public, GetObservedItem));
}
