// Immutable UTF-16 strings; the length counts UTF-16 units.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <string>
#include <string_view>

class ScriptString final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ScriptString);
public:
    // Null for invalid UTF-8 (the bridge maps that to "").
    static ScriptRef<ScriptString> FromUtf8(std::string_view text);
    static ScriptRef<ScriptString> FromUtf16(const char16_t* units, int32_t length);
    // Interned once per text; never freed.
    static ScriptString* Intern(std::string_view text);

    int32_t GetLength() const { return m_Length; }
    const char16_t* GetChars() const { return m_Chars; }
    std::string ToUtf8() const;
    bool Equals(std::string_view utf8) const { return ToUtf8() == utf8; }
    bool Equals(const ScriptString* other) const;

    // Strings compare and hash by their text.
    ScriptRef<ScriptString> ToString() override { return this; }
    int32_t GetHashCode() override;
    bool Equals(const ScriptRef<ScriptObject>& other) override;

private:
    int32_t m_Length;
    char16_t m_Chars[1];
};

namespace Orvex::Script {
template <size_t N> struct LiteralText {
    constexpr LiteralText(const char (&s)[N]) { for (size_t i = 0; i < N; ++i) text[i] = s[i]; }
    char text[N];
};
}  // namespace Orvex::Script

// "Muzzle"_s: a string literal of managed code, interned on first use.
template <Orvex::Script::LiteralText L> ScriptString* operator""_s() {
    static ScriptString* const interned = ScriptString::Intern(std::string_view(L.text, sizeof(L.text) - 1));
    return interned;
}

// The text of a string, "" for null.
std::string ToUtf8(const ScriptRef<ScriptString>& s);
