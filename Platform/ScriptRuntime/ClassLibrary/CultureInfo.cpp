/*
 * Builds culture objects that carry a name and two number separators, and registers them and
 * NumberStyles with the script runtime. Every getter ends in Make, which starts from '.' and ','
 * and lets a matching row of a small language table override them. Nothing is cached: the host's
 * language is read again on each request for the current culture, and each call to Make creates a
 * new object, so two results must not be compared by identity.
 */
#include "Platform/ScriptRuntime/ClassLibrary/CultureInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <string_view>

namespace { namespace ORVEX_FILE_ID {

// One row per language, keyed by its two-letter code. The name is the region assumed when the host
// gives the bare code.
struct CultureRecord { const char* language; const char* name; char16_t decimalSeparator; char16_t groupSeparator; };
constexpr CultureRecord kCultures[] = {
    {"en", "en-US", u'.', u','}, {"de", "de-DE", u',', u'.'}, {"fr", "fr-FR", u',', u'\u00A0'},
    {"es", "es-ES", u',', u'.'}, {"it", "it-IT", u',', u'.'}, {"pt", "pt-PT", u',', u'.'},
    {"nl", "nl-NL", u',', u'.'}, {"ru", "ru-RU", u',', u'\u00A0'}, {"ja", "ja-JP", u'.', u','},
    {"zh", "zh-CN", u'.', u','}, {"ko", "ko-KR", u'.', u','}, {"sv", "sv-SE", u',', u'\u00A0'},
};

// Compares only the first two characters, with case, so "de-AT" finds the "de" row. Null means
// that no row fits, and the caller keeps its defaults.
const CultureRecord* FindCulture(std::string_view language) {
    for (const CultureRecord& r : kCultures)
        if (language.substr(0, 2) == r.language) return &r;
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

namespace System::Globalization {

ScriptRef<CultureInfo> CultureInfo::Make(const std::string& language) {
    using namespace ORVEX_FILE_ID;
    auto culture = New<CultureInfo>();
    // Both separators are set here because the members have no initialisers and a language outside
    // the table would leave them unset.
    culture->m_DecimalSeparator = u'.';
    culture->m_GroupSeparator = u',';
    std::string cultureName = language;
    if (const CultureRecord* r = FindCulture(language)) {
        culture->m_DecimalSeparator = r->decimalSeparator;
        culture->m_GroupSeparator = r->groupSeparator;
        // Only a bare code takes the table's name: "de" becomes "de-DE", while "de-AT" keeps its
        // own name and still uses the German separators.
        if (language.size() == 2) cultureName = r->name;
    }
    culture->name = ScriptString::FromUtf8(cultureName);
    // Guarantees that get_Name does not return null, whatever FromUtf8 gave.
    if (!culture->name) culture->name = ""_s;
    return culture;
}

ScriptRef<CultureInfo> CultureInfo::get_CurrentCulture() {
    const char* language = GetScriptHost().language();
    // The host may report no language as null, from which a std::string must not be built.
    return Make(language ? language : "");
}
ScriptRef<CultureInfo> CultureInfo::get_CurrentUICulture() { return get_CurrentCulture(); }
ScriptRef<CultureInfo> CultureInfo::get_InvariantCulture() { return Make(""); }
ScriptRef<CultureInfo> CultureInfo::OrCurrent(const ScriptRef<CultureInfo>& provider) {
    return provider ? provider : get_CurrentCulture();
}

}  // namespace System::Globalization

ORVEX_REGISTER(System::Globalization::CultureInfo, kCoreLibraryImage, "System.Globalization", "CultureInfo") {
    c.field(ORVEX_FIELD(Private, name))
     .property("CurrentCulture", ORVEX_STATIC_METHOD(Public, get_CurrentCulture), Orvex::Script::kNoAccessor)
     .property("CurrentUICulture", ORVEX_STATIC_METHOD(Public, get_CurrentUICulture), Orvex::Script::kNoAccessor)
     .property("InvariantCulture", ORVEX_STATIC_METHOD(Public, get_InvariantCulture), Orvex::Script::kNoAccessor)
     .property("Name", ORVEX_METHOD(Public, get_Name), Orvex::Script::kNoAccessor);
}
ORVEX_REGISTER(System::Globalization::NumberStyles, kCoreLibraryImage, "System.Globalization", "NumberStyles") {
    c.attribute<System::FlagsAttribute>();
    // The values repeat the enum in CultureInfo.h and have to stay equal to it. The later names
    // are sums of flags: Integer is 1 + 2 + 4 = 7, and Float is 7 + 32 + 128 = 167. Any is 511,
    // which leaves AllowHexSpecifier out.
    c.constant("None", 0).constant("AllowLeadingWhite", 1).constant("AllowTrailingWhite", 2).constant("AllowLeadingSign", 4)
     .constant("AllowTrailingSign", 8).constant("AllowParentheses", 16).constant("AllowDecimalPoint", 32)
     .constant("AllowThousands", 64).constant("AllowExponent", 128).constant("AllowCurrencySymbol", 256)
     .constant("AllowHexSpecifier", 512).constant("Integer", 7).constant("HexNumber", 515).constant("Number", 111)
     .constant("Float", 167).constant("Currency", 383).constant("Any", 511);
}
