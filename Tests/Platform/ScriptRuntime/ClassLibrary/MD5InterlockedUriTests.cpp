/*
 * Covers MD5 digests, the Interlocked operations and Uri parsing and escaping. The MD5 test feeds
 * one hash object from whole arrays, array ranges and a stream, and disposes it last. The
 * Interlocked test checks returned values and reference counts on one thread before several
 * threads compete for a variable. The Uri tests compare each part of a parsed address with a
 * table, then try malformed texts and percent escapes.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Interlocked.h"
#include "Platform/ScriptRuntime/ClassLibrary/MemoryStream.h"
#include "Platform/ScriptRuntime/ClassLibrary/Security/MD5.h"
#include "Platform/ScriptRuntime/ClassLibrary/Uri.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <cstring>
#include <thread>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

using System::Security::Cryptography::MD5;
using System::Threading::Interlocked;
using System::Uri;

ScriptRef<ScriptArray> Bytes(const std::string& data) {
    ScriptRef<ScriptArray> a = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), int32_t(data.size()));
    // Empty data gives a zero-length array with nothing to copy.
    if (!data.empty()) std::memcpy(a->Data(), data.data(), data.size());
    return a;
}

std::string Hex(const ScriptRef<ScriptArray>& digest) {
    std::string out;
    // Room for two hex digits and the terminator.
    char two[3];
    for (int32_t i = 0; i < digest->GetLength(); ++i) {
        // The cast keeps bytes from 0x80 up from being sign-extended: 0xd4 as a signed char would
        // print as ffffffd4 and be cut to "ff".
        std::snprintf(two, sizeof(two), "%02x", static_cast<uint8_t>(digest->Data()[i]));
        out += two;
    }
    return out;
}

TEST(MD5, DigestsMatchTheReferenceVectors) {
    // The 80-digit text is longer than one 64-byte MD5 block, so it also covers carrying state
    // from block to block.
    const struct { const char* text; const char* digest; } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890", "57edf4a22be3c955ac49da2e2107b67a"},
    };
    ScriptRef<MD5> md5 = MD5::Create();
    // There is no digest to return before the first computation.
    EXPECT_FALSE(md5->get_Hash());
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(md5->ComputeHash(Bytes(c.text))), c.digest) << c.text;
        EXPECT_EQ(Hex(md5->get_Hash()), c.digest);
    }
    // Offset 2 and count 3 select "abc", so the digest equals the one for "abc" in the table.
    EXPECT_EQ(Hex(md5->ComputeHash(Bytes("xxabcxx"), 2, 3)), "900150983cd24fb0d6963f7d28e17f72");
    auto stream = New<System::IO::MemoryStream>();
    const std::string big(10000, 'a');
    stream->Write(Bytes(big), 0, int32_t(big.size()));
    // Writing leaves the position at 10000, the end; the stream has to be rewound for the digest
    // to cover its content.
    stream->set_Position(0);
    EXPECT_EQ(Hex(md5->ComputeHash(ScriptRef<System::IO::Stream>(stream))), "0d0c9c4db6953fee9e03f528cafd7d3e");
    // Offset 2 plus count 2 ends at 4, past the three bytes. That raises a different exception
    // from the negative offset below.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { md5->ComputeHash(Bytes("abc"), 2, 2); }), "ArgumentException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { md5->ComputeHash(Bytes("abc"), -1, 1); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { md5->ComputeHash(ScriptRef<ScriptArray>()); }), "ArgumentNullException");
    // Must stay after the other digests, because the object refuses to compute once disposed.
    md5->Dispose();
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { md5->ComputeHash(Bytes("abc")); }), "ObjectDisposedException");
}

TEST(Interlocked, CompareExchangeStoresOnlyOnAMatch) {
    int32_t i = 5;
    // The arguments are the variable, the new value and the value to compare with; the result is
    // what the variable held before. Here 5 does not match 4, so 5 comes back and stays.
    EXPECT_EQ(Interlocked::CompareExchange(i, 9, 4), 5);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(Interlocked::CompareExchange(i, 9, 5), 5);
    EXPECT_EQ(i, 9);
    int64_t l = 1;
    // 1 << 40 does not fit in 32 bits, so an exchange of only the low half would show.
    EXPECT_EQ(Interlocked::CompareExchange(l, int64_t(1) << 40, int64_t(1)), 1);
    EXPECT_EQ(l, int64_t(1) << 40);
    float f = 0.5f;
    EXPECT_EQ(Interlocked::CompareExchange(f, 2.0f, 0.5f), 0.5f);
    EXPECT_EQ(f, 2.0f);

    ScriptRef<ScriptObject> a = ScriptString::FromUtf8("a"), b = ScriptString::FromUtf8("b");
    ScriptRef<ScriptObject> slot = a;
    // The counts are taken after slot has its reference to a, so the later checks measure just
    // what the exchanges change.
    const int32_t aCount = a->GetRefCount(), bCount = b->GetRefCount();
    EXPECT_EQ(Interlocked::CompareExchange(slot, b, nullptr).Object(), a.Object());   // no match
    EXPECT_EQ(slot.Object(), a.Object());
    EXPECT_EQ(a->GetRefCount(), aCount);
    EXPECT_EQ(b->GetRefCount(), bCount);
    EXPECT_EQ(Interlocked::CompareExchange(slot, b, a).Object(), a.Object());
    EXPECT_EQ(slot.Object(), b.Object());
    EXPECT_EQ(a->GetRefCount(), aCount - 1);   // the slot let go of it
    EXPECT_EQ(b->GetRefCount(), bCount + 1);

    // Many threads claiming one slot: exactly one wins each round.
    int32_t owner = 0, wins = 0;
    std::vector<std::thread> threads;
    for (int t = 1; t <= 4; ++t)
        threads.emplace_back([&, t] {
            // A thread that finds the variable taken does not retry but goes on to its next round.
            // The total of wins thus depends on scheduling, and the test asks only that it is
            // above zero.
            for (int round = 0; round < 1000; ++round)
                if (Interlocked::CompareExchange(owner, t, 0) == 0) {
                    Interlocked::Increment(wins);
                    // Releases the variable; until then the comparison with 0 fails for the other
                    // threads.
                    Interlocked::Exchange(owner, 0);
                }
        });
    // After the joins, wins and owner can be read as plain variables.
    for (std::thread& t : threads) t.join();
    EXPECT_GT(wins, 0);
    EXPECT_EQ(owner, 0);
    // Decrement and Add return the new value, unlike CompareExchange: 0 becomes -1, then -1 + 5
    // gives 4.
    EXPECT_EQ(Interlocked::Decrement(owner), -1);
    EXPECT_EQ(Interlocked::Add(owner, 5), 4);
}

TEST(Uri, SplitsAbsoluteUris) {
    const struct { const char* text; const char* scheme; const char* host; int32_t port; const char* path; const char* query;
                   const char* fragment; const char* absolute; } cases[] = {
        {"HTTP://Example.COM", "http", "example.com", 80, "/", "", "", "http://example.com/"},
        {"https://user:pw@host.net:8443/a/b.php?x=1&y=2#top", "https", "host.net", 8443, "/a/b.php", "?x=1&y=2", "#top",
         "https://user:pw@host.net:8443/a/b.php?x=1&y=2#top"},
        {"http://host:80/p", "http", "host", 80, "/p", "", "", "http://host/p"},
        {"ftp://files.org/pub", "ftp", "files.org", 21, "/pub", "", "", "ftp://files.org/pub"},
        {"file:///var/mobile/x.txt", "file", "", -1, "/var/mobile/x.txt", "", "", "file:///var/mobile/x.txt"},
        {"mailto:someone@example.com", "mailto", "", -1, "someone@example.com", "", "", "mailto:someone@example.com"},
        {"  http://trimmed/  ", "http", "trimmed", 80, "/", "", "", "http://trimmed/"},
    };
    for (const auto& c : cases) {
        // Adds the input text to the failure messages of the checks below, which do not print it
        // themselves.
        SCOPED_TRACE(c.text);
        auto uri = New<Uri>(ScriptString::FromUtf8(c.text));
        EXPECT_EQ(ToUtf8(uri->get_Scheme()), c.scheme);
        EXPECT_EQ(ToUtf8(uri->get_Host()), c.host);
        EXPECT_EQ(uri->get_Port(), c.port);
        EXPECT_EQ(ToUtf8(uri->get_AbsolutePath()), c.path);
        EXPECT_EQ(ToUtf8(uri->get_Query()), c.query);
        EXPECT_EQ(ToUtf8(uri->get_Fragment()), c.fragment);
        EXPECT_EQ(ToUtf8(uri->get_AbsoluteUri()), c.absolute);
    }
    EXPECT_EQ(ToUtf8(New<Uri>("http://h/a?b"_s)->get_PathAndQuery()), "/a?b");
    // Among these are a scheme that starts with a digit, an empty host, port 99999 above the limit
    // of 65535, a port with a letter in it and a host with a space.
    for (const char* bad : {"", "relative/path", "://nothing", "1http://x", "http://", "http://host:99999/", "http://host:8a/",
                            "http://bad host/"})
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { New<Uri>(ScriptString::FromUtf8(bad)); }), "UriFormatException") << bad;
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { New<Uri>(ScriptRef<ScriptString>()); }), "ArgumentNullException");
}

TEST(Uri, EscapesAndUnescapesDataStrings) {
    // The two UTF-8 bytes C3 A9 of one character are escaped separately, while ~ _ . - pass
    // through unchanged.
    EXPECT_EQ(ToUtf8(Uri::EscapeDataString(ScriptString::FromUtf8("a b&c=d/\xC3\xA9~_.-"))), "a%20b%26c%3Dd%2F%C3%A9~_.-");
    // Lower-case hex digits are accepted, and a final % with no digits after it stays as it is.
    EXPECT_EQ(ToUtf8(Uri::UnescapeDataString("a%20b%26c%3d%C3%A9%"_s)), "a b&c=\xC3\xA9%");
    EXPECT_EQ(ToUtf8(Uri::UnescapeDataString("%zz%4"_s)), "%zz%4");
    EXPECT_EQ(ToUtf8(Uri::UnescapeDataString("%FF"_s)), "%FF");   // not UTF-8: left as written
}

}}  // namespace ::ORVEX_FILE_ID
