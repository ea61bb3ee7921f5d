/*
 * Records where and how long a finger was down, then reports its release twice, first through the
 * typed event and then through the toolbox message, so both listeners find the component already
 * updated.
 */
#include "Managed/Plugins/TBFingerUp.h"

#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ToolboxMessage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void TBFingerUp::ctor() {
    ToolboxComponent::ctor();
    message = New<ToolboxMessage>("OnFingerUp"_s);
}

bool TBFingerUp::RaiseUp(int32_t index, OrvexEngine::Vector2 position, float secondsHeld) {
    SetFinger(index, position);
    // Set before the announcement, since the event passes only this component and a handler reads
    // the time from it.
    heldTime = secondsHeld;
    Announce(this, FingerReleased, ScriptRef<TBFingerUp>(this));
    Send(message);
    return true;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TBFingerUp, Plugins::kPluginsImage, "", "TBFingerUp") {
    c.field(ORVEX_FIELD(Public, message)).event(ORVEX_EVENT_OF(Public, FingerReleased)).field(ORVEX_FIELD(Public, heldTime))
     .ctor(ORVEX_METHOD(Private, ctor))
     .property("HeldTime", ORVEX_METHOD(Public, get_HeldTime), ORVEX_METHOD(Public, set_HeldTime))
     .method(ORVEX_METHOD(Public, RaiseUp), {"index", "position", "secondsHeld"});
}
