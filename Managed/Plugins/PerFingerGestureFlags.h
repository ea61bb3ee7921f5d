// The switches for the recognizers made for every finger (all on by default).
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Plugins {

class PerFingerGestureFlags final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PerFingerGestureFlags);
public:
    bool enabled;
    bool downUpEvents;
    bool motion;
    bool longPress;
    bool drag;
    bool swipe;
    bool tap;

    void ctor();
};

}  // namespace Plugins
