// Holds back the toolkit's press messages while a panel comes up: a touch that was down before the
// panel was there, or that came in while the app was away, was meant for what lay under it.
#pragma once
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Game {

class PressBlock final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PressBlock);
public:
    // Blocks the press messages for that many seconds of real time, and lets go of every finger down
    // in that time so that it presses none of the controls when it lifts; a finger put down after
    // presses as ever, whether or not an earlier one is still down.
    static Enumerator Hold(float seconds);
};

}  // namespace Game
