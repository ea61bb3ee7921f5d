// The head-up display's shared pause: callers start it and wait on it.
#pragma once
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

class HudWaitHelper final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(HudWaitHelper);
public:
    static Enumerator WaitTwoSeconds();
};

}  // namespace Game
