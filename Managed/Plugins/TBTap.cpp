/*
 * Passes on a tap sequence only when its length matches, storing the finger before the typed event
 * and the toolbox message go out.
 */
#include "Managed/Plugins/TBTap.h"

#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ToolboxMessage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void TBTap::ctor() {
    ToolboxComponent::ctor();
    message = New<ToolboxMessage>("OnTap"_s);
    requiredTaps = 1;
}

bool TBTap::RaiseTap(int32_t index, OrvexEngine::Vector2 position, int32_t taps) {
    // With two taps required, a count of 1 or 3 returns false. Nothing has been stored by then, so
    // the last accepted finger stays.
    if (taps != requiredTaps) return false;
    SetFinger(index, position);
    Announce(this, Tapped, ScriptRef<TBTap>(this));
    Send(message);
    return true;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TBTap, Plugins::kPluginsImage, "", "TBTap") {
    c.field(ORVEX_FIELD(Public, message)).event(ORVEX_EVENT_OF(Public, Tapped)).field(ORVEX_FIELD(Public, requiredTaps))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, RaiseTap), {"index", "position", "taps"});
}
