/*
 * Sets up a message in three forms, each starting from the same defaults: a standard method name,
 * switched on, and no target chosen.
 */
#include "Managed/Plugins/ToolboxMessage.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void ToolboxMessage::ctor() {
    methodName = "OnToolboxMessage"_s;
    enabled = true;
}

// Running the default constructor first leaves the message switched on. The name is then stored as
// given, with no check for null or empty.
void ToolboxMessage::ctor(const ScriptRef<ScriptString>& name) {
    ctor();
    methodName = name;
}

void ToolboxMessage::ctor(const ScriptRef<ScriptString>& name, bool isEnabled) {
    ctor();
    methodName = name;
    // Must come after ctor(), which would otherwise set the switch back to true.
    enabled = isEnabled;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ToolboxMessage, Plugins::kPluginsImage, "", "ToolboxMessage") {
    c.attributes(kTypePublic | kTypeSealed | kTypeSerializable)
     .field(ORVEX_FIELD(Public, methodName)).field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, enabled))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&)), {"name"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, bool)), {"name", "isEnabled"});
}
