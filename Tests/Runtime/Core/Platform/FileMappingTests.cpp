#include "Runtime/Core/Platform/FileMapping.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include <sys/wait.h>

#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// A file of the given bytes, open for reading, and a mapping of all of it.
struct MappedFile {
    explicit MappedFile(const std::string& contents) : path(folder.Join("data.bin")) {
        EXPECT_TRUE(WriteBytesToFile(contents.data(), contents.size(), path));
        file = std::fopen(path.c_str(), "rb");
        EXPECT_NE(file, nullptr);
        EXPECT_TRUE(mapping.Map(file, contents.size()));
    }
    ~MappedFile() {
        mapping.Unmap();
        if (file != nullptr) std::fclose(file);
    }
    OrvexTest::TemporaryFolder folder;
    std::string path;
    FILE* file = nullptr;
    FileMapping mapping;
};

// The process ends by the signal, or, where a sanitizer handled the signal before the mapping did,
// by that sanitizer's report and failing exit (an abort where the sanitizer is told to abort on error).
bool EndedByTheBusError(int status) {
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGBUS) return true;
#if defined(ORVEX_SANITIZED)
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) return true;
#endif
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

}}  // namespace ::ORVEX_FILE_ID

// The mapping holds the file's bytes; writes to it stay in memory and never reach the file.
TEST(FileMapping, HoldsTheFilesBytesAndKeepsWritesFromTheFile) {
    ORVEX_FILE_ID::MappedFile mapped("mapped bytes");
    ASSERT_NE(mapped.mapping.Data(), nullptr);
    EXPECT_EQ(std::memcmp(mapped.mapping.Data(), "mapped bytes", 12), 0);
    mapped.mapping.Data()[0] = 'M';
    mapped.mapping.Unmap();
    std::string contents;
    ASSERT_TRUE(ReadStringFromFile(contents, mapped.path));
    EXPECT_EQ(contents, "mapped bytes");
}

// Only a file's lost pages are mended: any other bus error still ends the process.
TEST(FileMapping, ABusErrorElsewhereStillEndsTheProcess) {
    ORVEX_FILE_ID::MappedFile mapped("x");
    ASSERT_NE(mapped.mapping.Data(), nullptr);
    EXPECT_EXIT(std::raise(SIGBUS), ORVEX_FILE_ID::EndedByTheBusError, "");
}
