// System.Text.RegularExpressions.Regex over the runtime's small matcher: patterns outside its
// constructs raise ArgumentException when the Regex is made.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/String.h"

#include <memory>

namespace Orvex::Text {
class RegexPattern;
}

namespace System::Text::RegularExpressions {

class Regex final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Regex);
public:
    using Str = ScriptRef<ScriptString>;
    ~Regex() override;
    // ArgumentNullException for null, ArgumentException for a pattern the matcher refuses.
    void ctor(const Str& pattern);

    // ArgumentNullException for a null input (or replacement).
    bool IsMatch(const Str& input);
    // Every match replaced; in the replacement "$$" is '$' and "$0" or "$&" the match.
    Str Replace(const Str& input, const Str& replacement);
    // The text between matches; a match at the start gives a leading "".
    ScriptRef<StringArray> Split(const Str& input);
    Str ToString() const { return pattern; }

    static bool IsMatch(const Str& input, const Str& pattern);
    static Str Replace(const Str& input, const Str& pattern, const Str& replacement);
    static ScriptRef<StringArray> Split(const Str& input, const Str& pattern);

    Str pattern;

private:
    const Orvex::Text::RegexPattern& Compiled() const;
    std::unique_ptr<Orvex::Text::RegexPattern> m_Compiled;
};

}  // namespace System::Text::RegularExpressions
