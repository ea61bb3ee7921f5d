#include "Runtime/Core/Platform/FileMapping.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Support/TemporaryFolder.h"

// The mapping holds the file's bytes; writes to it stay in memory and never reach the file.
TEST(FileMapping, HoldsTheFilesBytesAndKeepsWritesFromTheFile) {
    OrvexTest::TemporaryFolder folder;
    const std::string path = folder.Join("data.bin");
    ASSERT_TRUE(WriteBytesToFile("mapped bytes", 12, path));
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    {
        FileMapping mapping;
        ASSERT_TRUE(mapping.Map(file, 12));
        EXPECT_EQ(std::memcmp(mapping.Data(), "mapped bytes", 12), 0);
        mapping.Data()[0] = 'M';
    }
    std::fclose(file);
    std::string contents;
    ASSERT_TRUE(ReadStringFromFile(contents, path));
    EXPECT_EQ(contents, "mapped bytes");
}

// Only a file's lost pages are mended: any other bus error still ends the process.
TEST(FileMapping, ABusErrorElsewhereStillEndsTheProcess) {
    OrvexTest::TemporaryFolder folder;
    const std::string path = folder.Join("data.bin");
    ASSERT_TRUE(WriteBytesToFile("x", 1, path));
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    FileMapping mapping;
    ASSERT_TRUE(mapping.Map(file, 1));
    EXPECT_EXIT(std::raise(SIGBUS), ::testing::KilledBySignal(SIGBUS), "");
    mapping.Unmap();
    std::fclose(file);
}
