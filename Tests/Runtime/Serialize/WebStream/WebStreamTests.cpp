/*
 * Checks the header parser on its own, the decoding of streams held in memory, the buffer kept for
 * LZMA dictionaries and the limits on announced sizes. Streams come from the helpers in
 * WebStreamTestData, patched at known byte offsets where a test needs a broken one. They are fed
 * first, then waited for, and only then asked for their result. The size limit is shared by all
 * streams, so the test that lowers it does so through a guard object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Serialize/WebStream/FileStream.h"
#include "Runtime/Serialize/WebStream/LzmaDictionaryAllocator.h"
#include "Runtime/Serialize/WebStream/WebStream.h"
#include "Runtime/Serialize/WebStream/WebStreamHeader.h"
#include "Tests/Runtime/Serialize/WebStream/WebStreamTestData.h"

namespace { namespace ORVEX_FILE_ID {

using namespace WebStreamTestData;

// Shows the parser only the first length bytes, as if the rest had not arrived; length must not
// exceed bytes.size().
WebStreamHeaderResult Parse(const std::vector<uint8_t>& bytes, size_t length, WebStreamHeader& header) {
    return ParseWebStreamHeader(header, bytes.data(), bytes.data() + length);
}

TEST(WebStreamHeaderTest, EveryPrefixNeedsMoreBytesAndTheWholeHeaderParses) {
    const std::vector<uint8_t> header = Header("OrvexRaw", 3, 100, 100);
    WebStreamHeader parsed;
    // One parsed object goes through all the prefixes, so finding a single level at the end also
    // shows that incomplete attempts leave none behind.
    for (size_t length = 0; length < header.size(); ++length)
        EXPECT_EQ(Parse(header, length, parsed), kWebStreamHeaderNeedsMoreData) << length;
    ASSERT_EQ(Parse(header, header.size(), parsed), kWebStreamHeaderComplete);
    EXPECT_FALSE(parsed.compressed);
    EXPECT_EQ(parsed.headerSize, header.size());
    EXPECT_EQ(parsed.completeFileSize, header.size() + 100);
    EXPECT_EQ(parsed.secondVersion, "4.5.5p3");
    ASSERT_EQ(parsed.levels.size(), 1u);
    EXPECT_EQ(parsed.levels[0].second, 100u);
}

// Version 1 ends after the level table, at 49 bytes, and reports a complete size of 0. Version 2
// adds that size, here 53 + 50 = 103, and version 3 one more field, giving 57 + 50 = 107.
TEST(WebStreamHeaderTest, FormatVersionDecidesTheTrailingFields) {
    for (uint32_t version : {1u, 2u, 3u}) {
        const std::vector<uint8_t> header = Header("OrvexWeb", version, 50, 50);
        WebStreamHeader parsed;
        ASSERT_EQ(Parse(header, header.size(), parsed), kWebStreamHeaderComplete) << version;
        EXPECT_TRUE(parsed.compressed);
        EXPECT_EQ(parsed.completeFileSize, version >= 2 ? header.size() + 50 : 0u) << version;
    }
}

TEST(WebStreamHeaderTest, RefusesWhatIsNotAWebStream) {
    WebStreamHeader parsed;
    std::vector<uint8_t> other = Header("OrvexRaw", 2, 10, 10);
    // Index 5 is the R of OrvexRaw. Six bytes already show the mismatch, so the parser must refuse
    // them rather than ask for more.
    other[5] = 'X';
    EXPECT_EQ(Parse(other, other.size(), parsed), kWebStreamHeaderNotWebStream);
    EXPECT_EQ(Parse(other, 6, parsed), kWebStreamHeaderNotWebStream);
    const std::string html = "<html>";
    EXPECT_EQ(ParseWebStreamHeader(parsed, reinterpret_cast<const uint8_t*>(html.data()),
                                   reinterpret_cast<const uint8_t*>(html.data()) + html.size()),
              kWebStreamHeaderNotWebStream);
    // Fewer levels than needed.
    std::vector<uint8_t> levels = Header("OrvexRaw", 2, 10, 10);
    // The signature takes 9 bytes, and field byte 27 is the low byte of the levels needed: two,
    // while the table lists one.
    levels[9 + 27] = 2;
    EXPECT_EQ(Parse(levels, levels.size(), parsed), kWebStreamHeaderNotWebStream);
    // A header size that ends inside the fields.
    std::vector<uint8_t> small = Header("OrvexRaw", 2, 10, 10);
    // Field bytes 20 to 23 hold the header size; this turns 53 into 4.
    small[9 + 23] = 4;
    small[9 + 22] = 0;
    EXPECT_EQ(Parse(small, small.size(), parsed), kWebStreamHeaderNotWebStream);
    // A huge level count with few bytes waits instead of allocating.
    std::vector<uint8_t> count = Header("OrvexRaw", 2, 10, 10);
    // The levels needed are raised along with the count, to 0x7f000001 each; otherwise the header
    // would be refused for needing more levels than it lists.
    count[9 + 28] = 0x7f;
    count[9 + 24] = 0x7f;
    EXPECT_EQ(Parse(count, count.size(), parsed), kWebStreamHeaderNeedsMoreData);
}

class StreamHolder {
public:
    // Without a URL the stream keeps its files in memory. The reference taken here is released by
    // the destructor, also when a failed ASSERT leaves the test early.
    explicit StreamHolder(uint32_t crc = 0) : m_Stream(WebStream::Create(nullptr, 0, crc)) { m_Stream->Retain(); }
    ~StreamHolder() { m_Stream->Release(); }
    WebStream* operator->() { return m_Stream; }

    // The end is sent as a separate empty call, so no data piece is marked as the last.
    // WaitAndUpdate has to come before the result is read. A piece of zero would never advance the
    // loop.
    void FeedInPieces(const std::vector<uint8_t>& bytes, size_t piece) {
        for (size_t at = 0; at < bytes.size(); at += piece)
            m_Stream->Feed(bytes.data() + at, std::min(piece, bytes.size() - at), false);
        m_Stream->Feed(nullptr, 0, true);
        m_Stream->WaitAndUpdate();
    }

private:
    WebStream* m_Stream;
};

// The marker tells a file the stream lacks from an empty one, which gives an empty string.
std::string FileText(WebStream* stream, const std::string& name) {
    std::vector<uint8_t> bytes;
    if (!stream->CopyFile(name, bytes)) return "<missing>";
    return std::string(bytes.begin(), bytes.end());
}

// Each letter follows from its index, and the pattern shifts by one every 1000 bytes: index 0
// gives a, index 1000 gives (7000 + 1) % 26 = 7, which is h. Equal sizes give equal texts, so a
// test can build the expected content again.
std::string LargeText(size_t size) {
    std::string text(size, 'a');
    for (size_t i = 0; i < size; ++i) text[i] = char('a' + (i * 7 + i / 1000) % 26);
    return text;
}

TEST(WebStreamTest, RawStreamFedInPiecesDecodes) {
    const std::string big = LargeText(300000);  // spans chunks and memory blocks
    const std::vector<uint8_t> bytes = RawStream({{"first", "hello"}, {"second", big}});
    StreamHolder stream;
    stream.FeedInPieces(bytes, 777);
    ASSERT_FALSE(stream->HasError()) << stream->GetError();
    EXPECT_TRUE(stream->IsReady());
    EXPECT_TRUE(stream->IsFinished());
    EXPECT_EQ(stream->GetLevelsDone(), 1);
    EXPECT_EQ(stream->GetTotalSize(), bytes.size());
    EXPECT_EQ(FileText(stream.operator->(), "first"), "hello");
    EXPECT_EQ(FileText(stream.operator->(), "second"), big);
}

TEST(WebStreamTest, TruncatedStreamFailsWithBadLength) {
    std::vector<uint8_t> bytes = RawStream({{"file", LargeText(5000)}});
    // Header and directory still arrive whole; only the last 10 bytes of content are absent, so it
    // is the length that fails the stream.
    bytes.erase(bytes.end() - 10, bytes.end());
    StreamHolder stream;
    stream.FeedInPieces(bytes, 1000);
    ASSERT_TRUE(stream->HasError());
    EXPECT_EQ(stream->GetError(), "Bad file length.");
    EXPECT_TRUE(stream->IsReady());
}

// A download that ends at any byte before its last fails; none is ready without an error.
TEST(WebStreamTest, AStreamCutAtEveryByteFails) {
    for (const std::vector<uint8_t>& bytes :
         {RawStream({{"a", "hello"}, {"b", "world"}}), CompressedStream({{"a", "hello"}, {"b", "world"}}, 1u << 16)}) {
        std::vector<WebStream*> streams;
        // The last round feeds the whole stream and must succeed, which shows that the other
        // failures come from the cut. All streams are fed before the first is waited for, so
        // several can be in progress at once.
        for (size_t length = 0; length <= bytes.size(); ++length) {
            WebStream* stream = WebStream::Create(nullptr, 0, 0);
            stream->Retain();
            stream->Feed(bytes.data(), length, true);
            streams.push_back(stream);
        }
        for (size_t length = 0; length < streams.size(); ++length) {
            WebStream* stream = streams[length];
            stream->WaitAndUpdate();
            EXPECT_TRUE(stream->IsReady()) << length;
            EXPECT_EQ(stream->HasError(), length < bytes.size()) << length << ": " << stream->GetError();
            if (!stream->HasError()) {
                EXPECT_EQ(FileText(stream, "b"), "world");
            }
            stream->Release();
        }
    }
}

TEST(WebStreamTest, CorruptStreamsFailWithTheirError) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    std::vector<uint8_t> garbage(300, 0x5a);
    std::vector<uint8_t> directory = RawStream({{"file", "abc"}});
    // Steps back over the block: 4 bytes of count, 5 of name, 8 of offset and size, 3 of content.
    // Three bytes further on is the count's low byte.
    const size_t payload = directory.size() - (4 + 5 + 8 + 3);
    directory[payload + 3] = 50;  // more files than the block holds
    std::vector<uint8_t> crcStream = RawStream({{"file", "abc"}});
    const size_t compressedHeader = Header("OrvexWeb", 2, 0, 0).size();
    // Five payload bytes cover the properties but not the 8-byte size that completes the 13.
    std::vector<uint8_t> shortLzma = Header("OrvexWeb", 2, 5, 5);
    shortLzma.insert(shortLzma.end(), {0x5d, 0, 0, 1, 0});
    std::vector<uint8_t> badProperties = CompressedStream({{"file", "abc"}}, 1u << 16);
    // The byte packs three values as (pb * 5 + lp) * 9 + lc, so 9 * 5 * 5 = 225 is the first
    // number out of range. The next four bytes are the 65536 dictionary, hence 00000100 in the
    // expected text.
    badProperties[compressedHeader] = 0xe1;  // more literal and position bits than a decoder takes
    const Case cases[] = {
        {"not a header", garbage, "Invalid Orvex Web File (Can't parse header)."},
        {"directory", directory, "Invalid Orvex Web File (Can't read Directory)."},
        {"short LZMA header", shortLzma, "Invalid Orvex Web File (LZMA header to short, got 5, needed 13)."},
        {"LZMA properties", badProperties,
         "Invalid Orvex Web File (Couldn't Decode LZMA Header, Error 4, props: e100000100)"},
    };
    for (const Case& c : cases) {
        StreamHolder stream;
        stream.FeedInPieces(c.bytes, 64);
        ASSERT_TRUE(stream->HasError()) << c.what;
        EXPECT_EQ(stream->GetError(), c.error) << c.what;
    }
    // This case needs a checksum at creation, so it stays out of the table. The message ends in
    // the calculated value, so only the part before it is compared.
    StreamHolder checked(0x12345678);
    checked.FeedInPieces(crcStream, 64);
    ASSERT_TRUE(checked->HasError());
    EXPECT_EQ(checked->GetError().rfind("CRC Mismatch. Provided 12345678, calculated", 0), 0u) << checked->GetError();
}

// A stream that needs no level is ready once it has finished, though the level it lists asks for
// more bytes than it holds: it waited for that level for good, and its download never ended.
TEST(WebStreamTest, AFinishedStreamNeedingNoLevelIsReady) {
    const std::vector<uint8_t> block = FileBlock({{"file", "hello"}});
    // The block is 4 + 5 + 8 + 5 = 22 bytes and the level asks for 23, so the count of finished
    // levels stays 0.
    std::vector<uint8_t> bytes = Header("OrvexRaw", 2, uint32_t(block.size()), uint32_t(block.size()) + 1);
    bytes[9 + 27] = 0;  // levels needed
    bytes.insert(bytes.end(), block.begin(), block.end());
    StreamHolder stream;
    stream.FeedInPieces(bytes, bytes.size());
    ASSERT_FALSE(stream->HasError()) << stream->GetError();
    EXPECT_TRUE(stream->IsFinished());
    EXPECT_TRUE(stream->IsReady());
    EXPECT_EQ(stream->GetLevelsDone(), 0);
    EXPECT_EQ(FileText(stream.operator->(), "file"), "hello");
}

TEST(WebStreamTest, CompressedStreamDecodesAcrossChunks) {
    const std::string big = LargeText(700000);
    // The output is more than ten times the 64 KiB dictionary but fits within the 8 MiB one, so
    // decoding is covered both with and without wrapping around.
    for (uint32_t dictionary : {1u << 16, 8u << 20}) {
        StreamHolder stream;
        stream.FeedInPieces(CompressedStream({{"big", big}, {"small", "xyz"}}, dictionary), 50000);
        ASSERT_FALSE(stream->HasError()) << stream->GetError();
        EXPECT_TRUE(stream->IsReady());
        EXPECT_EQ(FileText(stream.operator->(), "big"), big);
        EXPECT_EQ(FileText(stream.operator->(), "small"), "xyz");
    }
}

// The 8 MiB dictionary of one download is kept for the next; a second download decoding at the
// same time gets a buffer of its own, and freeing that one leaves the kept buffer alone.
TEST(WebStreamTest, OneDownloadAtATimeUsesTheKeptDictionary) {
    constexpr size_t kShared = LzmaDictionaryAllocator::kSharedDictionarySize;
    void* first = LzmaDictionaryAllocator::Allocate(nullptr, kShared);
    void* second = LzmaDictionaryAllocator::Allocate(nullptr, kShared);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    std::memset(second, 0x5a, kShared);
    // The second goes back while the first is still held, the order in which mixing up the two
    // would disturb a buffer in use.
    LzmaDictionaryAllocator::Free(nullptr, second);
    LzmaDictionaryAllocator::Free(nullptr, first);
    // The kept buffer comes back for the next 8 MiB request, and only for that size.
    void* again = LzmaDictionaryAllocator::Allocate(nullptr, kShared);
    EXPECT_EQ(again, first);
    void* other = LzmaDictionaryAllocator::Allocate(nullptr, kShared - 1);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    LzmaDictionaryAllocator::Free(nullptr, other);
    LzmaDictionaryAllocator::Free(nullptr, again);
    // Zero bytes give null, and Free has to accept null in return.
    EXPECT_EQ(LzmaDictionaryAllocator::Allocate(nullptr, 0), nullptr);
    LzmaDictionaryAllocator::Free(nullptr, nullptr);
}

TEST(WebStreamTest, CorruptCompressedPayloadFails) {
    std::vector<uint8_t> bytes = CompressedStream({{"file", LargeText(20000)}}, 1u << 16);
    const size_t headerSize = Header("OrvexWeb", 2, 0, 0).size();
    // Starting 20 bytes past the web header leaves the 13-byte LZMA header intact, so the coded
    // data is what fails. The test does not fix where the decoder notices, and asks only for some
    // error text.
    for (size_t i = headerSize + 20; i < bytes.size(); i += 3) bytes[i] ^= 0xa5;
    StreamHolder stream;
    stream.FeedInPieces(bytes, 4096);
    ASSERT_TRUE(stream->HasError());
    EXPECT_FALSE(stream->GetError().empty());
    EXPECT_TRUE(stream->IsReady());
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// Restores the default maximum when a test lowered it.
struct MaximumAnnouncedSize {
    // The limit is static and would carry over into later tests. The destructor sets the default,
    // not the value found before, so an inner guard would also end the limit of an outer one.
    explicit MaximumAnnouncedSize(uint32_t bytes) { FileStream::SetMaximumAnnouncedSize(bytes); }
    ~MaximumAnnouncedSize() { FileStream::SetMaximumAnnouncedSize(FileStream::kDefaultMaximumAnnouncedSize); }
};

// Overwrites in place, low byte first as LZMA headers store numbers, unlike PutU32: 65537 becomes
// 01 00 01 00. The vector must already reach at + 3.
void PutLittleEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

TEST(WebStreamTest, AnnouncedSizesAboveTheMaximumFailBeforeAnythingIsAllocated) {
    constexpr uint32_t kMaximum = 1u << 16;
    const MaximumAnnouncedSize limit(kMaximum);
    const size_t lzmaAt = Header("OrvexWeb", 2, 0, 0).size();
    std::vector<uint8_t> bigOutput = CompressedStream({{"file", "abc"}}, 1u << 12);
    // The 8-byte output size follows the five property bytes, and its upper half stays zero. The
    // dictionary remains at 4096, so only one number is too large.
    PutLittleEndian(bigOutput, lzmaAt + 5, kMaximum + 1);
    std::vector<uint8_t> bigDictionary = CompressedStream({{"file", "abc"}}, 1u << 12);
    PutLittleEndian(bigDictionary, lzmaAt + 1, kMaximum + 1);
    // The content alone equals the maximum; the 17 directory bytes push the block over it, to
    // 65553.
    const std::vector<uint8_t> bigRaw = RawStream({{"file", LargeText(kMaximum)}});
    const struct {
        const char* what;
        const std::vector<uint8_t>& bytes;
        const char* error;
    } cases[] = {
        {"output", bigOutput, "Invalid Orvex Web File (uncompressed size of 65537 bytes is above the maximum of 65536 bytes)."},
        {"dictionary", bigDictionary, "Invalid Orvex Web File (dictionary size of 65537 bytes is above the maximum of 65536 bytes)."},
    };
    for (const auto& c : cases) {
        StreamHolder stream;
        stream.FeedInPieces(c.bytes, 4096);
        ASSERT_TRUE(stream->HasError()) << c.what;
        EXPECT_EQ(stream->GetError(), c.error) << c.what;
        EXPECT_TRUE(stream->IsReady()) << c.what;
    }
    StreamHolder raw;
    raw.FeedInPieces(bigRaw, 4096);
    ASSERT_TRUE(raw->HasError());
    EXPECT_EQ(raw->GetError().rfind("Invalid Orvex Web File (file size of ", 0), 0u) << raw->GetError();

    // At the maximum itself a stream still decodes.
    StreamHolder atMaximum;
    // The dictionary is exactly 65536 bytes and the output 30017, so the limit itself is still
    // allowed.
    atMaximum.FeedInPieces(CompressedStream({{"file", LargeText(30000)}}, kMaximum), 4096);
    ASSERT_FALSE(atMaximum->HasError()) << atMaximum->GetError();
    EXPECT_EQ(FileText(atMaximum.operator->(), "file"), LargeText(30000));
}

TEST(WebStreamTest, ATinyStreamAnnouncingGigabytesIsRefusedUnderTheDefaultMaximum) {
    // 89 bytes whose LZMA header asks for a 1.9 GB dictionary and output.
    std::vector<uint8_t> bytes = Header("OrvexWeb", 2, 89, 89);
    const size_t lzmaAt = bytes.size();
    bytes.resize(89, 0);
    bytes[lzmaAt] = 0x5d;
    PutLittleEndian(bytes, lzmaAt + 1, 0x71000000u);
    PutLittleEndian(bytes, lzmaAt + 5, 0x71000000u);
    const BaseAllocator* allocator = GetMemoryManager().GetAllocator(kMemFile);
    // A peak still shows a buffer that was allocated and freed again in between. The 16 MiB
    // allowed on top leave room for the stream's own memory and stay far below the announced size.
    const size_t peakBefore = allocator->GetPeakAllocatedMemorySize();
    StreamHolder stream;
    stream.FeedInPieces(bytes, 89);
    ASSERT_TRUE(stream->HasError());
    EXPECT_EQ(stream->GetError(),
              "Invalid Orvex Web File (uncompressed size of 1895825408 bytes is above the maximum of 268435456 bytes).");
    EXPECT_LT(allocator->GetPeakAllocatedMemorySize(), peakBefore + (16u << 20));
}

}}  // namespace ::ORVEX_FILE_ID
