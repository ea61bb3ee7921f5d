// A toggle item that hands its value to the level manager as the spawn multiplier while active.
#pragma once
#include "Managed/Game/ToggleItem.h"

namespace Game {

class LevelValueToggle final : public ToggleItem {
    ORVEX_SCRIPT_CLASS(LevelValueToggle);
public:
    int32_t value;
    void Release() override;
    void Activate() override;
};

}  // namespace Game
