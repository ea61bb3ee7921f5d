// The switches for the recognizers that watch all fingers together (all on by default).
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Plugins {

class GlobalGestureFlags final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GlobalGestureFlags);
public:
    bool enabled;
    bool longPress;
    bool drag;
    bool swipe;
    bool tap;
    bool pinch;
    bool rotation;
    bool twoFingerLongPress;
    bool twoFingerDrag;
    bool twoFingerSwipe;
    bool twoFingerTap;

    void ctor();
};

}  // namespace Plugins
