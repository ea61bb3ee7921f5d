/*
 * Reads JSON text into a tree of nodes, lets callers build, search, change and merge that tree,
 * and prints it back as text. Reading strips the layout characters, indexes the separators by
 * nesting in one pass, and then Parse and ScanContainer call each other down the tree, sharing one
 * Reading that carries the index and the work budget. An object keeps its names and values in two
 * parallel lists, so adding or removing a member has to touch both. Depth limits bound reading,
 * merging and printing. Unreadable text is logged and leaves a null node.
 */
#include "Managed/Game/JsonNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Game::JsonKind;
using Game::JsonNode;
using Str = JsonNode::Str;

// Must stay one unit long, because RenderInto cuts off the last comma and line break as exactly
// two units. StripLayout has to remove this character and the indent, or printed text would not
// read back.
constexpr std::u16string_view kLineBreak = u"\n";
constexpr std::u16string_view kIndent = u"\t";

// What the reader drops before reading: the printer's line break and indent among them.
Str StripLayout(Str json) {
    // Text without layout characters comes back as it is, without the six replacements. The
    // removal does not look at quotes, so raw layout characters inside a text go too, while an
    // escape such as a backslash and an n is two ordinary units and stays.
    if (UnitsOf(json).find_first_of(u"\r\n\t\f\b") == std::u16string_view::npos) return json;
    for (ScriptString* piece : {"\r\n"_s, "\n"_s, "\r"_s, "\t"_s, "\f"_s, "\b"_s})
        json = System::String::Replace(json, piece, System::String::get_Empty());
    return json;
}

bool EqualsIgnoringCase(const Str& a, ScriptString* b) {
    return System::String::Compare(a, b, System::StringComparison::OrdinalIgnoreCase) == 0;
}

std::u16string NumberText(double value) {
    // Infinities get the exact words that Parse looks for, so a printed one reads back as a
    // number.
    if (value == std::numeric_limits<double>::infinity()) return u"Infinity";
    if (value == -std::numeric_limits<double>::infinity()) return u"-Infinity";
    return std::u16string(UnitsOf(System::Double::ToString(value)));
}

// Lists of nodes read before every member had a name can hold fewer names than items.
Str NameAt(const JsonNode& node, int32_t index) {
    if (index < node.memberNames->get_Count()) return node.memberNames->get_Item(index);
    return System::String::get_Empty();
}

ScriptRef<JsonNode> NodeOf(JsonKind kind) {
    ScriptRef<JsonNode> node = New<JsonNode>();
    node->kind = kind;
    return node;
}

ScriptRef<JsonNode> NumberNode(float value) { return New<JsonNode>(value); }

ScriptRef<JsonNode> BooleanNode(bool value) { return New<JsonNode>(value); }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

// Every constructor calls this first, since the other methods use the lists without a null test.
void JsonNode::MakeLists() {
    items = New<Items>();
    memberNames = New<Names>();
    text = System::String::get_Empty();
}

void JsonNode::ctor() { MakeLists(); }

void JsonNode::ctor(JsonKind nodeKind) {
    MakeLists();
    kind = nodeKind;
}

void JsonNode::ctor(bool value) {
    MakeLists();
    kind = JsonKind::Boolean;
    booleanValue = value;
}

void JsonNode::ctor(float value) {
    MakeLists();
    kind = JsonKind::Number;
    number = value;
}

void JsonNode::ctor(const ScriptRef<StringMap>& table) {
    MakeLists();
    // The kind comes before the members, because AppendMember would otherwise log a warning and
    // change the kind itself. Each value becomes a text node.
    kind = JsonKind::Object;
    for (const auto& pair : *table) AppendMember(pair.Key, pair.Value);
}

// One read of a stripped text: what it may still scan, and where the separators and closing
// brackets lie that act in a container's scan, by the nesting they act at. Every container read
// starts where the scan around it stands outside quotes, so its own scan meets exactly the units
// that the outermost scan meets at its nesting: the read takes them from this table rather than
// scanning the text again at each level.
struct JsonNode::Reading {
    std::u16string_view text;
    // Adds up the length of each piece Parse takes on, so a unit counts once for each level it
    // lies in: [[1]] costs 5 + 3 + 1 = 9.
    size_t units = 0;
    // Once set, no further piece is parsed and the warning is not repeated.
    bool exhausted = false;
    // Positions by nesting, each nesting's in text order; the runs start at `firstEvent`.
    std::vector<uint32_t> events;
    // One start for each nesting plus a final end, so the run of nesting n lies between entries n
    // and n + 1.
    std::vector<size_t> firstEvent;

    explicit Reading(std::u16string_view stripped) : text(stripped) {
        std::vector<std::pair<uint32_t, uint32_t>> found;
        int64_t nesting = 0;
        bool inQuote = false;
        // Starts past the first unit, so the outermost bracket does not count and its separators
        // lie at nesting 0, matching the depth 0 of the first Parse.
        for (size_t i = 1; i < text.size();) {
            const char16_t c = text[i];
            // A backslash takes the next unit with it, so an escaped quote does not end the quoted
            // text.
            if (c == u'\\' || c == u'\t' || c == u'\n' || c == u'\r') {
                i += 2;
                continue;
            }
            if (c == u'"') inQuote = !inQuote;
            else if ((c == u'[' || c == u'{') && !inQuote) ++nesting;
            const bool acts = c == u':' || c == u',' || c == u']' || c == u'}';
            // Recorded before the nesting drops, so a closing bracket belongs to the container it
            // closes. A surplus closing bracket right after the outermost one finds the nesting
            // below 0 and is not recorded.
            if (acts && !inQuote && nesting >= 0) found.emplace_back(uint32_t(nesting), uint32_t(i));
            if ((c == u']' || c == u'}') && !inQuote) --nesting;
            ++i;
        }
        // Sorting stably and by nesting alone leaves each run in text order, which the binary
        // search in At needs.
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        events.reserve(found.size());
        // For {"a":1,"b":[2,3]} the events are 4, 6, 10, 16 at nesting 0 and 13, 15 at nesting 1,
        // so firstEvent ends as 0, 4, 6. A skipped nesting gets an empty run.
        for (const auto& [level, position] : found) {
            while (firstEvent.size() <= level) firstEvent.push_back(events.size());
            events.push_back(position);
        }
        firstEvent.push_back(events.size());
    }
    // The positions that act at a nesting, from `from` on.
    std::pair<const uint32_t*, const uint32_t*> At(int32_t nesting, size_t from) const {
        // A nesting deeper than any recorded one has no run; the last entry of firstEvent is only
        // an end.
        if (size_t(nesting) + 1 >= firstEvent.size()) return {nullptr, nullptr};
        const uint32_t* begin = events.data() + firstEvent[size_t(nesting)];
        const uint32_t* end = events.data() + firstEvent[size_t(nesting) + 1];
        return {std::lower_bound(begin, end, uint32_t(from)), end};
    }
};

// The layout characters go once from the whole text: none is left in any piece of it.
void JsonNode::ctor(const Str& json) {
    using namespace ORVEX_FILE_ID;
    MakeLists();
    const Str stripped = StripLayout(json ? json : Str(System::String::get_Empty()));
    Reading reading(UnitsOf(stripped));
    Parse(0, reading.text.size(), 0, reading);
}

// Reads a piece of the stripped text in place: only what a node keeps (a text, a name) and what
// a leaf is converted from are copied.
void JsonNode::Parse(size_t first, size_t last, int32_t depth, Reading& reading) {
    using namespace ORVEX_FILE_ID;
    if (depth > kMaxDepth) {
        LogWarningLine("JsonNode: nesting deeper than " + std::to_string(kMaxDepth) + " levels read as null");
        return;
    }
    const std::u16string_view units = reading.text.substr(first, last - first);
    reading.units += units.size();
    if (reading.units > kMaxReadUnits) {
        if (!reading.exhausted)
            LogWarningLine("JsonNode: the text takes more than " + std::to_string(kMaxReadUnits) +
                           " characters of reading; the rest reads as null");
        reading.exhausted = true;
        return;
    }
    if (units.empty()) return;
    // Only a text of a keyword's length can equal it, ignoring case.
    if (units.size() == 4 || units.size() == 5) {
        const Str keyword = StringFromUnits(units);
        if (EqualsIgnoringCase(keyword, "true"_s)) {
            kind = JsonKind::Boolean;
            booleanValue = true;
            return;
        }
        if (EqualsIgnoringCase(keyword, "false"_s)) {
            kind = JsonKind::Boolean;
            booleanValue = false;
            return;
        }
    }
    // The kind is already Null, so returning here just keeps the word from the unreadable-text
    // warning below. The match is exact in case, unlike that of true and false.
    if (units == u"null") return;
    if (units == u"Infinity" || units == u"-Infinity") {
        kind = JsonKind::Number;
        number = units[0] == u'-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return;
    }
    if (units[0] == u'"') {
        // Escapes are kept as written, and RenderInto prints a text unchanged, so they survive a
        // read and a print.
        kind = JsonKind::Text;
        // A lone quote holds nothing between its ends.
        text = units.size() < 2 ? Str(System::String::get_Empty()) : StringFromUnits(units.substr(1, units.size() - 2));
        return;
    }
    // No number's text opens with a bracket: only a leaf is converted.
    if (units[0] != u'[' && units[0] != u'{') {
        const Str leaf = StringFromUnits(units);
        double value = 0;
        if (System::Double::TryParse(leaf, value)) {
            kind = JsonKind::Number;
            number = value;
            return;
        }
        LogWarningLine("JsonNode: unreadable text " + ToUtf8(leaf));
        return;
    }
    if (units[0] == u'[') {
        kind = JsonKind::Array;
        items = New<Items>();
    } else {
        kind = JsonKind::Object;
        items = New<Items>();
        memberNames = New<Names>();
    }
    ScanContainer(first, last, depth, reading);
}

// Splits at the commas outside nested containers and quotes; brackets inside quotes are text.
// A bracket that closes at the outer level, after one that already did so with no comma or colon
// between (text after the container's own closing bracket), would hand on the span from the same
// start again, longer each time: such a span reads as null, so that the pieces read at one level
// never overlap and a read takes time in proportion to its text.
void JsonNode::ScanContainer(size_t first, size_t last, int32_t depth, Reading& reading) {
    const std::u16string_view json = reading.text.substr(first, last - first);
    constexpr size_t kNoClose = std::u16string_view::npos;
    size_t closedToken = kNoClose;
    // The offset of the last separator, at first the opening bracket; a piece runs from the unit
    // after it up to the next separator.
    size_t token = 0;
    const auto piece = [&](size_t from, size_t to) {
        ScriptRef<JsonNode> node = New<JsonNode>();
        // A piece that is empty or not parsed still adds its node, which then stays null, so later
        // items keep their places.
        if (!reading.exhausted && token != closedToken) node->Parse(first + from, first + std::max(from, to), depth + 1, reading);
        items->Add(node);
    };
    bool inMember = false;
    auto [at, end] = reading.At(depth, first + 1);
    // The run also holds events of later containers at the same nesting, and last ends this one's
    // share. In [[1],[2]] nesting 1 holds 3 and 7; the first inner array spans 1 to 3 and takes
    // only the 3.
    for (; at != end && *at < last; ++at) {
        const size_t i = *at - first;
        const char16_t c = json[i];
        // Only the first colon of a member ends its name; a later one before the next comma is
        // part of the value.
        if (c == u':' && !inMember) {
            inMember = true;
            // The name leaves out the separator and opening quote before it and the closing quote
            // after it. In {"a":1} the token is 0 and the colon is at 4, so the name is the one
            // unit at 2.
            if (i >= token + 3) {
                memberNames->Add(StringFromUnits(json.substr(token + 2, i - token - 3)));
            } else {
                LogLine("JsonNode: no member name at " + std::to_string(i) + " / " + std::to_string(json.size()) + " / " +
                        ToUtf8(StringFromUnits(json)));
            }
            token = i;
        } else if (c == u',') {
            inMember = false;
            piece(token + 1, i);
            token = i;
        } else if (c == u']' || c == u'}') {
            piece(token + 1, i);
            closedToken = token;
        }
    }
}

ScriptRef<JsonNode> JsonNode::CreateNull() { return ORVEX_FILE_ID::NodeOf(JsonKind::Null); }
ScriptRef<JsonNode> JsonNode::CreateObject() { return ORVEX_FILE_ID::NodeOf(JsonKind::Object); }
ScriptRef<JsonNode> JsonNode::CreateArray() { return ORVEX_FILE_ID::NodeOf(JsonKind::Array); }

bool JsonNode::get_IsComposite() { return kind == JsonKind::Array || kind == JsonKind::Object; }

int32_t JsonNode::get_ItemCount() { return items->get_Count(); }

// Names match by exact units, so case counts.
bool JsonNode::ContainsMember(const Str& name) {
    if (kind != JsonKind::Object) return false;
    for (int32_t i = 0; i < memberNames->get_Count(); ++i)
        if (System::String::CompareOrdinal(memberNames->get_Item(i), name) == 0) return true;
    return false;
}

ScriptRef<JsonNode> JsonNode::FindMember(const Str& name) {
    if (kind != JsonKind::Object) return nullptr;
    // Looks only at names that have an item beside them, so a surplus name at the end is found by
    // ContainsMember but not here. The first of several equal names wins.
    const int32_t count = std::min(memberNames->get_Count(), items->get_Count());
    for (int32_t i = 0; i < count; ++i)
        if (System::String::CompareOrdinal(memberNames->get_Item(i), name) == 0) return items->get_Item(i);
    return nullptr;
}

ScriptRef<JsonNode> JsonNode::get_Item(int32_t index) {
    // An index out of range answers null here and is ignored by the setter, without an error.
    if (index < 0 || index >= items->get_Count()) return nullptr;
    return items->get_Item(index);
}

void JsonNode::set_Item(int32_t index, const ScriptRef<JsonNode>& node) {
    // Accepts a null reference, unlike AppendItem, so loops over the items have to test each one.
    if (index >= 0 && index < items->get_Count()) items->set_Item(index, node);
}

ScriptRef<JsonNode> JsonNode::get_Item(const Str& name) { return FindMember(name); }

void JsonNode::set_Item(const Str& name, const ScriptRef<JsonNode>& node) { ReplaceMember(name, node); }

// Tests the reference, not the content: a node of kind Null still converts to true.
bool JsonNode::op_Implicit(const ScriptRef<JsonNode>& node) { return bool(node); }

void JsonNode::AppendItem(bool value) { AppendItem(ORVEX_FILE_ID::BooleanNode(value)); }
void JsonNode::AppendItem(float value) { AppendItem(ORVEX_FILE_ID::NumberNode(value)); }
void JsonNode::AppendItem(int32_t value) { AppendItem(ORVEX_FILE_ID::NumberNode(float(value))); }

void JsonNode::AppendItem(const ScriptRef<JsonNode>& node) {
    if (!node) return;
    if (kind != JsonKind::Array) {
        kind = JsonKind::Array;
        LogWarningLine("JsonNode: an item appended to a node that is no array made it one");
    }
    items->Add(node);
}

void JsonNode::AppendMember(const Str& name, bool value) { AppendMember(name, ORVEX_FILE_ID::BooleanNode(value)); }
void JsonNode::AppendMember(const Str& name, float value) { AppendMember(name, ORVEX_FILE_ID::NumberNode(value)); }
void JsonNode::AppendMember(const Str& name, int32_t value) { AppendMember(name, ORVEX_FILE_ID::NumberNode(float(value))); }

void JsonNode::AppendMember(const Str& name, const Str& value) {
    ScriptRef<JsonNode> node = ORVEX_FILE_ID::NodeOf(JsonKind::Text);
    node->text = value;
    AppendMember(name, node);
}

void JsonNode::AppendMember(const Str& name, const ScriptRef<JsonNode>& node) {
    if (!node) return;
    if (kind != JsonKind::Object) {
        kind = JsonKind::Object;
        LogWarningLine("JsonNode: a member appended to a node that is no object made it one");
    }
    // Both lists grow together, so lists of equal length go on matching by index. Equal names are
    // not looked for here; ReplaceMember does that.
    memberNames->Add(name);
    items->Add(node);
}

// Takes the old member out and appends the new one, so the member moves to the end: replacing a in
// a, b gives b, a. With a null node the old member goes and nothing is added.
void JsonNode::ReplaceMember(const Str& name, const ScriptRef<JsonNode>& node) {
    if (ContainsMember(name)) {
        // FindMember needs the name still in its list, so the item goes before the name.
        items->Remove(FindMember(name));
        for (int32_t i = 0; i < memberNames->get_Count(); ++i)
            if (System::String::CompareOrdinal(memberNames->get_Item(i), name) == 0) {
                memberNames->RemoveAt(i);
                break;
            }
    }
    AppendMember(name, node);
}

// Appends the other node's children to this one's without clearing them first, but overwrites the
// text, number, flag and kind. The children are shared, not copied, so a later change to one shows
// in both trees.
void JsonNode::TakeOver(const ScriptRef<JsonNode>& other) {
    // The counts are read before the loops, which would never end if a node took over itself.
    const int32_t itemCount = other->items->get_Count();
    for (int32_t i = 0; i < itemCount; ++i) items->Add(other->items->get_Item(i));
    const int32_t nameCount = other->memberNames->get_Count();
    for (int32_t i = 0; i < nameCount; ++i) memberNames->Add(other->memberNames->get_Item(i));
    text = other->text;
    number = other->number;
    booleanValue = other->booleanValue;
    kind = other->kind;
}

void JsonNode::Reset() {
    kind = JsonKind::Null;
    items->Clear();
    memberNames->Clear();
    text = System::String::get_Empty();
    number = 0;
    booleanValue = false;
}

// Copies by printing and reading back, so the copy shares no nodes but holds only what the text
// carries: an empty object or array prints as null and comes back as a null node.
ScriptRef<JsonNode> JsonNode::Duplicate() { return New<JsonNode>(Render()); }

void JsonNode::MergeFrom(const ScriptRef<JsonNode>& other) {
    if (other) Merge(this, other.Get(), 0);
}

void JsonNode::Merge(JsonNode* left, JsonNode* right, int32_t depth) {
    // Built nodes can nest past what reading allows, or hold themselves: merging stops where
    // printing does.
    if (depth > kMaxDepth) {
        LogLine("JsonNode: merging stops " + std::to_string(kMaxDepth) + " levels deep");
        return;
    }
    if (left->kind == JsonKind::Null) {
        left->TakeOver(right);
        return;
    }
    // Merging {"b":{"y":2},"a":5,"c":3} into {"a":1,"b":{"x":1}} gives
    // {"b":{"x":1,"y":2},"a":5,"c":3}: b merges in place, a is replaced and moves to the end, and
    // c is added.
    if (left->kind == JsonKind::Object && right->kind == JsonKind::Object) {
        for (int32_t i = 0; i < right->items->get_Count(); ++i) {
            const Str name = ORVEX_FILE_ID::NameAt(*right, i);
            const ScriptRef<JsonNode> value = right->items->get_Item(i);
            if (!value) continue;
            const bool present = left->ContainsMember(name);
            if (value->get_IsComposite() && present) {
                ScriptRef<JsonNode> target = left->FindMember(name);
                // If the existing member holds a text, number or boolean, this call changes
                // nothing, since no branch takes such a pair.
                if (target) Merge(target.Get(), value.Get(), depth + 1);
            } else if (present) {
                left->ReplaceMember(name, value);
            } else {
                left->AppendMember(name, value);
            }
        }
        return;
    }
    if (left->kind == JsonKind::Array && right->kind == JsonKind::Array) {
        if (right->items->get_Count() > left->items->get_Count()) {
            LogErrorLine("JsonNode: a longer array cannot merge into a shorter one");
            return;
        }
        for (int32_t i = 0; i < right->items->get_Count(); ++i) {
            const ScriptRef<JsonNode> mine = left->items->get_Item(i), theirs = right->items->get_Item(i);
            // Items merge by position and only when their kinds agree: [7,8] into [1,"x",3] gives
            // [7,"x",3].
            if (!mine || !theirs || mine->kind != theirs->kind) continue;
            if (mine->get_IsComposite()) Merge(mine.Get(), theirs.Get(), depth + 1);
            else left->items->set_Item(i, theirs);
        }
    }
}

JsonNode::Str JsonNode::Render() { return Render(0); }

JsonNode::Str JsonNode::Render(int32_t depth) {
    std::u16string out;
    RenderInto(out, depth);
    return StringFromUnits(out);
}

// Every level appends to the one text, so printing takes time and memory in proportion to it.
void JsonNode::RenderInto(std::u16string& out, int32_t depth) {
    using namespace ORVEX_FILE_ID;
    if (depth > kMaxDepth) {
        LogLine("JsonNode: printing stops " + std::to_string(kMaxDepth) + " levels deep");
        return;
    }
    // The depth rises here and again before the items, so each level of nesting indents by two
    // tabs. For [1,2] the lines are the opening bracket, two tabs with 1 and a comma, and two tabs
    // with 2 and the closing bracket.
    ++depth;
    switch (kind) {
    case JsonKind::Text: out.append(u"\"").append(UnitsOf(text)).append(u"\""); return;
    case JsonKind::Number: out.append(NumberText(number)); return;
    case JsonKind::Boolean: out.append(booleanValue ? u"true" : u"false"); return;
    case JsonKind::Object:
    case JsonKind::Array: break;
    default: out.append(u"null"); return;
    }
    if (items->get_Count() == 0) {
        out.append(u"null");
        return;
    }
    const bool isObject = kind == JsonKind::Object;
    out.append(isObject ? u"{" : u"[").append(kLineBreak);
    ++depth;
    for (int32_t i = 0; i < items->get_Count(); ++i) {
        const ScriptRef<JsonNode> value = items->get_Item(i);
        if (!value) continue;
        for (int32_t d = 0; d < depth; ++d) out.append(kIndent);
        if (isObject) out.append(u"\"").append(UnitsOf(NameAt(*this, i))).append(u"\":");
        value->RenderInto(out, depth);
        out.append(u",").append(kLineBreak);
    }
    // The last separator and line break; with no item printed, the opening bracket and line break.
    out.resize(out.size() - 2);
    out.append(isObject ? u"}" : u"]");
}

JsonNode::Str JsonNode::ToString() { return Render(); }

ScriptRef<JsonNode::StringMap> JsonNode::ToStringMap() {
    if (kind != JsonKind::Object) {
        LogWarningLine("JsonNode: only an object turns into a table of texts");
        return nullptr;
    }
    ScriptRef<StringMap> table = New<StringMap>();
    for (int32_t i = 0; i < items->get_Count(); ++i) {
        const Str name = ORVEX_FILE_ID::NameAt(*this, i);
        const ScriptRef<JsonNode> value = items->get_Item(i);
        const JsonKind valueKind = value ? value->kind : JsonKind::Null;
        // set_Item overwrites, so of several equal names the last wins here, while FindMember
        // answers the first. {"a":"x","b":2,"c":[1]} gives a and b; c is left out with a warning.
        if (valueKind == JsonKind::Text) table->set_Item(name, value->text);
        else if (valueKind == JsonKind::Number) table->set_Item(name, System::Double::ToString(value->number));
        else if (valueKind == JsonKind::Boolean) table->set_Item(name, System::Boolean::ToString(value->booleanValue));
        else LogWarningLine("JsonNode: member " + ToUtf8(name) + " is no text, number or boolean and is left out");
    }
    return table;
}

}  // namespace Game

// Overloads are registered with their full signature, because the name alone does not pick one.
// The names in braces follow the order of the parameters.
ORVEX_REGISTER(Game::JsonNode, Game::kGameImage, "", "JsonNode") {
    using Str = Self::Str;
    using Node = ScriptRef<Self>;
    c.field(ORVEX_FIELD(Public, items)).field(ORVEX_FIELD(Public, memberNames)).field(ORVEX_FIELD(Public, text))
     .field(ORVEX_FIELD(Public, kind)).field(ORVEX_FIELD(Public, number)).field(ORVEX_FIELD(Public, booleanValue))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(Game::JsonKind)), {"kind"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(bool)), {"value"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(float)), {"value"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<Self::StringMap>&)), {"table"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const Str&)), {"json"})
     .method(ORVEX_STATIC_METHOD(Public, CreateNull)).method(ORVEX_STATIC_METHOD(Public, CreateObject))
     .method(ORVEX_STATIC_METHOD(Public, CreateArray)).method(ORVEX_STATIC_METHOD(Public, op_Implicit), {"node"})
     .property("IsComposite", ORVEX_METHOD(Public, get_IsComposite), kNoAccessor)
     .property("ItemCount", ORVEX_METHOD(Public, get_ItemCount), kNoAccessor)
     .method(ORVEX_METHOD(Public, ContainsMember), {"name"}).method(ORVEX_METHOD(Public, FindMember), {"name"})
     .method(ORVEX_OVERLOAD(Public, get_Item, Node(int32_t)), {"index"})
     .method(ORVEX_OVERLOAD(Public, set_Item, void(int32_t, const Node&)), {"index", "value"})
     .method(ORVEX_OVERLOAD(Public, get_Item, Node(const Str&)), {"name"})
     .method(ORVEX_OVERLOAD(Public, set_Item, void(const Str&, const Node&)), {"name", "value"})
     .method(ORVEX_OVERLOAD(Public, AppendItem, void(bool)), {"value"})
     .method(ORVEX_OVERLOAD(Public, AppendItem, void(float)), {"value"})
     .method(ORVEX_OVERLOAD(Public, AppendItem, void(int32_t)), {"value"})
     .method(ORVEX_OVERLOAD(Public, AppendItem, void(const Node&)), {"node"})
     .method(ORVEX_OVERLOAD(Public, AppendMember, void(const Str&, bool)), {"name", "value"})
     .method(ORVEX_OVERLOAD(Public, AppendMember, void(const Str&, float)), {"name", "value"})
     .method(ORVEX_OVERLOAD(Public, AppendMember, void(const Str&, int32_t)), {"name", "value"})
     .method(ORVEX_OVERLOAD(Public, AppendMember, void(const Str&, const Str&)), {"name", "value"})
     .method(ORVEX_OVERLOAD(Public, AppendMember, void(const Str&, const Node&)), {"name", "node"})
     .method(ORVEX_METHOD(Public, ReplaceMember), {"name", "node"}).method(ORVEX_METHOD(Public, TakeOver), {"other"})
     .method(ORVEX_METHOD(Public, Reset)).method(ORVEX_METHOD(Public, Duplicate))
     .method(ORVEX_METHOD(Public, MergeFrom), {"other"})
     .method(ORVEX_OVERLOAD(Public, Render, Str())).method(ORVEX_OVERLOAD(Public, Render, Str(int32_t)), {"depth"})
     .method(ORVEX_METHOD(Public, ToString)).method(ORVEX_METHOD(Public, ToStringMap));
}
