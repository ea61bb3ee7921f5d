// The tutorial's shared state that the head-up display reads: whether touches are forwarded to the
// tutorial, and a counter that goes with it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstdint>

namespace Game {

class TutorialState final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TutorialState);
public:
    static inline bool forwardTouches = false;
    static inline int32_t forwardCount = 0;
};

}  // namespace Game
