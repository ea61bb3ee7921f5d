/*
 * Implements script regular expressions by compiling the pattern once in ctor and running the
 * compiled matcher for each call. IsMatch stops at the first find, while Replace and Split take
 * the full list of matches and walk it with a position that marks the end of the previous match.
 * The static forms build a temporary Regex and call the instance method. The registration at the
 * end exposes both forms to scripts under the same names.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Regex.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Text/RegexPattern.h"

#include <string>

namespace { namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;

// The result is a view of the string's own units, not a copy, so the string must stay alive while
// the view is used.
std::u16string_view Required(const Str& value, const char* parameter) {
    if (!value) RaiseSystemException("ArgumentNullException", std::string("Argument cannot be null.\nParameter name: ") + parameter);
    return UnitsOf(value);
}

// The replacement text for one match.
void AppendReplacement(std::u16string& out, std::u16string_view replacement, std::u16string_view matched) {
    // With the match "ab", the replacement "[$0] $$5" gives "[ab] $5". Any other use of '$', such
    // as "$1" or one at the very end, is copied as it stands.
    for (size_t i = 0; i < replacement.size(); ++i) {
        const char16_t c = replacement[i];
        if (c == u'$' && i + 1 < replacement.size()) {
            const char16_t next = replacement[i + 1];
            if (next == u'$') { out += u'$'; ++i; continue; }
            if (next == u'0' || next == u'&') { out += matched; ++i; continue; }
        }
        out += c;
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace System::Text::RegularExpressions {
using namespace ORVEX_FILE_ID;

// Defined here because the header only declares RegexPattern, and unique_ptr needs the complete
// type to delete it.
Regex::~Regex() = default;

void Regex::ctor(const Str& pattern_) {
    const std::u16string_view text = Required(pattern_, "pattern");
    std::string error;
    // Compiles into a local first, so a refused pattern raises before either member has been
    // changed.
    std::unique_ptr<Orvex::Text::RegexPattern> compiled = Orvex::Text::RegexPattern::Compile(text, error);
    if (!compiled) RaiseSystemException("ArgumentException", "parsing \"" + ToUtf8(pattern_) + "\" - " + error + ".\nParameter name: pattern");
    m_Compiled = std::move(compiled);
    pattern = pattern_;
}

// Every match goes through here, so a Regex whose ctor never completed raises instead of following
// a null pointer.
const Orvex::Text::RegexPattern& Regex::Compiled() const {
    if (!m_Compiled) RaiseSystemException("InvalidOperationException", "The Regex was not constructed with a pattern.");
    return *m_Compiled;
}

bool Regex::IsMatch(const Str& input) {
    Orvex::Text::RegexPattern::Match m;
    return Compiled().Find(Required(input, "input"), 0, m);
}

Regex::Str Regex::Replace(const Str& input, const Str& replacement) {
    const std::u16string_view text = Required(input, "input");
    const std::u16string_view with = Required(replacement, "replacement");
    const auto matches = Compiled().FindAll(text);
    // With no match the caller gets the same string object back.
    if (matches.empty()) return input;
    std::u16string out;
    size_t position = 0;
    // Relies on matches that come in order and don't overlap, or the length subtraction would
    // wrap. For "a1b22" with matches at 1 (length 1) and 3 (length 2) and the replacement "#", it
    // appends "a", "#", "b", "#" and leaves position at 5, giving "a#b#".
    for (const auto& m : matches) {
        out.append(text.substr(position, size_t(m.index) - position));
        AppendReplacement(out, with, text.substr(size_t(m.index), size_t(m.length)));
        position = size_t(m.index + m.length);
    }
    out.append(text.substr(position));
    return StringFromUnits(out);
}

ScriptRef<StringArray> Regex::Split(const Str& input) {
    const std::u16string_view text = Required(input, "input");
    const auto matches = Compiled().FindAll(text);
    // A list of n matches always cuts the text into n + 1 parts, so no match gives one part
    // holding the whole input. ",a,b" split at its commas gives "", "a" and "b".
    auto parts = StringArray::Create(int32_t(matches.size() + 1));
    size_t position = 0;
    for (size_t i = 0; i < matches.size(); ++i) {
        parts->Set(int32_t(i), StringFromUnits(text.substr(position, size_t(matches[i].index) - position)));
        position = size_t(matches[i].index + matches[i].length);
    }
    parts->Set(int32_t(matches.size()), StringFromUnits(text.substr(position)));
    return parts;
}

// The static forms compile the pattern again on each call, and a null or refused pattern is
// reported before a null input.
bool Regex::IsMatch(const Str& input, const Str& pattern_) { return New<Regex>(pattern_)->IsMatch(input); }
Regex::Str Regex::Replace(const Str& input, const Str& pattern_, const Str& replacement) {
    return New<Regex>(pattern_)->Replace(input, replacement);
}
ScriptRef<StringArray> Regex::Split(const Str& input, const Str& pattern_) { return New<Regex>(pattern_)->Split(input); }

}  // namespace System::Text::RegularExpressions

ORVEX_REGISTER(System::Text::RegularExpressions::Regex, kCoreLibraryImage, "System.Text.RegularExpressions", "Regex") {
    using Str = const ScriptRef<ScriptString>&;
    using Parts = ScriptRef<System::StringArray>;
    using Regex = System::Text::RegularExpressions::Regex;
    // The static overloads are registered through lambdas that take the Self pointer and ignore
    // it, forwarding the other arguments unchanged.
    auto isMatch = [](Self*, auto&&... a) -> decltype(auto) { return Regex::IsMatch(static_cast<decltype(a)&&>(a)...); };
    auto replace = [](Self*, auto&&... a) -> decltype(auto) { return Regex::Replace(static_cast<decltype(a)&&>(a)...); };
    auto split = [](Self*, auto&&... a) -> decltype(auto) { return Regex::Split(static_cast<decltype(a)&&>(a)...); };
    using Orvex::Script::MethodSignature;
    c.field(ORVEX_FIELD(Private, pattern)).ctor(ORVEX_METHOD(Public, ctor), {"pattern"})
     .method(ORVEX_OVERLOAD(Public, IsMatch, bool(Str)), {"input"})
     .method(ORVEX_OVERLOAD(Public, Replace, ScriptRef<ScriptString>(Str, Str)), {"input", "replacement"})
     .method(ORVEX_OVERLOAD(Public, Split, Parts(Str)), {"input"})
     .method(MethodSignature<Self, bool (*)(Str, Str)>::Make(kAccessPublic, "IsMatch", isMatch), {"input", "pattern"})
     .method(MethodSignature<Self, ScriptRef<ScriptString> (*)(Str, Str, Str)>::Make(kAccessPublic, "Replace", replace),
             {"input", "pattern", "replacement"})
     .method(MethodSignature<Self, Parts (*)(Str, Str)>::Make(kAccessPublic, "Split", split), {"input", "pattern"})
     .method(ORVEX_METHOD(Public, ToString));
}
