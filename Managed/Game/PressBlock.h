// Holds back the toolkit's press messages while a panel comes up: a touch that was down before the
// panel was there, or that came in while the app was away, was meant for what lay under it.
#pragma once
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Game {

class PressBlock final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PressBlock);
public:
    // Blocks the press messages for at least that many seconds of real time and until every touch
    // that is down has lifted; with no time to wait and no touch down, it blocks nothing.
    static Enumerator Hold(float seconds);
};

}  // namespace Game
