// System.Globalization.CultureInfo (the current culture follows the device's language) and
// NumberStyles. Only the number separators differ between cultures here.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::Globalization {

enum class NumberStyles : int32_t {
    None = 0, AllowLeadingWhite = 1, AllowTrailingWhite = 2, AllowLeadingSign = 4, AllowTrailingSign = 8,
    AllowParentheses = 16, AllowDecimalPoint = 32, AllowThousands = 64, AllowExponent = 128, AllowCurrencySymbol = 256,
    AllowHexSpecifier = 512, Integer = 7, HexNumber = 515, Number = 111, Float = 167, Currency = 383, Any = 511
};
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) { return (int32_t(styles) & int32_t(flag)) != 0; }

class CultureInfo final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CultureInfo);
public:
    // The culture of the device's language: "en" gives "en-US", a code with a region stays as it is.
    static ScriptRef<CultureInfo> get_CurrentCulture();
    static ScriptRef<CultureInfo> get_CurrentUICulture();
    static ScriptRef<CultureInfo> get_InvariantCulture();
    ScriptRef<ScriptString> get_Name() const { return name; }
    // The culture itself, or the current one for null: what an IFormatProvider argument gives.
    static ScriptRef<CultureInfo> OrCurrent(const ScriptRef<CultureInfo>& provider);

    char16_t GetDecimalSeparator() const { return m_DecimalSeparator; }
    char16_t GetGroupSeparator() const { return m_GroupSeparator; }

    ScriptRef<ScriptString> name;

private:
    static ScriptRef<CultureInfo> Make(const std::string& language);
    char16_t m_DecimalSeparator;
    char16_t m_GroupSeparator;
};

}  // namespace System::Globalization
