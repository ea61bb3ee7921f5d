// A toggle item with the base behaviour alone.
#pragma once
#include "Managed/Game/ToggleItem.h"

namespace Game {

class PlainToggle final : public ToggleItem {
    ORVEX_SCRIPT_CLASS(PlainToggle);
};

}  // namespace Game
