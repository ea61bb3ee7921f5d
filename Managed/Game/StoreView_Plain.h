// A store view whose panel needs nothing when it is shown or hidden.
#pragma once
#include "Managed/Game/StoreView.h"

namespace Game {

class StoreView_Plain final : public StoreView {
    ORVEX_SCRIPT_CLASS(StoreView_Plain);
public:
    void Hide() override;
    void Show() override;
};

}  // namespace Game
