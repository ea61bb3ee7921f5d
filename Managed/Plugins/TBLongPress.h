// A toolbox receiver that reports a long press on its collider.
#pragma once
#include "Managed/Plugins/ToolboxComponent.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class TBLongPress final : public ToolboxComponent {
    ORVEX_SCRIPT_CLASS(TBLongPress);
public:
    using Handler = System::Action<ScriptRef<TBLongPress>>;

    ScriptRef<ToolboxMessage> message;
    ORVEX_EVENT(LongPressed, Handler);

    bool RaiseLongPress(int32_t index, OrvexEngine::Vector2 position);

private:
    void ctor();
};

}  // namespace Plugins
