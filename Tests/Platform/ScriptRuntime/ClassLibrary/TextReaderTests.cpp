/*
 * Checks reading text by character, by line and to the end, and what Dispose does to readers,
 * writers and the streams beneath them. End of input is -1 from Peek and Read, null from ReadLine
 * and an empty string from ReadToEnd. After Dispose, use raises ObjectDisposedException instead of
 * reporting the end.
 */
#include "Platform/ScriptRuntime/ClassLibrary/FileStream.h"
#include "Platform/ScriptRuntime/ClassLibrary/StreamText.h"
#include "Platform/ScriptRuntime/ClassLibrary/TextReader.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace System::IO;

TEST(StringReader, ReadsLinesAndCharactersAsTheRuntimeDoes) {
    // "\n", "\r" and "\r\n" each end one line. A line end at the very end of the text starts no
    // further line, so "trailing\n" gives one line and not two.
    const struct { const char* text; std::vector<std::string> lines; } cases[] = {
        {"one\ntwo\r\nthree\rfour", {"one", "two", "three", "four"}},
        {"trailing\n", {"trailing"}},
        {"\n\nx", {"", "", "x"}},
        {"\r", {""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        auto reader = New<StringReader>(ScriptString::FromUtf8(c.text));
        // The loop stops on a null reference. An empty line is a string object, so it is kept and
        // does not end the loop.
        std::vector<std::string> lines;
        while (ScriptRef<ScriptString> line = reader->ReadLine()) lines.push_back(line->ToUtf8());
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(reader->Peek(), -1);
    }
    auto reader = New<StringReader>(ScriptString::FromUtf8("h\xC3\xA9!\nrest"));
    EXPECT_EQ(reader->Peek(), 'h');
    EXPECT_EQ(reader->Read(), 'h');
    EXPECT_EQ(reader->Read(), 0xE9);   // one UTF-16 unit
    EXPECT_EQ(ToUtf8(reader->ReadLine()), "!");
    EXPECT_EQ(ToUtf8(reader->ReadToEnd()), "rest");
    EXPECT_EQ(reader->Read(), -1);
    EXPECT_EQ(ToUtf8(reader->ReadToEnd()), "");
    // Dispose is reached through the interface, taken from the reader's object.
    ScriptRef<System::IDisposable> disposable = ScriptRef<System::IDisposable>::FromObject(reader.Object());
    disposable->Dispose();
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { reader->Read(); }), "ObjectDisposedException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { New<StringReader>(ScriptRef<ScriptString>()); }), "ArgumentNullException");
}

TEST(StringReader, TheBaseReaderBuildsLinesFromCharacters) {
    // A reader with only Peek and Read gets the base class's ReadLine and ReadToEnd.
    auto reader = New<StringReader>(ScriptString::FromUtf8("a\r\nb\rc"));
    // Naming the class in the calls below bypasses virtual dispatch, so the base versions run
    // although the object is a StringReader. They have to take "\r\n" as one end, or the second
    // line would be empty instead of "b".
    TextReader* base = reader.Get();
    EXPECT_EQ(ToUtf8(base->TextReader::ReadLine()), "a");
    EXPECT_EQ(ToUtf8(base->TextReader::ReadLine()), "b");
    EXPECT_EQ(ToUtf8(base->TextReader::ReadToEnd()), "c");
    EXPECT_FALSE(base->TextReader::ReadLine());
}

TEST(Disposing, ClosesStreamsReadersAndWriters) {
    OrvexTest::TemporaryFolder folder;
    auto file = New<FileStream>(ScriptString::FromUtf8(folder.Join("f.txt")), FileMode::Create, FileAccess::Write);
    auto writer = New<StreamWriter>(ScriptRef<Stream>(file));
    writer->Write(ScriptString::FromUtf8("x"));
    // Disposing the writer must bring the buffered "x" to the file and close the stream under it,
    // since the file is opened again below and read back.
    ScriptRef<System::IDisposable>::FromObject(writer.Object())->Dispose();
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { file->get_Length(); }), "ObjectDisposedException");
    auto again = New<FileStream>(ScriptString::FromUtf8(folder.Join("f.txt")), FileMode::Open, FileAccess::Read);
    auto reader = New<StreamReader>(ScriptRef<Stream>(again));
    EXPECT_EQ(ToUtf8(reader->ReadToEnd()), "x");
    ScriptRef<System::IDisposable>::FromObject(reader.Object())->Dispose();
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { again->get_Position(); }), "ObjectDisposedException");
    // IsSubclassOf also answers for interfaces, so a class lists IDisposable among its types.
    EXPECT_TRUE(StreamReader::StaticClass()->IsSubclassOf(Orvex::Script::ClassSlot<System::IDisposable>::value));
    EXPECT_TRUE(MemoryStream::StaticClass()->IsSubclassOf(Orvex::Script::ClassSlot<System::IDisposable>::value));
}

}}  // namespace ::ORVEX_FILE_ID
