/*
 * Checks the script file, directory and path calls against a real temporary folder, using native
 * calls to prepare files and to look at the results. Besides round trips and error names, the
 * tests cover two promises: paths that lead outside the host's application folders are refused,
 * and a whole-file write never leaves a half-written file, because the data goes to a temporary
 * copy first. Temporary copies left by ended processes are then swept, by the next write of the
 * same file or at the start. Tests that change the script host put the saved one back, since it is
 * shared by all of them.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Directory.h"
#include "Platform/ScriptRuntime/ClassLibrary/File.h"
#include "Platform/ScriptRuntime/ClassLibrary/FileStream.h"
#include "Platform/ScriptRuntime/ClassLibrary/Path.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/ScriptHost.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace { namespace ORVEX_FILE_ID {

using namespace System::IO;

// Takes a std::string so that a zero byte inside a path is passed on and does not end the text.
ScriptRef<ScriptString> S(const std::string& text) { return ScriptString::FromUtf8(text); }

ScriptRef<ScriptArray> Bytes(const std::string& data) {
    ScriptRef<ScriptArray> a = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), int32_t(data.size()));
    std::memcpy(a->Data(), data.data(), data.size());
    return a;
}

// Reads the bytes without the code under test, so a write and a read that went wrong in the same
// way would still show. A file that cannot be opened gives an empty string.
std::string ReadNative(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the body with the host's application folders set to one folder.
std::string g_Sandbox;
// The folder goes into a global because the host's callback captures nothing. The body runs under
// a host with only this one callback set, and the earlier host comes back afterwards.
template <class Body> void WithSandbox(const std::string& folder, Body&& body) {
    const ScriptHost saved = GetScriptHost();
    g_Sandbox = folder;
    ScriptHost host{};
    host.applicationFolders = [](std::vector<std::string>& folders) { folders.push_back(g_Sandbox); };
    SetScriptHost(host);
    body();
    SetScriptHost(saved);
}

TEST(Files, WholeFileReadsAndWritesRoundTrip) {
    OrvexTest::TemporaryFolder folder;
    const auto path = S(folder.Join("save.dat"));
    EXPECT_FALSE(File::Exists(path));
    // The length is given explicitly, since the zero byte would otherwise cut the text to "a".
    // Reading back 3 bytes shows that the zero is treated as data.
    File::WriteAllBytes(path, Bytes(std::string("a\0b", 3)));
    EXPECT_TRUE(File::Exists(path));
    ScriptRef<ScriptArray> read = File::ReadAllBytes(path);
    EXPECT_EQ(std::string(read->Data(), size_t(read->GetLength())), std::string("a\0b", 3));

    File::WriteAllText(path, S("caf\xC3\xA9\nline"));
    EXPECT_EQ(ReadNative(folder.Join("save.dat")), "caf\xC3\xA9\nline");   // no byte-order mark
    EXPECT_EQ(ToUtf8(File::ReadAllText(path)), "caf\xC3\xA9\nline");
    std::ofstream(folder.Join("bom.txt"), std::ios::binary) << "\xEF\xBB\xBFhi";
    // The byte-order mark is dropped when text is read, just as none is added when it is written.
    EXPECT_EQ(ToUtf8(File::ReadAllText(S(folder.Join("bom.txt")))), "hi");

    File::Delete(path);
    EXPECT_FALSE(File::Exists(path));
    File::Delete(path);   // a missing file is no error
    EXPECT_FALSE(File::Exists(S(folder.Path())));   // a folder is no file
    // Nothing of the temporary copies stays behind.
    std::vector<std::string> left;
    DIR* d = opendir(folder.Path().c_str());
    while (const dirent* e = readdir(d)) if (e->d_name[0] != '.') left.push_back(e->d_name);
    closedir(d);
    // The deleted save.dat is gone, so the natively written file is all that remains. A leftover
    // copy would be listed too, as its name does not begin with a dot.
    EXPECT_EQ(left, std::vector<std::string>{"bom.txt"});
}

TEST(Files, FailuresRaiseTheRuntimesExceptions) {
    OrvexTest::TemporaryFolder folder;
    // A missing file and a missing folder on the way to it raise different exceptions. Reading a
    // folder as a file counts as refused access, and a path that is blank or holds a zero byte is
    // a bad argument.
    const struct { std::function<void()> body; const char* exception; } cases[] = {
        {[&] { File::ReadAllBytes(S(folder.Join("missing"))); }, "FileNotFoundException"},
        {[&] { File::ReadAllText(S(folder.Join("no/such/file"))); }, "DirectoryNotFoundException"},
        {[&] { File::WriteAllText(S(folder.Join("no/such/file")), S("x")); }, "DirectoryNotFoundException"},
        {[&] { File::Delete(S(folder.Join("no/such/file"))); }, "DirectoryNotFoundException"},
        {[&] { File::ReadAllBytes(S(folder.Path())); }, "UnauthorizedAccessException"},
        {[&] { File::WriteAllBytes(S(folder.Join("x")), nullptr); }, "ArgumentNullException"},
        {[&] { File::WriteAllBytes(nullptr, Bytes("x")); }, "ArgumentNullException"},
        {[&] { File::ReadAllText(S("  ")); }, "ArgumentException"},
        {[&] { File::ReadAllText(S(std::string("a\0b", 3))); }, "ArgumentException"},
        {[&] { Directory::GetFiles(S(folder.Join("missing"))); }, "DirectoryNotFoundException"},
    };
    for (const auto& c : cases) EXPECT_EQ(OrvexTest::RaisedExceptionName(c.body), c.exception);
}

TEST(Files, PathsOutsideTheApplicationFoldersAreRefused) {
    OrvexTest::TemporaryFolder outer;
    const std::string home = outer.Join("home");
    const std::string other = outer.Join("other");
    mkdir(home.c_str(), 0755);
    mkdir(other.c_str(), 0755);
    std::ofstream(other + "/secret") << "old";
    // The link sits inside the permitted folder but leads out of it, so comparing the path's text
    // alone would let it through.
    ASSERT_EQ(symlink(other.c_str(), (home + "/link").c_str()), 0);
    WithSandbox(home, [&] {
        // The ways out, in order: the plain path, a climb with "..", the link, the parent folder,
        // a sibling whose name merely begins with "home", and a system file. The sibling shows
        // that a folder has to match up to a separator and not just as a text prefix.
        for (const std::string& refused : {other + "/secret", home + "/../other/secret", home + "/link/secret", outer.Path(),
                                            home + "sick/file", std::string("/etc/passwd")}) {
            SCOPED_TRACE(refused);
            EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { File::ReadAllText(S(refused)); }), "UnauthorizedAccessException");
            EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { File::WriteAllText(S(refused), S("new")); }), "UnauthorizedAccessException");
            EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { File::Delete(S(refused)); }), "UnauthorizedAccessException");
            EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { New<FileStream>(S(refused), FileMode::Open, FileAccess::Read); }),
                      "UnauthorizedAccessException");
            // Exists answers false and raises nothing, even for the secret file that is really
            // there.
            EXPECT_FALSE(File::Exists(S(refused)));
        }
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { Directory::GetFiles(S(other)); }), "UnauthorizedAccessException");
        // Inside, "." and ".." fold before the test.
        File::WriteAllText(S(home + "/./sub/../kept.txt"), S("in"));
        // The folder "sub" is never made, so the write works only because "sub/.." is folded away
        // before the file system sees the path.
        EXPECT_EQ(ReadNative(home + "/kept.txt"), "in");
    });
    // The old text proves that the refused writes and deletes had no effect before they raised.
    EXPECT_EQ(ReadNative(other + "/secret"), "old");
}

TEST(Files, RelativePathsResolveFromTheCurrentDirectory) {
    OrvexTest::TemporaryFolder folder;
    // Static, so that the lambda below can read it without a capture.
    static std::string current;
    current = folder.Path();
    const ScriptHost saved = GetScriptHost();
    ScriptHost host{};
    // The current directory is the one text this host supplies. Other requests get an empty
    // string.
    host.systemText = [](ScriptSystemText which) { return which == ScriptSystemText::CurrentDirectory ? current : std::string(); };
    SetScriptHost(host);
    File::WriteAllText(S("relative.txt"), S("here"));
    SetScriptHost(saved);
    EXPECT_EQ(ReadNative(folder.Join("relative.txt")), "here");
}

// A writer killed while it writes a new copy leaves the old copy whole.
TEST(Files, AWriterKilledMidWriteLeavesTheOldCopyWhole) {
    OrvexTest::TemporaryFolder folder;
    const std::string target = folder.Join("save.dat");
    const std::string oldCopy(1 << 16, 'o');
    File::WriteAllBytes(S(target), Bytes(oldCopy));
    // 64 << 20 is 67,108,864 bytes, large enough that the temporary copy exists for a while and
    // can be caught. Each copy repeats one letter, so a mixed or shortened file equals neither of
    // them.
    const std::string newCopy(64 << 20, 'n');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ScriptRef<ScriptArray> data = Bytes(newCopy);
        // The child writes until it is killed and never falls through into the test code, which
        // would otherwise run twice.
        for (;;) File::WriteAllBytes(S(target), data);
    }
    // Kill it once its temporary copy exists, that is, mid-write.
    bool seen = false;
    // At most 20000 looks with 500 microseconds between them, so about ten seconds of waiting
    // before the test gives up.
    for (int i = 0; i < 20000 && !seen; ++i) {
        DIR* d = opendir(folder.Path().c_str());
        while (const dirent* e = readdir(d)) seen = seen || std::strstr(e->d_name, ".tmp-") != nullptr;
        closedir(d);
        if (!seen) usleep(500);
    }
    kill(child, SIGKILL);
    int status = 0;
    // Waiting also reaps the child. Until then its process id still exists, and its copy could not
    // count as left by an ended process in the write below.
    waitpid(child, &status, 0);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(WIFSIGNALED(status));
    const std::string now = ReadNative(target);
    // Both are allowed because the child may have completed a round before the kill. What may not
    // appear is anything in between.
    EXPECT_TRUE(now == oldCopy || now == newCopy) << "a copy of " << now.size() << " bytes";
    // The next write of the file removes what the killed writer left beside it.
    File::WriteAllBytes(S(target), Bytes(oldCopy));
    EXPECT_EQ(ReadNative(target), oldCopy);
    DIR* d = opendir(folder.Path().c_str());
    std::vector<std::string> left;
    while (const dirent* e = readdir(d)) if (e->d_name[0] != '.') left.push_back(e->d_name);
    closedir(d);
    // The killed writer's copy has ".tmp-" in the middle of its name and no leading dot, so it
    // would be listed here if it had stayed.
    EXPECT_EQ(left, std::vector<std::string>{"save.dat"});
}

// A process that ran and is gone.
pid_t EndedProcess() {
    const pid_t child = fork();
    // _exit leaves at once, without running the exit handlers or flushing the buffers that the
    // child inherited from the test process.
    if (child == 0) _exit(0);
    int status = 0;
    // Once reaped, the process id no longer names a process, which is what the sweep has to find.
    waitpid(child, &status, 0);
    return child;
}

// Only temporary copies of processes that no longer run go: beside the file that is written, or
// anywhere under the application's folders when it starts; the files themselves stay whole.
TEST(Files, TemporaryCopiesOfEndedWritersAreRemovedAndNothingElse) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(getpid());
    // One planted file and whether it should vanish in each of the two runs. The folder is
    // relative to the temporary one, and empty means the top.
    struct Case {
        const char* folder;
        std::string name;
        bool goesWithTheWrite;   // of "save.dat"
        bool goesAtTheStart;
    };
    // A name is swept only if it reads as file name, ".tmp-", process id, "-", count, with the
    // process ended. The later names each break one part: no count, an empty count, a letter in
    // the id, an extra ending, no file name, or nothing after "tmp". A write sweeps copies of its
    // own file in its own folder; the start also takes other files' copies and nested folders.
    const Case cases[] = {
        {"", "save.dat.tmp-" + ended + "-0", true, true},
        {"", "save.dat.tmp-" + ended + "-17", true, true},
        // A writer still at work; a count this program's own writes never reach, whose copy the write makes.
        {"", "save.dat.tmp-" + running + "-1000000", false, false},
        {"", "save.dat.tmp-1-0", false, false},                  // a process that runs, not ours
        {"", "other.dat.tmp-" + ended + "-0", false, true},
        {"Nested/Deeper", "save.dat.tmp-" + ended + "-0", false, true},
        {"", "save.dat.tmp-" + ended, false, false},
        {"", "save.dat.tmp-" + ended + "-", false, false},
        {"", "save.dat.tmp-x" + ended + "-0", false, false},
        {"", "save.dat.tmp-" + ended + "-0.bak", false, false},
        {"", ".tmp-" + ended + "-0", false, false},
        {"", "save.dat.tmp", false, false},
    };
    for (bool atStart : {false, true}) {
        // Each round plants its files in a fresh folder, since the round before has removed some
        // of them.
        OrvexTest::TemporaryFolder folder;
        mkdir(folder.Join("Nested").c_str(), 0755);
        mkdir(folder.Join("Nested/Deeper").c_str(), 0755);
        for (const Case& c : cases) {
            const std::string in = *c.folder ? folder.Join(c.folder) : folder.Path();
            std::ofstream(in + "/" + c.name) << "partial";
        }
        std::ofstream(folder.Join("save.dat")) << "old";
        std::ofstream(folder.Join("other.dat")) << "other";
        if (atStart) {
            // The sweep takes its folders from the host, so it has to run inside the sandbox to
            // reach the planted files.
            WithSandbox(folder.Path(), [] { RemoveStaleTemporaryFilesUnderApplicationFolders(); });
            EXPECT_EQ(ReadNative(folder.Join("save.dat")), "old");
        } else {
            File::WriteAllText(S(folder.Join("save.dat")), S("new"));
            EXPECT_EQ(ReadNative(folder.Join("save.dat")), "new");
        }
        EXPECT_EQ(ReadNative(folder.Join("other.dat")), "other");
        for (const Case& c : cases) {
            const std::string in = *c.folder ? folder.Join(c.folder) : folder.Path();
            const bool gone = atStart ? c.goesAtTheStart : c.goesWithTheWrite;
            // access fails once the file is gone, so a nonzero result is compared with what the
            // case expects for this round.
            EXPECT_EQ(access((in + "/" + c.name).c_str(), F_OK) != 0, gone) << c.folder << "/" << c.name << (atStart ? " at the start" : " with the write");
        }
    }
}

// A link inside the application's folders leads nowhere the sweep goes.
TEST(Files, TheSweepAtTheStartDoesNotFollowLinks) {
    OrvexTest::TemporaryFolder inside, outside;
    // The name is one that the sweep would remove if it reached it, so its survival shows that the
    // link was not followed.
    const std::string stale = "save.dat.tmp-" + std::to_string(EndedProcess()) + "-0";
    std::ofstream(outside.Join(stale)) << "partial";
    ASSERT_EQ(symlink(outside.Path().c_str(), inside.Join("Elsewhere").c_str()), 0);
    WithSandbox(inside.Path(), [] { RemoveStaleTemporaryFilesUnderApplicationFolders(); });
    EXPECT_EQ(access(outside.Join(stale).c_str(), F_OK), 0);
}

TEST(Files, DirectoryListsFilesInOrdinalOrder) {
    OrvexTest::TemporaryFolder folder;
    for (const char* name : {"b.txt", "a.txt", "B.txt", "c.dat"}) std::ofstream(folder.Join(name)) << name;
    // A folder whose name looks like a text file, to show that only files are listed.
    mkdir(folder.Join("sub.txt").c_str(), 0755);
    auto names = [](const ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>>& files) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < files->GetLength(); ++i) out.push_back(ToUtf8(files->Get(i)));
        return out;
    };
    const std::string p = folder.Path() + "/";
    // Ordinal order compares character codes, so "B" (66) comes before "a" (97). The results carry
    // the folder's path and not bare names.
    EXPECT_EQ(names(Directory::GetFiles(S(folder.Path()))),
              (std::vector<std::string>{p + "B.txt", p + "a.txt", p + "b.txt", p + "c.dat"}));
    // "?" stands for one character and "*" for any run of them.
    EXPECT_EQ(names(Directory::GetFiles(S(folder.Path()), S("?.txt"))), (std::vector<std::string>{p + "B.txt", p + "a.txt", p + "b.txt"}));
    EXPECT_EQ(names(Directory::GetFiles(S(folder.Path()), S("*.dat"))), (std::vector<std::string>{p + "c.dat"}));
    // The pattern may match names only. One that steps into another folder is a bad argument, so
    // it cannot be used to list the parent.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { Directory::GetFiles(S(folder.Path()), S("../*")); }), "ArgumentException");
}

TEST(Files, PathCombine) {
    // A separator is added only where the first part does not end in one. An absolute second part
    // replaces the first, and an empty part leaves the other unchanged.
    const struct { const char* a; const char* b; const char* joined; } cases[] = {
        {"/home/user", "save.dat", "/home/user/save.dat"}, {"/home/user/", "save.dat", "/home/user/save.dat"},
        {"/home", "/etc/x", "/etc/x"}, {"", "save.dat", "save.dat"}, {"/home", "", "/home"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(Path::Combine(S(c.a), S(c.b))), c.joined);
    // Null is an error, unlike the empty string in the cases above.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { Path::Combine(nullptr, S("x")); }), "ArgumentNullException");
}

}}  // namespace ::ORVEX_FILE_ID
