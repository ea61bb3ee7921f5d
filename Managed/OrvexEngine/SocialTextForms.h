// The text forms of the social-platform records: values as the runtime writes them, joined with
// one separator, or each after a label.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine::SocialPlatforms {

std::string Text(const ScriptRef<ScriptString>& value);
std::string Text(bool value);
std::string Text(int64_t value);
std::string Text(double value);
std::string Text(const System::DateTime& value);
inline std::string Text(int32_t value) { return Text(int64_t(value)); }
inline std::string Text(uint32_t value) { return Text(int64_t(value)); }
// An enumerated value by its name, as the runtime writes one.
template <class E>
    requires std::is_enum_v<E>
std::string Text(E value) {
    return EnumValueText(Orvex::Script::ClassOfType<E>(), int64_t(value));
}

ScriptRef<ScriptString> JoinSocialText(std::initializer_list<std::string> values);
ScriptRef<ScriptString> LabelSocialText(std::initializer_list<std::pair<const char*, std::string>> values);

}  // namespace OrvexEngine::SocialPlatforms
