// A toolbox receiver that reports a tap sequence of the required length on its collider.
#pragma once
#include "Managed/Plugins/ToolboxComponent.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class TBTap final : public ToolboxComponent {
    ORVEX_SCRIPT_CLASS(TBTap);
public:
    class TappedHandler final : public System::TypedDelegate<void, ScriptRef<TBTap>> {
        ORVEX_SCRIPT_CLASS(TappedHandler);
    };

    ScriptRef<ToolboxMessage> message;
    ORVEX_EVENT(Tapped, TappedHandler);
    int32_t requiredTaps;

    // Only a sequence of exactly `requiredTaps` taps counts.
    bool RaiseTap(int32_t index, OrvexEngine::Vector2 position, int32_t taps);

private:
    void ctor();
};

}  // namespace Plugins
