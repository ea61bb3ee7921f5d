/*
 * Checks names that either point at a text interned in the global table or share a counted heap
 * copy. Pointer comparisons show whether a text is shared, and allocation counts show when one is
 * copied or freed. The interned table has to exist before the fixture's tests run, while one test
 * outside the fixture follows names through its creation and destruction.
 */
#include "Runtime/Core/Memory/ConstantString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"

namespace { namespace ORVEX_FILE_ID {

// The start-up table creates the interned table in the player; a test makes its own when needed.
class ConstantStringTest : public testing::Test {
protected:
    void SetUp() override {
        // Remembers whether this fixture made the table, so that TearDown leaves a table that was
        // already there in place.
        m_CreatedTable = GetConstantStringTable() == nullptr;
        if (m_CreatedTable) CreateConstantStringTable();
        ASSERT_NE(GetConstantStringTable(), nullptr);
    }
    void TearDown() override {
        if (m_CreatedTable) DestroyConstantStringTable();
    }

    static BaseAllocator& AllocatorOf(MemoryLabel label) { return *GetMemoryManager().GetAllocator(label); }

    bool m_CreatedTable = false;
};

TEST_F(ConstantStringTest, TableHoldsTheEmptyTextAndTextMesh) {
    const ConstantStringTable& table = *GetConstantStringTable();
    ASSERT_GE(table.GetCount(), 2u);
    EXPECT_STREQ(table.Get(0), "");
    EXPECT_STREQ(table.Get(1), "TextMesh");
    EXPECT_EQ(table.Find("TextMesh"), table.Get(1));
    // The lookup is case-sensitive and gives null for a text that is not interned.
    EXPECT_EQ(table.Find("textmesh"), nullptr);
    ConstantString name;
    EXPECT_EQ(name.c_str(), table.Get(0));
    EXPECT_FALSE(name.IsOwned());
}

// New and reset names take the empty text of the table of the moment: the released name's text
// while there is none.
TEST(ConstantStringEmptyText, FollowsTheTableThroughItsCreationAndDestruction) {
    if (GetConstantStringTable() != nullptr) GTEST_SKIP() << "this run's table stays";
    ConstantString released;
    // A released name points at an empty text outside the table, so its pointer serves as the
    // reference for the no-table state throughout the test.
    released.Release();
    EXPECT_EQ(ConstantString().c_str(), released.c_str());
    CreateConstantStringTable();
    const char* interned = GetConstantStringTable()->Get(0);
    EXPECT_EQ(ConstantString().c_str(), interned);
    ConstantString reset;
    reset.Assign("Cube", kMemDefault);
    reset.Reset();
    EXPECT_EQ(reset.c_str(), interned);
    DestroyConstantStringTable();
    EXPECT_EQ(ConstantString().c_str(), released.c_str());
    reset.Reset();
    EXPECT_EQ(reset.c_str(), released.c_str());
}

TEST_F(ConstantStringTest, InternedTextsAreSharedAndOthersCopiedUnderTheLabel) {
    BaseAllocator& allocator = AllocatorOf(kMemBaseObject);
    // The allocator is shared with the rest of the process, so only the difference from this count
    // means anything.
    const int before = allocator.GetNumberOfAllocations();
    ConstantString name;
    name.Assign("TextMesh", kMemBaseObject);
    EXPECT_FALSE(name.IsOwned());
    EXPECT_EQ(name.c_str(), GetConstantStringTable()->Get(1));
    EXPECT_EQ(allocator.GetNumberOfAllocations(), before);

    name.Assign("Cube", kMemBaseObject);
    EXPECT_TRUE(name.IsOwned());
    EXPECT_STREQ(name.c_str(), "Cube");
    EXPECT_EQ(allocator.GetNumberOfAllocations(), before + 1);
    name.Reset();
    EXPECT_EQ(allocator.GetNumberOfAllocations(), before);
    EXPECT_STREQ(name.c_str(), "");
}

TEST_F(ConstantStringTest, CopiesShareTheTextUntilTheLastIsReleased) {
    auto first = std::make_unique<ConstantString>();
    first->Assign("Enemy", kMemDefault);
    const char* text = first->c_str();
    std::vector<ConstantString> copies(3);
    for (ConstantString& copy : copies) copy.Assign(*first);
    // The original goes first, so the text must now live on through the copies alone.
    first.reset();
    for (ConstantString& copy : copies) EXPECT_EQ(copy.c_str(), text);
    copies.pop_back();
    copies.pop_back();
    EXPECT_STREQ(copies[0].c_str(), "Enemy");  // freed too early, the sanitizer build would say so
    ConstantString assigned;
    assigned = copies[0];
    // Self-assignment must not lose a share: once copies is cleared, this name is the only holder
    // left.
    assigned = assigned;
    copies.clear();
    EXPECT_STREQ(assigned.c_str(), "Enemy");
}

TEST_F(ConstantStringTest, SixtyFiveThousandSharesAndMoreAreCountedExactly) {
    BaseAllocator& allocator = AllocatorOf(kMemDefault);
    const int before = allocator.GetNumberOfAllocations();
    {
        ConstantString original;
        original.Assign("Clone", kMemDefault);
        {
            // With the original there are 70001 holders. A 16-bit count would wrap to 4465, and
            // the 69990 releases below would bring it to zero while 11 holders remain.
            std::vector<ConstantString> shares(70000, original);
            shares.resize(10);  // drops more shares than a 16-bit count would have held
        }
        EXPECT_STREQ(original.c_str(), "Clone");
        EXPECT_EQ(allocator.GetNumberOfAllocations(), before + 1);
    }
    // The last release frees the text.
    EXPECT_EQ(allocator.GetNumberOfAllocations(), before);
}

}}  // namespace ::ORVEX_FILE_ID
