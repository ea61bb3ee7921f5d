// A game-wide count of running activities (shots in flight): active while it is above 0.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstdint>

namespace Game {

class ActivityCounter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ActivityCounter);
public:
    static inline int32_t count = 0;
    static inline bool isActive = false;

    static void Reset();
    static void Increment();
    static void Decrement();
};

}  // namespace Game
