/*
 * Writes to a MemoryStream, moves its position and reads back, then checks that bad ranges raise.
 * Reads and writes share one position, so the order of calls within the first test matters.
 */
#include "Platform/ScriptRuntime/ClassLibrary/MemoryStream.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <gtest/gtest.h>

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

// The array holds the characters without the terminating zero.
ScriptRef<ScriptArray> BytesOf(const char* text) {
    ScriptRef<ScriptArray> a = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), int32_t(std::strlen(text)));
    std::memcpy(a->Data(), text, std::strlen(text));
    return a;
}

TEST(MemoryStream, WritesSeeksAndReads) {
    auto s = New<System::IO::MemoryStream>();
    s->Write(BytesOf("hello world"), 0, 11);
    EXPECT_EQ(s->get_Length(), 11);
    s->Seek(6, System::IO::SeekOrigin::Begin);
    ScriptRef<ScriptArray> out = BytesOf("?????????");
    // From position 6 only five of the eleven bytes remain, so a request for seven returns 5. They
    // land at offset 2 and the other bytes of the array stay untouched; the next read returns 0.
    EXPECT_EQ(s->Read(out, 2, 7), 5);
    EXPECT_EQ(std::string(out->Data(), 9), "??world??");
    EXPECT_EQ(s->Read(out, 0, 3), 0);
    s->set_Position(20);   // writing past the end fills the gap with zeros
    s->Write(BytesOf("!"), 0, 1);
    // One byte written at position 20 makes the length 21. Index 15 lies in the gap between the
    // old end, 11, and 20.
    EXPECT_EQ(s->get_Length(), 21);
    EXPECT_EQ(s->ToArray()->At<uint8_t>(15), 0);
}

TEST(MemoryStream, RefusesBadRanges) {
    auto s = New<System::IO::MemoryStream>();
    // Offset 1 plus count 2 ends at 3, past the two bytes.
    EXPECT_THROW(s->Write(BytesOf("ab"), 1, 2), ScriptException);
    // A null array is refused even when no bytes are requested.
    EXPECT_THROW(s->Write(nullptr, 0, 0), ScriptException);
    EXPECT_THROW(s->Read(BytesOf("ab"), -1, 1), ScriptException);
    EXPECT_THROW(s->Seek(-1, System::IO::SeekOrigin::Begin), ScriptException);
    EXPECT_THROW(s->set_Position(-5), ScriptException);
}

}}  // namespace ::ORVEX_FILE_ID
