/*
 * Stores and displays a price, and on a click raises Clicked with the slot itself, so that a
 * handler can read the price from it.
 */
#include "Managed/Game/StoreWeaponSlot_Unlock.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// The price is kept even when there is no label to show it.
void StoreWeaponSlot_Unlock::SetPrice(int32_t value) {
    price = value;
    if (IsLive(priceLabel)) priceLabel->set_text(System::Int32::ToString(value));
}

void StoreWeaponSlot_Unlock::OnClick() { RaiseEvent(Clicked, ScriptRef<StoreWeaponSlot_Unlock>(this)); }

// Drops all subscribers at once, whoever added them.
void StoreWeaponSlot_Unlock::ClearClicked() { set_Clicked(nullptr); }

}  // namespace Game

ORVEX_REGISTER(Game::StoreWeaponSlot_Unlock, Game::kGameImage, "", "StoreWeaponSlot_Unlock") {
    c.field(ORVEX_FIELD(Public, priceLabel)).event(ORVEX_EVENT_OF(Public, Clicked)).field(ORVEX_FIELD(Public, price))
     .method(ORVEX_METHOD(Public, SetPrice), {"value"}).method(ORVEX_METHOD(Public, OnClick)).method(ORVEX_METHOD(Public, ClearClicked));
}
