// A toolbox receiver that reports a finger going down on its collider.
#pragma once
#include "Managed/Plugins/ToolboxComponent.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class TBFingerDown final : public ToolboxComponent {
    ORVEX_SCRIPT_CLASS(TBFingerDown);
public:
    using Handler = System::Action<ScriptRef<TBFingerDown>>;

    ScriptRef<ToolboxMessage> message;
    ORVEX_EVENT(FingerPressed, Handler);

    bool RaiseDown(int32_t index, OrvexEngine::Vector2 position);

private:
    void ctor();
};

}  // namespace Plugins
