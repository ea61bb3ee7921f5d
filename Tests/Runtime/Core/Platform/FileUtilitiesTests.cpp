#include "Runtime/Core/Platform/FileUtilities.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

TEST(FileUtilities, WholeFileReadsAndWrites) {
    OrvexTest::TemporaryFolder folder;
    const std::string path = folder.Join("file");
    ASSERT_TRUE(WriteBytesToFile("hello", 5, path));
    EXPECT_EQ(GetFileLength(path), 5);

    char buffer[8] = {};
    EXPECT_TRUE(ReadFromFile(path, buffer, 3));
    EXPECT_EQ(std::string(buffer), "hel");
    std::memset(buffer, 0, sizeof(buffer));
    EXPECT_FALSE(ReadFromFile(path, buffer, 6));  // larger than the file: nothing read
    EXPECT_EQ(buffer[0], 0);

    std::string text = "old";
    EXPECT_TRUE(ReadStringFromFile(text, path));
    EXPECT_EQ(text, "hello");

    ASSERT_TRUE(WriteBytesToFile("", 0, path));  // truncates
    text = "old";
    EXPECT_TRUE(ReadStringFromFile(text, path));
    EXPECT_EQ(text, "");
}

TEST(FileUtilities, MissingFilesAndDirectoriesFailQuietly) {
    OrvexTest::TemporaryFolder folder;
    OrvexTest::LogCapture log;
    const std::string missing = folder.Join("missing");
    char buffer[4];
    std::string text;
    EXPECT_EQ(GetFileLength(missing), 0);
    EXPECT_FALSE(ReadFromFile(missing, buffer, 1));
    EXPECT_FALSE(ReadStringFromFile(text, missing));
    // A directory opens as a stream but is no file to read.
    EXPECT_EQ(GetFileLength(folder.Path()), 0);
    EXPECT_FALSE(ReadStringFromFile(text, folder.Path()));
    EXPECT_FALSE(ReadFromFile(folder.Path(), buffer, 1));
    EXPECT_TRUE(log.Get().empty());

    // Only the write reports its failure to open.
    EXPECT_FALSE(WriteBytesToFile("x", 1, folder.Join("no/such/dir")));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Failed to open file at path: " + folder.Join("no/such/dir"));
}

TEST(FileUtilities, AWriteThatCannotReachTheDeviceIsAFailure) {
    // The device accepts the open and the buffered write, and refuses the data when flushed.
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    EXPECT_FALSE(WriteBytesToFile("data", 4, "/dev/full"));
}

TEST(FileUtilities, AReplacementThatFailsPartWayLeavesTheOldCopyWhole) {
    // The new copy's bytes go to a device that takes them and fails at the flush, or that takes
    // and flushes them and cannot put them on a disk: either is no copy to rename over the old.
    for (const char* device : {"/dev/full", "/dev/null"}) {
        if (access(device, W_OK) != 0) GTEST_SKIP() << "no " << device;
        OrvexTest::TemporaryFolder folder;
        const std::string path = folder.Join("saved");
        ASSERT_TRUE(ReplaceFileWithBytes("old copy", 8, path));
        ASSERT_EQ(symlink(device, (path + ".tmp").c_str()), 0);
        EXPECT_FALSE(ReplaceFileWithBytes("the new copy", 12, path)) << device;
        std::string text;
        EXPECT_TRUE(ReadStringFromFile(text, path)) << device;
        EXPECT_EQ(text, "old copy") << device;
        EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0) << device;  // nothing left beside it

        ASSERT_TRUE(ReplaceFileWithBytes("the new copy", 12, path));
        EXPECT_TRUE(ReadStringFromFile(text, path));
        EXPECT_EQ(text, "the new copy");
        EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
    }
}

}}  // namespace ::ORVEX_FILE_ID
