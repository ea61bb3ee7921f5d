#include "Managed/Plugins/TBFingerDown.h"

#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ToolboxMessage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void TBFingerDown::ctor() {
    ToolboxComponent::ctor();
    message = New<ToolboxMessage>("OnFingerDown"_s);
}

bool TBFingerDown::RaiseDown(int32_t index, OrvexEngine::Vector2 position) {
    SetFinger(index, position);
    Announce(this, FingerPressed, ScriptRef<TBFingerDown>(this));
    Send(message);
    return true;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TBFingerDown, Plugins::kPluginsImage, "", "TBFingerDown") {
    c.field(ORVEX_FIELD(Public, message)).event(ORVEX_EVENT_OF(Public, FingerPressed))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, RaiseDown), {"index", "position"});
}
