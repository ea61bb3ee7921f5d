/*
 * Tests the built-in table of system fonts, which is keyed by a font's file name without extension
 * and holds a record for each face index. One of five lists is chosen by the running system
 * version and copied into the table, and look-ups then read names, flags and counts from it. The
 * helpers build a table from a given list and gather the many output values of a look-up into one
 * struct, so each test can pick the list it needs whatever system it runs on.
 */
#include <gtest/gtest.h>

#include "Runtime/Text/SystemFontTable.h"

namespace { namespace ORVEX_FILE_ID {

SystemVersionFlags FlagsFor(int major, int minor) {
    // Folds the version into one number, 8.4 into 84 and 10.0 into 100. This holds for minor
    // numbers below 10; 4.10 would read as 50.
    const int version = major * 10 + minor;
    SystemVersionFlags flags;
    flags.atLeast42 = version >= 42;
    flags.atLeast50 = version >= 50;
    flags.atLeast60 = version >= 60;
    flags.atLeast70 = version >= 70;
    flags.atLeast80 = version >= 80;
    return flags;
}

size_t RecordCount(const SystemFontTable& table) {
    size_t count = 0;
    for (const auto& file : table) count += file.second.size();
    return count;
}

// Two answers are kept apart: known says the table has the key, found says it has the face asked
// for. The -1 values show whether the look-up wrote an output at all.
struct Lookup {
    bool known = false;
    bool found = false;
    std::string family, style;
    int styleFlags = -1, faceFlags = -1, faceCount = -1;
};

Lookup Find(SystemFontTable& table, const std::string& key, int face) {
    Lookup result;
    result.known = LookupSystemFontTable(table, key, result.family, result.style, result.styleFlags, result.faceFlags,
                                         face, result.faceCount, result.found);
    return result;
}

SystemFontTable TableOf(SystemFontListID list) {
    SystemFontTable table;
    FillSystemFontTableFromList(table, list);
    return table;
}

TEST(SystemFontTableTest, TheRunningVersionPicksOneList) {
    // Several flags are set at once, for 7.1 all but the last, so the choice has to go to the
    // newest list that applies. Versions past 8.0 stay with the 8.0 list.
    const struct {
        int major, minor;
        SystemFontListID list;
    } cases[] = {{4, 1, kSystemFontListNone}, {4, 3, kSystemFontList42}, {5, 1, kSystemFontList50},
                 {6, 0, kSystemFontList60},   {7, 1, kSystemFontList70}, {8, 0, kSystemFontList80},
                 {8, 4, kSystemFontList80},   {10, 0, kSystemFontList80}};
    for (const auto& c : cases)
        EXPECT_EQ(ChooseSystemFontList(FlagsFor(c.major, c.minor)), c.list) << c.major << "." << c.minor;
}

TEST(SystemFontTableTest, EachListHoldsItsRecordsAndKeys) {
    // Exact totals, records being faces and keys being files. Adding or dropping a face in a list
    // means changing its numbers here.
    const struct {
        SystemFontListID list;
        size_t records, keys;
    } cases[] = {{kSystemFontList42, 174, 88}, {kSystemFontList50, 187, 95}, {kSystemFontList60, 221, 96},
                 {kSystemFontList70, 301, 119}, {kSystemFontList80, 297, 123}};
    std::set<std::string> allKeys;
    for (const auto& c : cases) {
        const SystemFontTable table = TableOf(c.list);
        EXPECT_EQ(RecordCount(table), c.records);
        EXPECT_EQ(table.size(), c.keys);
        for (const auto& file : table) {
            // Indices are unique and sorted, so the last one plus 1 equals the count only without
            // gaps: 0, 1, 3 would give 4 against 3.
            allKeys.insert(file.first);
            // Face indices run without gaps and every face is scalable.
            EXPECT_EQ(file.second.rbegin()->first + 1, int(file.second.size())) << file.first;
            for (const auto& face : file.second) EXPECT_EQ(face.second.faceFlags & 1, 1) << file.first;
        }
    }
    // The five lists hold 521 keys between them, but many recur, which leaves 176 different ones.
    EXPECT_EQ(allKeys.size(), 176u);
    EXPECT_EQ(TableOf(kSystemFontList80).at("_H_HelveticaNeue").size(), 13u);
    EXPECT_TRUE(TableOf(kSystemFontListNone).empty());
}

TEST(SystemFontTableTest, LookupsReportFacesAndCounts) {
    SystemFontTable table8 = TableOf(kSystemFontList80);
    const Lookup alNile = Find(table8, "AlNile", 1);
    EXPECT_TRUE(alNile.known && alNile.found);
    EXPECT_EQ(alNile.family, "Al Nile");
    EXPECT_EQ(alNile.style, "Bold");
    EXPECT_EQ(alNile.styleFlags, 2);
    EXPECT_EQ(alNile.faceFlags, 2073);
    EXPECT_EQ(alNile.faceCount, 2);

    // The file has one face, index 0. Asking for face 1 leaves the names empty but still reports
    // the count.
    const Lookup kohinoor = Find(table8, "Kohinoor", 1);
    EXPECT_TRUE(kohinoor.known);
    EXPECT_FALSE(kohinoor.found);
    EXPECT_EQ(kohinoor.faceCount, 1);
    EXPECT_EQ(kohinoor.family, "");
    EXPECT_EQ(Find(table8, "Kohinoor", 0).faceFlags, 601);

    EXPECT_EQ(Find(table8, "Zapfino", 0).styleFlags, 1);
    // The same key has style flags 0 in this list and 2 in the 7.0 list below, so records can't be
    // shared between lists.
    EXPECT_EQ(Find(table8, "PhoneKeyCaps", 0).styleFlags, 0);
    SystemFontTable table7 = TableOf(kSystemFontList70);
    EXPECT_EQ(Find(table7, "PhoneKeyCaps", 0).styleFlags, 2);
    EXPECT_EQ(Find(table7, "_H_HelveticaNeueInterface", 1).style, "Regular");
    EXPECT_EQ(Find(table7, "STHeiti-Light", 5).family, "Heiti TC");

    // Keys compare as bytes, so case and suffixes matter.
    const Lookup lower = Find(table8, "arial", 0);
    EXPECT_FALSE(lower.known);
    // An unknown key leaves the caller's count untouched.
    EXPECT_EQ(lower.faceCount, -1);
    EXPECT_TRUE(Find(table8, "DINAlternate-bold", 0).found);
    SystemFontTable table6 = TableOf(kSystemFontList60);
    EXPECT_FALSE(Find(table6, "AlNile", 0).known);
    EXPECT_FALSE(Find(table6, "AppleColorEmoji", 0).known);
    EXPECT_TRUE(Find(table6, "AppleColorEmoji@2x", 0).known);
    SystemFontTable table5 = TableOf(kSystemFontList50);
    EXPECT_TRUE(Find(table5, "AppleColorEmoji", 0).known);
}

TEST(SystemFontTableTest, AFilledTableIsKept) {
    SystemFontTable table = TableOf(kSystemFontList70);
    // Filling must stop at a table that already holds something. Merging in another list would
    // change both totals.
    FillSystemFontTable(table);
    EXPECT_EQ(RecordCount(table), 301u);
    EXPECT_EQ(table.size(), 119u);
}

}}  // namespace ::ORVEX_FILE_ID
