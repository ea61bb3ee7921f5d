/*
 * Reads arrays whose elements lie in a resource image while the stream holds only their count and
 * offset. ReadWithImages turns a few words into a stream, attaches a group of images to the cursor
 * and transfers a holder that selects the default image before its array. The tests then check
 * that a good range is used in place, that a bad one leaves the array as it was, and that a
 * streamed image yields a path and range instead of bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// An array kept out of line: its read takes the count and offset from the stream and the
// elements from the file's "res" image.
template <class Container>
struct OutOfLine {
    Container m_Values;
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        // Settled at compile time, so a transfer that does not read needs no GetCursor. The image
        // has to be active before the array is transferred, or the two words would not be taken as
        // count and offset.
        if constexpr (TransferFunction::IsReading()) {
            transfer.GetCursor().SetActiveResourceImage(kResourceImageDefault);
        }
        TRANSFER(m_Values);
    }
};

template <class T>
SerializeTest::ReadResult ReadWithImages(T& data, const std::vector<uint32_t>& words, const ResourceImageGroup& group) {
    dynamic_array<uint8_t> bytes(kMemSerialization);
    bytes.resize(words.size() * 4);
    // Copies the words in the machine's own byte order, four bytes each, so {2, 8} becomes an
    // eight-byte stream.
    std::memcpy(bytes.data(), words.data(), bytes.size());
    MemoryCacheReader reader(bytes);
    BinaryReadTransfer transfer;
    transfer.GetCursor().Init(reader, 0, bytes.size());
    transfer.GetCursor().SetResourceImages(group);
    data.Transfer(transfer);
    const bool corrupt = transfer.GetCursor().IsCorrupt();
    return {transfer.GetCursor().End(), corrupt};
}

std::string WriteImage(const OrvexTest::TemporaryFolder& folder) {
    const float values[4] = {1.0f, 2.0f, 3.0f, 4.0f};
    const std::string path = folder.Join("level0.res");
    EXPECT_TRUE(WriteBytesToFile(values, sizeof(values), path));
    return path;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(ResourceImage, DynamicArrayRefersToTheImageInPlace) {
    using namespace ORVEX_FILE_ID;
    OrvexTest::TemporaryFolder folder;
    ResourceImage image(WriteImage(folder), false);
    ASSERT_EQ(image.GetSize(), 16u);
    ResourceImageGroup group;
    group.images[kResourceImageDefault] = &image;

    OutOfLine<dynamic_array<float>> data;
    data.m_Values.push_back(9.0f);
    // Asks for two floats from byte 8 of the image, which are 3 and 4. The read ends at byte 8 of
    // the stream because only the two words are taken from it.
    const SerializeTest::ReadResult result = ReadWithImages(data, {2, 8}, group);
    EXPECT_FALSE(result.corrupt);
    EXPECT_EQ(result.end, 8u);
    ASSERT_EQ(data.m_Values.size(), 2u);
    // The array points into the image's memory, so the image must outlive it. Here the image is
    // declared first and therefore destroyed last.
    EXPECT_FALSE(data.m_Values.owns_data());
    EXPECT_EQ(reinterpret_cast<uint8_t*>(data.m_Values.data()), image.GetData() + 8);
    EXPECT_EQ(data.m_Values[1], 4.0f);

    // Any other container keeps what it had.
    OutOfLine<std::vector<float>> other;
    other.m_Values = {7.0f};
    ReadWithImages(other, {2, 8}, group);
    EXPECT_EQ(other.m_Values, std::vector<float>{7.0f});
}

TEST(ResourceImage, RangesOutsideTheImageOrWithoutOneAreRefused) {
    using namespace ORVEX_FILE_ID;
    OrvexTest::TemporaryFolder folder;
    ResourceImage image(WriteImage(folder), false);
    ResourceImageGroup group;
    group.images[kResourceImageDefault] = &image;
    // Each case gives the stream words, whether a loaded image is attached, and a part of the
    // message expected in the log.
    struct Case {
        const char* what;
        std::vector<uint32_t> words;
        bool withImage;
        const char* message;
    };
    const Case cases[] = {
        {"past the end", {3, 8}, true, "Range out of bounds! 8 + 12 > 16"},
        {"huge count", {0xFFFFFFFF, 0}, true, "Range out of bounds!"},
        {"no image", {1, 0}, false, "Resource image for 'MemoryStream' couldn't be loaded!"},
    };
    for (const Case& c : cases) {
        OrvexTest::LogCapture log;
        OutOfLine<dynamic_array<float>> data;
        // The old element shows that a refused range neither clears the array nor replaces its
        // storage.
        data.m_Values.push_back(5.0f);
        ResourceImageGroup none;
        // A streamed image holds a path but no bytes, so a read that needs elements in memory
        // finds none, even for the otherwise valid range {1, 0}.
        ResourceImage streamed(folder.Join("level0.resS"), true);
        none.images[kResourceImageDefault] = &streamed;
        ReadWithImages(data, c.words, c.withImage ? group : none);
        ASSERT_EQ(data.m_Values.size(), 1u) << c.what;
        EXPECT_TRUE(data.m_Values.owns_data()) << c.what;
        ASSERT_EQ(log.Get().size(), 1u) << c.what;
        // The first case asks for three floats, or 12 bytes, from byte 8 of a 16-byte image, hence
        // 8 + 12 > 16.
        EXPECT_NE(log.Get()[0].message.find(c.message), std::string::npos) << c.what << ": " << log.Get()[0].message;
    }
}

TEST(ResourceImage, StreamedImageKeepsOnlyItsPathAndGivesRanges) {
    OrvexTest::TemporaryFolder folder;
    ResourceImage streamed(folder.Join("sharedassets0.resS"), true);
    EXPECT_EQ(streamed.GetData(), nullptr);
    ResourceImageGroup group;
    group.images[kResourceImageStreamed] = &streamed;
    dynamic_array<uint8_t> bytes(kMemSerialization);
    bytes.resize(4);
    MemoryCacheReader reader(bytes);
    StreamReadCursor cursor;
    cursor.Init(reader, 0, 4);
    cursor.SetResourceImages(group);
    cursor.SetActiveResourceImage(kResourceImageStreamed);
    StreamedResource range;
    // The range reaches far past the four-byte stream and the test creates no file at the path, so
    // offset and size are handed back without reading the resource.
    cursor.GetStreamedRange(64, 1024, range);
    EXPECT_EQ(range.offset, 64u);
    EXPECT_EQ(range.size, 1024u);
    EXPECT_EQ(range.path, streamed.GetPath());
}
