#include "Platform/ScriptRuntime/ClassLibrary/Environment.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <cmath>

namespace System {

int32_t Environment::get_TickCount() {
    const double milliseconds = std::floor(GetScriptHost().clock() * 1000.0);
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(std::fmod(milliseconds, 4294967296.0))));
}

ScriptRef<ScriptString> Environment::get_NewLine() { return "\n"_s; }

ScriptRef<ScriptString> Environment::GetEnvironmentVariable(const ScriptRef<ScriptString>& variable) {
    if (!variable) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: variable");
    std::string value;
    if (!GetScriptHost().environmentVariable(variable->ToUtf8().c_str(), value)) return nullptr;
    return ScriptString::FromUtf8(value);
}

ScriptRef<OperatingSystem> Environment::get_OSVersion() {
    return OperatingSystem::For(GetScriptHost().systemText(ScriptSystemText::OSVersion));
}
ScriptRef<ScriptString> Environment::get_MachineName() { return ScriptString::FromUtf8(GetScriptHost().systemText(ScriptSystemText::MachineName)); }
ScriptRef<ScriptString> Environment::get_UserName() { return ScriptString::FromUtf8(GetScriptHost().systemText(ScriptSystemText::UserName)); }
ScriptRef<ScriptString> Environment::get_CurrentDirectory() {
    return ScriptString::FromUtf8(GetScriptHost().systemText(ScriptSystemText::CurrentDirectory));
}
ScriptRef<Version> Environment::get_Version() { return Version::For(2, 0, 50727, 1433); }

}  // namespace System
