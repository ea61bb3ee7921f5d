// The texts the gesture samples show and log: fixed words joined with values in their standard
// text forms (enumeration values by name).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game::SampleText {


inline std::string Of(std::string_view text) { return std::string(text); }
inline std::string Of(const char* text) { return text; }
inline std::string Of(int32_t value) { return System::Int32::ToString(value)->ToUtf8(); }
inline std::string Of(float value) { return System::Single::ToString(value)->ToUtf8(); }
inline std::string Of(const ScriptRef<ScriptString>& text) { return ToUtf8(text); }
inline std::string Of(OrvexEngine::Vector2 value) { return value.ToString()->ToUtf8(); }
template <class E> requires std::is_enum_v<E> std::string Of(E value) {
    return EnumValueText(Orvex::Script::ScriptClassOf<E>::Get(), static_cast<int64_t>(value));
}
// One decimal: the samples' fixed numeric format for seconds and percentages.
inline std::string Fixed(float value) { return System::Single::ToString(value, "F1"_s)->ToUtf8(); }

template <class... Parts> ScriptRef<ScriptString> Join(const Parts&... parts) {
    std::string text;
    ((text += Of(parts)), ...);
    return ScriptString::FromUtf8(text);
}

}  // namespace Game::SampleText
