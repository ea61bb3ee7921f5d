// The serialized-file reader: header and metadata checks, the object table and object reads.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Serialize/SerializedFile.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Runtime/Core/Memory/RunInChild.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/RawSerializedFile.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SerializeTest;

// The tests describe a file in a RawSerializedFile, turn it into bytes with BuildRawSerializedFile
// and pass these to Open, which puts them on disk and lets m_File read them. Mostly one detail of
// a valid description is changed, so that a refusal can be traced to it. What counts is the result
// of opening, the object and external tables, and the logged text. A test may open many files with
// the same m_File, and m_Log gathers messages across them, so it is cleared wherever a message
// must belong to one particular open.
class SerializedFileTest : public testing::Test {
protected:
    // Each call writes to the same path, replacing the file of the call before. A failed write is
    // reported as its own failure, so it is not mistaken for a refusal by the reader.
    bool Open(const std::vector<uint8_t>& bytes, uint32_t options = 0) {
        const std::string path = m_Folder.Join("file");
        EXPECT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
        return m_File.OpenFromFile(path, ResourceImageGroup(), 7168, 2, options);
    }
    // Looks for the text anywhere inside each message captured since the last Clear, so a fragment
    // is enough.
    bool Logged(const std::string& text) const {
        for (const auto& message : m_Log.Get())
            if (message.message.find(text) != std::string::npos) return true;
        return false;
    }

    // Members are destroyed in reverse order, so m_File lets go of its file before the folder that
    // holds it goes away.
    OrvexTest::TemporaryFolder m_Folder;
    OrvexTest::LogCapture m_Log;
    SerializedFile m_File;
};

// A file that opens as it is: one live test asset with path ID 1, whose record covers exactly the
// `size` zero bytes of data. The values of a record are path ID, byte start, byte size, type ID,
// class ID and the destroyed mark; the start counts from the data offset in the default format.
RawSerializedFile OneObjectFile(uint32_t size = 8) {
    RawSerializedFile file;
    file.objects.push_back({1, 0, size, kClassTestAsset, kClassTestAsset, 0});
    file.data.assign(size, 0);
    return file;
}

// `count` live test assets of four bytes each, with 16 bytes of data in all.
RawSerializedFile LiveRecordsOfFourBytes(int count) {
    RawSerializedFile file;
    // Path IDs start at 1 and rise by one. Three records cover bytes 0 to 12 of the 16, so the
    // last one also has spare bytes behind it.
    for (int i = 0; i < count; ++i)
        file.objects.push_back({i + 1, uint32_t(4 * i), 4, kClassTestAsset, kClassTestAsset, 0});
    file.data.assign(16, 0);
    return file;
}

// `change` spoils one aspect of a fresh one-object file; the entries are lambdas without captures,
// as a plain function pointer requires.
struct HeaderCase {
    const char* name;
    void (*change)(RawSerializedFile&);
};

// The sizes of 1 << 20 are one megabyte, far more than these tiny files hold. The data offset case
// sets both values so that they contradict each other: data at 4096 in a file said to be 100 bytes
// long.
const HeaderCase kRejectedHeaders[] = {
    {"version 1", [](RawSerializedFile& f) { f.version = 1; }},
    {"version 10", [](RawSerializedFile& f) { f.version = 10; }},
    {"metadata size all ones", [](RawSerializedFile& f) { f.metadataSize = 0xFFFFFFFFll; }},
    {"data offset beyond file size", [](RawSerializedFile& f) { f.dataOffset = 4096; f.fileSize = 100; }},
    {"file size beyond the file", [](RawSerializedFile& f) { f.fileSize = 1 << 20; }},
    {"endianness byte 2", [](RawSerializedFile& f) { f.endiannessByte = 2; }},
    {"metadata beyond file size", [](RawSerializedFile& f) { f.metadataSize = 1 << 20; }},
    {"old format, metadata larger than file", [](RawSerializedFile& f) { f.version = 6; f.metadataSize = 1 << 20; }},
    {"old format, metadata size 0", [](RawSerializedFile& f) { f.version = 6; f.metadataSize = 0; }},
};

// A bad header means the file is refused quietly, without the "corrupted" message that bad
// metadata brings. The log is cleared for each case so that one case's message cannot fail the
// next.
TEST_F(SerializedFileTest, RefusesBadHeadersWithoutReportingCorruption) {
    for (const HeaderCase& header : kRejectedHeaders) {
        SCOPED_TRACE(header.name);
        RawSerializedFile raw = OneObjectFile();
        header.change(raw);
        m_Log.Clear();
        EXPECT_FALSE(Open(BuildRawSerializedFile(raw)));
        EXPECT_FALSE(Logged("corrupted"));
    }
}

// Nineteen bytes are too few to hold a header, so there is nothing to check field by field; the
// object table must stay empty as well.
TEST_F(SerializedFileTest, RefusesAFileShorterThanTheHeader) {
    EXPECT_FALSE(Open(std::vector<uint8_t>(19, 0)));
    EXPECT_TRUE(m_File.GetObjects().empty());
}

TEST_F(SerializedFileTest, ObjectsMustEndWithinTheFile) {
    // The end of the data is itself a valid end: 0 + 16 fits in 16 bytes, 0 + 17 is one too many
    // and must also be logged.
    for (uint32_t extra : {0u, 1u}) {
        RawSerializedFile raw = OneObjectFile(16);
        raw.objects[0].byteSize += extra;
        m_Log.Clear();
        EXPECT_EQ(Open(BuildRawSerializedFile(raw)), extra == 0);
        EXPECT_EQ(Logged("Failed to read file"), extra != 0);
    }
    RawSerializedFile old = OneObjectFile(16);
    // In this format the record's start counts from the beginning of the file, and the metadata
    // lies behind the data. So 20 + 16 = 36 is the last end allowed, and one byte more is refused
    // even though the file itself goes on.
    old.version = 8;
    old.objects[0].byteStart = 20;
    EXPECT_TRUE(Open(BuildRawSerializedFile(old)));
    old.objects[0].byteSize = 17;  // reaches into the metadata block
    EXPECT_FALSE(Open(BuildRawSerializedFile(old)));
    // One record past the end among records that fit, wherever it lies.
    EXPECT_TRUE(Open(BuildRawSerializedFile(LiveRecordsOfFourBytes(3))));
    // Spoiling each position in turn shows that the check covers every record and not just the
    // first or last.
    for (size_t past = 0; past < 3; ++past) {
        SCOPED_TRACE(past);
        RawSerializedFile three = LiveRecordsOfFourBytes(3);
        // Makes the record end at 17, one past the 16 data bytes, whatever its start: sizes 17, 13
        // and 9 for starts 0, 4 and 8.
        three.objects[past].byteSize = 16 - three.objects[past].byteStart + 1;
        EXPECT_FALSE(Open(BuildRawSerializedFile(three)));
    }
}

TEST_F(SerializedFileTest, RefusesNegativeRangesAndCountsLargerThanTheMetadata) {
    RawSerializedFile negative = OneObjectFile();
    // As a signed 32-bit number this size is negative, so a signed comparison of its end with the
    // file's end would let it through.
    negative.objects[0].byteSize = 0x80000000u;
    EXPECT_FALSE(Open(BuildRawSerializedFile(negative)));
    RawSerializedFile huge = OneObjectFile();
    // The highest signed 32-bit count, with just one record present; it has to be refused by
    // comparing it with the bytes there are.
    huge.objectCount = 0x7FFFFFFF;
    m_Log.Clear();
    EXPECT_FALSE(Open(BuildRawSerializedFile(huge)));
    EXPECT_TRUE(Logged("Failed to read file"));
    // The second record repeats path ID 1. Records must rise strictly by path ID, so an equal
    // neighbour is refused like a falling one.
    RawSerializedFile unsorted = OneObjectFile();
    unsorted.objects.push_back(unsorted.objects[0]);
    EXPECT_FALSE(Open(BuildRawSerializedFile(unsorted)));
}

// `options` goes to Open unchanged, and `accepted` decides both the expected result and whether
// the version message must be absent.
struct VersionCase {
    const char* version;
    uint32_t options;
    bool accepted;
};

TEST_F(SerializedFileTest, ChecksTheEngineVersionOfFilesWithObjects) {
    // A version may carry a line break and a digit: 1 after the accepted version is fine, 0 is
    // refused. With the builtin resources option even "anything" passes, so tests that use other
    // version strings open their files with it.
    const VersionCase cases[] = {
        {"4.5.5p3", 0, true},
        {"4.5.5p3\n1", 0, true},
        {"4.5.5p3\n0", 0, false},
        {"4.5.4f1", 0, false},
        {"anything", kSerializedFileBuiltinResources, true},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.version);
        RawSerializedFile raw = OneObjectFile();
        raw.engineVersion = c.version;
        m_Log.Clear();
        EXPECT_EQ(Open(BuildRawSerializedFile(raw), c.options), c.accepted);
        EXPECT_EQ(Logged("Invalid serialized file version."), !c.accepted);
    }
    // Without objects there is nothing whose layout could differ, so even the version "old" is
    // accepted.
    RawSerializedFile empty;
    empty.engineVersion = "old";
    EXPECT_TRUE(Open(BuildRawSerializedFile(empty)));
    // Format 6 is refused with an object in it unless the builtin resources option lifts the
    // version check. Its record start is set to 20 because old formats count from the beginning of
    // the file; otherwise the second open could fail for the wrong reason.
    RawSerializedFile unversioned = OneObjectFile();
    unversioned.version = 6;
    unversioned.objects[0].byteStart = 20;
    EXPECT_FALSE(Open(BuildRawSerializedFile(unversioned)));
    EXPECT_TRUE(Open(BuildRawSerializedFile(unversioned), kSerializedFileBuiltinResources));
}

// Two messages are expected: one that names the target found in the file, and the general one for
// a failed read.
TEST_F(SerializedFileTest, RefusesAnotherBuildTarget) {
    RawSerializedFile raw = OneObjectFile();
    raw.platform = 5;
    EXPECT_FALSE(Open(BuildRawSerializedFile(raw)));
    EXPECT_TRUE(Logged("File's Build target is: 5"));
    EXPECT_TRUE(Logged("Failed to read file"));
}

TEST_F(SerializedFileTest, LongPathIDsKeepTheirLowWordInEitherByteOrder) {
    for (bool bigEndian : {false, true}) {
        RawSerializedFile raw = OneObjectFile();
        raw.bigEndian = bigEndian;
        raw.longIDs = true;
        // The high word is 7 and the low word 5, so picking the wrong half gives 7 instead of 5,
        // in whichever byte order the file is.
        raw.objects[0].pathID = (int64_t(7) << 32) | 5;
        // The reader turns class ID 1012 into 1011, in the class and the type field alike, and the
        // lookup by path ID must give the converted value.
        raw.objects[0].classID = 1012;
        raw.objects[0].typeID = 1012;
        ASSERT_TRUE(Open(BuildRawSerializedFile(raw)));
        ASSERT_EQ(m_File.GetObjects().size(), 1u);
        EXPECT_EQ(m_File.GetObjects()[0].pathID, 5);
        EXPECT_EQ(m_File.ClassIDOf(5), 1011);
        EXPECT_EQ(m_File.GetObjects()[0].typeID, 1011);
    }
}

TEST_F(SerializedFileTest, TakesEveryRecordFieldInEachLayout) {
    for (bool longIDs : {false, true}) {
        for (bool bigEndian : {false, true}) {
            SCOPED_TRACE(testing::Message() << "long IDs " << longIDs << ", big-endian " << bigEndian);
            RawSerializedFile raw;
            raw.longIDs = longIDs;
            raw.bigEndian = bigEndian;
            // The first record's data lies behind the second's, since records are ordered by path
            // ID and not by position. Its ID 1012 comes out as 1011.
            raw.objects.push_back({2, 4, 12, 1012, 1012, 1});
            // Every byte of these IDs is different, so a swapped order or a wrong field width
            // shows: 0x0506 read the wrong way round would be 0x0605.
            raw.objects.push_back({3, 0, 4, 0x01020304, 0x0506, 0});
            raw.data.assign(16, 0);
            // A fixed data offset lets the expected starts be written as numbers: 256 + 4 = 260
            // for the first record and 256 + 0 for the second.
            raw.dataOffset = 256;
            ASSERT_TRUE(Open(BuildRawSerializedFile(raw)));
            const std::vector<SerializedObjectEntry>& objects = m_File.GetObjects();
            ASSERT_EQ(objects.size(), 2u);
            const struct {
                int pathID;
                uint32_t byteStart, byteSize;
                int typeID, classID, isDestroyed;
            } expected[] = {{2, 260, 12, 1011, 1011, 1}, {3, 256, 4, 0x01020304, 0x0506, 0}};
            for (size_t i = 0; i < objects.size(); ++i) {
                EXPECT_EQ(objects[i].pathID, expected[i].pathID);
                EXPECT_EQ(objects[i].byteStart, expected[i].byteStart);
                EXPECT_EQ(objects[i].byteSize, expected[i].byteSize);
                EXPECT_EQ(objects[i].typeID, expected[i].typeID);
                EXPECT_EQ(objects[i].classID, expected[i].classID);
                EXPECT_EQ(objects[i].isDestroyed, expected[i].isDestroyed);
            }
        }
    }
}

// `engineVersionSize` is the length of the version string, which comes before the records and so
// moves the place where they start.
struct LongMetadataCase {
    const char* name;
    bool longIDs, bigEndian;
    size_t engineVersionSize;
};

// Metadata longer than the reader's first request, whose object records then come in one way or
// another: each layout, and an engine version too long for the records to start in that request.
TEST_F(SerializedFileTest, ParsesMetadataLongerThanItsFirstRead) {
    const LongMetadataCase cases[] = {
        {"a long engine version", false, false, 300},
        {"an engine version ending close to the first read's end", false, false, 245},
        {"short IDs", false, false, 7},
        {"long IDs", true, false, 7},
        {"big-endian", false, true, 7},
        {"long IDs, big-endian", true, true, 7},
    };
    // Enough records to make the metadata long even with a version string of seven characters.
    constexpr int kRecords = 40;
    for (const LongMetadataCase& c : cases) {
        SCOPED_TRACE(c.name);
        RawSerializedFile raw;
        raw.longIDs = c.longIDs;
        raw.bigEndian = c.bigEndian;
        raw.engineVersion = std::string(c.engineVersionSize, 'v');
        // Path IDs are the odd numbers 1 to 79, class IDs count from 0 to 39, and record 30 alone
        // is destroyed, so a record read from the wrong place gives a wrong value in several
        // fields.
        for (int i = 0; i < kRecords; ++i)
            raw.objects.push_back({2 * i + 1, uint32_t(4 * i), 4, kClassTestAsset, int16_t(i), int16_t(i == 30)});
        raw.externals = {"sharedassets0.assets", "level2"};
        raw.data.assign(4 * kRecords, 0);
        std::vector<uint8_t> bytes = BuildRawSerializedFile(raw);
        // Changed after the good bytes are built, so the two files differ in this size. The last
        // record starts at 4 * 39 = 156 and now ends at 161, one past the 160 data bytes.
        raw.objects.back().byteSize = 5;  // past the end of the data
        std::vector<uint8_t> corrupted = BuildRawSerializedFile(raw);
        // Records parsed where the mapped file holds them, and copied out of blocks in memory
        // (one block each, kept while the file may read them).
        uint8_t* blocks[] = {bytes.data()};
        uint8_t* corruptedBlocks[] = {corrupted.data()};
        for (bool inMemory : {false, true}) {
            SCOPED_TRACE(inMemory ? "in memory" : "mapped file");
            // Both ways pass the builtin resources option, because a version made of the letter v
            // would otherwise be refused before the records matter.
            const auto open = [&](const std::vector<uint8_t>& file, uint8_t** inBlocks) {
                return inMemory ? m_File.OpenFromMemoryBlocks(inBlocks, file.size(), 0, kSerializedFileBuiltinResources)
                                : Open(file, kSerializedFileBuiltinResources);
            };
            ASSERT_TRUE(open(bytes, blocks));
            // This refers to the table inside m_File, so it is not used after the next open
            // replaces the contents.
            const std::vector<SerializedObjectEntry>& objects = m_File.GetObjects();
            ASSERT_EQ(objects.size(), size_t(kRecords));
            // The first record starts at 0 within the data, so its start in the table is the data
            // offset, and the other starts are checked against it.
            const uint32_t dataOffset = objects[0].byteStart;
            for (int i = 0; i < kRecords; ++i) {
                EXPECT_EQ(objects[size_t(i)].pathID, 2 * i + 1);
                EXPECT_EQ(objects[size_t(i)].byteStart, dataOffset + uint32_t(4 * i));
                EXPECT_EQ(objects[size_t(i)].classID, i);
                EXPECT_EQ(objects[size_t(i)].isDestroyed, i == 30 ? 1 : 0);
            }
            ASSERT_EQ(m_File.GetExternalCount(), 2u);
            EXPECT_EQ(m_File.GetExternal(1).pathName, "level2");
            m_Log.Clear();
            // The same m_File is opened again here; the bad size in the very last record must be
            // noticed, and reported as corruption.
            EXPECT_FALSE(open(corrupted, corruptedBlocks));
            EXPECT_TRUE(Logged("corrupted"));
        }
    }
}

TEST_F(SerializedFileTest, KeepsExternalsAndAnswersTableQueries) {
    RawSerializedFile raw = OneObjectFile();
    // An empty record that is already destroyed in the file: it is not live, yet it still counts
    // for the highest path ID, 4.
    raw.objects.push_back({4, 0, 0, kClassTestAsset, kClassTestAsset, 1});
    raw.externals = {"sharedassets0.assets", "level2"};
    ASSERT_TRUE(Open(BuildRawSerializedFile(raw)));
    ASSERT_EQ(m_File.GetExternalCount(), 2u);
    EXPECT_EQ(m_File.GetExternal(1).pathName, "level2");
    EXPECT_TRUE(m_File.HasLiveObject(1));
    EXPECT_FALSE(m_File.HasLiveObject(4));
    EXPECT_EQ(m_File.HighestPathID(), 4);
    std::vector<int> live;
    m_File.ListLiveObjects(live);
    EXPECT_EQ(live, std::vector<int>{1});
    // There is no record 3, so marking it reports false; marking record 1 succeeds, takes it off
    // the live objects and leaves the file changed.
    EXPECT_FALSE(m_File.MarkDestroyed(3));
    EXPECT_TRUE(m_File.MarkDestroyed(1));
    EXPECT_FALSE(m_File.HasLiveObject(1));
    EXPECT_TRUE(m_File.IsChanged());
}

// Each format version's external records are taken whole, at their least size as well: an
// empty path, and from 6 an empty string before it; the last path may end at the metadata's end
// without its zero byte.
TEST_F(SerializedFileTest, TakesExternalsOfEveryVersionAtTheirLeastSize) {
    // The second path is checked because it comes out right only if the empty record before it was
    // taken at exactly its own length.
    for (uint32_t version : {4u, 5u, 6u, 9u}) {
        SCOPED_TRACE(version);
        RawSerializedFile raw;
        raw.version = version;
        raw.externals = {"", "level2"};
        ASSERT_TRUE(Open(BuildRawSerializedFile(raw)));
        ASSERT_EQ(m_File.GetExternalCount(), 2u);
        EXPECT_EQ(m_File.GetExternal(1).pathName, "level2");
    }
    RawSerializedFile cut;
    cut.externals = {"level2", ""};
    // Without the last string's zero byte and the empty path's.
    cut.metadataSize = int64_t(BuildRawMetadata(cut).size()) - 2;
    ASSERT_TRUE(Open(BuildRawSerializedFile(cut)));
    ASSERT_EQ(m_File.GetExternalCount(), 2u);
    EXPECT_EQ(m_File.GetExternal(0).pathName, "level2");
}

// An external count that the bytes left cannot hold at their least is refused before the table
// is made for it: the table takes many times the bytes, and for a count of one a byte it came to
// more memory than the process may have. Run in a child whose address space leaves room for the
// file but not for that table.
TEST_F(SerializedFileTest, RefusesAnExternalCountTheBytesCannotHold) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory does not fit a limited address space";
#else
    constexpr size_t kPadding = size_t(4) << 20;
    RawSerializedFile raw;
    // One external for each of the 4,194,304 padding bytes. A check that compares the count with
    // the bytes left, at one byte each, would pass; only the true least size of a record shows
    // that they cannot fit.
    raw.externalCount = int64_t(kPadding);
    raw.metadataPadding = kPadding;
    // Built before the child starts, so that this memory is already part of the size the child
    // measures and does not use up its allowance.
    const std::vector<uint8_t> bytes = BuildRawSerializedFile(raw);
    const auto refusedInLimitedSpace = [&] {
        long pages = 0;
        // The first number in statm is the process's whole address space in pages, the same
        // quantity that RLIMIT_AS limits.
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        // Without a size no limit can be set, and the child reports failure instead of passing
        // without having tested anything.
        if (pages <= 0) return false;
        // The present size plus 96 MB. Spread over 4,194,304 externals that is 24 bytes each, so a
        // table with larger entries cannot be allocated, while the file of some 4 MB can still be
        // read.
        const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(96) << 20);
        const rlimit space{limit, limit};
        if (setrlimit(RLIMIT_AS, &space) != 0) return false;
        return !Open(bytes) && Logged("Failed to read file");
    };
    // The limit holds for the rest of a process's life, hence the child: the tests that follow
    // keep their address space.
    EXPECT_IN_CHILD(refusedInLimitedSpace);
#endif
}

// Records of live test assets with these path IDs.
std::vector<RawObjectRecord> LiveAssets(std::initializer_list<int> pathIDs) {
    std::vector<RawObjectRecord> records;
    // The records are empty and all start at 0, so the file needs no data for them.
    for (int pathID : pathIDs) records.push_back({pathID, 0, 0, kClassTestAsset, kClassTestAsset, 0});
    return records;
}

// `live` is the expected list in the order of the records.
struct LiveListCase {
    const char* name;
    std::vector<RawObjectRecord> records;
    int destroyedAfterOpen;  // 0: none
    std::vector<int> live;
};

// A file whose records are all live and numbered one after another is listed from what its parse
// noted; the list stays the one its records give, also once a record is marked destroyed.
TEST_F(SerializedFileTest, ListsTheLiveObjectsOfClassesItCanProduce) {
    // Takes the records by value and returns the changed copy, so a case can be written in one
    // expression.
    const auto withClass = [](std::vector<RawObjectRecord> records, size_t at, int16_t classID) {
        records[at].classID = classID;
        return records;
    };
    std::vector<RawObjectRecord> destroyedInFile = LiveAssets({1, 2, 3});
    destroyedInFile[1].destroyed = 1;
    // The rows differ in what breaks the simple run of numbers: a gap, a destroyed record, or a
    // class that cannot be produced. Marking path ID 5 in a file with only 1 and 2 must leave the
    // list as it was.
    const LiveListCase cases[] = {
        {"numbered in a row", LiveAssets({1, 2, 3, 4, 5, 6}), 0, {1, 2, 3, 4, 5, 6}},
        {"in a row from -1", LiveAssets({-1, 0, 1}), 0, {-1, 0, 1}},
        {"marked destroyed after the open", LiveAssets({1, 2, 3, 4, 5}), 2, {1, 3, 4, 5}},
        {"an unknown path ID marked destroyed", LiveAssets({1, 2}), 5, {1, 2}},
        {"destroyed in the file", destroyedInFile, 0, {1, 3}},
        {"a class it cannot produce", withClass(LiveAssets({1, 2, 3}), 1, 206), 0, {1, 3}},
        // Its low 8 bits are the test asset's class.
        {"a class above 255", withClass(LiveAssets({1, 2}), 1, kClassTestAsset + 256), 0, {1}},
        {"a gap", LiveAssets({1, 3, 4}), 0, {1, 3, 4}},
        {"no records", {}, 0, {}},
    };
    for (const LiveListCase& c : cases) {
        SCOPED_TRACE(c.name);
        RawSerializedFile raw;
        raw.objects = c.records;
        ASSERT_TRUE(Open(BuildRawSerializedFile(raw)));
        // The result is ignored, since one case names a path ID the file does not have.
        if (c.destroyedAfterOpen != 0) m_File.MarkDestroyed(c.destroyedAfterOpen);
        std::vector<int> live;
        m_File.ListLiveObjects(live);
        EXPECT_EQ(live, c.live);
    }
}

TEST_F(SerializedFileTest, ReadsObjectsAndReportsSizeMismatches) {
    TestAsset source(kMemBaseObject);
    source.m_Values = {1.5f, 2.5f};
    dynamic_array<uint8_t> bytes(kMemSerialization);
    // Writing a real asset gives the exact number of bytes its Transfer reads back, which the
    // sizes below build on.
    WriteObjectToBuffer(source, bytes, 0);
    // With 0 the record is as long as the object; with 4 it has four zero bytes that the read
    // leaves over.
    for (uint32_t extra : {0u, 4u}) {
        RawSerializedFile raw;
        raw.objects.push_back({3, 0, uint32_t(bytes.size()) + extra, kClassTestAsset, kClassTestAsset, 0});
        raw.data.assign(bytes.begin(), bytes.end());
        raw.data.resize(bytes.size() + extra, 0);
        ASSERT_TRUE(Open(BuildRawSerializedFile(raw), kSerializedFileBuiltinResources));
        m_Log.Clear();
        Object* object = nullptr;
        m_File.ReadStoredObject(3, 4000002, false, true, nullptr, object);
        // A mismatch is reported but does not cost the object: it is still produced, and its
        // values are still the ones written.
        ASSERT_NE(object, nullptr);
        TestAsset& asset = static_cast<TestAsset&>(*object);
        EXPECT_EQ(asset.m_Values, source.m_Values);
        EXPECT_TRUE(asset.IsPersistent());
        EXPECT_EQ(asset.GetHideFlags(), 0xF);
        const std::string mismatch = "Mismatched serialization in the builtin class 'TestAsset'. (Read " +
                                     std::to_string(bytes.size()) + " bytes but expected " +
                                     std::to_string(bytes.size() + extra) + " bytes)";
        EXPECT_EQ(Logged(mismatch), extra != 0);
        // Destroyed in each pass, because the next pass reads an object under the same number,
        // 4000002, again.
        Object::DestroySingleObject(object);
    }
}

TEST_F(SerializedFileTest, ReportsAClassItCannotProduce) {
    RawSerializedFile raw = OneObjectFile();
    // The type ID stays that of the test asset, so it is the class ID that decides what is
    // produced. Opening still succeeds; the unknown class matters only when the object is read.
    raw.objects[0].classID = 206;
    ASSERT_TRUE(Open(BuildRawSerializedFile(raw)));
    Object* object = nullptr;
    m_File.ReadStoredObject(1, 4000004, false, true, nullptr, object);
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(Logged("Could not produce class with ID 206"));
    // Path ID 9 is not in the file, which also has to leave the pointer null.
    m_File.ReadStoredObject(9, 4000006, false, true, nullptr, object);
    EXPECT_EQ(object, nullptr);
}

TEST(DataFolderPaths, RefuseAbsoluteAndClimbingPaths) {
    EXPECT_TRUE(IsDataFolderRelativePath("level1"));
    EXPECT_TRUE(IsDataFolderRelativePath("library/orvex default resources"));
    // Two dots inside a name do not climb; only a path part that is exactly ".." does.
    EXPECT_TRUE(IsDataFolderRelativePath("a..b/c"));
    EXPECT_FALSE(IsDataFolderRelativePath(""));
    EXPECT_FALSE(IsDataFolderRelativePath("/etc/passwd"));
    EXPECT_FALSE(IsDataFolderRelativePath("../level1"));
    // Refused for its ".." parts, although it begins with an ordinary folder name.
    EXPECT_FALSE(IsDataFolderRelativePath("a/../../b"));
    // A backslash separates parts as well, so this ends in a ".." part just as "a/.." would.
    EXPECT_FALSE(IsDataFolderRelativePath("a\\.."));
}

}}  // namespace ::ORVEX_FILE_ID
