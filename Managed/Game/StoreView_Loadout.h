// The store's loadout view: it announces its opening and closing to the loadout row and the
// showroom's context switch.
#pragma once
#include "Managed/Game/StoreView.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class StoreView_Loadout final : public StoreView {
    ORVEX_SCRIPT_CLASS(StoreView_Loadout);
public:
    ORVEX_STATIC_EVENT(Opened, System::Action<>);
    ORVEX_STATIC_EVENT(Closed, System::Action<>);

    void Hide() override;
    void Show() override;
};

}  // namespace Game
