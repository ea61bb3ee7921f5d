// A toolbox receiver that reports a tap sequence of the required length on its collider.
#pragma once
#include "Managed/Plugins/ToolboxComponent.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class TBTap final : public ToolboxComponent {
    ORVEX_SCRIPT_CLASS(TBTap);
public:
    using Handler = System::Action<ScriptRef<TBTap>>;

    ScriptRef<ToolboxMessage> message;
    ORVEX_EVENT(Tapped, Handler);
    int32_t requiredTaps;

    // Only a sequence of exactly `requiredTaps` taps counts.
    bool RaiseTap(int32_t index, OrvexEngine::Vector2 position, int32_t taps);

private:
    void ctor();
};

}  // namespace Plugins
