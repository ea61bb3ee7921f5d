// The loadout row's last slot while more slots can be bought: it shows the next slot's price and
// a click asks to buy it.
#pragma once
#include "Managed/Game/StoreWeaponSlot.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace UIToolkit { class UILabel; }

namespace Game {

class StoreWeaponSlot_Unlock final : public StoreWeaponSlot {
    ORVEX_SCRIPT_CLASS(StoreWeaponSlot_Unlock);
public:
    using ClickHandler = System::Action<ScriptRef<StoreWeaponSlot_Unlock>>;

    ScriptRef<UIToolkit::UILabel> priceLabel;
    ORVEX_EVENT(Clicked, ClickHandler);
    int32_t price;

    void SetPrice(int32_t value);
    void OnClick();
    void ClearClicked();
};

}  // namespace Game
