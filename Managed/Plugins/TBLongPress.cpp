/*
 * Stores the finger of a long press, then reports it through the typed event and after that
 * through the toolbox message.
 */
#include "Managed/Plugins/TBLongPress.h"

#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ToolboxMessage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void TBLongPress::ctor() {
    ToolboxComponent::ctor();
    message = New<ToolboxMessage>("OnLongPress"_s);
}

bool TBLongPress::RaiseLongPress(int32_t index, OrvexEngine::Vector2 position) {
    SetFinger(index, position);
    // Comes after SetFinger because handlers receive just the component and read the finger's data
    // from it.
    Announce(this, LongPressed, ScriptRef<TBLongPress>(this));
    Send(message);
    return true;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TBLongPress, Plugins::kPluginsImage, "", "TBLongPress") {
    c.field(ORVEX_FIELD(Public, message)).event(ORVEX_EVENT_OF(Public, LongPressed))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, RaiseLongPress), {"index", "position"});
}
