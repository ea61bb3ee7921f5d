/*
 * Exercises JsonNode from text to tree and back: reading, printing, building by hand, merging and
 * conversion to string maps. Names and items are kept in two lists that pair by position, and many
 * of the checks are about what happens when these differ in length. Input that cannot be read
 * gives a node of kind Null, in several cases with a warning in the log. The limits on depth and
 * on the amount of text scanned are tested through the class's own constants, so the inputs follow
 * when those change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/JsonNode.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using Game::JsonKind;
using Game::JsonNode;
using Node = ScriptRef<JsonNode>;

// The constructor does the reading, and a failed read still returns a node, so the tests look at
// its kind and not at the pointer.
Node Read(const std::string& text) { return New<JsonNode>(ScriptString::FromUtf8(text)); }
ScriptRef<ScriptString> S(const char* text) { return ScriptString::FromUtf8(text); }
std::string NameOf(const Node& node, int32_t i) { return ToUtf8(node->memberNames->get_Item(i)); }

// Counts only messages that mention JsonNode, so log lines from elsewhere do not disturb the
// expected numbers.
size_t Warnings(const OrvexTest::LogCapture& log) {
    size_t count = 0;
    for (const auto& m : log.Get()) count += m.message.find("JsonNode") != std::string::npos;
    return count;
}

TEST(JsonNodeReading, ScalarsReadByTheirKeywordsNumbersAndQuotes) {
    // Each case also checks the fields its kind does not use, which must keep 0, false and empty
    // text. Keywords read in any of the letter cases listed. An escaped quote does not end the
    // text, and its backslash is kept. A lone quote reads as empty text.
    const struct { const char* text; JsonKind kind; double number; bool boolean; const char* str; } cases[] = {
        {"", JsonKind::Null, 0, false, ""},
        {"null", JsonKind::Null, 0, false, ""},
        {"TRUE", JsonKind::Boolean, 0, true, ""},
        {"False", JsonKind::Boolean, 0, false, ""},
        {"-2.5", JsonKind::Number, -2.5, false, ""},
        {"Infinity", JsonKind::Number, INFINITY, false, ""},
        {"-Infinity", JsonKind::Number, -INFINITY, false, ""},
        {"\"abc\"", JsonKind::Text, 0, false, "abc"},
        {"\"a\\\"b\"", JsonKind::Text, 0, false, "a\\\"b"},
        {"\"", JsonKind::Text, 0, false, ""},
    };
    for (const auto& c : cases) {
        Node node = Read(c.text);
        EXPECT_EQ(node->kind, c.kind) << c.text;
        EXPECT_EQ(node->number, c.number) << c.text;
        EXPECT_EQ(node->booleanValue, c.boolean) << c.text;
        EXPECT_EQ(ToUtf8(node->text), c.str) << c.text;
    }
}

TEST(JsonNodeReading, AnUnreadableTextIsNullWithAWarning) {
    OrvexTest::LogCapture log;
    EXPECT_EQ(Read("nonsense")->kind, JsonKind::Null);
    EXPECT_EQ(Warnings(log), 1u);
}

TEST(JsonNodeReading, ObjectsAndArraysReadTheirMembersAndNestedContainers) {
    Node object = Read("{\"a\":1,\"b\":\"x\"}");
    ASSERT_EQ(object->kind, JsonKind::Object);
    ASSERT_EQ(object->get_ItemCount(), 2);
    ASSERT_EQ(object->memberNames->get_Count(), 2);
    EXPECT_EQ(NameOf(object, 0), "a");
    EXPECT_EQ(NameOf(object, 1), "b");
    EXPECT_EQ(object->get_Item(0)->number, 1);
    EXPECT_EQ(ToUtf8(object->FindMember(S("b"))->text), "x");
    // An absent name gives an empty reference, not a node of kind Null, so a caller has to test it
    // before use.
    EXPECT_FALSE(object->FindMember(S("c")));

    Node array = Read("[1,[2,3]]");
    ASSERT_EQ(array->kind, JsonKind::Array);
    ASSERT_EQ(array->get_ItemCount(), 2);
    EXPECT_EQ(array->get_Item(0)->kind, JsonKind::Number);
    ASSERT_EQ(array->get_Item(1)->kind, JsonKind::Array);
    EXPECT_EQ(array->get_Item(1)->get_ItemCount(), 2);
    EXPECT_EQ(array->get_Item(1)->get_Item(1)->number, 3);
    // An index past the end or below zero gives an empty reference too.
    EXPECT_FALSE(array->get_Item(2));
    EXPECT_FALSE(array->get_Item(-1));

    // An empty pair of brackets reads as one item of kind Null, so a count of 1 does not prove
    // that the array held a value.
    Node empty = Read("[]");
    ASSERT_EQ(empty->get_ItemCount(), 1);
    EXPECT_EQ(empty->get_Item(0)->kind, JsonKind::Null);
}

TEST(JsonNodeReading, BracketsInsideQuotedTextLeaveTheRestOfTheContainerIntact) {
    // The bracket and brace inside the quotes must not count as nesting. If they did, the depth
    // would not come back down, the comma would not split the members, and b would be lost.
    Node node = Read("{\"a\":\"[x{\",\"b\":2}");
    ASSERT_EQ(node->get_ItemCount(), 2);
    EXPECT_EQ(ToUtf8(node->FindMember(S("a"))->text), "[x{");
    EXPECT_EQ(node->FindMember(S("b"))->number, 2);
}

// A colon with no quoted name before it is logged and adds no name; the value still becomes an item
// (a value after a space is unreadable text, with its own warning).
TEST(JsonNodeReading, AMissingMemberNameIsLoggedAndAddsNoName) {
    // The last case has two items but one name, so the name list is the shorter one. The third
    // logs twice: once for the missing name, once for the value that begins with a space.
    const struct { const char* text; int32_t items; std::vector<std::string> names; size_t logs; } cases[] = {
        {"{:\"b\"}", 1, {}, 1},
        {"{1:1}", 1, {}, 1},
        {"{a: \"b\"}", 1, {}, 2},
        {"{:1,\"b\":2}", 2, {"b"}, 1},
    };
    for (const auto& c : cases) {
        OrvexTest::LogCapture log;
        Node node = Read(c.text);
        ASSERT_EQ(node->kind, JsonKind::Object) << c.text;
        EXPECT_EQ(node->get_ItemCount(), c.items) << c.text;
        std::vector<std::string> names;
        for (int32_t i = 0; i < node->memberNames->get_Count(); ++i) names.push_back(NameOf(node, i));
        EXPECT_EQ(names, c.names) << c.text;
        // A missing name is left out altogether and not stored as an empty one.
        EXPECT_FALSE(node->ContainsMember(S(""))) << c.text;
        EXPECT_EQ(Warnings(log), c.logs) << c.text;
    }
}

TEST(JsonNodeReading, NestingBeyondTheLimitReadsAsNullWithAWarning) {
    // The brackets balance, so depth is the only reason for the read to stop.
    const int depth = JsonNode::kMaxDepth + 5;
    Node node;
    {
        OrvexTest::LogCapture log;
        node = Read(std::string(depth, '[').append("1").append(depth, ']'));
        EXPECT_EQ(Warnings(log), 1u);
    }
    // Follows the first item down until something other than an array turns up. The outermost
    // array is at depth 0, so depths 0 to kMaxDepth give kMaxDepth + 1 arrays, and the one below
    // them is the Null node.
    int levels = 0;
    while (node && node->kind == JsonKind::Array) {
        node = node->get_Item(0);
        ++levels;
    }
    ASSERT_TRUE(node);
    EXPECT_EQ(node->kind, JsonKind::Null);
    EXPECT_EQ(levels, JsonNode::kMaxDepth + 1);
}

// Reading scans every token once per level; past the limit on what one read scans, the rest of
// the text reads as null, with one warning.
TEST(JsonNodeReading, ATextThatTakesTooMuchReadingEndsInNull) {
    // At five eighths of the limit one scan of the text fits, but the scan for the array and the
    // one for its second item add up to ten eighths.
    const std::string large(JsonNode::kMaxReadUnits * 5 / 8, 'x');
    OrvexTest::LogCapture log;
    // The array's text and its first item fit; the second item's scan goes past the limit.
    Node node = Read("[1,\"" + large + "\",2]");
    ASSERT_EQ(node->kind, JsonKind::Array);
    ASSERT_EQ(node->get_ItemCount(), 3);
    EXPECT_EQ(node->get_Item(0)->number, 1);
    EXPECT_EQ(node->get_Item(1)->kind, JsonKind::Null);
    // Once the limit is passed even a one-digit item is read as Null, and it adds no warning of
    // its own.
    EXPECT_EQ(node->get_Item(2)->kind, JsonKind::Null);
    EXPECT_EQ(Warnings(log), 1u);
    // Below the limit the same text reads whole.
    Node small = Read("[1,\"" + std::string(100, 'x') + "\"]");
    EXPECT_EQ(ToUtf8(small->get_Item(1)->text), std::string(100, 'x'));
}

// Text after a container's own closing bracket that opens and closes again would hand on the
// span from the same start once more for each close, each longer than the last.
TEST(JsonNodeReading, SpansHandedOnAgainAfterTheClosingBracketReadAsNull) {
    {
        OrvexTest::LogCapture log;
        Node node = Read("[1][,3][4]");
        ASSERT_EQ(node->kind, JsonKind::Array);
        // The refused spans still take up places as Null items, so the count is 4 and the 3 stays
        // at index 2.
        ASSERT_EQ(node->get_ItemCount(), 4);
        EXPECT_EQ(node->get_Item(0)->number, 1);
        // "1][" and "3][4" start where "1" and "3" did; "3" starts after a comma.
        EXPECT_EQ(node->get_Item(1)->kind, JsonKind::Null);
        EXPECT_EQ(node->get_Item(2)->kind, JsonKind::Number);
        EXPECT_EQ(node->get_Item(2)->number, 3);
        EXPECT_EQ(node->get_Item(3)->kind, JsonKind::Null);
        EXPECT_EQ(Warnings(log), 0u);
    }
    // Read whole, these spans would add up to far more than one read may scan.
    std::string repeated = "{\"a\":\"b\"}";
    // The first object and 20000 repeats give the 20001 items expected below.
    for (int i = 0; i < 20000; ++i) repeated += "{\"a\":\"b\"}";
    OrvexTest::LogCapture log;
    Node node = Read(repeated);
    ASSERT_EQ(node->kind, JsonKind::Object);
    ASSERT_EQ(node->get_ItemCount(), 20001);
    EXPECT_EQ(ToUtf8(node->get_Item(0)->text), "b");
    // An ASSERT ends the test at the first wrong item, where an EXPECT could print thousands of
    // failures.
    for (int32_t i = 1; i < node->get_ItemCount(); ++i) ASSERT_EQ(node->get_Item(i)->kind, JsonKind::Null) << i;
    EXPECT_EQ(Warnings(log), 0u);
}

TEST(JsonNodePrinting, MembersIndentByDepthAndEmptyContainersPrintAsNull) {
    Node node = Read("{\"a\":1,\"b\":{\"c\":true}}");
    // Each container indents its members by two more tabs, so a has two and c has four. Closing
    // brackets follow the last value with no line break.
    EXPECT_EQ(ToUtf8(node->Render()), "{\n\t\t\"a\":1,\n\t\t\"b\":{\n\t\t\t\t\"c\":true}}");
    EXPECT_EQ(ToUtf8(Read("[\"x\",false]")->ToString()), "[\n\t\t\"x\",\n\t\tfalse]");
    EXPECT_EQ(ToUtf8(JsonNode::CreateObject()->Render()), "null");
    // Duplicate goes through the printed text. An object with no members prints as null, so its
    // copy comes back with kind Null and not Object.
    EXPECT_EQ(JsonNode::CreateObject()->Duplicate()->kind, JsonKind::Null);
    Node copy = node->Duplicate();
    EXPECT_EQ(ToUtf8(copy->Render()), ToUtf8(node->Render()));
    EXPECT_NE(copy.Get(), node.Get());
}

TEST(JsonNodePrinting, AQuoteInsideTextPrintsUnescapedAndDoesNotReadBack) {
    Node object = JsonNode::CreateObject();
    object->AppendMember(S("q"), S("a\"b"));
    // The inner quote is printed just as it is stored, which leaves three quotes in the value.
    EXPECT_EQ(ToUtf8(object->Render()), "{\n\t\t\"q\":\"a\"b\"}");
    // The odd quote leaves the closing brace inside a quote, so no value reads back.
    Node back = object->Duplicate();
    EXPECT_EQ(back->kind, JsonKind::Object);
    EXPECT_FALSE(back->FindMember(S("q")));
}

// Each container adds two levels, so the innermost printed array is the 501st; what lies deeper
// prints as nothing, once logged.
TEST(JsonNodePrinting, DeeplyNestedArraysPrintToTheDepthLimitInOneText) {
    Node node = Read(std::string(JsonNode::kMaxDepth, '[') + std::string(JsonNode::kMaxDepth, ']'));
    // The printed array numbered n from 0 is at depth 2n, and 2n may go up to kMaxDepth, so
    // kMaxDepth / 2 + 1 arrays are printed.
    const int printed = JsonNode::kMaxDepth / 2 + 1;
    std::string expected;
    // Each level opens with a line break and two tabs more than the level around it: two at level
    // 0, four at level 1. The innermost array has its tabs but no content, and the closing
    // brackets follow in one run.
    for (int level = 0; level < printed; ++level) expected += "[\n" + std::string(size_t(2 * level + 2), '\t');
    expected += std::string(size_t(printed), ']');
    // The capture starts after the read, so the one warning counted comes from printing.
    OrvexTest::LogCapture log;
    EXPECT_EQ(ToUtf8(node->Render()), expected);
    EXPECT_EQ(Warnings(log), 1u);
}

TEST(JsonNodePrinting, PrintingStopsAtTheDepthLimit) {
    OrvexTest::LogCapture log;
    // Render takes the depth to start from, so the limit can be passed directly with a single
    // value. Even a plain true then prints as empty text.
    EXPECT_EQ(ToUtf8(New<JsonNode>(true)->Render(JsonNode::kMaxDepth + 1)), "");
    EXPECT_EQ(Warnings(log), 1u);
}

TEST(JsonNodeBuilding, AppendingChangesTheKindWithAWarningAndKeepsEarlierItems) {
    OrvexTest::LogCapture log;
    Node node = JsonNode::CreateArray();
    node->AppendItem(1);
    node->AppendItem(true);
    // An empty reference is ignored without a warning, so the count stays at 2.
    node->AppendItem(Node());
    EXPECT_EQ(node->get_ItemCount(), 2);
    EXPECT_EQ(Warnings(log), 0u);
    // A member cannot go into an array, so the node becomes an object and logs that once. The two
    // unnamed items stay in front, which leaves three items and one name.
    node->AppendMember(S("n"), 2.5f);
    EXPECT_EQ(node->kind, JsonKind::Object);
    EXPECT_EQ(node->get_ItemCount(), 3);
    EXPECT_EQ(node->memberNames->get_Count(), 1);
    EXPECT_EQ(Warnings(log), 1u);
    // Names pair with items by position; items past the last name print under an empty name.
    EXPECT_EQ(ToUtf8(node->Render()), "{\n\t\t\"n\":1,\n\t\t\"\":true,\n\t\t\"\":2.5}");
}

TEST(JsonNodeBuilding, ReplacingAMemberMovesItToTheEnd) {
    Node node = Read("{\"a\":1,\"b\":2}");
    // The old member is taken out and the new one is added at the end. Name and item move
    // together, so looking up either name still finds its own value.
    node->set_Item(S("a"), New<JsonNode>(7.0f));
    ASSERT_EQ(node->get_ItemCount(), 2);
    EXPECT_EQ(NameOf(node, 0), "b");
    EXPECT_EQ(NameOf(node, 1), "a");
    EXPECT_EQ(node->get_Item(S("a"))->number, 7);
    EXPECT_TRUE(node->ContainsMember(S("b")));
    EXPECT_FALSE(Read("[1]")->ContainsMember(S("b")));
    // Reset drops the items and the kind together, so the node can be built up again as something
    // else.
    node->Reset();
    EXPECT_EQ(node->kind, JsonKind::Null);
    EXPECT_EQ(node->get_ItemCount(), 0);
}

TEST(JsonNodeMerging, ObjectsMergeMemberByMemberAndArraysPositionByPosition) {
    Node left = Read("{\"a\":1,\"o\":{\"x\":1},\"l\":[1,\"s\"]}");
    // Members of the same name and kind merge: a takes the new number, and o gets y beside its own
    // x. In l the first position becomes 5, while the second keeps its text because the other side
    // has a boolean there. The member n exists only on the right and is added.
    left->MergeFrom(Read("{\"a\":2,\"o\":{\"y\":2},\"l\":[5,true],\"n\":\"new\"}"));
    EXPECT_EQ(left->FindMember(S("a"))->number, 2);
    EXPECT_EQ(left->FindMember(S("o"))->FindMember(S("x"))->number, 1);
    EXPECT_EQ(left->FindMember(S("o"))->FindMember(S("y"))->number, 2);
    Node list = left->FindMember(S("l"));
    EXPECT_EQ(list->get_Item(0)->number, 5);
    EXPECT_EQ(list->get_Item(1)->kind, JsonKind::Text);
    EXPECT_EQ(ToUtf8(left->FindMember(S("n"))->text), "new");

    // A Null node has nothing to keep, so it takes on the kind and the items of the other side.
    Node empty = New<JsonNode>();
    empty->MergeFrom(Read("[1,2]"));
    EXPECT_EQ(empty->kind, JsonKind::Array);
    EXPECT_EQ(empty->get_ItemCount(), 2);

    OrvexTest::LogCapture log;
    Node shorter = Read("[1]");
    // When the other array is longer the merge is turned down as a whole: one warning, and even
    // position 0 keeps its 1.
    shorter->MergeFrom(Read("[2,3]"));
    EXPECT_EQ(shorter->get_Item(0)->number, 1);
    EXPECT_EQ(Warnings(log), 1u);
}

// Built nodes may hold themselves, which reading never makes: merging one into itself recursed
// without end.
TEST(JsonNodeMerging, ANodeThatHoldsItselfMergesToTheDepthLimitAndStops) {
    Node list = JsonNode::CreateArray();
    list->AppendItem(1);
    // The list holds itself by reference and not as a copy, so following item 1 never reaches an
    // end.
    list->AppendItem(list);
    Node object = JsonNode::CreateObject();
    object->AppendMember(S("self"), object);
    object->AppendMember(S("n"), 1);
    OrvexTest::LogCapture log;
    list->MergeFrom(list);
    object->MergeFrom(object);
    // Each merge runs down to the limit and logs once. Along the way it meets items already
    // present with the same kind, so it adds none and the counts stay as they were.
    EXPECT_EQ(Warnings(log), 2u);
    EXPECT_EQ(list->get_ItemCount(), 2);
    EXPECT_EQ(list->get_Item(1), list);
    EXPECT_EQ(object->FindMember(S("self")), object);
    EXPECT_EQ(object->FindMember(S("n"))->number, 1);
    list->Reset();   // no cycle left behind
    object->Reset();
}

TEST(JsonNodeMaps, AnObjectBecomesATableOfTextsAndOtherKindsGiveNone) {
    OrvexTest::LogCapture log;
    // Only texts, numbers and booleans can become map values. The array under o is skipped with a
    // warning, so three of the four members arrive. A boolean becomes True with a capital, unlike
    // the lowercase word that Render prints.
    ScriptRef<JsonNode::StringMap> map = Read("{\"t\":\"x\",\"n\":250,\"b\":true,\"o\":[1]}")->ToStringMap();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->get_Count(), 3);
    EXPECT_EQ(ToUtf8(map->get_Item(S("t"))), "x");
    EXPECT_EQ(ToUtf8(map->get_Item(S("n"))), "250");
    EXPECT_EQ(ToUtf8(map->get_Item(S("b"))), "True");
    EXPECT_EQ(Warnings(log), 1u);
    EXPECT_FALSE(Read("[1]")->ToStringMap());

    // The types do not survive the way through the map: n comes back as text and not as a number.
    Node fromTable = New<JsonNode>(map);
    EXPECT_EQ(fromTable->kind, JsonKind::Object);
    EXPECT_EQ(ToUtf8(fromTable->FindMember(S("n"))->text), "250");
}

}}  // namespace ::ORVEX_FILE_ID
