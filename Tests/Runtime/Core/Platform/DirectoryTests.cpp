#include "Runtime/Core/Platform/Directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

void Touch(const std::string& path) { ASSERT_TRUE(WriteBytesToFile("t", 1, path)); }

TEST(Directory, CreateDirectoryMakesOneLevel) {
    OrvexTest::TemporaryFolder folder;
    const std::string file = folder.Join("file");
    Touch(file);
    EXPECT_FALSE(CreateDirectory(file));
    EXPECT_TRUE(CreateDirectory(folder.Path()));
    EXPECT_FALSE(CreateDirectory(folder.Join("missing/child")));
    EXPECT_TRUE(CreateDirectory(folder.Join("made")));
    EXPECT_TRUE(IsDirectoryCreated(folder.Join("made")));
    EXPECT_FALSE(IsFileCreated(folder.Join("made")));
    EXPECT_TRUE(IsFileCreated(file));
    EXPECT_FALSE(IsDirectoryCreated(file));
    EXPECT_FALSE(IsFileCreated(folder.Join("none")));
}

TEST(Directory, ListingSkipsIgnoredNamesAndSorts) {
    OrvexTest::TemporaryFolder folder;
    for (const char* name : {"notes.txt", "SCRATCH.TMP", "CVS", "backup~", ".hidden", "b"}) Touch(folder.Join(name));
    std::set<std::string> entries;
    ASSERT_TRUE(ListDirectory(folder.Path(), entries));
    EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.end()),
              (std::vector<std::string>{folder.Join("b"), folder.Join("notes.txt")}));
    EXPECT_FALSE(ListDirectory(folder.Join("missing"), entries));
}

TEST(Directory, IgnoredFileNames) {
    struct Case {
        const char* name;
        bool ignored;
    };
    const Case cases[] = {
        {"", true},      {".git", true},   {"cvs", true},   {"Cvs", true},     {"cvsx", false},
        {"a~", true},    {"x.tmp", true},  {".TmP", true},  {"tmp", false},    {"a.tmpx", false},
        {"mainData", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsIgnoredFileName(c.name, std::string(c.name).size()), c.ignored) << c.name;
    // Only the given length counts.
    EXPECT_TRUE(IsIgnoredFileName("cvs.txt", 3));
}

TEST(Directory, DeleteRemovesTreesAndOnlyTheLinkOfALinkedDirectory) {
    OrvexTest::TemporaryFolder folder;
    const std::string tree = folder.Join("tree");
    ASSERT_TRUE(CreateDirectory(tree));
    ASSERT_TRUE(CreateDirectory(tree + "/sub"));
    Touch(tree + "/a");
    Touch(tree + "/sub/.hidden");
    const std::string kept = folder.Join("kept");
    ASSERT_TRUE(CreateDirectory(kept));
    Touch(kept + "/inside");
    ASSERT_EQ(symlink(kept.c_str(), (tree + "/link").c_str()), 0);

    EXPECT_TRUE(DeleteFileAtPath(tree));
    EXPECT_FALSE(IsDirectoryCreated(tree));
    EXPECT_TRUE(IsFileCreated(kept + "/inside"));
    EXPECT_FALSE(DeleteFileAtPath(tree));
}

TEST(Directory, InUseWhenSomeoneHoldsAnExclusiveLock) {
    OrvexTest::TemporaryFolder folder;
    const std::string path = folder.Join("locked");
    Touch(path);
    Touch(folder.Join("other"));
    EXPECT_FALSE(IsFileOrDirectoryInUse(path));
    EXPECT_FALSE(IsFileOrDirectoryInUse(folder.Path()));
    EXPECT_FALSE(IsFileOrDirectoryInUse(folder.Join("missing")));

    // A separate open file description locks like another process would.
    const int holder = open(path.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    // The test above left the file unlocked.
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(IsFileOrDirectoryInUse(path));
    EXPECT_TRUE(IsFileOrDirectoryInUse(folder.Path()));
    flock(holder, LOCK_UN);
    close(holder);
}

TEST(Directory, MoveResolvesRelativePathsAgainstTheWorkingDirectory) {
    OrvexTest::TemporaryFolder folder;
    OrvexTest::TemporaryFolder engineFolder;
    Touch(folder.Join("from"));
    SetCurrentDirectory(engineFolder.Path());
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    ASSERT_EQ(chdir(folder.Path().c_str()), 0);
    const bool moved = MoveFileOrDirectory("from", "to");
    ASSERT_EQ(chdir(previous), 0);
    ResetCurrentDirectory();
    EXPECT_TRUE(moved);
    EXPECT_TRUE(IsFileCreated(folder.Join("to")));
    EXPECT_FALSE(IsFileCreated(folder.Join("from")));
    EXPECT_FALSE(MoveFileOrDirectory(folder.Join("from"), folder.Join("again")));
}

}}  // namespace ::ORVEX_FILE_ID
