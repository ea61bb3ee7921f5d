// The text forms of the social-platform records: values as the runtime writes them, joined with
// one separator, or each after a label.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine::SocialPlatforms {

std::string Text(const ScriptRef<ScriptString>& value);
std::string Text(bool value);
std::string Text(int64_t value);
std::string Text(double value);
std::string Text(const System::DateTime& value);
inline std::string Text(int32_t value) { return Text(int64_t(value)); }
inline std::string Text(uint32_t value) { return Text(int64_t(value)); }

ScriptRef<ScriptString> JoinSocialText(std::initializer_list<std::string> values);
ScriptRef<ScriptString> LabelSocialText(std::initializer_list<std::pair<const char*, std::string>> values);

}  // namespace OrvexEngine::SocialPlatforms
