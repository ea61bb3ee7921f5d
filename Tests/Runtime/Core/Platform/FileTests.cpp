/*
 * Drives File and the path helpers against real files in a temporary folder and checks the bytes
 * moved, the position File records and the messages it logs. The fixture installs RecordSleep in
 * place of the real pause, so retrying opens run without delay and the pauses can be counted
 * through the globals. Several tests move the underlying stream or swap its descriptor without
 * File's knowledge, which shows when it trusts its recorded position and when it seeks.
 */
#include "Runtime/Core/Platform/File.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// Records the pauses between open attempts instead of sleeping; can create the awaited file.
std::vector<double> g_Sleeps;
// Path of the file RecordSleep creates; while it is empty nothing is created and g_CreateAfter has
// no effect.
std::string g_CreateOnSleep;
size_t g_CreateAfter = 0;

// The file is written during the pause whose running number equals g_CreateAfter, so with 2 it is
// absent for the first two open attempts and present for the third.
void RecordSleep(double seconds) {
    g_Sleeps.push_back(seconds);
    if (!g_CreateOnSleep.empty() && g_Sleeps.size() == g_CreateAfter) WriteBytesToFile("x", 1, g_CreateOnSleep);
}

class FileTest : public testing::Test {
protected:
    void SetUp() override {
        // The globals outlive each fixture object, so pauses and a pending path left by an earlier
        // test have to be dropped here.
        g_Sleeps.clear();
        g_CreateOnSleep.clear();
        SetFileRetrySleep(&RecordSleep);
    }
    // Takes the recorder out again, so that opens in other tests do not add to g_Sleeps.
    void TearDown() override { SetFileRetrySleep(nullptr); }

    // Creates the file inside this test's folder and returns its full path. A failed write is
    // reported but does not stop the test.
    std::string MakeFile(const std::string& name, const std::string& contents) {
        const std::string path = m_Folder.Join(name);
        EXPECT_TRUE(WriteBytesToFile(contents.data(), contents.size(), path));
        return path;
    }

    // GoogleTest builds a new fixture object for each test, so names such as "data" can be used
    // again without meeting another test's file.
    OrvexTest::TemporaryFolder m_Folder;
};

TEST_F(FileTest, AppendModeStartsAtTheEndOfTheFile) {
    const std::string path = MakeFile("ten", "0123456789");
    File file;
    ASSERT_TRUE(file.Open(path, kFileAppend));
    // The position has to count the existing 10 bytes from the start, before anything is written;
    // the two bytes added then give 12.
    EXPECT_EQ(file.GetPosition(), 10);
    EXPECT_TRUE(file.Write("ab", 2));
    EXPECT_EQ(file.GetPosition(), 12);
    file.Close();
    EXPECT_EQ(GetFileLength(path), 12);
}

// An empty buffer (an empty vector's data) has no address: the sanitized build reported the null
// handed on to the C library, which needs a valid one even for no bytes.
TEST_F(FileTest, AnEmptyBufferWithoutAddressWritesNothingAndSucceeds) {
    const std::string path = MakeFile("kept", "abc");
    File file;
    ASSERT_TRUE(file.Open(path, kFileReadWrite));
    EXPECT_TRUE(file.Write(nullptr, 0));
    EXPECT_TRUE(file.Write(1, nullptr, 0));
    // The positioned write moved to offset 1 although it had no bytes to transfer. The length
    // check below shows that the file was not touched.
    EXPECT_EQ(file.GetPosition(), 1);
    file.Close();
    EXPECT_EQ(GetFileLength(path), 3);

    const std::string written = m_Folder.Join("empty"), replaced = m_Folder.Join("replaced");
    EXPECT_TRUE(WriteBytesToFile(nullptr, 0, written));
    EXPECT_TRUE(ReplaceFileWithBytes(nullptr, 0, MakeFile("replaced", "old")));
    EXPECT_EQ(GetFileLength(written), 0);
    EXPECT_EQ(GetFileLength(replaced), 0);
}

TEST_F(FileTest, RetryingOpenMakesFiveAttemptsThenLogs) {
    OrvexTest::LogCapture log;
    const std::string path = m_Folder.Join("never");
    File file;
    EXPECT_FALSE(file.Open(path, kFileRead, kFileFlagRetry));
    // Five attempts have four pauses between them: there is none after the last failure.
    EXPECT_EQ(g_Sleeps, std::vector<double>(4, 0.2));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Failed to open file at path: " + path);
    EXPECT_EQ(log.Get()[0].mode, kLogModeError);
    EXPECT_EQ(log.Get()[0].file, "");

    // Both records are emptied so that the silent open is judged alone. It retries as often as
    // before and differs only in logging nothing.
    log.Clear();
    g_Sleeps.clear();
    EXPECT_FALSE(file.Open(path, kFileRead, kFileFlagRetry | kFileFlagSilent));
    EXPECT_EQ(g_Sleeps.size(), 4u);
    EXPECT_TRUE(log.Get().empty());

    g_Sleeps.clear();
    EXPECT_FALSE(file.Open(path, kFileRead));
    // Without the retry flag a single failed attempt ends the open, with no pause and one message.
    EXPECT_TRUE(g_Sleeps.empty());
    EXPECT_EQ(log.Get().size(), 1u);
}

TEST_F(FileTest, RetryingOpenSucceedsOnceTheFileAppears) {
    OrvexTest::LogCapture log;
    g_CreateOnSleep = m_Folder.Join("late");
    g_CreateAfter = 2;
    File file;
    EXPECT_TRUE(file.Open(g_CreateOnSleep, kFileRead, kFileFlagRetry));
    EXPECT_EQ(g_Sleeps.size(), 2u);
    EXPECT_TRUE(log.Get().empty());
    file.Close();
}

TEST_F(FileTest, SequentialReadStopsAtTheEndAndAdvances) {
    const std::string path = MakeFile("data", std::string(100, 'd'));
    File file;
    ASSERT_TRUE(file.Open(path, kFileRead));
    char buffer[100];
    EXPECT_EQ(file.Read(60, buffer, 10), 10u);
    // The read at 60 left the position at 70, so only 30 of the 100 bytes asked for remain. A
    // short count is the sign of the end, and a further read gives 0.
    EXPECT_EQ(file.Read(buffer, 100), 30u);
    EXPECT_EQ(file.GetPosition(), 100);
    EXPECT_EQ(file.Read(buffer, 100), 0u);
    EXPECT_EQ(file.GetPosition(), 100);
    file.Close();
}

TEST_F(FileTest, PositionedTransfersSeekOnlyWhenThePositionDiffers) {
    const std::string path = MakeFile("data", "abcdefghij");
    File file;
    ASSERT_TRUE(file.Open(path, kFileReadWrite));
    char c = 0;
    ASSERT_EQ(file.Read(2, &c, 1), 1u);
    EXPECT_EQ(c, 'c');
    // Move the stream behind the object's back: a read at the recorded position must not seek.
    ASSERT_EQ(fseeko(file.GetHandle(), 7, SEEK_SET), 0);
    // The read at 2 left 3 as the recorded position, so this one goes on from wherever the stream
    // stands, offset 7, and gets 'h'. The recorded position becomes 4, though the stream is really
    // at 8.
    ASSERT_EQ(file.Read(3, &c, 1), 1u);
    EXPECT_EQ(c, 'h');
    EXPECT_EQ(file.GetPosition(), 4);
    // A different position seeks.
    ASSERT_EQ(file.Read(0, &c, 1), 1u);
    EXPECT_EQ(c, 'a');
    // Reading then writing at the position reached.
    EXPECT_TRUE(file.Write(1, "XY", 2));
    // The read at 0 ended at 1, the very offset of the write. The C library requires a positioning
    // call between reading and writing on an update stream, so equal positions alone are not
    // enough to skip the seek there.
    EXPECT_EQ(file.GetPosition(), 3);
    file.Close();
    std::string text;
    ASSERT_TRUE(ReadStringFromFile(text, path));
    EXPECT_EQ(text, "aXYdefghij");
}

TEST_F(FileTest, FailedSeekMakesThePositionUnknown) {
    const std::string path = MakeFile("data", "abc");
    File file;
    ASSERT_TRUE(file.Open(path, kFileReadWrite));
    char c = 0;
    EXPECT_EQ(file.Read(-5, &c, 1), 0u);
    EXPECT_EQ(file.GetPosition(), -1);
    // The unknown position is recorded as -1, the same number as this offset. A plain comparison
    // would find them equal and write wherever the stream stands, so a negative offset must still
    // fail.
    EXPECT_FALSE(file.Write(-1, "z", 1));
    EXPECT_EQ(file.GetPosition(), -1);
    // A seek that works makes the position known again: one byte read at 1 leaves it at 2.
    ASSERT_EQ(file.Read(1, &c, 1), 1u);
    EXPECT_EQ(c, 'b');
    EXPECT_EQ(file.GetPosition(), 2);
    file.Close();
}

// A sequential transfer that fails part way has moved the stream by bytes it does not report: the
// position is unknown then, so the next positioned transfer seeks instead of going on from there.
// The stream's descriptor is swapped for one that cannot do the transfer to make it fail.
TEST_F(FileTest, AFailedSequentialTransferMakesThePositionUnknown) {
    std::string contents(10000, '\0');
    // The letters repeat every 23 bytes, so a read from a slightly wrong offset gives a different
    // letter; offset 10 holds 'k'.
    for (size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<char>('a' + i % 23);
    const std::string path = MakeFile("data", contents);
    File file;
    ASSERT_TRUE(file.Open(path, kFileRead));
    std::vector<char> buffer(contents.size());
    // Leaves the recorded position at 10 and lets the stream buffer bytes beyond it before its
    // descriptor is swapped.
    ASSERT_EQ(file.Read(0, buffer.data(), 10), 10u);
    const int descriptor = fileno(file.GetHandle());
    const int writeOnly = open("/dev/null", O_WRONLY);
    ASSERT_GE(writeOnly, 0);
    // dup2 puts the new target under the stream's own descriptor number, so the stream keeps
    // working with that number and its next transfer to the system fails.
    ASSERT_GE(dup2(writeOnly, descriptor), 0);
    EXPECT_EQ(file.Read(buffer.data(), 8000), 0u);
    EXPECT_EQ(file.GetPosition(), -1);
    const int readable = open(path.c_str(), O_RDONLY);
    ASSERT_GE(readable, 0);
    ASSERT_GE(dup2(readable, descriptor), 0);
    char c = 0;
    // Offset 10 is where the stream stood before the failed read. Had that position been kept,
    // this read would skip the seek and return a later byte.
    ASSERT_EQ(file.Read(10, &c, 1), 1u);
    EXPECT_EQ(c, contents[10]);
    file.Close();

    ASSERT_TRUE(file.Open(m_Folder.Join("written"), kFileWrite));
    const int readOnly = open(path.c_str(), O_RDONLY);
    ASSERT_GE(readOnly, 0);
    ASSERT_GE(dup2(readOnly, fileno(file.GetHandle())), 0);
    EXPECT_FALSE(file.Write(contents.data(), contents.size()));
    EXPECT_EQ(file.GetPosition(), -1);
    file.Close();
    // Closing the File released only the stream's own number; the descriptors that dup2 copied
    // from are still open.
    for (int d : {writeOnly, readable, readOnly}) close(d);
}

TEST_F(FileTest, OffsetsBeyondFourGigabytesWork) {
    const std::string path = m_Folder.Join("sparse");
    // 5 << 30 is 5368709120, above the 4294967296 that 32 bits can count. The cast comes before
    // the shift because the result does not fit an int.
    const int64_t far = int64_t(5) << 30;
    File file;
    ASSERT_TRUE(file.Open(path, kFileWrite));
    // One byte written far out is enough to give the file its full length, with a gap before it
    // that is never written.
    ASSERT_TRUE(file.Write(far, "z", 1));
    EXPECT_EQ(file.GetPosition(), far + 1);
    file.Close();
    EXPECT_EQ(GetFileLength(path), far + 1);
    ASSERT_TRUE(file.Open(path, kFileRead));
    char c = 0;
    EXPECT_EQ(file.Read(far, &c, 1), 1u);
    EXPECT_EQ(c, 'z');
    file.Close();
}

TEST_F(FileTest, TransfersWithoutAStreamAreLoggedAndFail) {
    OrvexTest::LogCapture log;
    File file;
    char buffer[4];
    EXPECT_FALSE(file.Write("abc", 3));
    EXPECT_FALSE(file.Write(0, "abc", 3));
    EXPECT_EQ(file.Read(buffer, 4), 0u);
    EXPECT_EQ(file.Read(0, buffer, 4), 0u);
    ASSERT_EQ(log.Get().size(), 4u);
    EXPECT_EQ(log.Get()[0].message, "Writing failed because the file was not opened");
    EXPECT_EQ(log.Get()[1].message, "Writing failed because the file was not opened");
    EXPECT_EQ(log.Get()[2].message, "Reading failed because the file was not opened");
    EXPECT_EQ(log.Get()[3].message, "Reading failed because the file was not opened");
    // Closing a File that was never opened counts as success.
    EXPECT_TRUE(file.Close());
}

TEST_F(FileTest, OpeningAnOpenFileClosesItFirst) {
    const std::string first = MakeFile("first", "1");
    const std::string second = MakeFile("second", "22");
    File file;
    ASSERT_TRUE(file.Open(first, kFileRead));
    ASSERT_TRUE(file.Open(second, kFileRead));
    EXPECT_EQ(file.GetPath(), second);
    char buffer[4];
    // Two bytes come back for the four asked for, which shows that the stream belongs to the
    // second file and starts at its beginning.
    EXPECT_EQ(file.Read(buffer, 4), 2u);
    EXPECT_TRUE(file.Close());
    EXPECT_TRUE(file.GetPath().empty());
    EXPECT_EQ(file.GetHandle(), nullptr);
    EXPECT_EQ(OpenFileHandle(first, static_cast<FileOpenMode>(4)), nullptr);
}

TEST_F(FileTest, DestroyingAnOpenFileClosesAndFlushesIt) {
    const std::string path = m_Folder.Join("unclosed");
    {
        // The inner scope ends without a Close, so only the destructor can bring the buffered
        // bytes to the file before it is read back.
        File file;
        ASSERT_TRUE(file.Open(path, kFileWrite));
        ASSERT_TRUE(file.Write("kept", 4));
    }
    std::string text;
    ASSERT_TRUE(ReadStringFromFile(text, path));
    EXPECT_EQ(text, "kept");
}

TEST_F(FileTest, RelativePathsResolveAgainstTheCurrentDirectory) {
    MakeFile("relative", "rel");
    SetCurrentDirectory(m_Folder.Path());
    EXPECT_TRUE(IsAbsoluteFilePath("/a"));
    EXPECT_FALSE(IsAbsoluteFilePath("a"));
    EXPECT_FALSE(IsAbsoluteFilePath(""));
    EXPECT_EQ(PathToAbsolutePath("relative"), m_Folder.Path() + "/relative");
    EXPECT_EQ(PathToAbsolutePath("/x/y"), "/x/y");
    EXPECT_EQ(GetFileLength("relative"), 3);
    // The current directory set above is state outside the fixture, so it is reset before the
    // folder goes away.
    ResetCurrentDirectory();
    EXPECT_EQ(GetCurrentDirectory(), "");
}

}}  // namespace ::ORVEX_FILE_ID
