// Runs one list when the scene's first touch joystick is tapped and another every frame it is not.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace SecondaryGame {

class ActionList;
class TouchJoystick;

class JoystickTouchRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(JoystickTouchRelay);
public:
    ScriptRef<ActionList> touchActions;
    ScriptRef<ActionList> releaseActions;
    ScriptRef<ScriptArrayOf<ScriptRef<TouchJoystick>>> sticks;   // taken at start
    bool touched;

    virtual void Main() {}
    // Without a joystick in the scene it does nothing.
    virtual void Update();
    virtual void Start();
};

}  // namespace SecondaryGame
