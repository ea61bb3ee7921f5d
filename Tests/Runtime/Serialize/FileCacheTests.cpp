/*
 * Checks the block caches that serialized reading and writing run on: a file reader, a memory
 * reader and a memory writer, used directly and through the stream cursors. A caller locks a block
 * by index, gets begin and end pointers to its bytes, and unlocks it when done; the pointers are
 * used only in between. The file tests write data whose value follows from its position, so bytes
 * from a wrong offset show up. The helpers at the top make those files and check a locked block's
 * ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Serialize/FileCacherRead.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/StreamReadCursor.h"
#include "Runtime/Serialize/StreamWriteCursor.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// Byte i is the low byte of i ^ (i >> 8), so equal offsets in neighbouring 256-byte blocks differ:
// byte 0 is 0, byte 256 is 1 and byte 768 is 3.
std::string WriteSequenceFile(const OrvexTest::TemporaryFolder& folder, size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i ^ (i >> 8));
    const std::string path = folder.Join("data.bin");
    EXPECT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
    return path;
}

// A file of 4-byte words, each holding its own index, so any misplaced read shows.
std::string WriteWordsFile(const OrvexTest::TemporaryFolder& folder, size_t wordCount) {
    std::vector<uint32_t> words(wordCount);
    for (size_t i = 0; i < wordCount; ++i) words[i] = uint32_t(i);
    const std::string path = folder.Join("words.bin");
    EXPECT_TRUE(WriteBytesToFile(words.data(), words.size() * 4, path));
    return path;
}

// Locks `block` of a words file and checks its first and last word; the block stays locked.
void LockAndExpectWords(FileCacherRead& cacher, size_t block) {
    uint8_t* begin;
    uint8_t* end;
    cacher.LockCacheBlock(block, &begin, &end);
    ASSERT_EQ(size_t(end - begin) % 4, 0u);
    // Words count from the start of the file. With 256-byte blocks, block 3 starts at word 192
    // and, when full, ends with word 192 + 64 - 1 = 255.
    const size_t firstWord = block * cacher.GetCacheSize() / 4;
    uint32_t first, last;
    std::memcpy(&first, begin, 4);
    std::memcpy(&last, end - 4, 4);
    EXPECT_EQ(first, firstWord) << block;
    EXPECT_EQ(last, firstWord + size_t(end - begin) / 4 - 1) << block;
}

// A words file of many blocks, with the serialized files' cache over it.
struct ManyBlocksCache {
    // Member order matters: the cacher's initializer uses the folder and the word count, so both
    // come before it. Destruction runs in reverse, so the cacher goes before the folder that holds
    // its file.
    OrvexTest::TemporaryFolder folder;
    const size_t wordCount = 200000;
    FileCacherRead cacher{WriteWordsFile(folder, wordCount), FileCacherRead::kSerializedFileBlockSize,
                          FileCacherRead::kSerializedFileCacheCount};
    // The - 1 keeps this on a block that has bytes when the size is an exact multiple: 800000
    // bytes in 256-byte blocks end in block 3124, not 3125.
    const size_t lastBlock = (wordCount * 4 - 1) / FileCacherRead::kSerializedFileBlockSize;
};

}}  // namespace ::ORVEX_FILE_ID


// With 256-byte blocks, block 3 of 1000 bytes starts at 768, so its end pointer must come 232
// bytes later and not a full block later.
TEST(FileCacherRead, LastBlockOfAFileIsShort) {
    using namespace ORVEX_FILE_ID;
    OrvexTest::TemporaryFolder folder;
    FileCacherRead cacher(WriteSequenceFile(folder, 1000), 256, 2);
    EXPECT_EQ(cacher.GetFileLength(), 1000u);
    uint8_t* begin;
    uint8_t* end;
    cacher.LockCacheBlock(3, &begin, &end);
    EXPECT_EQ(end - begin, 1000 - 768);
    EXPECT_EQ(begin[0], static_cast<uint8_t>(768 ^ 3));
    cacher.UnlockCacheBlock(3);
}

// The limit of two blocks gives way to locks: a locked block can't be dropped, so a third lock
// raises the count to 3.
TEST(FileCacherRead, ThirdLockedBlockStaysUntilOneIsUnlocked) {
    using namespace ORVEX_FILE_ID;
    OrvexTest::TemporaryFolder folder;
    FileCacherRead cacher(WriteSequenceFile(folder, 1024), 256, 2);
    uint8_t* begin;
    uint8_t* end;
    cacher.LockCacheBlock(0, &begin, &end);
    cacher.LockCacheBlock(1, &begin, &end);
    cacher.LockCacheBlock(2, &begin, &end);
    EXPECT_EQ(cacher.GetCachedBlockCount(), 3u);
    // Over the limit, an unlocked block is dropped at once, which brings the count from 3 to 2.
    cacher.UnlockCacheBlock(1);
    EXPECT_EQ(cacher.GetCachedBlockCount(), 2u);
    // Block 0, locked longest ago, goes next once it is free and space is needed.
    cacher.UnlockCacheBlock(0);
    cacher.UnlockCacheBlock(2);
    // Blocks 0 and 2 are both free here. Block 3 takes the place of block 0, so locking block 2
    // again leaves the count at 2.
    cacher.LockCacheBlock(3, &begin, &end);
    cacher.LockCacheBlock(2, &begin, &end);
    EXPECT_EQ(begin[0], static_cast<uint8_t>(512 ^ 2));
    EXPECT_EQ(cacher.GetCachedBlockCount(), 2u);
}

TEST(FileCacherRead, CursorReadsAcrossBlocksAndDirectly) {
    using namespace ORVEX_FILE_ID;
    OrvexTest::TemporaryFolder folder;
    FileCacherRead cacher(WriteSequenceFile(folder, 20000), FileCacherRead::kSerializedFileBlockSize,
                          FileCacherRead::kSerializedFileCacheCount);
    StreamReadCursor cursor;
    // The cursor covers 13000 bytes from offset 7000, a start that is not on a power-of-two block
    // boundary.
    cursor.Init(cacher, 7000, 13000);
    uint32_t value;
    cursor.Read(value);
    // The low byte of the value is the first byte read, as on a little-endian machine: 7000 is
    // 0x1B58, and 0x58 ^ 0x1B gives 0x43.
    EXPECT_EQ(value & 0xFF, static_cast<uint32_t>(static_cast<uint8_t>(7000 ^ (7000 >> 8))));
    std::vector<uint8_t> bulk(12000);
    cursor.ReadDirect(bulk.data(), bulk.size());
    for (size_t i = 0; i < bulk.size(); i += 997) {
        // The four bytes already read move the bulk data's start to 7004.
        const size_t at = 7004 + i;
        EXPECT_EQ(bulk[i], static_cast<uint8_t>(at ^ (at >> 8))) << at;
    }
    EXPECT_FALSE(cursor.IsCorrupt());
    // End gives the position reached, 7000 + 4 + 12000, and not the end of the range at 20000.
    EXPECT_EQ(cursor.End(), 19004u);
}

// Blocks asked for out of order, far apart and between uncached reads each hold their own bytes.
TEST(FileCacherRead, BlocksInAnyOrderHoldTheirOwnBytes) {
    using namespace ORVEX_FILE_ID;
    ManyBlocksCache file;
    FileCacherRead& cacher = file.cacher;
    const size_t wordCount = file.wordCount, lastBlock = file.lastBlock;
    const size_t order[] = {0, 1, lastBlock, 3, 4, 2, lastBlock - 40, 0};
    for (size_t block : order) {
        LockAndExpectWords(cacher, block);
        cacher.UnlockCacheBlock(block);
        uint32_t uncached = 0;
        // Scatters the uncached reads away from the locked block: block 0 reads word 13, block 1
        // word 7932. The modulo keeps them inside the file.
        const size_t wordAt = (block * 7919 + 13) % wordCount;
        cacher.ReadUncached(&uncached, wordAt * 4, 4);
        EXPECT_EQ(uncached, wordAt) << block;
    }
}

// A block still locked keeps its bytes while blocks far from it are read (as a nested read does),
// and blocks read again after it is unlocked hold theirs.
TEST(FileCacherRead, LockedBlockKeepsItsBytesWhileOthersAreRead) {
    using namespace ORVEX_FILE_ID;
    ManyBlocksCache file;
    FileCacherRead& cacher = file.cacher;
    const size_t lastBlock = file.lastBlock;
    uint8_t* heldBegin;
    uint8_t* heldEnd;
    cacher.LockCacheBlock(1, &heldBegin, &heldEnd);
    // A copy, since the comparison below needs the bytes as they were before the other blocks were
    // read.
    const std::vector<uint8_t> held(heldBegin, heldEnd);
    for (size_t block : {lastBlock, lastBlock - 1, size_t(2), lastBlock / 2}) {
        LockAndExpectWords(cacher, block);
        cacher.UnlockCacheBlock(block);
    }
    // Must run before block 1 is unlocked, as heldBegin and heldEnd are good only while the lock
    // is held.
    EXPECT_TRUE(std::equal(held.begin(), held.end(), heldBegin, heldEnd));
    cacher.UnlockCacheBlock(1);
    for (size_t block : {lastBlock, size_t(1), size_t(0), lastBlock / 2, size_t(1)}) {
        LockAndExpectWords(cacher, block);
        cacher.UnlockCacheBlock(block);
    }
    EXPECT_LE(cacher.GetCachedBlockCount(), FileCacherRead::kSerializedFileCacheCount);
}

// A file cut while its cache is open reads as zeros past the cut, as a short read gives, and
// keeps its bytes before it.
TEST(FileCacherRead, FileCutWhileOpenReadsZerosPastTheCut) {
    using namespace ORVEX_FILE_ID;
    ManyBlocksCache file;
    FileCacherRead& cacher = file.cacher;
    const size_t cutBlock = 20;
    // The cut falls on a block boundary, so block 19 is the last with its data and block 20 the
    // first without. The cacher was opened before it.
    ASSERT_EQ(truncate(cacher.GetPathName().c_str(), off_t(cutBlock * cacher.GetCacheSize())), 0);
    LockAndExpectWords(cacher, cutBlock - 1);
    cacher.UnlockCacheBlock(cutBlock - 1);
    for (size_t block : {cutBlock, file.lastBlock}) {
        uint8_t* begin;
        uint8_t* end;
        cacher.LockCacheBlock(block, &begin, &end);
        // Block sizes still follow the length the file had when opened, so the last block keeps
        // its old size although nothing is left on disk there.
        EXPECT_EQ(size_t(end - begin), block == file.lastBlock ? file.wordCount * 4 - block * cacher.GetCacheSize() : cacher.GetCacheSize());
        EXPECT_TRUE(std::all_of(begin, end, [](uint8_t byte) { return byte == 0; })) << block;
        cacher.UnlockCacheBlock(block);
    }
    // Starts at 1 so that a read which leaves the buffer untouched fails; before the cut this word
    // held 199999.
    uint32_t uncached = 1;
    cacher.ReadUncached(&uncached, file.wordCount * 4 - 4, 4);
    EXPECT_EQ(uncached, 0u);
}

// Past the files that can be mapped at once, a file is read block by block, with the same bytes.
TEST(FileCacherRead, FilesPastTheMappedOnesReadTheirBlocks) {
    using namespace ORVEX_FILE_ID;
    ManyBlocksCache file;
    std::vector<std::unique_ptr<FileCacherRead>> others;
    // The fixture's own cacher is open as well, so these make one more than the maximum. The
    // vector keeps them all alive, so no place is freed before the last one opens.
    for (size_t i = 0; i < FileMapping::kMaximumMapped; ++i)
        others.push_back(std::make_unique<FileCacherRead>(file.cacher.GetPathName(), 256, 2));
    FileCacherRead& unmapped = *others.back();
    // Block 3124 is the last, holding words 199936 to 199999. Block 0 comes round again after
    // three others, more than the two blocks this cache is made for.
    for (size_t block : {size_t(0), size_t(1), size_t(900), size_t(3124), size_t(0)}) {
        LockAndExpectWords(unmapped, block);
        unmapped.UnlockCacheBlock(block);
    }
    uint32_t uncached = 0;
    unmapped.ReadUncached(&uncached, 4000 * 4, 4);
    EXPECT_EQ(uncached, 4000u);
    EXPECT_LE(unmapped.GetCachedBlockCount(), 2u);
}

TEST(FileCacherRead, MissingFileLogsAndReadsAsCorrupt) {
    using namespace ORVEX_FILE_ID;
    OrvexTest::TemporaryFolder folder;
    OrvexTest::LogCapture log;
    FileCacherRead cacher(folder.Join("missing"), 256, 2);
    ASSERT_EQ(log.Get().size(), 1u);
    // rfind from position 0 tests for a prefix, leaving the rest of the message free.
    EXPECT_EQ(log.Get()[0].message.rfind("Could not open file ", 0), 0u);
    StreamReadCursor cursor;
    cursor.Init(cacher, 0, 4);
    // A nonzero start shows that the failed read writes zero into the value, besides marking the
    // cursor corrupt.
    uint32_t value = 1;
    cursor.Read(value);
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(cursor.IsCorrupt());
}

TEST(MemoryCaches, WriterCompletedWithZeroLeavesNoCapacity) {
    using namespace ORVEX_FILE_ID;
    dynamic_array<uint8_t> bytes(kMemSerialization);
    MemoryCacheWriter writer(bytes);
    uint8_t* begin;
    uint8_t* end;
    // Locking block 1 without block 0 still grows the array to the end of block 1, 2 * 256 bytes.
    writer.LockCacheBlock(1, &begin, &end);
    EXPECT_EQ(bytes.size(), 512u);
    writer.UnlockCacheBlock(1);
    EXPECT_TRUE(writer.CompleteWriting(0));
    EXPECT_EQ(bytes.size(), 0u);
    EXPECT_EQ(bytes.capacity(), 0u);
}

// A long stream written block by block: the array grew to each block's end alone, so every
// block copied all that came before it, and a file of millions of references took seconds.
TEST(MemoryCaches, WriterMovesALongStreamOnlyAsItsCapacityDoubles) {
    using namespace ORVEX_FILE_ID;
    // 2^18 words are 1 MiB, or 4096 blocks of 256 bytes. Doubling from one block gets there in 12
    // steps, so 24 moves leave room, while growth block by block could move the data thousands of
    // times.
    constexpr uint32_t kWords = 1 << 18;
    dynamic_array<uint8_t> bytes(kMemSerialization);
    MemoryCacheWriter writer(bytes);
    StreamWriteCursor cursor;
    cursor.Init(writer);
    int moves = 0;
    const uint8_t* data = bytes.data();
    for (uint32_t word = 0; word < kWords; ++word) {
        cursor.Write(word);
        // A changed data address means the array was reallocated and its contents copied.
        if (bytes.data() != data) ++moves;
        data = bytes.data();
    }
    EXPECT_LE(moves, 24);
    EXPECT_TRUE(cursor.FinishWriting());
    ASSERT_EQ(bytes.size(), kWords * sizeof(uint32_t));
    // Finishing trims the spare capacity that doubling left behind.
    EXPECT_EQ(bytes.capacity(), bytes.size());
    for (uint32_t word = 0; word < kWords; ++word) {
        uint32_t read;
        std::memcpy(&read, bytes.data() + word * sizeof(uint32_t), sizeof(read));
        ASSERT_EQ(read, word);
    }
}

// Of 300 bytes, block 1 holds 256 to 299, which is 44 bytes. Block 2 would start at 512, past the
// end, so its begin is null; its lock is still paired with an unlock.
TEST(MemoryCaches, ReaderLockPastTheEndGivesNull) {
    using namespace ORVEX_FILE_ID;
    dynamic_array<uint8_t> bytes(kMemSerialization);
    bytes.resize(300);
    MemoryCacheReader reader(bytes);
    uint8_t* begin;
    uint8_t* end;
    reader.LockCacheBlock(1, &begin, &end);
    EXPECT_EQ(end - begin, 44);
    reader.UnlockCacheBlock(1);
    reader.LockCacheBlock(2, &begin, &end);
    EXPECT_EQ(begin, nullptr);
    reader.UnlockCacheBlock(2);
}

// The writer can't offer its bytes as one address, so the call returns null and logs a single
// message.
TEST(MemoryCaches, WriterHasNoContiguousAddress) {
    using namespace ORVEX_FILE_ID;
    dynamic_array<uint8_t> bytes(kMemSerialization);
    MemoryCacheWriter writer(bytes);
    OrvexTest::LogCapture log;
    EXPECT_EQ(writer.GetAddressOfMemory(), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "GetAddressOfMemory called on CacheWriterBase which does not support it");
}
