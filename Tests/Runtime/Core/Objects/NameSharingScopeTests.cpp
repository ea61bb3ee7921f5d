#include "Runtime/Core/Objects/NameSharingScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"

namespace { namespace ORVEX_FILE_ID {

int AllocationsUnder(MemoryLabel label) { return GetMemoryManager().GetAllocator(label)->GetNumberOfAllocations(); }

// Inside a scope, a name equal to the previous one under the same label shares its copy; any
// other name, and every name outside a scope, gets its own. Each holder keeps its text whatever
// the others do, and once all are gone the label holds nothing more than before.
TEST(NameSharingScope, EqualNamesInARowShareOneCopyUnderTheirLabel) {
    const int before = AllocationsUnder(kMemBaseObject);
    {
        ConstantString first, second, otherLabel, different, afterDifferent, outside, outsideAgain;
        {
            NameSharingScope scope;
            NameSharingScope::AssignName(first, "Enemy", kMemBaseObject);
            NameSharingScope::AssignName(second, "Enemy", kMemBaseObject);
            NameSharingScope::AssignName(otherLabel, "Enemy", kMemTexture);
            NameSharingScope::AssignName(different, "Tree", kMemBaseObject);
            NameSharingScope::AssignName(afterDifferent, "Enemy", kMemBaseObject);
        }
        NameSharingScope::AssignName(outside, "Tree", kMemBaseObject);
        NameSharingScope::AssignName(outsideAgain, "Tree", kMemBaseObject);

        EXPECT_EQ(first.c_str(), second.c_str());
        EXPECT_NE(first.c_str(), otherLabel.c_str());
        EXPECT_NE(first.c_str(), afterDifferent.c_str());
        EXPECT_NE(different.c_str(), outside.c_str());
        EXPECT_NE(outside.c_str(), outsideAgain.c_str());
        EXPECT_EQ(AllocationsUnder(kMemBaseObject), before + 5);

        first.Release();
        EXPECT_STREQ(second.c_str(), "Enemy");
        EXPECT_STREQ(otherLabel.c_str(), "Enemy");
        EXPECT_STREQ(different.c_str(), "Tree");
        EXPECT_STREQ(afterDifferent.c_str(), "Enemy");
    }
    EXPECT_EQ(AllocationsUnder(kMemBaseObject), before);
}

// Characters taken in place from a file's bytes end at their count or at a zero byte among
// them, and share with the text forms alike.
TEST(NameSharingScope, CountedCharactersShareWithEqualNames) {
    const int before = AllocationsUnder(kMemBaseObject);
    {
        const char bytes[] = "EnemyTree";
        const char withZero[] = {'T', 'r', 'e', 'e', '\0', 'x'};
        ConstantString first, second, third, fourth;
        {
            NameSharingScope scope;
            NameSharingScope::AssignName(first, bytes, 5, kMemBaseObject);
            NameSharingScope::AssignName(second, "Enemy", kMemBaseObject);
            NameSharingScope::AssignName(third, bytes + 5, 4, kMemBaseObject);
            NameSharingScope::AssignName(fourth, withZero, sizeof(withZero), kMemBaseObject);
        }
        EXPECT_STREQ(first.c_str(), "Enemy");
        EXPECT_EQ(first.c_str(), second.c_str());
        EXPECT_STREQ(third.c_str(), "Tree");
        EXPECT_EQ(third.c_str(), fourth.c_str());
        EXPECT_EQ(AllocationsUnder(kMemBaseObject), before + 2);
    }
    EXPECT_EQ(AllocationsUnder(kMemBaseObject), before);
}

// Names are compared at every length a name may have, short or long: one byte changed at any
// place makes a name of its own, and the same bytes again share.
TEST(NameSharingScope, OneChangedByteAtAnyPlaceMakesANameOfItsOwn) {
    const std::string longest = "Level object number 1234";
    for (size_t length = 1; length <= longest.size(); ++length) {
        const std::string base = longest.substr(0, length);
        for (size_t changed = 0; changed < length; ++changed) {
            std::string variant = base;
            variant[changed] = '#';
            ConstantString first, second, again;
            {
                NameSharingScope scope;
                NameSharingScope::AssignName(first, base.data(), base.size(), kMemBaseObject);
                NameSharingScope::AssignName(second, variant.data(), variant.size(), kMemBaseObject);
                NameSharingScope::AssignName(again, variant.data(), variant.size(), kMemBaseObject);
            }
            SCOPED_TRACE(variant);
            EXPECT_STREQ(second.c_str(), variant.c_str());
            EXPECT_NE(first.c_str(), second.c_str());
            EXPECT_EQ(second.c_str(), again.c_str());
        }
    }
}

// A name shared by more holders than the memo counts up at once stays whole however its holders
// go, and the memo's counts not taken go back when it forgets the name: the last holder, the memo
// or an object, frees the copy.
TEST(NameSharingScope, ManySharersFreeTheirNameWithTheLastHolder) {
    constexpr size_t kHolders = 3 * NameSharingMemo::kReservedShares + 5;
    const int before = AllocationsUnder(kMemBaseObject);
    for (const bool memoForgetsFirst : {false, true}) {
        SCOPED_TRACE(memoForgetsFirst);
        NameSharingMemo memo;
        std::vector<ConstantString> holders(kHolders);
        for (ConstantString& holder : holders) {
            NameSharingScope scope(memo);
            NameSharingScope::AssignName(holder, "Crate", kMemBaseObject);
        }
        EXPECT_EQ(holders.front().c_str(), holders.back().c_str());
        EXPECT_EQ(AllocationsUnder(kMemBaseObject), before + 1);
        if (memoForgetsFirst) memo.Forget();
        for (size_t i = 0; i + 1 < kHolders; ++i) holders[i].Release();
        EXPECT_STREQ(holders.back().c_str(), "Crate");
        holders.back().Release();
        EXPECT_EQ(AllocationsUnder(kMemBaseObject), memoForgetsFirst ? before : before + 1);
        memo.Forget();
        EXPECT_EQ(AllocationsUnder(kMemBaseObject), before);
    }
}

// Interned texts are shared by every holder anyway; a scope keeps no copy of its own for them.
TEST(NameSharingScope, InternedNamesStayInterned) {
    const bool createdTable = GetConstantStringTable() == nullptr;
    if (createdTable) CreateConstantStringTable();
    {
        ConstantString name;
        {
            NameSharingScope scope;
            NameSharingScope::AssignName(name, "TextMesh", kMemBaseObject);
        }
        EXPECT_FALSE(name.IsOwned());
        EXPECT_STREQ(name.c_str(), "TextMesh");
    }
    if (createdTable) DestroyConstantStringTable();
}

}}  // namespace ::ORVEX_FILE_ID
