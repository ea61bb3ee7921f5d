/*
 * Compiles a pattern into sequences of nodes and matches them against UTF-16 units by
 * backtracking. Compile has the Parser fill m_Sequences, where a lookahead node refers to its body
 * by index. Find and FindAll then build a Matcher over those sequences and one input, and Search
 * tries it at successive start positions. The Matcher's record of failures belongs to that one
 * input, so a Matcher cannot be reused for another.
 */
#include "Platform/ScriptRuntime/Text/RegexPattern.h"
#include "Platform/ScriptRuntime/Text/UnicodeTables.h"

namespace Orvex::Text {

struct RegexPattern::Node {
    enum Kind : uint8_t { kLiteral, kSet, kStart, kEnd, kLookahead, kNegativeLookahead };
    Kind kind = kLiteral;
    char16_t literal = 0;
    // Inverts the set as a whole, after its classes and ranges have been combined.
    bool negated = false;
    uint8_t classes = 0;                                  // kDigit | kWord | kSpace
    std::vector<std::pair<char16_t, char16_t>> ranges;    // inclusive
    // An index into the pattern's sequences rather than a pointer, since that vector grows during
    // parsing and would move its elements.
    int32_t sequence = 0;                                 // lookaheads
    int32_t min = 1, max = 1;                             // max -1: unbounded
};

}  // namespace Orvex::Text

namespace { namespace ORVEX_FILE_ID {

using Node = Orvex::Text::RegexPattern::Node;
using Orvex::Text::UnicodeCategory;
constexpr uint8_t kDigit = 1, kWord = 2, kSpace = 4;
// The whole pattern is depth 0, so sixteen nested lookaheads parse and a seventeenth is refused.
constexpr int kMaxDepth = 16;
// The fixed patterns are short; the limit keeps matching depth and time small.
constexpr size_t kMaxPatternLength = 256;

bool IsWordUnit(char16_t c) {
    const UnicodeCategory k = Orvex::Text::GetUnicodeCategory(c);
    // The <= relies on the enum listing the letter categories first, with OtherLetter last among
    // them. Underscore is accepted as connector punctuation.
    return k <= UnicodeCategory::OtherLetter || k == UnicodeCategory::NonSpacingMark || k == UnicodeCategory::DecimalDigitNumber ||
           k == UnicodeCategory::ConnectorPunctuation;
}

bool IsSpaceUnit(char16_t c) {
    // Tab through carriage return and U+0085 are control characters by category, so the separator
    // test below would miss them.
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
    const UnicodeCategory k = Orvex::Text::GetUnicodeCategory(c);
    return k == UnicodeCategory::SpaceSeparator || k == UnicodeCategory::LineSeparator || k == UnicodeCategory::ParagraphSeparator;
}

bool InClasses(uint8_t classes, char16_t c) {
    // \d goes by category, so decimal digits of other scripts match as well as 0 to 9.
    return ((classes & kDigit) && Orvex::Text::GetUnicodeCategory(c) == UnicodeCategory::DecimalDigitNumber) ||
           ((classes & kWord) && IsWordUnit(c)) || ((classes & kSpace) && IsSpaceUnit(c));
}

// Step calls this for literals and sets only; anchors and lookaheads are handled before any unit
// is read.
bool NodeAccepts(const Node& n, char16_t c) {
    if (n.kind == Node::kLiteral) return n.literal == c;
    bool in = InClasses(n.classes, c);
    for (const auto& [low, high] : n.ranges) in = in || (c >= low && c <= high);
    return in != n.negated;
}

bool IsMetacharacter(char16_t c) { return std::u16string_view(u"\\^$.|?*+()[]{}/-").find(c) != std::u16string_view::npos; }

// The grammar: sequence := (atom quantifier?)*, read over the pattern's units.
class Parser {
public:
    Parser(std::u16string_view pattern, std::vector<std::vector<Node>>& sequences) : m_Text(pattern), m_Sequences(sequences) {}

    bool ParseAll(std::string& error) {
        if (m_Text.size() > kMaxPatternLength) {
            error = "pattern too long";
            return false;
        }
        // Added before parsing starts so that index 0 is the whole pattern, which is where Search
        // begins.
        m_Sequences.emplace_back();
        // Sequence also stops at a ')' that nothing opened. For "a)" it succeeds at offset 1 of 2
        // with no error recorded, and the leftover text is what reveals the stray parenthesis.
        if (!Sequence(0, 0) || m_Position != m_Text.size()) {
            error = m_Error.empty() ? "unbalanced ')'" : m_Error;
            return false;
        }
        return true;
    }

private:
    bool Fail(const char* what) {
        // Keeps the first failure only. The offset is the read position, often just past the
        // offending unit: "a|b" reports offset 2, because Atom has already consumed the '|'.
        if (m_Error.empty()) m_Error = std::string(what) + " at offset " + std::to_string(m_Position);
        return false;
    }
    bool AtEnd() const { return m_Position >= m_Text.size(); }
    char16_t Peek() const { return m_Text[m_Position]; }

    // Parses up to the end or a ')', which it leaves unread: Lookahead consumes it as its own,
    // ParseAll rejects it.
    bool Sequence(size_t index, int depth) {
        if (depth > kMaxDepth) return Fail("lookaheads nested too deeply");
        while (!AtEnd() && Peek() != u')') {
            Node node;
            if (!Atom(node, depth)) return false;
            if (!Quantifier(node)) return false;
            // The sequence is looked up again by index here because a lookahead inside Atom may
            // have grown m_Sequences, which would invalidate a reference taken earlier.
            m_Sequences[index].push_back(std::move(node));
        }
        return true;
    }

    bool Atom(Node& node, int depth) {
        // Reads without a bounds check; Sequence calls this only when a unit is left.
        const char16_t c = m_Text[m_Position++];
        switch (c) {
            case u'^': node.kind = Node::kStart; return true;
            case u'$': node.kind = Node::kEnd; return true;
            case u'[': return Set(node);
            case u'\\': return Escape(node);
            case u'(': return Lookahead(node, depth);
            case u'|': return Fail("alternation is not supported");
            case u'.': return Fail("'.' is not supported");
            case u'{': case u'}': return Fail("counted repetition is not supported");
            case u'*': case u'+': case u'?': return Fail("quantifier without a preceding element");
            case u']': return Fail("unbalanced ']'");
            default: node.kind = Node::kLiteral; node.literal = c; return true;
        }
    }

    bool Lookahead(Node& node, int depth) {
        if (m_Text.substr(m_Position, 2) == u"?=") node.kind = Node::kLookahead;
        else if (m_Text.substr(m_Position, 2) == u"?!") node.kind = Node::kNegativeLookahead;
        else return Fail("groups other than lookaheads are not supported");
        m_Position += 2;
        // The index must be taken before the append. "a(?=b)c" gives sequence 0 as a, lookahead 1,
        // c, and sequence 1 as b.
        node.sequence = int32_t(m_Sequences.size());
        m_Sequences.emplace_back();
        if (!Sequence(size_t(node.sequence), depth + 1)) return false;
        if (AtEnd()) return Fail("missing ')'");
        ++m_Position;
        return true;
    }

    // \d \w \s as a class, or an escaped metacharacter as a unit.
    bool EscapedUnit(char16_t& unit, uint8_t& cls) {
        if (AtEnd()) return Fail("'\\' at the end of the pattern");
        const char16_t c = m_Text[m_Position++];
        // For a class escape `unit` still receives the letter, so callers must look at `cls`
        // first.
        cls = c == u'd' ? kDigit : c == u'w' ? kWord : c == u's' ? kSpace : 0;
        if (!cls && !IsMetacharacter(c)) return Fail("unsupported escape");
        unit = c;
        return true;
    }

    bool Escape(Node& node) {
        char16_t unit = 0;
        uint8_t cls = 0;
        if (!EscapedUnit(unit, cls)) return false;
        if (cls) { node.kind = Node::kSet; node.classes = cls; }
        else { node.kind = Node::kLiteral; node.literal = unit; }
        return true;
    }

    // One member of a set: a unit (false `isUnit` when it was a class escape).
    bool SetMember(Node& node, char16_t& unit, bool& isUnit) {
        isUnit = true;
        unit = m_Text[m_Position++];
        if (unit == u'[') return Fail("nested sets are not supported");
        if (unit != u'\\') return true;
        uint8_t cls = 0;
        if (!EscapedUnit(unit, cls)) return false;
        // A class merges straight into the node, so Set stores no range for it.
        node.classes |= cls;
        isUnit = cls == 0;
        return true;
    }

    bool Set(Node& node) {
        node.kind = Node::kSet;
        if (!AtEnd() && Peek() == u'^') { node.negated = true; ++m_Position; }
        // A ']' in first place, also after '^', is an ordinary member: "[]a]" accepts ']' or 'a'.
        // A set therefore cannot be empty.
        for (bool first = true; !AtEnd() && (Peek() != u']' || first); first = false) {
            char16_t low = 0, high = 0;
            bool isUnit = false;
            if (!SetMember(node, low, isUnit)) return false;
            high = low;
            // A '-' forms a range only with a member after it. In "[a-z]" it joins a and z; in
            // "[a-]" it is left for the next pass as a literal. The size test also guarantees that
            // the second SetMember has a unit to read.
            if (m_Position + 1 < m_Text.size() && Peek() == u'-' && m_Text[m_Position + 1] != u']') {
                if (!isUnit) return Fail("a class cannot start a range");
                ++m_Position;
                if (!SetMember(node, high, isUnit)) return false;
                if (!isUnit) return Fail("a class cannot end a range");
                if (high < low) return Fail("range in reverse order");
            }
            // A lone unit is stored as a range of one, with low equal to high.
            if (isUnit) node.ranges.push_back({low, high});
        }
        if (AtEnd()) return Fail("missing ']'");
        ++m_Position;
        return true;
    }

    bool Quantifier(Node& node) {
        if (AtEnd()) return true;
        const char16_t c = Peek();
        // Without a quantifier the node keeps its default of exactly one. A '{' is also left alone
        // here, and Atom refuses it on the next pass.
        if (c != u'*' && c != u'+' && c != u'?') return true;
        if (node.kind != Node::kLiteral && node.kind != Node::kSet) return Fail("quantifier after an anchor or lookahead");
        ++m_Position;
        node.min = c == u'+' ? 1 : 0;
        node.max = c == u'?' ? 1 : -1;
        if (!AtEnd() && (Peek() == u'*' || Peek() == u'+' || Peek() == u'?' || Peek() == u'{')) return Fail("lazy and nested quantifiers are not supported");
        return true;
    }

    std::u16string_view m_Text;
    std::vector<std::vector<Node>>& m_Sequences;
    size_t m_Position = 0;
    std::string m_Error;
};

// Backtracking over one sequence: the end of a match of nodes[i..] from `position`, or -1.
// Without captures a state (sequence, node, position) always answers the same, so failed
// states are remembered and no pattern takes more than polynomial time.
struct Matcher {
    const std::vector<std::vector<Node>>& sequences;
    std::u16string_view input;
    // One table per sequence, sized on first use; a true entry means that state is known to fail.
    std::vector<std::vector<bool>> failed;

    Matcher(const std::vector<std::vector<Node>>& sequences_, std::u16string_view input_) : sequences(sequences_), input(input_) {
        failed.resize(sequences.size());
    }

    int32_t Match(size_t sequence, size_t i, int32_t position) {
        const std::vector<Node>& nodes = sequences[sequence];
        // All nodes are satisfied, so the position reached is the end of the match. An empty
        // sequence matches at once with zero length.
        if (i == nodes.size()) return position;
        std::vector<bool>& memo = failed[sequence];
        // Each node gets input.size() + 1 slots because a position may equal the length. With 3
        // units of input, node 2 at position 1 is slot 2 * 4 + 1 = 9.
        const size_t key = i * (input.size() + 1) + size_t(position);
        if (memo.empty()) memo.resize(nodes.size() * (input.size() + 1));
        if (memo[key]) return -1;
        const int32_t end = Step(nodes, sequence, i, position);
        if (end < 0) memo[key] = true;
        return end;
    }

    int32_t Step(const std::vector<Node>& nodes, size_t sequence, size_t i, int32_t position) {
        const Node& n = nodes[i];
        const int32_t length = int32_t(input.size());
        switch (n.kind) {
            // Tests the start of the input, not of the search, so a Find from a later `start`
            // cannot satisfy '^'.
            case Node::kStart: return position == 0 ? Match(sequence, i + 1, position) : -1;
            case Node::kEnd:
                // Also holds just before a final newline: in "ab\n" both positions 2 and 3 pass.
                return position == length || (position == length - 1 && input[size_t(position)] == u'\n') ? Match(sequence, i + 1, position) : -1;
            case Node::kLookahead: case Node::kNegativeLookahead: {
                // The body is matched on its own from here and only its success counts; the outer
                // sequence resumes at the same position, so a lookahead consumes nothing.
                const bool found = Match(size_t(n.sequence), 0, position) >= 0;
                return found == (n.kind == Node::kLookahead) ? Match(sequence, i + 1, position) : -1;
            }
            default: break;
        }
        // Greedy: take as many as allowed, then give back one at a time.
        int32_t count = 0;
        while ((n.max < 0 || count < n.max) && position + count < length && NodeAccepts(n, input[size_t(position + count)])) ++count;
        // For "a*ab" on "aab", a* first takes 2 and the next node fails at 'b'; with 1 given back
        // the rest matches and the end is 3. If fewer than min were taken the loop does not run.
        for (; count >= n.min; --count) {
            const int32_t end = Match(sequence, i + 1, position + count);
            if (end >= 0) return end;
        }
        return -1;
    }
};

bool Search(Matcher& matcher, std::u16string_view input, int32_t start, Orvex::Text::RegexPattern::Match& match) {
    // The end of the input is tried too, so that patterns able to match nothing can match there.
    // `start` must not be negative; beyond the end it finds nothing. `match` is written only on
    // success.
    for (int32_t s = start; s <= int32_t(input.size()); ++s) {
        const int32_t end = matcher.Match(0, 0, s);
        if (end >= 0) { match = {s, end - s}; return true; }
    }
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Orvex::Text {

// Defined here because destroying m_Sequences needs the complete Node, which the header only
// declares.
RegexPattern::~RegexPattern() = default;

std::unique_ptr<RegexPattern> RegexPattern::Compile(std::u16string_view pattern, std::string& error) {
    // Uses new directly because the constructor is private and std::make_unique could not call it.
    std::unique_ptr<RegexPattern> compiled(new RegexPattern);
    ORVEX_FILE_ID::Parser parser(pattern, compiled->m_Sequences);
    if (!parser.ParseAll(error)) return nullptr;
    return compiled;
}

bool RegexPattern::Find(std::u16string_view input, int32_t start, Match& match) const {
    ORVEX_FILE_ID::Matcher matcher(m_Sequences, input);
    return ORVEX_FILE_ID::Search(matcher, input, start, match);
}

std::vector<RegexPattern::Match> RegexPattern::FindAll(std::u16string_view input) const {
    // One Matcher serves all the searches: a recorded failure does not depend on where the search
    // began, so it still holds for later starts.
    ORVEX_FILE_ID::Matcher matcher(m_Sequences, input);
    std::vector<Match> matches;
    Match m;
    for (int32_t start = 0; start <= int32_t(input.size()) && ORVEX_FILE_ID::Search(matcher, input, start, m);) {
        matches.push_back(m);
        // Stepping by at least one guarantees progress. "a*" on "ba" gives an empty match at 0,
        // "a" at 1 and an empty match at 2, after which start is 3 and the loop ends.
        start = m.index + (m.length == 0 ? 1 : m.length);
    }
    return matches;
}

}  // namespace Orvex::Text
