/*
 * Exercises a table that maps names to control and window IDs and can be asked in both directions.
 * A name holds one registration, while several names may share a control.
 */
#include <gtest/gtest.h>

#include "Runtime/Text/NamedControlTable.h"

namespace { namespace ORVEX_FILE_ID {

TEST(NamedControlTableTest, ANameKeepsItsLastRegistration) {
    NamedControlTable table;
    table.SetNamedControl("ok", 5, 3);
    table.SetNamedControl("ok", 9, -1);
    const std::optional<NamedControl> found = table.FindNamedControl("ok");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->controlID, 9);
    EXPECT_EQ(found->windowID, -1);
    // Control 5 lost its name when "ok" moved to 9, so the reverse look-up gives an empty string.
    EXPECT_EQ(table.GetNameOfControl(5), "");
    EXPECT_FALSE(table.FindNamedControl("absent").has_value());
}

TEST(NamedControlTableTest, TheFirstNameInByteOrderNamesAControl) {
    NamedControlTable table;
    table.SetNamedControl("b", 7, 0);
    table.SetNamedControl("a", 7, 0);
    EXPECT_EQ(table.GetNameOfControl(7), "a");
    table.SetNamedControl("abc", 8, 0);
    table.SetNamedControl("ab", 8, 0);
    EXPECT_EQ(table.GetNameOfControl(8), "ab");
    // 0xC3 is 195 unsigned, after 'z' at 122; as a signed char it would be -61 and sort first.
    table.SetNamedControl("\xc3\xa9", 4, 0);
    table.SetNamedControl("z", 4, 0);
    EXPECT_EQ(table.GetNameOfControl(4), "z");  // bytes compare unsigned
    table.SetNamedControl("", 2, 1);
    EXPECT_EQ(table.FindNamedControl("")->controlID, 2);
}

}}  // namespace ::ORVEX_FILE_ID
