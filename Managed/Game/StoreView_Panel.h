// A store view whose panel is its own object: up while the view is shown, gone while another is.
#pragma once
#include "Managed/Game/StoreView.h"

namespace Game {

class StoreView_Panel final : public StoreView {
    ORVEX_SCRIPT_CLASS(StoreView_Panel);
public:
    void Hide() override;
    void Show() override;
};

}  // namespace Game
