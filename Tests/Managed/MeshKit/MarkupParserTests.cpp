/*
 * Feeds short markup strings to the parser and inspects the tree of nodes it returns. Parse gives
 * back a root node that stands for no tag and holds the top-level elements as children, so each
 * check starts from the root and walks down with Child. The cases pin a tolerant scanner: tags
 * open and close levels by count, malformed input yields fewer nodes or attributes, and too much
 * nesting empties the result and logs an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "Managed/MeshKit/MeshDeformXmlAttribute.h"
#include "Managed/MeshKit/MeshDeformXmlNode.h"
#include "Managed/MeshKit/MeshDeformXmlParser.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::MeshDeformXmlNode;
using MeshKit::MeshDeformXmlParser;
using Node = ScriptRef<MeshDeformXmlNode>;

Node Parse(const std::string& text) { return MeshDeformXmlParser::Parse(ScriptString::FromUtf8(text)); }
Node Child(const Node& node, int32_t i) { return node->children->get_Item(i); }
std::string Name(const Node& node) { return node->tagName->ToUtf8(); }

// "name=value" for each attribute, in order.
std::vector<std::string> Attributes(const Node& node) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < node->attributes->get_Count(); ++i)
        out.push_back(node->attributes->get_Item(i)->name->ToUtf8() + "=" + node->attributes->get_Item(i)->value->ToUtf8());
    return out;
}

TEST(MarkupParserTest, ElementsNestAndKeepTheirAttributesInOrder) {
    const Node root = Parse("<a>text never read<b p=\"1\" q=\"2\"/></a>");
    ASSERT_EQ(root->children->get_Count(), 1);
    const Node a = Child(root, 0);
    EXPECT_EQ(Name(a), "a");
    EXPECT_EQ(a->parent.Get(), root.Get());
    ASSERT_EQ(a->children->get_Count(), 1);
    const Node b = Child(a, 0);
    EXPECT_EQ(Name(b), "b");
    EXPECT_EQ(Attributes(b), (std::vector<std::string>{"p=1", "q=2"}));
    EXPECT_EQ(b->children->get_Count(), 0);
}

TEST(MarkupParserTest, AttributeTextsFollowTheirQuotes) {
    // The tag's end is found before its attributes are read. In the third case the tag text stops
    // at e v="a, whose quote never closes, so v is dropped and w, lying beyond the '>', is never
    // seen.
    const struct { const char* text; std::vector<std::string> attributes; } cases[] = {
        {"<e   wide=\"1\"    apart=\"2\"/>", {"wide=1", "apart=2"}},
        {"<e v=\"a b = c\" w=\"x\"/>", {"v=a b = c", "w=x"}},
        {"<e v=\"a>b\" w=\"x\"/>", {}},                              // '>' in a value ends the tag
        {"<e\n  first=\"1\"\r\n  second=\"2\"/>", {"first=1", "second=2"}},   // attributes on their own lines
        {"<e open=\"never closed/>", {}},
    };
    for (const auto& c : cases) {
        const Node root = Parse(c.text);
        // At least one child is enough here, and the assertion must stop the test before Child
        // indexes an empty list.
        ASSERT_GE(root->children->get_Count(), 1) << c.text;
        EXPECT_EQ(Name(Child(root, 0)), "e") << c.text;
        EXPECT_EQ(Attributes(Child(root, 0)), c.attributes) << c.text;
    }
}

TEST(MarkupParserTest, LevelsOpenAndCloseByCountAlone) {
    EXPECT_EQ(Parse("no tags at all")->children->get_Count(), 0);
    EXPECT_EQ(Parse("<unclosed attr=\"1\"")->children->get_Count(), 0);
    // "a/" opens no level; a declaration opens one; an end tag closes whatever is current.
    const Node root = Parse("<?xml version=\"1.0\"?><a/><b><c></x><d/>");
    // Traced: ?xml opens level one, a is added under it, b and c open two more, </x> closes c
    // although the names differ, and d therefore lands in b beside c.
    ASSERT_EQ(root->children->get_Count(), 1);
    const Node declaration = Child(root, 0);
    EXPECT_EQ(Name(declaration), "?xml");
    ASSERT_EQ(declaration->children->get_Count(), 2);
    EXPECT_EQ(Name(Child(declaration, 0)), "a");
    const Node b = Child(declaration, 1);
    ASSERT_EQ(b->children->get_Count(), 2);
    EXPECT_EQ(Name(Child(b, 0)), "c");
    EXPECT_EQ(Name(Child(b, 1)), "d");
}

TEST(MarkupParserTest, SurplusEndTagsAndEmptyTagsAreSkipped) {
    // An end tag at the root has nothing to close and must leave the root current, or c would have
    // no parent to join.
    const Node root = Parse("</a></b><><c/>");
    ASSERT_EQ(root->children->get_Count(), 1);
    EXPECT_EQ(Name(Child(root, 0)), "c");
}

TEST(MarkupParserTest, DocumentsNestedTooDeeplyAreRefusedWithAnError) {
    std::string deep;
    for (int32_t i = 0; i < MeshDeformXmlParser::kMaxDepth; ++i) deep += "<g>";
    // The self-closing leaf opens no level, so exactly kMaxDepth open levels still pass.
    const Node allowed = Parse(deep + "<leaf/>");
    EXPECT_EQ(allowed->children->get_Count(), 1);
    OrvexTest::LogCapture log;
    // One more <g> crosses the limit. The whole tree is discarded, not cut off at the limit, so
    // even the outermost g is missing from the root.
    const Node refused = Parse(deep + "<g><leaf/>");
    EXPECT_EQ(refused->children->get_Count(), 0);
    EXPECT_TRUE(MeshKitTests::Logged(log, "deeper than 256"));
}

}}  // namespace ::ORVEX_FILE_ID
