/*
 * Forwards a press on its object to the static bridge call, which raises here, so the handler ends
 * in that exception whenever it runs.
 */
#include "Managed/Plugins/OtherPlatformTrigger.h"

#include "Managed/Plugins/OtherPlatformBridgeObject.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void OtherPlatformTrigger::OnMouseDown() { OtherPlatformBridgeObject::CallStatic("ShowPortal"_s); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::OtherPlatformTrigger, Plugins::kPluginsImage, "", "OtherPlatformTrigger") {
    c.method(ORVEX_METHOD(Private, OnMouseDown));
}
