// A small regular-expression matcher for the fixed patterns the game's scripts use: literals,
// escapes (\d \w \s and escaped metacharacters), character sets with ranges and negation, the
// anchors ^ and $, the greedy quantifiers * + ?, and lookahead (?=...) and (?!...). Any other
// construct is refused when the pattern is compiled.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Text {

class RegexPattern {
public:
    // Null with `error` set for a pattern outside the supported constructs or malformed.
    static std::unique_ptr<RegexPattern> Compile(std::u16string_view pattern, std::string& error);

    struct Match { int32_t index; int32_t length; };
    // The first match starting at or after `start`; false when there is none.
    bool Find(std::u16string_view input, int32_t start, Match& match) const;
    // Every match from left to right; after an empty match the search moves on by one unit.
    std::vector<Match> FindAll(std::u16string_view input) const;

    struct Node;
    ~RegexPattern();

private:
    RegexPattern() = default;
    std::vector<std::vector<Node>> m_Sequences;   // [0] is the whole pattern; lookaheads follow
};

}  // namespace Orvex::Text
