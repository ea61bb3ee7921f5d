#include "Managed/OrvexEngine/SocialTextForms.h"

#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"

namespace OrvexEngine::SocialPlatforms {

std::string Text(const ScriptRef<ScriptString>& value) { return value ? value->ToUtf8() : std::string(); }
std::string Text(bool value) { return value ? "True" : "False"; }
std::string Text(int64_t value) { return std::to_string(value); }

// The runtime's own text of a double: its exponents and its names of the special values.
std::string Text(double value) { return System::Double::ToString(value)->ToUtf8(); }

std::string Text(const System::DateTime& value) { return value.ToString(); }

ScriptRef<ScriptString> JoinSocialText(std::initializer_list<std::string> values) {
    std::string text;
    for (const std::string& value : values) {
        if (!text.empty() || &value != values.begin()) text += " - ";
        text += value;
    }
    return ScriptString::FromUtf8(text);
}

ScriptRef<ScriptString> LabelSocialText(std::initializer_list<std::pair<const char*, std::string>> values) {
    std::string text;
    for (const auto& [label, value] : values) text += std::string(label) + value;
    return ScriptString::FromUtf8(text);
}

}  // namespace OrvexEngine::SocialPlatforms
