/*
 * Runs ReferenceRemapTransfer over a record with four references and checks which instance IDs
 * reach the functor, under which flags, and whether its answers end up in the record. The functor
 * has to be set before the record's Transfer runs, because that call makes the visits. The last
 * test drives the flag stack alone, without a record or functor.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Tests/Runtime/Serialize/SerializeTestTypes.h"

using namespace SerializeTest;

namespace { namespace ORVEX_FILE_ID {

// Records every visit and maps each ID to its negation.
class NegatingFunctor : public GenerateIDFunctor {
public:
    int32_t RemapID(int32_t instanceID, uint32_t metaFlags) override {
        visits.push_back({instanceID, metaFlags});
        // Negation makes an ID that was written back easy to tell from the one visited: 4 becomes
        // -4.
        return -instanceID;
    }
    std::vector<std::pair<int32_t, uint32_t>> visits;
};

Record MakeRecord() {
    Record record;
    record.m_Inner.m_Targets = {{2}, {4}};
    record.m_Children = {{0, "", {{6}}, false}};
    record.m_Owner = {8};
    return record;
}

}}  // namespace ::ORVEX_FILE_ID


TEST(ReferenceRemapTransfer, VisitsEveryReferenceWithTheFlagsAroundIt) {
    using namespace ORVEX_FILE_ID;
    Record record = MakeRecord();
    NegatingFunctor functor;
    ReferenceRemapTransfer transfer(0, true);
    transfer.SetGenerateIDFunctor(&functor);
    record.Transfer(transfer);
    const std::vector<std::pair<int32_t, uint32_t>> expected = {
        {2, MetaStrongReference}, {4, MetaStrongReference}, {6, MetaStrongReference}, {8, 0}};
    // Compares order as well as content: the inner targets come first, then the child's reference,
    // then the owner, which is visited with no flag set.
    EXPECT_EQ(functor.visits, expected);
    EXPECT_EQ(record.m_Inner.m_Targets[1].instanceID, -4);
    EXPECT_EQ(record.m_Owner.instanceID, -8);
    EXPECT_EQ(transfer.GetMetaFlags(), 0u);
}

TEST(ReferenceRemapTransfer, WithoutWriteBackLeavesReferencesUnchanged) {
    using namespace ORVEX_FILE_ID;
    Record record = MakeRecord();
    NegatingFunctor functor;
    ReferenceRemapTransfer transfer(0, false);
    transfer.SetGenerateIDFunctor(&functor);
    record.Transfer(transfer);
    // The functor is still asked about all four references; only its answers are dropped.
    EXPECT_EQ(functor.visits.size(), 4u);
    EXPECT_TRUE(record == MakeRecord());
}

TEST(ReferenceRemapTransfer, MetaFlagStackCombinesWithTheTop) {
    using namespace ORVEX_FILE_ID;
    ReferenceRemapTransfer transfer(0, false);
    transfer.PushMetaFlag(0x40);
    transfer.PushMetaFlag(0x1);
    // The second push keeps the bit below it, 0x40 | 0x1 = 0x41, and a pop brings back the earlier
    // value.
    EXPECT_EQ(transfer.GetMetaFlags(), 0x41u);
    transfer.PopMetaFlag();
    EXPECT_EQ(transfer.GetMetaFlags(), 0x40u);
    transfer.PopMetaFlag();
    EXPECT_EQ(transfer.GetMetaFlags(), 0u);
}
