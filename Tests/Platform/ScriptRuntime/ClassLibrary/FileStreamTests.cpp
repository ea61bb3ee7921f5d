/*
 * Checks script file and memory streams together with the text reader and writer laid over them.
 * Text is written through one stream and read back through a second, which shows the encoding, the
 * line endings and the handling of a byte-order mark and of invalid bytes. The last test opens
 * files in ways that must fail and names the exception for each.
 */
#include "Platform/ScriptRuntime/ClassLibrary/FileStream.h"
#include "Platform/ScriptRuntime/ClassLibrary/StreamText.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <fstream>

namespace { namespace ORVEX_FILE_ID {

using namespace System::IO;

TEST(FileStreams, WriteAndReadTextThroughAFile) {
    OrvexTest::TemporaryFolder folder;
    const ScriptRef<ScriptString> path = ScriptString::FromUtf8(folder.Join("notes.txt"));
    {
        auto file = New<FileStream>(path, FileMode::Create, FileAccess::Write);
        auto writer = New<StreamWriter>(ScriptRef<Stream>(file));
        writer->WriteLine(ScriptString::FromUtf8("caf\xC3\xA9"));
        writer->Write(ScriptString::FromUtf8("second\r\nthird\rlast"));
        // Only the file is closed and the writer is never flushed by hand. The length checked
        // below shows that all the text still reached the file.
        file->Close();
    }
    auto file = New<FileStream>(path, FileMode::Open, FileAccess::Read);
    // "café" takes 5 bytes in UTF-8 and its line end 1. The second text takes 6 + 2 + 5 + 1 + 4 =
    // 18, which makes 24, with no byte-order mark in front.
    EXPECT_EQ(file->get_Length(), 24);
    auto reader = New<StreamReader>(ScriptRef<Stream>(file));
    std::vector<std::string> lines;
    while (ScriptRef<ScriptString> line = reader->ReadLine()) lines.push_back(line->ToUtf8());
    // A line ends at \n, \r\n or a lone \r, and \r\n counts once, or an empty line would stand
    // after "second". The last line needs no ending.
    EXPECT_EQ(lines, (std::vector<std::string>{"caf\xC3\xA9", "second", "third", "last"}));
    file->Close();
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { file->get_Position(); }), "ObjectDisposedException");
}

TEST(FileStreams, ReaderSkipsTheByteOrderMarkAndKeepsInvalidBytesReadable) {
    auto memory = New<MemoryStream>();
    const char text[] = "\xEF\xBB\xBFone\n\xFFtwo";
    // One less than the array's size leaves out the literal's closing zero, which would otherwise
    // be read as text.
    ScriptRef<ScriptArray> bytes = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), int32_t(sizeof(text) - 1));
    std::memcpy(bytes->Data(), text, sizeof(text) - 1);
    memory->Write(bytes, 0, bytes->GetLength());
    // Writing leaves the position at the end, so without this the reader would find nothing.
    memory->set_Position(0);
    auto reader = New<StreamReader>(ScriptRef<Stream>(memory));
    EXPECT_EQ(ToUtf8(reader->ReadLine()), "one");
    // The byte FF never occurs in UTF-8. It is read as the replacement character U+FFFD, and the
    // text after it is kept.
    EXPECT_EQ(ToUtf8(reader->ReadToEnd()), "\xEF\xBF\xBDtwo");
    // The end of the stream gives null and not an empty string, which is what ends a ReadLine
    // loop.
    EXPECT_FALSE(reader->ReadLine());
}

TEST(FileStreams, OpeningFailsCleanly) {
    OrvexTest::TemporaryFolder folder;
    const ScriptRef<ScriptString> missing = ScriptString::FromUtf8(folder.Join("missing.txt"));
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { New<FileStream>(missing, FileMode::Open, FileAccess::Read); }), "FileNotFoundException");
    const ScriptRef<ScriptString> nowhere = ScriptString::FromUtf8(folder.Join("no/such/folder.txt"));
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { New<FileStream>(nowhere, FileMode::Create, FileAccess::Write); }), "IOException");
    std::ofstream(folder.Join("there.txt")) << "x";
    const ScriptRef<ScriptString> there = ScriptString::FromUtf8(folder.Join("there.txt"));
    // CreateNew refuses a file that is already there, where Create would replace it.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { New<FileStream>(there, FileMode::CreateNew, FileAccess::Write); }), "IOException");
    auto readOnly = New<FileStream>(there, FileMode::Open, FileAccess::Read);
    ScriptRef<ScriptArray> one = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), 1);
    // The access asked for at opening decides this, although the file itself could be written.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { readOnly->Write(one, 0, 1); }), "NotSupportedException");
}

}}  // namespace ::ORVEX_FILE_ID
