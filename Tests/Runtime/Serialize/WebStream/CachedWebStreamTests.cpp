#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "Runtime/Serialize/BundleCache/CacheInfoFiles.h"
#include "Runtime/Serialize/BundleCache/CachePaths.h"
#include "Runtime/Serialize/BundleCache/CachingManager.h"
#include "Runtime/Serialize/WebStream/WebStream.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/WebStream/WebStreamTestData.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

namespace fs = std::filesystem;
using namespace WebStreamTestData;

const char* const kUrl = "http://127.0.0.1/bundles/level.bundle?token=1";

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string BigText(size_t size) {
    std::string text(size, 'a');
    for (size_t i = 0; i < size; ++i) text[i] = char('a' + (i * 13 + i / 777) % 26);
    return text;
}

class CachedWebStreamTest : public testing::Test {
protected:
    void SetUp() override { GetCachingManager().Initialize(library.Path()); }
    void TearDown() override { GetCachingManager().Initialize(""); }

    std::string Temp() const { return library.Join("OrvexCache/Temp"); }
    std::string EntryFolder(int version) const {
        return library.Join("OrvexCache/Shared/") + GetEntryFolderName(kUrl, version);
    }
    size_t TemporaryFolderCount() const {
        std::error_code error;
        size_t count = 0;
        for (fs::directory_iterator it(Temp(), error), end; !error && it != end; ++it) ++count;
        return count;
    }
    // Feeds everything but the end, checks the temporary folder, then ends the stream.
    std::string Run(const std::vector<uint8_t>& bytes, int version, uint32_t crc = 0, const char* url = kUrl) {
        WebStream* stream = WebStream::Create(url, version, crc);
        stream->Retain();
        for (size_t at = 0; at < bytes.size(); at += 4096)
            stream->Feed(bytes.data() + at, std::min<size_t>(4096, bytes.size() - at), false);
        stream->Feed(nullptr, 0, true);
        stream->WaitAndUpdate();
        const std::string error = stream->HasError() ? stream->GetError() : "";
        stream->Release();
        return error;
    }
    OrvexTest::LogCapture log;
    OrvexTest::TemporaryFolder library;
};

TEST_F(CachedWebStreamTest, RawAndCompressedStreamsCommitTheirFilesToTheEntryFolder) {
    const std::string big = BigText(600000);
    const Files files = {{"first", "hello"}, {"empty", ""}, {"sub/big", big}};
    int version = 1;
    for (const std::vector<uint8_t>& bytes : {RawStream(files), CompressedStream(files, 1u << 16)}) {
        ASSERT_EQ(Run(bytes, version), "");
        const std::string entry = EntryFolder(version);
        EXPECT_EQ(ReadText(entry + "/first"), "hello");
        EXPECT_TRUE(fs::exists(entry + "/empty"));
        EXPECT_EQ(ReadText(entry + "/sub/big"), big);
        EXPECT_FALSE(fs::exists(entry + "/__lock"));
        uint32_t time = 0;
        std::vector<std::string> names;
        ASSERT_TRUE(ReadEntryInfo(entry, time, &names));
        EXPECT_EQ(names, (std::vector<std::string>{"first", "empty", "sub/big"}));
        EXPECT_EQ(TemporaryFolderCount(), 0u);
        ++version;
    }
    BundleCache& cache = GetCachingManager().GetCurrentCache();
    ASSERT_EQ(cache.GetEntries().size(), 2u);
    EXPECT_GT(cache.GetUsedBytes(), 2 * big.size());
}

TEST_F(CachedWebStreamTest, AStreamWritesUnderALockedTemporaryFolderAndLeavesNothingWhenDestroyedEarly) {
    const std::vector<uint8_t> bytes = RawStream({{"file", BigText(600000)}});
    WebStream* stream = WebStream::Create(kUrl, 0, 0);
    stream->Retain();
    stream->Feed(bytes.data(), bytes.size() / 2, false);
    // The worker has the first half once it asks for no more.
    for (int i = 0; i < 2000 && stream->GetProcessedBytes() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(TemporaryFolderCount(), 1u);
    const std::string temporary = fs::directory_iterator(Temp())->path().string();
    EXPECT_EQ(temporary.size(), Temp().size() + 1 + 32);
    EXPECT_TRUE(fs::exists(temporary + "/__lock"));
    stream->Release();
    EXPECT_EQ(TemporaryFolderCount(), 0u);
    EXPECT_FALSE(fs::exists(EntryFolder(0)));
}

TEST_F(CachedWebStreamTest, UnsafeNamesAndAWrongCrcFailWithoutAnEntry) {
    // Names that reach the cache's own files or another entry's file by another spelling as well.
    for (const char* name : {"../escape", "/absolute", "", "__info", "__lock", "a/../../b", "./__info", "./__lock",
                             "sub//__info", ".", "trailing/", "line\nbreak", "return\r"}) {
        const std::string error = Run(RawStream({{name, "x"}}), 0);
        EXPECT_NE(error.find("cannot be stored"), std::string::npos) << name << ": " << error;
        EXPECT_FALSE(fs::exists(EntryFolder(0))) << name;
    }
    EXPECT_NE(Run(RawStream({{"twice", "x"}, {"twice", "y"}}), 0).find("cannot be stored"), std::string::npos);
    EXPECT_NE(Run(RawStream({{"twin", "x"}, {"./twin", "y"}}), 0).find("cannot be stored"), std::string::npos);
    EXPECT_FALSE(fs::exists(library.Join("escape")));
    const std::string crc = Run(CompressedStream({{"file", "abc"}}, 1u << 16), 0, 0x12345678);
    EXPECT_EQ(crc.rfind("CRC Mismatch. Provided 12345678", 0), 0u) << crc;
    EXPECT_FALSE(fs::exists(EntryFolder(0)));
    EXPECT_EQ(TemporaryFolderCount(), 0u);
}

TEST_F(CachedWebStreamTest, AFileReachingPastTheFileBlockFailsWithoutAnEntry) {
    // The last file's size field (after the count, "b\0" and its offset) claims bytes the block lacks.
    std::vector<uint8_t> block = FileBlock({{"a", "first"}, {"b", "second"}});
    const size_t sizeField = 4 + 2 + 4 + 4 + 2 + 4;
    block[sizeField + 3] += 10;
    for (const std::vector<uint8_t>& bytes : {RawStreamOfBlock(block), CompressedStreamOfBlock(block, 1u << 16)}) {
        const std::string error = Run(bytes, 0);
        EXPECT_NE(error.find("the file \"b\" ends at byte"), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(EntryFolder(0)));
        EXPECT_EQ(TemporaryFolderCount(), 0u);
    }
}

// A payload that decompresses to nothing has no directory: it fails in the cache as it fails in
// memory, where the cache committed an empty entry.
TEST_F(CachedWebStreamTest, AnEmptyFileBlockFailsWithoutAnEntry) {
    const std::vector<uint8_t> bytes = CompressedStreamOfBlock({}, 1u << 16);
    for (const char* url : {kUrl, static_cast<const char*>(nullptr)})
        EXPECT_EQ(Run(bytes, 0, 0, url), "Invalid Orvex Web File (Can't read Directory).") << (url != nullptr);
    EXPECT_FALSE(fs::exists(EntryFolder(0)));
    EXPECT_EQ(TemporaryFolderCount(), 0u);
    EXPECT_TRUE(GetCachingManager().GetCurrentCache().GetEntries().empty());
}

TEST_F(CachedWebStreamTest, ADownloadEndingShortLeavesNoEntry) {
    const std::vector<uint8_t> whole = RawStream({{"a", "first"}, {"b", BigText(300000)}});
    for (const size_t missing : {size_t(1), size_t(200000)}) {
        const std::vector<uint8_t> cut(whole.begin(), whole.end() - std::ptrdiff_t(missing));
        EXPECT_EQ(Run(cut, 0), "Bad file length.") << missing;
        EXPECT_FALSE(fs::exists(EntryFolder(0))) << missing;
        EXPECT_EQ(TemporaryFolderCount(), 0u) << missing;
    }
}

// Bytes past the announced file block fail a cached download as they fail one kept in memory,
// where the cache cut them off and committed the entry as if the download were whole.
TEST_F(CachedWebStreamTest, ADownloadLongerThanAnnouncedFailsInTheCacheAsInMemory) {
    const std::vector<uint8_t> whole = RawStream({{"a", "first"}, {"b", BigText(300000)}});
    for (const size_t surplus : {size_t(1), size_t(5000), size_t(300000)}) {
        std::vector<uint8_t> longer = whole;
        longer.resize(whole.size() + surplus, 0x5a);
        for (const char* url : {kUrl, static_cast<const char*>(nullptr)}) {
            log.Clear();
            EXPECT_EQ(Run(longer, 0, 0, url), "Bad file length.") << surplus;
            ASSERT_FALSE(log.Get().empty()) << surplus;
            EXPECT_EQ(log.Get()[0].message.rfind("Processing more than expected", 0), 0u) << log.Get()[0].message;
        }
        EXPECT_FALSE(fs::exists(EntryFolder(0))) << surplus;
        EXPECT_EQ(TemporaryFolderCount(), 0u) << surplus;
    }
}

// A level table that needs more bytes than the file block holds is never complete: the download
// fails before its files are committed, where the cache kept an entry for a failed download.
TEST_F(CachedWebStreamTest, ALevelNeedingMoreThanTheFileBlockFailsWithoutAnEntry) {
    const std::vector<uint8_t> block = FileBlock({{"a", "first"}, {"b", BigText(300000)}});
    std::vector<uint8_t> bytes = Header("OrvexRaw", 2, uint32_t(block.size()), uint32_t(block.size()) + 1);
    bytes.insert(bytes.end(), block.begin(), block.end());
    for (const char* url : {kUrl, static_cast<const char*>(nullptr)})
        EXPECT_EQ(Run(bytes, 0, 0, url), "Bad file length.") << (url != nullptr);
    EXPECT_FALSE(fs::exists(EntryFolder(0)));
    EXPECT_EQ(TemporaryFolderCount(), 0u);
    EXPECT_TRUE(GetCachingManager().GetCurrentCache().GetEntries().empty());
}

// A stream released before its download ends, with all its payload processed, commits its files
// only where the finished download would: a level table the file block cannot satisfy leaves no
// entry, where the early release committed one.
TEST_F(CachedWebStreamTest, AStreamReleasedWithItsPayloadCompleteCommitsOnlyWhatTheFinishedDownloadWould) {
    // The stream fills whole chunks, so the worker processes all of it before the download ends.
    const size_t streamSize = 2 * WebStream::kChunkSize;
    const size_t headerSize = Header("OrvexRaw", 2, 0, 0).size();
    const std::vector<uint8_t> block = FileBlock({{"a", BigText(streamSize - headerSize - 4 - 2 - 8)}});
    for (const uint32_t extra : {0u, 1u}) {
        std::vector<uint8_t> bytes = Header("OrvexRaw", 2, uint32_t(block.size()), uint32_t(block.size()) + extra);
        bytes.insert(bytes.end(), block.begin(), block.end());
        ASSERT_EQ(bytes.size(), streamSize);
        const int version = int(extra);
        WebStream* stream = WebStream::Create(kUrl, version, 0);
        stream->Retain();
        stream->Feed(bytes.data(), bytes.size(), false);
        for (int i = 0; i < 5000 && stream->GetProcessedBytes() < block.size(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(stream->GetProcessedBytes(), block.size());
        stream->Release();
        EXPECT_EQ(fs::exists(EntryFolder(version)), extra == 0) << extra;
        EXPECT_EQ(TemporaryFolderCount(), 0u) << extra;
    }
}

// Two downloads of one bundle at once: the later commit replaces the earlier entry, counted once.
TEST_F(CachedWebStreamTest, TwoWritesOfOneBundleLeaveOneEntry) {
    const std::vector<uint8_t> first = RawStream({{"file", BigText(300000)}});
    const std::vector<uint8_t> second = RawStream({{"file", "second"}});
    WebStream* streams[2] = {WebStream::Create(kUrl, 0, 0), WebStream::Create(kUrl, 0, 0)};
    for (WebStream* stream : streams) stream->Retain();
    streams[0]->Feed(first.data(), first.size() / 2, false);
    // The first writes its temporary folder while the second commits.
    for (int i = 0; i < 2000 && streams[0]->GetProcessedBytes() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(TemporaryFolderCount(), 1u);
    streams[1]->Feed(second.data(), second.size(), true);
    streams[1]->WaitAndUpdate();
    streams[0]->Feed(first.data() + first.size() / 2, first.size() - first.size() / 2, true);
    streams[0]->WaitAndUpdate();
    for (WebStream* stream : streams) {
        EXPECT_FALSE(stream->HasError()) << stream->GetError();
        EXPECT_EQ(stream->GetCacheName(), kUrl);
        stream->Release();
    }
    EXPECT_EQ(ReadText(EntryFolder(0) + "/file"), BigText(300000));
    BundleCache& cache = GetCachingManager().GetCurrentCache();
    ASSERT_EQ(cache.GetEntries().size(), 1u);
    EXPECT_EQ(cache.GetUsedBytes(), cache.GetEntries()[0].size);
    EXPECT_EQ(TemporaryFolderCount(), 0u);
}

// A stream the cache cannot take on its first piece keeps its files in memory instead.
TEST_F(CachedWebStreamTest, AStreamTheCacheCannotTakeFallsBackToMemory) {
    const std::string big = BigText(300000);
    const Files files = {{"first", "hello"}, {"big", big}};
    const auto noCache = [] { GetCachingManager().Initialize(""); };
    const auto noRoom = [] {
        GetCachingManager().GetCurrentCache().Open(GetCachingManager().GetCacheRoot(), "Shared", 16);
    };
    for (const auto& breakCache : {std::function<void()>(noCache), std::function<void()>(noRoom)}) {
        breakCache();
        for (const std::vector<uint8_t>& bytes : {RawStream(files), CompressedStream(files, 1u << 16)}) {
            WebStream* stream = WebStream::Create(kUrl, 0, 0);
            stream->Retain();
            stream->Feed(bytes.data(), bytes.size(), true);
            stream->WaitAndUpdate();
            EXPECT_FALSE(stream->HasError()) << stream->GetError();
            EXPECT_TRUE(stream->IsReady());
            EXPECT_EQ(stream->GetCacheName(), "");
            std::vector<uint8_t> copy;
            ASSERT_TRUE(stream->CopyFile("big", copy));
            EXPECT_EQ(std::string(copy.begin(), copy.end()), big);
            stream->Release();
            EXPECT_FALSE(fs::exists(EntryFolder(0)));
            EXPECT_EQ(TemporaryFolderCount(), 0u);
        }
        EXPECT_FALSE(fs::exists("/Temp"));
    }
}

// A directory that announces more files than its first piece lists is refused once that piece has
// arrived, where every later piece read the whole growing head again up to the end of the download.
TEST_F(CachedWebStreamTest, ADirectoryLongerThanTheFirstPieceIsRefusedWithoutWaitingForTheRest) {
    std::vector<uint8_t> block;
    PutU32(block, 0xFFFFFFFFu);
    while (block.size() < 600000) {
        PutString(block, "x");
        PutU32(block, 0);
        PutU32(block, 0);
    }
    const std::vector<uint8_t> bytes = RawStreamOfBlock(block);
    WebStream* stream = WebStream::Create(kUrl, 0, 0);
    stream->Retain();
    stream->Feed(bytes.data(), 500000, false);
    for (int i = 0; i < 2000 && !stream->HasError(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(stream->GetError(), "Invalid Orvex Web File (Can't read Directory).");
    stream->Release();
    EXPECT_FALSE(fs::exists(EntryFolder(0)));
    EXPECT_EQ(TemporaryFolderCount(), 0u);
}

// "a" is a file, so "a/b" cannot be made beside it, past the first piece; the entry would lack it.
TEST_F(CachedWebStreamTest, AContainedFileThatCannotBeMadeFailsTheStreamWithoutAnEntry) {
    EXPECT_EQ(Run(RawStream({{"a", BigText(300000)}, {"a/b", "x"}}), 0), "Couldn't write to cache file!");
    EXPECT_FALSE(fs::exists(EntryFolder(0)));
    EXPECT_EQ(TemporaryFolderCount(), 0u);
}

}}  // namespace ::ORVEX_FILE_ID
