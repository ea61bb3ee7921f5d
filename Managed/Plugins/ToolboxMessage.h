// A named message a toolbox component sends when it reports an event: the method to call, the
// object that receives it (none: the component's own object) and a switch.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class GameObject; }

namespace Plugins {

class ToolboxMessage final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ToolboxMessage);
public:
    ScriptRef<ScriptString> methodName;
    ScriptRef<OrvexEngine::GameObject> target;
    bool enabled;

    void ctor();
    void ctor(const ScriptRef<ScriptString>& name);
    void ctor(const ScriptRef<ScriptString>& name, bool isEnabled);
};

}  // namespace Plugins
