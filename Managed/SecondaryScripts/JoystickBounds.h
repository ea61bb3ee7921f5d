// The travel rectangle of a stick-mode joystick's texture, in pixels.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"

namespace SecondaryGame {

class JoystickBounds : public ScriptObject {
    ORVEX_SCRIPT_CLASS(JoystickBounds);
public:
    OrvexEngine::Vector2 min;
    OrvexEngine::Vector2 max;
};

}  // namespace SecondaryGame
