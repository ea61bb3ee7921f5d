/*
 * Exercises the on-disk bundle cache in real temporary folders: naming entry folders, parsing
 * their info files, scanning, evicting and clearing leftovers at start-up. The fixture lays out
 * the folder tree and backdated entries first, then a BundleCache or CachingManager is opened on
 * it, and the checks compare its answers with what remains on disk. A cache has to be opened and
 * its scan awaited before its entries or used bytes mean anything. File locks stand in for running
 * downloads, so a lock must be taken before the operation it is meant to hold off.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Runtime/Serialize/BundleCache/BundleCache.h"
#include "Runtime/Serialize/BundleCache/CacheFolders.h"
#include "Runtime/Serialize/BundleCache/CacheInfoFiles.h"
#include "Runtime/Serialize/BundleCache/CachePaths.h"
#include "Runtime/Serialize/BundleCache/CachingManager.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

namespace fs = std::filesystem;
// Seconds in a day, 24 * 60 * 60, the unit in which entry ages are written below.
constexpr uint32_t kDay = 86400;

// The stream is a temporary, so the file is flushed and closed at the end of the statement and its
// size can be relied on afterwards.
void WriteFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Looks at the path itself without following a link, so a link whose target is gone still counts
// as existing.
bool Exists(const std::string& path) { return fs::exists(fs::symlink_status(path)); }

// Holds an exclusive lock on a file as a running download does.
class HeldLock {
public:
    // An flock lock belongs to the open file description, not to the process. Code in this same
    // process that opens the file again therefore meets the lock as another program would, and
    // LOCK_EX works on a read-only descriptor.
    explicit HeldLock(const std::string& path) : m_File(open(path.c_str(), O_RDONLY)) { flock(m_File, LOCK_EX); }
    // Closing the descriptor releases the lock.
    ~HeldLock() { close(m_File); }

private:
    int m_File;
};

TEST(BundleCachePathsTest, EntryFoldersAreNamedByTheHashedFileNameAndVersion) {
    EXPECT_EQ(ComputeSha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Everything up to the last slash and from the question mark on is dropped before hashing, so
    // one file served from different addresses shares a folder. Version 0 adds no suffix, while
    // version 3 appends "@3" to the hashed text.
    EXPECT_EQ(GetEntryFolderName("http://host/path/file.bundle?v=7&x", 0), GetEntryFolderName("file.bundle", 0));
    EXPECT_EQ(GetEntryFolderName("http://host/path/file.bundle?v=7", 3), ComputeSha1Hex("file.bundle@3"));
    EXPECT_EQ(GetEntryFolderName("http://host/path/file.bundle", 0), ComputeSha1Hex("file.bundle"));
}

TEST(BundleCacheInfoTest, EntryInfoNeedsANegativeMarkerAndExactlyItsNames) {
    struct Case {
        const char* text;
        bool withoutNames;
        bool withNames;
        uint32_t time;
    };
    // The lines hold a marker, the time, the number of names and then the names, with blank lines
    // skipped. A count that disagrees with the names, 3 or 1 against two, fails only where the
    // names are asked for.
    const Case cases[] = {
        {"-1\n1700000000\n2\na\nb\n", true, true, 1700000000},
        {"-7\n\n5\n\n1\nonly\n", true, true, 5},
        {"1\n1700000000\n0\n", false, false, 0},
        {"-1\n1700000000\n3\na\nb\n", true, false, 1700000000},
        {"-1\n1700000000\n1\na\nb\n", true, false, 1700000000},
        {"-1\n1700000000\n", false, false, 0},
        {"-1\nlater\n0\n", false, false, 0},
        {"", false, false, 0},
    };
    for (const Case& c : cases) {
        uint32_t time = 0;
        std::vector<std::string> names;
        // With no list to fill, the count is not compared with the names that follow.
        EXPECT_EQ(ParseEntryInfo(c.text, time, nullptr), c.withoutNames) << c.text;
        // The time is compared on success alone, since a refused text promises nothing about it.
        if (c.withoutNames) { EXPECT_EQ(time, c.time) << c.text; }
        EXPECT_EQ(ParseEntryInfo(c.text, time, &names), c.withNames) << c.text;
    }
    OrvexTest::TemporaryFolder folder;
    const std::vector<std::string> written = {"level0", "sub/asset"};
    EXPECT_GT(WriteEntryInfo(folder.Path(), written, 42), 0u);
    uint32_t time = 0;
    std::vector<std::string> names;
    ASSERT_TRUE(ReadEntryInfo(folder.Path(), time, &names));
    EXPECT_EQ(time, 42u);
    EXPECT_EQ(names, written);
}

TEST(BundleCacheInfoTest, CacheInfoGivesTheExpiryAndIsValidWithAFormatAndAnOldestTime) {
    // The lines are the expiry, the format and the oldest time.
    CacheInfo info = ParseCacheInfo("123\n1\n45\n");
    EXPECT_TRUE(info.hasExpiry);
    EXPECT_TRUE(info.valid);
    EXPECT_EQ(info.expiry, 123u);
    EXPECT_EQ(info.oldestTime, 45u);
    info = ParseCacheInfo("123\n0\n45\n");
    // The expiry comes first and is usable by itself, even when a zero format or a missing line
    // makes the rest invalid.
    EXPECT_TRUE(info.hasExpiry);
    EXPECT_FALSE(info.valid);
    info = ParseCacheInfo("123\n");
    EXPECT_TRUE(info.hasExpiry);
    EXPECT_FALSE(info.valid);
    EXPECT_FALSE(ParseCacheInfo("").hasExpiry);
}

// Keeps the cache under a temporary library folder. Root() has to match what MakeCacheRoot builds
// from that folder, because the start-up test prepares files there before the manager works out
// the path by itself.
class BundleCacheTest : public testing::Test {
protected:
    std::string Root() const { return library.Join("OrvexCache"); }
    std::string Shared() const { return Root() + "/Shared"; }
    // An entry folder with one file of `size` bytes, stored `age` seconds ago.
    std::string MakeEntry(const std::string& name, uint32_t age, size_t size) {
        const std::string folder = Shared() + "/" + name;
        WriteFile(folder + "/data", std::string(size, 'x'));
        // Subtracting the age from the current time backdates the entry, so tests need not wait or
        // touch file times.
        WriteEntryInfo(folder, {"data"}, GetCurrentCacheTime() - age);
        return folder;
    }
    OrvexTest::TemporaryFolder library;
};

TEST_F(BundleCacheTest, TheScanIndexesEntriesAndExpiresThoseOlderThan150Days) {
    // 149 and 151 days lie on either side of the limit, with a day to spare, so the time the test
    // takes cannot tip the result.
    const std::string fresh = MakeEntry("fresh", 149 * kDay, 10);
    const std::string old = MakeEntry("old", 151 * kDay, 20);
    // Has no info file, so its time reads as 0 and its version comes from the "@4" in the folder
    // name. It is kept, not expired as infinitely old.
    const std::string unknown = Shared() + "/unknown@4";
    WriteFile(unknown + "/x", "12345");
    BundleCache cache;
    ASSERT_TRUE(cache.Open(Root(), "Shared", 1000));
    // Expiry and indexing belong to the scan, so the disk and the entry list are examined after it
    // has ended.
    cache.WaitForScan();
    EXPECT_TRUE(Exists(fresh));
    EXPECT_FALSE(Exists(old));
    const std::vector<BundleCacheEntry> entries = cache.GetEntries();
    ASSERT_EQ(entries.size(), 2u);
    // No readable info sorts first.
    EXPECT_EQ(entries[0].path, unknown);
    EXPECT_EQ(entries[0].version, 4);
    EXPECT_EQ(entries[0].time, 0u);
    EXPECT_EQ(entries[1].path, fresh);
    // Info files count towards the used bytes, and the expired entry no longer does.
    EXPECT_EQ(cache.GetUsedBytes(), 5u + 10u + fs::file_size(fresh + "/__info"));
    EXPECT_TRUE(ParseCacheInfo(std::string(std::istreambuf_iterator<char>(std::ifstream(Shared() + "/__info").rdbuf()), {})).valid);
}

TEST_F(BundleCacheTest, MakeRoomEvictsTheOldestUnlockedEntriesOnly) {
    const std::string oldest = MakeEntry("a", 30 * kDay, 100);
    const std::string locked = MakeEntry("b", 20 * kDay, 100);
    const std::string newer = MakeEntry("c", 10 * kDay, 100);
    const std::string newest = MakeEntry("d", 1 * kDay, 100);
    BundleCache cache;
    ASSERT_TRUE(cache.Open(Root(), "Shared", 1000));
    cache.WaitForScan();
    const uint64_t used = cache.GetUsedBytes();
    // Asks for exactly the free space: used + (1000 - used) = 1000 still fits, so nothing is
    // evicted.
    EXPECT_TRUE(cache.MakeRoom(1000 - used));
    EXPECT_EQ(cache.GetEntries().size(), 4u);
    // Locking a file inside the folder protects the entire entry.
    HeldLock hold(locked + "/data");
    const uint64_t entrySize = used / 4;
    // Two entries' worth more than is free has to be gained. "a" goes first, "b" is locked and
    // passed over, "c" goes next, and "d" stays because enough is free by then.
    EXPECT_TRUE(cache.MakeRoom(1000 - used + 2 * entrySize));
    EXPECT_FALSE(Exists(oldest));
    EXPECT_TRUE(Exists(locked));
    EXPECT_FALSE(Exists(newer));
    EXPECT_TRUE(Exists(newest));
    // Asking for the whole limit requires an empty cache. "d" is evicted as well, but the locked
    // "b" remains, so the answer is false even though space was gained.
    EXPECT_FALSE(cache.MakeRoom(1000));
    EXPECT_TRUE(Exists(locked));
    ASSERT_EQ(cache.GetEntries().size(), 1u);
    EXPECT_EQ(cache.GetEntries()[0].path, locked);
}

TEST_F(BundleCacheTest, WalksNeverFollowSymbolicLinks) {
    OrvexTest::TemporaryFolder outside;
    // Its 1000 bytes would dominate the entry's size if a walk went through one of the links.
    WriteFile(outside.Join("keep/precious"), std::string(1000, 'p'));
    const std::string entry = MakeEntry("linked", kDay, 10);
    fs::create_directory_symlink(outside.Join("keep"), entry + "/link");
    fs::create_symlink(outside.Join("keep/precious"), entry + "/file-link");
    EXPECT_EQ(ComputeFolderSize(entry), 10u + fs::file_size(entry + "/__info"));
    // The lock is on the target outside. Following the file link would make the entry look locked.
    HeldLock hold(outside.Join("keep/precious"));
    EXPECT_FALSE(IsFolderLocked(entry));
    // Removes the links themselves and leaves what they point to.
    EXPECT_TRUE(DeleteFolder(entry));
    EXPECT_TRUE(Exists(outside.Join("keep/precious")));
}

TEST_F(BundleCacheTest, AFileGoneAfterTheListingCountsNoBytes) {
    const std::string entry = MakeEntry("vanishing", kDay, 10);
    // Made while the file exists, as a directory walk would hold it. The size is asked again after
    // the removal and must come out as 0, not as an error or a remembered 10.
    const fs::directory_entry listed(entry + "/data");
    ASSERT_EQ(GetCountedSize(listed), 10u);
    fs::remove(entry + "/data");
    EXPECT_EQ(GetCountedSize(listed), 0u);
}

TEST_F(BundleCacheTest, StartUpDeletesUnlockedTemporaryFolders) {
    WriteFile(Root() + "/Temp/nolock/data", "x");
    WriteFile(Root() + "/Temp/unheld/__lock", "");
    WriteFile(Root() + "/Temp/held/__lock", "");
    // Taken before Initialize, which clears the Temp folder. A lock file that nobody holds
    // protects its folder no better than having none.
    HeldLock hold(Root() + "/Temp/held/__lock");
    CachingManager manager;
    manager.Initialize(library.Path());
    EXPECT_TRUE(manager.IsReady());
    EXPECT_FALSE(Exists(Root() + "/Temp/nolock"));
    EXPECT_FALSE(Exists(Root() + "/Temp/unheld"));
    EXPECT_TRUE(Exists(Root() + "/Temp/held"));
}

TEST_F(BundleCacheTest, WithoutALibraryFolderTheCacheIsOff) {
    // A relative library path gives no root, so the cache stays off instead of landing in the
    // working directory.
    EXPECT_EQ(MakeCacheRoot("Library"), "");
    EXPECT_EQ(MakeCacheRoot("/home/Library"), "/home/Library/OrvexCache");
    CachingManager manager;
    manager.Initialize("");
    EXPECT_FALSE(manager.IsReady());
    EXPECT_EQ(manager.GetCacheRoot(), "");
    EXPECT_FALSE(manager.GetCurrentCache().IsOpen());
    // Asking for a folder of a closed cache gives an empty path, and the following calls show the
    // same for the helper and a refusal from MakeRoom.
    EXPECT_EQ(manager.GetCurrentCache().GetFolder("", true), "");
    EXPECT_EQ(GetCachePath("", "Temp", true), "");
    EXPECT_FALSE(manager.GetCurrentCache().MakeRoom(1));
}

}}  // namespace ::ORVEX_FILE_ID
