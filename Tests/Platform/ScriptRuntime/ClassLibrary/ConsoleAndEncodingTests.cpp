#include "Platform/ScriptRuntime/ClassLibrary/Console.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <gtest/gtest.h>

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

using System::Text::Encoding;

TEST(Console, SetOutRedirectsWrites) {
    auto writer = New<System::IO::StringWriter>();
    System::Console::SetOut(writer);
    System::Console::Write(ScriptString::FromUtf8("a"));
    System::Console::WriteLine(ScriptString::FromUtf8("b"));
    System::Console::SetOut(nullptr);
    EXPECT_EQ(ToUtf8(writer->ToString()), "ab\n");
    EXPECT_EQ(System::Console::get_Out()->GetClass()->name, "HostConsoleWriter");
}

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
    EXPECT_EQ(ToUtf8(Encoding::GetString(Encoding::Kind::Utf8, ArrayOf("a\xFF" "b"))), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(ToUtf8(Encoding::GetString(Encoding::Kind::Ascii, ArrayOf("a\xC3\xA9"))), "a??");
    EXPECT_EQ(Encoding::GetString(Encoding::Kind::Utf8, ArrayOf(""))->GetLength(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
