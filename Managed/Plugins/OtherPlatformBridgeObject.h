// The other supported mobile platform's bridge, which this player does not carry: every call
// raises one fixed message, the raw handle is null and disposing does nothing.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class OtherPlatformBridgeObject final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(OtherPlatformBridgeObject);
public:
    using Str = ScriptRef<ScriptString>;

    static void CallStatic(const Str& methodName);
    void Call(const Str& methodName);
    void* GetRawObject() { return nullptr; }
    void Dispose() {}
};

}  // namespace Plugins
