/*
 * Builds a four-part version number and turns it back into text. The parts are plain integers in
 * which a negative value marks an absent one, so ToString can tell a missing part from a zero.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Version.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>

namespace System {
ScriptRef<Version> Version::For(int32_t major, int32_t minor, int32_t build, int32_t revision) {
    auto v = ScriptRef<Version>::FromObject(CreateScriptObject(StaticClass()).Object());
    v->_Major = major;
    v->_Minor = minor;
    v->_Build = build;
    v->_Revision = revision;
    return v;
}

ScriptRef<ScriptString> Version::ToString() {
    std::string text = std::to_string(_Major) + "." + std::to_string(_Minor);
    if (_Build >= 0) text += "." + std::to_string(_Build);
    // A revision is written just when there is a build too; without that test For(1, 2, -1, 5)
    // would give "1.2.5", and the 5 would read as the build.
    if (_Build >= 0 && _Revision >= 0) text += "." + std::to_string(_Revision);
    return ScriptString::FromUtf8(text);
}
}  // namespace System

ORVEX_REGISTER(System::Version, kCoreLibraryImage, "System", "Version") {
    c.field(ORVEX_FIELD(Private, _Major)).field(ORVEX_FIELD(Private, _Minor)).field(ORVEX_FIELD(Private, _Build))
     .field(ORVEX_FIELD(Private, _Revision))
     .method(ORVEX_METHOD(Public, get_Major)).method(ORVEX_METHOD(Public, get_Minor)).method(ORVEX_METHOD(Public, get_Build))
     .method(ORVEX_METHOD(Public, get_Revision)).method(ORVEX_METHOD(Public, ToString));
}
