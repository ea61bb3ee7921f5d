/*
 * Tables of literal inputs and expected results pin down how the path helpers join, split and
 * strip paths made with forward slashes. The helpers are called as plain functions on text, so the
 * tests share no state and can run in any order.
 */
#include "Runtime/Core/Platform/PathUtilities.h"

#include <gtest/gtest.h>

#include <string>

namespace { namespace ORVEX_FILE_ID {

TEST(PathUtilities, PathJoinPutsExactlyOneSeparatorBetween) {
    struct Case {
        const char* path;
        const char* name;
        const char* joined;
    };
    // One separator is dropped when both sides bring one, so "a/" and "/b" give "a/b", while a
    // double one already inside the path stays, as in "a//b".
    const Case cases[] = {
        {"a/", "/b", "a/b"}, {"a", "b", "a/b"}, {"", "b", "b"},  {"a", "", "a"},
        {"a/", "b", "a/b"},  {"a", "/b", "a/b"}, {"/", "/", "/"}, {"a//", "b", "a//b"},
    };
    for (const Case& c : cases) EXPECT_EQ(PathJoin(c.path, c.name), c.joined) << c.path << " + " << c.name;
}

TEST(PathUtilities, ExtensionsBelongToTheLastComponentOnly) {
    struct Case {
        const char* path;
        const char* extension;
        const char* withoutExtension;
    };
    // A dot before the last separator is no extension, but a leading dot in the name is one, so
    // "/a/.hidden" shrinks to "/a/". "file." has an empty extension and still loses its dot.
    const Case cases[] = {
        {"dir.x/file", "", "dir.x/file"},
        {"dir/file.tar.gz", "gz", "dir/file.tar"},
        {"file.", "", "file"},
        {"noext", "", "noext"},
        {"/a/.hidden", "hidden", "/a/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPathNameExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(DeletePathNameExtension(c.path), c.withoutExtension) << c.path;
    }
    EXPECT_EQ(AppendPathNameExtension("level1", ""), "level1");
    EXPECT_EQ(AppendPathNameExtension("level1", "assets"), "level1.assets");
}

TEST(PathUtilities, LastComponentSplitsAtTheLastSeparator) {
    EXPECT_EQ(PathLastComponent("a/b/c"), "c");
    EXPECT_EQ(PathLastComponent("c"), "c");
    EXPECT_EQ(PathLastComponent("a/"), "");
    EXPECT_EQ(DeleteLastPathNameComponent("a/b/c"), "a/b");
    EXPECT_EQ(DeleteLastPathNameComponent("c"), "");
    // The root separator goes together with the component, so "/c" and "c" both leave an empty
    // path.
    EXPECT_EQ(DeleteLastPathNameComponent("/c"), "");
}

}}  // namespace ::ORVEX_FILE_ID
