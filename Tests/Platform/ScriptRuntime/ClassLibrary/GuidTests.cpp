/*
 * Formats Guids built from known bytes and compares the text. The second test swaps a counting
 * generator into the script host, so that NewGuid gives predictable bytes, and hands the earlier
 * generator back once both Guids exist.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Guid.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <gtest/gtest.h>

#include <string>

namespace { namespace ORVEX_FILE_ID {

TEST(Guid, TextIsEightFourFourFourTwelveInLowerCase) {
    // The first three groups are stored low byte first: 33 22 11 00 prints as 00112233, 55 44 as
    // 4455. The last eight bytes print in stored order.
    const uint8_t bytes[16] = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(ToUtf8(System::Guid::FromBytes(bytes).ToString()), "00112233-4455-6677-8899-aabbccddeeff");
    const uint8_t zero[16] = {};
    EXPECT_EQ(ToUtf8(System::Guid::FromBytes(zero).ToString()), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, NewGuidsComeFromTheHost) {
    const auto previous = GetScriptHost().newGuid;
    ScriptHost host{};
    host.newGuid = [](uint8_t out[16]) {
        // The static survives between calls, so the first Guid gets bytes 00 to 0F and the second
        // 10 to 1F.
        static uint8_t next = 0;
        for (int i = 0; i < 16; ++i) out[i] = uint8_t(next + i);
        next = uint8_t(next + 16);
    };
    SetScriptHost(host);
    const System::Guid first = System::Guid::NewGuid();
    const System::Guid second = System::Guid::NewGuid();
    host.newGuid = previous;
    SetScriptHost(host);
    EXPECT_EQ(ToUtf8(first.ToString()), "03020100-0504-0706-0809-0a0b0c0d0e0f");
    EXPECT_EQ(ToUtf8(second.ToString()), "13121110-1514-1716-1819-1a1b1c1d1e1f");
    // A boxed Guid formats by its text.
    EXPECT_EQ(FormatScriptValue(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<System::Guid>(), &first).Object(), ""),
              "03020100-0504-0706-0809-0a0b0c0d0e0f");
}

}}  // namespace ::ORVEX_FILE_ID
