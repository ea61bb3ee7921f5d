// A toolbox receiver that reports a finger lifting from its collider, with the seconds it was held.
#pragma once
#include "Managed/Plugins/ToolboxComponent.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class TBFingerUp final : public ToolboxComponent {
    ORVEX_SCRIPT_CLASS(TBFingerUp);
public:
    using Handler = System::Action<ScriptRef<TBFingerUp>>;

    ScriptRef<ToolboxMessage> message;
    ORVEX_EVENT(FingerReleased, Handler);
    float heldTime;

    float get_HeldTime() { return heldTime; }
    void set_HeldTime(float value) { heldTime = value; }
    bool RaiseUp(int32_t index, OrvexEngine::Vector2 position, float secondsHeld);

private:
    void ctor();
};

}  // namespace Plugins
