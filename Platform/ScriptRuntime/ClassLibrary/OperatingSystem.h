// System.OperatingSystem: the platform and version text Environment.OSVersion answers.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>

namespace System {
class OperatingSystem final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(OperatingSystem);
public:
    // From "Platform version" text ("Unix 6.0").
    static ScriptRef<OperatingSystem> For(const std::string& text);
    ScriptRef<ScriptString> get_VersionString() { return versionString; }
    // The platform's name, the version text's first word ("Unix").
    ScriptRef<ScriptString> get_Platform();
    ScriptRef<ScriptString> ToString() override { return versionString; }
    ScriptRef<ScriptString> versionString;
};
}  // namespace System
