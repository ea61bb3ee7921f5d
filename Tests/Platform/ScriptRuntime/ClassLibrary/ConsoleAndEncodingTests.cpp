/*
 * Checks console redirection, text encodings and the script text writers by comparing exact bytes
 * and exception names. Input goes through ArrayOf into a script byte array, and results come back
 * through Bytes or ToUtf8, so expectations can be written as plain C++ strings. The console's
 * current writer is shared by the whole process: the first test replaces it and puts the host
 * writer back, and the last test reads it again and expects the host writer's encoding.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Console.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <gtest/gtest.h>

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

using System::Text::Encoding;

TEST(Console, SetOutRedirectsWrites) {
    // The test keeps its own reference to the writer, so the text can still be read after the
    // console has let go of it.
    auto writer = New<System::IO::StringWriter>();
    System::Console::SetOut(writer);
    System::Console::Write(ScriptString::FromUtf8("a"));
    System::Console::WriteLine(ScriptString::FromUtf8("b"));
    // Setting null brings back the host's writer, as the class name below confirms. Without this
    // step later tests would write into the StringWriter.
    System::Console::SetOut(nullptr);
    EXPECT_EQ(ToUtf8(writer->ToString()), "ab\n");
    EXPECT_EQ(System::Console::get_Out()->GetClass()->name, "HostConsoleWriter");
}

// The explicit length keeps zero bytes, which UTF-16 output contains; building from a plain char
// pointer would stop at the first one.
std::string Bytes(const ScriptRef<ScriptArray>& a) { return std::string(a->Data(), size_t(a->GetLength())); }

ScriptRef<ScriptArray> ArrayOf(const std::string& bytes) {
    ScriptRef<ScriptArray> a = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), int32_t(bytes.size()));
    std::memcpy(a->Data(), bytes.data(), bytes.size());
    return a;
}

TEST(Encoding, Utf8AndAsciiRoundTripsAndReplacements) {
    const ScriptRef<ScriptString> text = ScriptString::FromUtf8("h\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(Bytes(Encoding::GetBytes(Encoding::Kind::Utf8, text)), "h\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(Bytes(Encoding::GetBytes(Encoding::Kind::Ascii, text)), "h??");
    // 0xFF can't occur in UTF-8, so it decodes to U+FFFD, which is EF BF BD. The literal is split
    // because the b would otherwise be read as another hex digit of the escape.
    EXPECT_EQ(ToUtf8(Encoding::GetString(Encoding::Kind::Utf8, ArrayOf("a\xFF" "b"))), "a\xEF\xBF\xBD" "b");
    // ASCII decoding works byte by byte, so the two bytes of U+00E9 give two question marks.
    EXPECT_EQ(ToUtf8(Encoding::GetString(Encoding::Kind::Ascii, ArrayOf("a\xC3\xA9"))), "a??");
    EXPECT_EQ(Encoding::GetString(Encoding::Kind::Utf8, ArrayOf(""))->GetLength(), 0);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

using System::Text::Encoding;

TEST(Encoding, ObjectsKnowTheirNamesAndPreambles) {
    // The three UTF-8 rows share code page and names and differ only in the preamble: the shared
    // get_UTF8 object has one, while UTF8Encoding has none when built with false or with no
    // argument.
    struct Case { ScriptRef<Encoding> encoding; int32_t codePage; const char* webName; const char* name; std::string preamble; };
    const Case cases[] = {
        {Encoding::get_UTF8(), 65001, "utf-8", "Unicode (UTF-8)", "\xEF\xBB\xBF"},
        {New<System::Text::UTF8Encoding>(false), 65001, "utf-8", "Unicode (UTF-8)", ""},
        {New<System::Text::UTF8Encoding>(), 65001, "utf-8", "Unicode (UTF-8)", ""},
        {Encoding::get_ASCII(), 20127, "us-ascii", "US-ASCII", ""},
        {Encoding::get_Unicode(), 1200, "utf-16", "Unicode", "\xFF\xFE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.encoding->get_CodePage(), c.codePage);
        EXPECT_EQ(ToUtf8(c.encoding->get_WebName()), c.webName);
        EXPECT_EQ(ToUtf8(c.encoding->get_EncodingName()), c.name);
        EXPECT_EQ(Bytes(c.encoding->GetPreamble()), c.preamble) << c.webName;
    }
}

TEST(Encoding, RangesCountsAndUtf16) {
    const ScriptRef<Encoding> utf8 = New<System::Text::UTF8Encoding>(true);
    // Five bytes: x, h, C3, A9, y. Index 1 with count 3 therefore covers h and the whole two-byte
    // character.
    const ScriptRef<ScriptArray> bytes = ArrayOf("xh\xC3\xA9y");
    EXPECT_EQ(ToUtf8(utf8->GetString(bytes, 1, 3)), "h\xC3\xA9");
    EXPECT_EQ(ToUtf8(utf8->GetString(bytes, 2, 1)), "\xEF\xBF\xBD");   // half a sequence
    // An index equal to the length is accepted when the count is zero; index 6 is refused below
    // even with a zero count.
    EXPECT_EQ(utf8->GetString(bytes, 5, 0)->GetLength(), 0);
    for (auto range : {std::pair{-1, 1}, std::pair{0, 6}, std::pair{6, 0}, std::pair{2, -1}})
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { utf8->GetString(bytes, range.first, range.second); }), "ArgumentOutOfRangeException")
            << range.first << " " << range.second;
    // A high surrogate without its partner can't be written as valid UTF-8, so the string is built
    // from UTF-16 units. It encodes as U+FFFD, giving 1 + 3 = 4 bytes, and GetByteCount must agree
    // with GetBytes.
    const char16_t lone[] = {u'a', char16_t(0xD800)};
    const ScriptRef<ScriptString> withSurrogate = ScriptString::FromUtf16(lone, 2);
    EXPECT_EQ(utf8->GetByteCount(withSurrogate), 4);
    EXPECT_EQ(Bytes(utf8->GetBytes(withSurrogate)), "a\xEF\xBF\xBD");
    EXPECT_EQ(Encoding::get_ASCII()->GetByteCount(ScriptString::FromUtf8("h\xC3\xA9")), 2);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { utf8->GetByteCount(nullptr); }), "ArgumentNullException");
    const ScriptRef<Encoding> utf16 = Encoding::get_Unicode();
    // Little-endian units put the low byte first. The length of 4 is needed because the expected
    // text contains zero bytes.
    EXPECT_EQ(Bytes(utf16->GetBytes(ScriptString::FromUtf8("A\xC3\xA9"))), std::string("A\0\xE9\0", 4));
    // Three bytes make one whole unit, A, and a leftover byte, which becomes a single U+FFFD.
    EXPECT_EQ(ToUtf8(utf16->GetString(ArrayOf(std::string("A\0B", 3)))), "A\xEF\xBF\xBD");
    EXPECT_EQ(utf16->GetByteCount(ScriptString::FromUtf8("ab")), 4);
}

TEST(TextWriter, WritesCharactersAndNamesItsEncoding) {
    auto writer = New<System::IO::StringWriter>();
    ScriptRef<System::IO::TextWriter> asWriter = writer;
    asWriter->Write(u'x');
    asWriter->Write(ScriptString::FromUtf8("yz"));
    EXPECT_EQ(ToUtf8(writer->ToString()), "xyz");
    EXPECT_EQ(ToUtf8(asWriter->get_Encoding()->get_WebName()), "utf-16");
    // A StringWriter reports utf-16, so this also fails if a redirect was left on the console.
    EXPECT_EQ(ToUtf8(System::Console::get_Out()->get_Encoding()->get_WebName()), "utf-8");
    EXPECT_EQ(System::Console::get_Out()->get_Encoding()->GetPreamble()->GetLength(), 0);
    // The registered Write(char) reaches the writer's override through a virtual call.
    ScriptClass* k = System::IO::TextWriter::StaticClass();
    // Write is overloaded, so the name alone isn't enough: the loop also asks for exactly one
    // parameter of kind Char.
    const ScriptMethod* writeChar = nullptr;
    for (const auto& m : k->methods)
        if (m->name == "Write" && m->params.size() == 1 && m->params[0].kind == ScriptKind::Char) writeChar = m.get();
    // An ASSERT ends the test here, before the null pointer would be dereferenced.
    ASSERT_NE(writeChar, nullptr);
    EXPECT_TRUE(writeChar->isVirtual);
    char16_t c = u'!';
    // Invoke takes an array of pointers to the argument values, so c has to stay alive during the
    // call.
    void* args[] = {&c};
    ScriptRef<ScriptObject> exception;
    Invoke(writeChar, writer.Get(), args, &exception);
    EXPECT_FALSE(exception);
    EXPECT_EQ(ToUtf8(writer->ToString()), "xyz!");
}

}}  // namespace ::ORVEX_FILE_ID
