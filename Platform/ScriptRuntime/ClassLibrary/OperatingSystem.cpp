/*
 * Creates the script object that holds a platform and version text, derives the platform name from
 * it on request, and registers the class with its members.
 */
#include "Platform/ScriptRuntime/ClassLibrary/OperatingSystem.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace System {
ScriptRef<OperatingSystem> OperatingSystem::For(const std::string& text) {
    auto os = ScriptRef<OperatingSystem>::FromObject(CreateScriptObject(StaticClass()).Object());
    os->versionString = ScriptString::FromUtf8(text);
    return os;
}

ScriptRef<ScriptString> OperatingSystem::get_Platform() {
    const std::string text = ToUtf8(versionString);
    // "Unix 6.0" gives "Unix". Without a space find returns npos, and substr then takes the whole
    // text.
    return ScriptString::FromUtf8(text.substr(0, text.find(' ')));
}
}  // namespace System

ORVEX_REGISTER(System::OperatingSystem, kCoreLibraryImage, "System", "OperatingSystem") {
    c.field(ORVEX_FIELD(Private, versionString)).method(ORVEX_METHOD(Public, get_VersionString)).method(ORVEX_METHOD(Public, get_Platform)).method(ORVEX_METHOD(Public, ToString));
}
