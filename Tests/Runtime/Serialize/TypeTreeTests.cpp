#include <gtest/gtest.h>

#include "Tests/Runtime/Serialize/SerializeTestTypes.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Serialize/TypeTreeWalker.h"

using namespace SerializeTest;

namespace { namespace ORVEX_FILE_ID {

struct Fixed {
    int32_t m_A = 0;
    float m_B = 0;
    uint8_t m_C = 0;
    bool m_D = false;
    static const char* GetTypeString() { return "Fixed"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        TRANSFER(m_A);
        TRANSFER(m_B);
        TRANSFER(m_C);
        transfer.Transfer(m_D, "m_D", MetaNoIndex);
        transfer.Align();
    }
};

struct Named {
    std::string m_Name;
    static const char* GetTypeString() { return "Named"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_Name, "m_Name", MetaHideInEditor);
    }
};

const TypeTree& Child(const TypeTree& node, size_t index) {
    auto it = node.m_Children.begin();
    std::advance(it, index);
    return *it;
}

TypeTree& Child(TypeTree& node, size_t index) {
    auto it = node.m_Children.begin();
    std::advance(it, index);
    return *it;
}

}}  // namespace ::ORVEX_FILE_ID


TEST(TypeTree, NameIsAStringOfCharsAlignedAfter) {
    using namespace ORVEX_FILE_ID;
    Named named;
    TypeTree tree;
    BuildTree(named, tree);
    EXPECT_EQ(tree.m_Name, "Base");
    EXPECT_EQ(tree.m_Type, "Named");
    const TypeTree& name = Child(tree, 0);
    EXPECT_EQ(name.m_Type, "string");
    EXPECT_EQ(name.m_ByteSize, -1);
    EXPECT_EQ(name.m_MetaFlag, 0x8001u);
    EXPECT_EQ(name.m_ByteOffset, 0);
    const TypeTree& array = Child(name, 0);
    EXPECT_EQ(array.m_Name, "Array");
    EXPECT_EQ(array.m_IsArray, 1);
    EXPECT_EQ(array.m_ByteSize, -1);
    EXPECT_EQ(array.m_MetaFlag, 0x4001u);
    EXPECT_EQ(Child(array, 0).m_Name, "size");
    EXPECT_EQ(Child(array, 0).m_ByteSize, 4);
    EXPECT_EQ(Child(array, 1).m_Type, "char");
    EXPECT_EQ(Child(array, 1).m_ByteSize, 1);
    // Pre-order indices.
    EXPECT_EQ(tree.m_Index, 0);
    EXPECT_EQ(Child(array, 1).m_Index, 4);
}

TEST(TypeTree, FixedSizeFieldsSumAndOneArrayMakesTheRootVariable) {
    using namespace ORVEX_FILE_ID;
    Fixed fixed;
    TypeTree tree;
    BuildTree(fixed, tree);
    EXPECT_EQ(tree.m_ByteSize, 10);
    EXPECT_EQ(Child(tree, 3).m_MetaFlag & MetaAlignAfter, uint32_t(MetaAlignAfter));
    EXPECT_EQ(tree.m_MetaFlag & MetaChildAligns, uint32_t(MetaChildAligns));

    Record record;
    BuildTree(record, tree);
    EXPECT_EQ(tree.m_ByteSize, -1);
    EXPECT_EQ(tree.m_Version, 2);
}

TEST(TypeTree, NoDebugIndicesSkipsFlaggedNodesWithoutGaps) {
    using namespace ORVEX_FILE_ID;
    Fixed fixed;
    TypeTree tree;
    BuildTree(fixed, tree, TransferNoDebugIndices);
    EXPECT_EQ(Child(tree, 2).m_Index, 3);
    EXPECT_EQ(Child(tree, 3).m_Index, -1);
    BuildTree(fixed, tree);
    EXPECT_EQ(Child(tree, 3).m_Index, 4);
}

TEST(TypeTree, ChildInheritsMetaFlagsButNotChildAligns) {
    using namespace ORVEX_FILE_ID;
    Record record;
    TypeTree tree;
    BuildTree(record, tree);
    const TypeTree* inner = FindByPath(tree, "m_Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->m_MetaFlag & MetaChildAligns);
    const TypeTree* targets = FindByPath(tree, "m_Inner.m_Targets.Array.data.m_FileID");
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->m_MetaFlag, uint32_t(MetaStrongReference | MetaHideInEditor));
    EXPECT_EQ(FindByPath(tree, "m_Inner.m_Missing"), nullptr);
    EXPECT_EQ(FindByPath(tree, "m_Inner.m_Targets")->m_Type, "vector");
    EXPECT_EQ(FindByPath(tree, "m_Owner")->m_Type, "PPtr<Object>");
    EXPECT_EQ(FindByPath(tree, "m_Blob")->m_Type, "TypelessData");
}

TEST(TypeTree, OffsetsInsideTheObjectAndDirectAddressesOutside) {
    using namespace ORVEX_FILE_ID;
    Record record;
    TypeTree tree;
    BuildTree(record, tree);
    EXPECT_EQ(FindByPath(tree, "m_Scale")->m_ByteOffset, static_cast<int32_t>(reinterpret_cast<char*>(&record.m_Scale) - reinterpret_cast<char*>(&record)));
    EXPECT_EQ(FindByPath(tree, "m_Scale")->m_DirectPtr, &record.m_Scale);
    const TypeTree* element = FindByPath(tree, "m_Values.Array.data");
    EXPECT_EQ(element->m_ByteOffset, -1);
    EXPECT_NE(element->m_DirectPtr, nullptr);
}

TEST(TypeTree, RebuildingReplacesTheTreeAndCopiesAreDeep) {
    using namespace ORVEX_FILE_ID;
    Record record;
    TypeTree tree;
    BuildTree(record, tree);
    Named named;
    BuildTree(named, tree);
    EXPECT_EQ(tree.m_Children.size(), 1u);

    BuildTree(record, tree);
    const TypeTree copy(tree);
    EXPECT_TRUE(IsSameLayout(copy, tree));
    EXPECT_EQ(FindByPath(copy, "m_Scale")->m_ByteOffset, FindByPath(tree, "m_Scale")->m_ByteOffset);
    EXPECT_EQ(Child(copy, 0).m_Father, &copy);
    EXPECT_EQ(Child(Child(copy, 1), 0).m_Father, &Child(copy, 1));

    TypeTree assigned;
    BuildTree(named, assigned);
    assigned = tree;
    EXPECT_TRUE(IsSameLayout(assigned, tree));
    EXPECT_EQ(assigned.m_Children.size(), tree.m_Children.size());
}

TEST(TypeTree, LayoutComparisonLooksOnlyAtTheAlignBitOfMetaFlags) {
    using namespace ORVEX_FILE_ID;
    Record record;
    TypeTree a;
    BuildTree(record, a);
    TypeTree b(a);
    Child(b, 0).m_MetaFlag |= MetaStrongReference | MetaNotAnimatable;
    EXPECT_TRUE(IsSameLayout(a, b));
    Child(b, 0).m_MetaFlag |= MetaAlignAfter;
    EXPECT_FALSE(IsSameLayout(a, b));
    TypeTree c(a);
    Child(c, 2).m_Name = "m_Other";
    EXPECT_FALSE(IsSameLayout(a, c));
}

TEST(TypeTree, DescriptionMatchesTheBinaryBytes) {
    using namespace ORVEX_FILE_ID;
    Record records[3];
    records[1].m_Name = "x";
    records[1].m_Bytes.push_back(1);
    records[1].m_Tags = {"abc"};
    records[1].m_Children.resize(2);
    records[1].m_Children[1].m_Targets.resize(3);
    records[2].m_Name = "four";
    records[2].m_Blob = {1, 2, 3, 4, 5};
    records[2].m_Inner.m_Label = "label";
    for (Record& record : records) {
        TypeTree tree;
        BuildTree(record, tree);
        const dynamic_array<uint8_t> bytes = WriteToBytes(record);
        EXPECT_TRUE(TypeTreeMatchesBytes(tree, bytes.data(), bytes.size()));
    }
}
