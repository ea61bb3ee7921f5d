// A sprite flip-book whose frame can also be set from outside, shown at once or left for the
// next frame step; the radar holds or animates its tagged blips with it.
#pragma once
#include <cstdint>

#include "Managed/UIToolkit/UISpriteAnimation.h"

namespace Game {

class UI_Gameplay_SpriteFrameSwitch final : public UIToolkit::UISpriteAnimation {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_SpriteFrameSwitch);
public:
    void ctor();
    void SetFrame(int32_t index, bool apply);
    void Refresh();
    // Stores the index and shows nothing.
    void set_FrameIndex(int32_t index);
    int32_t get_FrameIndex() { return mIndex; }
};

}  // namespace Game
