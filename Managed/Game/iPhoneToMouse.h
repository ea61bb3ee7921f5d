// The mouse read as a touch when the game runs with a mouse: whether a button is in use, and a
// button's position with its phase in this frame.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstdint>

namespace Game {

class iPhoneToMouse final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(iPhoneToMouse);
public:
    enum class Phase : int32_t { HeldOrIdle = 0, Released = 1, Pressed = 2 };
    struct pos {
        float x;
        float y;
        Phase MousePhase;
    };

    static bool IsMouseActive();
    // The later test wins within a frame: pressed, then held, then released.
    static pos GetPos(int32_t button);
};

}  // namespace Game
