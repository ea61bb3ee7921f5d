/*
 * Drives the script runtime's XML writer, reader and serializer over in-memory strings and
 * temporary files, and compares exact text, error positions and exception names. Two small script
 * classes are registered first so that the serializer can work from their fields: one it handles
 * and one it refuses. Text enters the runtime through S and is compared as UTF-8 after ToUtf8. The
 * reader tests flatten a whole document into one line of node codes, while the serializer tests go
 * from object to text and back with the same serializer.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Console.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/ClassLibrary/File.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/TextReader.h"
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlReader.h"
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlSerializer.h"
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlTextWriter.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace XmlScripts {
// A string-list record as the game reads its word lists.
class WordLists final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WordLists);
public:
    // The list and the array are both written as a wrapper element with one string child per item,
    // so the round trip covers the two collection kinds side by side.
    ScriptRef<System::List<ScriptRef<ScriptString>>> firstWords;
    ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> lastWords;
    ScriptRef<ScriptString> title;
    int32_t version;
    bool enabled;
    // Registered below as the script constructor, so it also runs for deserialized objects: a
    // document without a version element still yields 7.
    void ctor() { version = 7; }
};
// XmlSerializer refuses this type with InvalidOperationException as soon as it is constructed for
// it. The type has a single float field and registers no constructor.
class Unwritable final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Unwritable);
public:
    float ratio;
};
}  // namespace XmlScripts

// The serialized elements come out in the order the fields are registered here, which is also
// their declaration order; the round trip compares that order exactly.
ORVEX_REGISTER(XmlScripts::WordLists, "TestScripts", "XmlScripts", "WordLists") {
    c.field(ORVEX_FIELD(Public, firstWords)).field(ORVEX_FIELD(Public, lastWords)).field(ORVEX_FIELD(Public, title))
     .field(ORVEX_FIELD(Public, version)).field(ORVEX_FIELD(Public, enabled)).ctor(ORVEX_METHOD(Public, ctor));
}
ORVEX_REGISTER(XmlScripts::Unwritable, "TestScripts", "XmlScripts", "Unwritable") { c.field(ORVEX_FIELD(Public, ratio)); }

namespace { namespace ORVEX_FILE_ID {

using namespace System::Xml;
using System::IO::StringReader;
using System::IO::StringWriter;
using System::IO::TextReader;
using System::IO::TextWriter;
using Serialization::XmlSerializer;
using XmlScripts::WordLists;

// Converts UTF-8 text to the runtime's string type, which the writer, reader and file calls take.
ScriptRef<ScriptString> S(const std::string& text) { return ScriptString::FromUtf8(text); }

TEST(XmlTextWriter, WritesIndentedAndCompactDocuments) {
    // Both passes make the same calls. The compact expectation is derived from the indented one,
    // so the two layouts may differ only in the whitespace between tags.
    for (Formatting formatting : {Formatting::Indented, Formatting::None}) {
        // The test keeps its own reference to the StringWriter, because the result is read from it
        // and not from the XmlTextWriter.
        auto text = New<StringWriter>();
        auto w = New<XmlTextWriter>(ScriptRef<TextWriter>(text));
        w->set_Formatting(formatting);
        w->WriteStartDocument();
        w->WriteStartElement(S("report"));
        // The value holds the characters that must be escaped inside a double-quoted attribute:
        // less-than, ampersand and the quote itself.
        w->WriteAttributeString(S("when"), S("a<b & \"c\""));
        w->WriteComment(S(" scores "));
        w->WriteStartElement(S("score"));
        w->WriteAttributeString(S("level"), S("1"));
        // An element without content closes as a self-closing tag; WriteFullEndElement further
        // down forces a separate end tag for the same situation.
        w->WriteEndElement();
        // Character 1 is not legal in XML 1.0, yet the writer does not raise: it comes out as a
        // hexadecimal character reference.
        w->WriteElementString(S("name"), S("Tom & <Jerry>\x01"));
        w->WriteStartElement(S("mixed"));
        // Text before a child turns indentation off for the rest of this element, since added
        // whitespace would become part of its content.
        w->WriteString(S("text "));
        w->WriteElementString(S("b"), S("bold"));
        w->WriteEndElement();
        w->WriteStartElement(S("full"));
        w->WriteFullEndElement();
        // The report element is still open here, and this call closes it.
        w->WriteEndDocument();
        // The declaration names utf-16 because the target is a string writer; the file tests below
        // get utf-8.
        const std::string indented =
            "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
            "<report when=\"a&lt;b &amp; &quot;c&quot;\">\n"
            "  <!-- scores -->\n"
            "  <score level=\"1\" />\n"
            "  <name>Tom &amp; &lt;Jerry&gt;&#x1;</name>\n"
            "  <mixed>text <b>bold</b></mixed>\n"
            "  <full></full>\n"
            "</report>";
        std::string compact;
        for (char c : indented)
            if (c != '\n') compact += c;
        // With the newlines gone, indentation is left as pairs of spaces before a tag. The single
        // space after "text" survives because the search needs two.
        for (size_t at; (at = compact.find("  <")) != std::string::npos;) compact.erase(at, 2);
        EXPECT_EQ(ToUtf8(text->ToString()), formatting == Formatting::Indented ? indented : compact);
    }
}

TEST(XmlTextWriter, AReportFileIsWrittenWholeAtClose) {
    OrvexTest::TemporaryFolder folder;
    const ScriptRef<ScriptString> path = S(folder.Join("report.xml"));
    // Known old content tells a target that has not been touched yet from one that was truncated
    // when the writer opened it.
    System::IO::File::WriteAllText(path, S("old"));
    // The second argument is the encoding object; with null the declaration names utf-8.
    auto w = New<XmlTextWriter>(path, ScriptRef<ScriptObject>());
    w->WriteStartDocument();
    w->WriteStartElement(S("run"));
    w->WriteElementString(S("score"), S("10"));
    EXPECT_EQ(ToUtf8(System::IO::File::ReadAllText(path)), "old");   // nothing on disk mid-document
    // Close ends the open run element as well as writing the file. The output has no line breaks
    // because no formatting was set.
    w->Close();
    EXPECT_EQ(ToUtf8(System::IO::File::ReadAllText(path)), "<?xml version=\"1.0\" encoding=\"utf-8\"?><run><score>10</score></run>");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { w->WriteStartElement(S("late")); }), "InvalidOperationException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { New<XmlTextWriter>(S("/etc/report.xml"), ScriptRef<ScriptObject>()); }),
              "UnauthorizedAccessException");
}

TEST(XmlTextWriter, AFileWritesTheMarkOfItsEncodingAndTheStandaloneFlagWhenGiven) {
    OrvexTest::TemporaryFolder folder;
    const ScriptRef<ScriptString> path = S(folder.Join("marked.xml"));
    // The true argument asks for the UTF-8 byte order mark at the start of the file.
    auto w = New<XmlTextWriter>(path, ScriptRef<ScriptObject>(New<System::Text::UTF8Encoding>(true)));
    // False is written as standalone "no"; the call without an argument leaves that attribute out.
    w->WriteStartDocument(false);
    w->WriteStartElement(S("run"));
    w->Close();
    // Raw bytes keep the leading EF BB BF visible to the comparison, with no decoding step in
    // between.
    const ScriptRef<ScriptArray> bytes = System::IO::File::ReadAllBytes(path);
    const std::string text(bytes->Data(), size_t(bytes->GetLength()));
    EXPECT_EQ(text, "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?><run />");
}

// One writer serves the whole test, so a refused call must leave it usable for the next. It moves
// from empty, to an open root with text, to a finished root, and each state rejects different
// calls.
TEST(XmlTextWriter, RefusesWhatWouldNotBeWellFormed) {
    auto w = New<XmlTextWriter>(ScriptRef<TextWriter>(New<StringWriter>()));
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { w->WriteEndElement(); }), "InvalidOperationException");
    // A name may neither start with a digit nor contain a space.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { w->WriteStartElement(S("1st")); }), "ArgumentException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { w->WriteStartElement(S("a b")); }), "ArgumentException");
    w->WriteStartElement(S("root"));
    // Text completes the start tag, after which no attribute can be added to it.
    w->WriteString(S("x"));
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { w->WriteAttributeString(S("late"), S("1")); }), "InvalidOperationException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { w->WriteComment(S("a--b")); }), "ArgumentException");
    // This text would end the CDATA section early, as the double hyphen above would break the
    // comment.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { w->WriteCData(S("]]>")); }), "ArgumentException");
    w->WriteEndElement();
    // The root is complete, so a second top-level element is refused, and a declaration can no
    // longer come first.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { w->WriteStartElement(S("second")); }), "InvalidOperationException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { w->WriteStartDocument(); }), "InvalidOperationException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { New<XmlTextWriter>(ScriptRef<TextWriter>()); }), "ArgumentNullException");
}

// Gives one entry per node: type number, depth and name, then "=" with the value if there is one,
// and "/" for an empty element. An element b at depth 1 holding the text 1 becomes "1:1:b 3:2:=1
// 15:1:b ", with the trailing space kept.
std::string Nodes(const std::string& document) {
    auto r = XmlReader::Create(ScriptRef<TextReader>(New<StringReader>(S(document))));
    std::string out;
    while (r->Read()) {
        // The numbers seen in the expectations are 1 element, 3 text, 4 CDATA, 8 comment, 10
        // document type, 13 whitespace, 15 end element and 17 declaration.
        out += std::to_string(int(r->get_NodeType())) + ":" + std::to_string(r->get_Depth()) + ":" + ToUtf8(r->get_Name());
        // The value is dereferenced for each node, so it must be a non-null string even for nodes
        // that have no value.
        if (r->get_Value()->GetLength()) out += "=" + ToUtf8(r->get_Value());
        if (r->get_IsEmptyElement()) out += "/";
        out += " ";
    }
    // This has to be EXPECT: the ASSERT macros return without a value and do not compile in a
    // function that returns a string.
    EXPECT_TRUE(r->get_EOF());
    return out;
}

TEST(XmlReader, ReadsTheNodesOfADocument) {
    // The letter t, the named reference and the two numeric ones (65 is A, hexadecimal 42 is B)
    // merge into one text node, while the CDATA section stays separate. Attributes are not
    // reported as nodes, and the newlines outside the root yield nothing.
    EXPECT_EQ(Nodes("<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ELEMENT r ANY>]><r a='1'><x/>t&amp;&#65;&#x42;<![CDATA[<c>]]><!--n--></r>\n"),
              "17:0:xml=version=\"1.0\" 10:0: 1:0:r 1:1:x/ 3:1:=t&AB 4:1:=<c> 8:1:=n 15:0:r ");
    // Whitespace between tags inside the root is reported as type 13, and the carriage return and
    // line feed pair is normalised to one line feed.
    EXPECT_EQ(Nodes("<a>\r\n <b>1</b>\n</a>"), "1:0:a 13:1:=\n  1:1:b 3:2:=1 15:1:b 13:1:=\n 15:0:a ");
    auto r = XmlReader::Create(ScriptRef<TextReader>(New<StringReader>(S("<e k=\"v&lt;\" n='2'/>"))));
    ASSERT_TRUE(r->Read());
    EXPECT_EQ(r->get_AttributeCount(), 2);
    // References in attribute values are decoded, and an absent name gives null rather than an
    // empty string.
    EXPECT_EQ(ToUtf8(r->GetAttribute(S("k"))), "v<");
    EXPECT_FALSE(r->GetAttribute(S("missing")));
}

TEST(XmlReader, AMalformedDocumentRaisesXmlExceptionWithItsLine) {
    const struct { const char* document; const char* message; } cases[] = {
        {"", "Root element is missing. Line 1, position 1."},
        {"<a>\n<b>\n</a>", "The 'b' start tag does not match the end tag of 'a'. Line 3, position 1."},
        {"<a>\n  <b>", "Unexpected end of file has occurred. The following elements are not closed: b. Line 2, position 6."},
        {"<a/><b/>", "There are multiple root elements. Line 1, position 5."},
        {"text<a/>", "Data at the root level is invalid. Line 1, position 1."},
        {"<a x='1' x='2'/>", "An attribute is given twice. Line 1, position 10."},
        {"<a>&nbsp;</a>", "Reference to an undeclared entity. Line 1, position 4."},
        {"<a>&#0;</a>", "Invalid character reference. Line 1, position 4."},
        {"<a x=1/>", "A quoted attribute value is expected. Line 1, position 6."},
        {"<a x='<'/>", "'<' is not allowed in an attribute value. Line 1, position 7."},
        {"<a><!-- x -- y --></a>", "'--' is not allowed in a comment. Line 1, position 4."},
        {"<a><![CDATA[ open", "Unexpected end of file in a CDATA section. Line 1, position 13."},
        {" <?xml version='1.0'?><a/>", "Unexpected XML declaration. The XML declaration must be the first node in the document. Line 1, position 2."},
        {"<1a/>", "Name expected. Line 1, position 2."},
        {"</a>", "Unexpected end tag. Line 1, position 1."},
        {"<a>\x01</a>", "Invalid character in text. Line 1, position 4."},
    };
    for (const auto& c : cases) {
        auto r = XmlReader::Create(ScriptRef<TextReader>(New<StringReader>(S(c.document))));
        try {
            // Reads to the end because some errors appear only after valid nodes, such as the
            // second root element.
            while (r->Read()) {}
            ADD_FAILURE() << "no exception for " << c.document;
        } catch (const ScriptException& e) {
            EXPECT_EQ(e.GetException()->GetClass()->GetFullName(), "System.Xml.XmlException");
            EXPECT_EQ(ToUtf8(e.GetException()->message), c.message) << c.document;
        }
        EXPECT_FALSE(r->Read());   // a failed reader stays finished
    }
}

TEST(XmlSerializer, StringListRecordsRoundTrip) {
    // The title stays null and its element is missing from the text, while version is not set here
    // and gets its 7 from the constructor.
    auto lists = New<WordLists>();
    lists->firstWords = NewList<ScriptRef<ScriptString>>();
    lists->firstWords->Add(S("Red"));
    lists->firstWords->Add(S("A&B"));
    lists->lastWords = ScriptArrayOf<ScriptRef<ScriptString>>::Create(2);
    lists->lastWords->Set(0, S("Fox"));
    // Unlike a null field, a null item is still written, marked as nil, so the array keeps its
    // length of 2 when read back.
    lists->lastWords->Set(1, nullptr);
    lists->enabled = true;
    auto serializer = New<XmlSerializer>(ScriptRef<System::Type>(System::Type::Of(WordLists::StaticClass())));
    auto text = New<StringWriter>();
    serializer->Serialize(ScriptRef<TextWriter>(text), lists);
    const std::string xml = ToUtf8(text->ToString());
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<WordLists xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <firstWords>\n    <string>Red</string>\n    <string>A&amp;B</string>\n  </firstWords>\n"
              "  <lastWords>\n    <string>Fox</string>\n    <string xsi:nil=\"true\" />\n  </lastWords>\n"
              "  <version>7</version>\n  <enabled>true</enabled>\n"
              "</WordLists>");
    // The result arrives as a general script object and is converted. The text still declares
    // utf-16, which does no harm here because the reader is given characters and not bytes.
    auto back = ScriptRef<WordLists>::FromObject(
        serializer->Deserialize(XmlReader::Create(ScriptRef<TextReader>(New<StringReader>(S(xml))))).Object());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->firstWords->get_Count(), 2);
    EXPECT_EQ(ToUtf8(back->firstWords->get_Item(1)), "A&B");
    ASSERT_EQ(back->lastWords->GetLength(), 2);
    EXPECT_FALSE(back->lastWords->Get(1));
    EXPECT_FALSE(back->title);
    EXPECT_EQ(back->version, 7);
    EXPECT_TRUE(back->enabled);

    // Missing elements keep the constructor's values; unknown ones are skipped; an empty list is empty.
    auto sparse = ScriptRef<WordLists>::FromObject(serializer->Deserialize(ScriptRef<TextReader>(New<StringReader>(
        S("<WordLists><extra><deep/></extra><firstWords /><title>T</title></WordLists>")))).Object());
    EXPECT_EQ(sparse->firstWords->get_Count(), 0);
    EXPECT_EQ(ToUtf8(sparse->title), "T");
    EXPECT_EQ(sparse->version, 7);
    // Null and not empty: the element is missing, and the constructor sets nothing but version.
    EXPECT_FALSE(sparse->lastWords);
}

TEST(XmlSerializer, BadDocumentsAndTypesRaiseTheRuntimesExceptions) {
    auto serializer = New<XmlSerializer>(ScriptRef<System::Type>(System::Type::Of(WordLists::StaticClass())));
    const struct { const char* document; const char* message; const char* inner; } cases[] = {
        {"<WordLists>\n  <firstWords>\n    <string>x</strin>\n", "There is an error in XML document (3, 14).", "XmlException"},
        {"<WordLists><version>seven</version></WordLists>", "There is an error in XML document (1, 12).", "FormatException"},
        {"<Other/>", "<Other xmlns=''> was not expected.", nullptr},
    };
    for (const auto& c : cases) {
        try {
            serializer->Deserialize(ScriptRef<TextReader>(New<StringReader>(S(c.document))));
            ADD_FAILURE() << c.document;
        } catch (const ScriptException& e) {
            EXPECT_EQ(e.GetException()->GetClass()->name, "InvalidOperationException");
            EXPECT_EQ(ToUtf8(e.GetException()->message), c.message) << c.document;
            if (c.inner) {
                ASSERT_TRUE(e.GetException()->innerException);
                EXPECT_EQ(e.GetException()->innerException->GetClass()->name, c.inner);
            }
        }
    }
    // Both refusals come from the constructor, so an unusable type shows up before any document is
    // read or written.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] {
                  New<XmlSerializer>(ScriptRef<System::Type>(System::Type::Of(XmlScripts::Unwritable::StaticClass())));
              }),
              "InvalidOperationException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { New<XmlSerializer>(ScriptRef<System::Type>()); }), "ArgumentNullException");
}

}}  // namespace ::ORVEX_FILE_ID
