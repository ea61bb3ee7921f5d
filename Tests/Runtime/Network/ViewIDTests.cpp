/*
 * Pins the wire form of network view IDs and of the messages that carry them: a value is written
 * to a bit stream, often measured to the bit, and read back. Bad input comes from short byte
 * arrays made by hand, from a count overwritten in a well-formed message or from out-of-range
 * batches, and has to be refused. The allocator test follows batches of IDs from the server that
 * hands them out to a client that is fed one, and compares how the two sides name an owner. The
 * bit vector test stands apart and looks at the raw words after growing and shrinking.
 */
#include <gtest/gtest.h>

#include "Platform/NetKit/BitStream.h"
#include "Runtime/Network/BitVector.h"
#include "Runtime/Network/NetworkMessages.h"
#include "Runtime/Network/NetworkViewID.h"
#include "Runtime/Network/ViewIDAllocator.h"

namespace {

TEST(NetworkViewID, TakesTheShortestFormItsRangesAllow) {
    struct Case {
        NetworkViewID id;
        uint32_t bits;
    };
    // The 16-bit form has 14 bits for the ID, split 4 + 10 for a scene ID, so (15, 1023) just fits
    // and (16, 5) does not. The 32-bit form has 29: 15 + 14 for a scene ID, or up to 2^29 - 1 =
    // 536870911 for an allocated one. What fits neither form writes nothing, hence 0 bits.
    const Case cases[] = {
        {NetworkViewID::Scene(15, 1023), 16},
        {NetworkViewID::Scene(16, 5), 32},
        {NetworkViewID::Scene(32767, 16383), 32},
        {NetworkViewID::Scene(0, 16384), 0},
        {NetworkViewID::Scene(32768, 5), 0},
        {NetworkViewID::Allocated(16383), 16},
        {NetworkViewID::Allocated(16384), 32},
        {NetworkViewID::Allocated(536870911), 32},
        {NetworkViewID::Allocated(536870912), 0},
    };
    for (const Case& c : cases) {
        NetKit::BitStream stream;
        WriteNetworkViewID(stream, c.id);
        EXPECT_EQ(stream.GetNumberOfBitsUsed(), c.bits) << c.id.ToString();
        if (c.bits == 0) continue;
        // With true the length counts bits, so the reader ends exactly where the writer stopped
        // and the unread count below can be held to 0.
        NetKit::BitStream reading(stream.GetData(), stream.GetNumberOfBitsUsed(), true);
        NetworkViewID back;
        ASSERT_TRUE(ReadNetworkViewID(reading, back));
        EXPECT_EQ(back, c.id) << c.id.ToString();
        EXPECT_EQ(reading.GetNumberOfUnreadBits(), 0u);
    }
}

TEST(NetworkViewID, TenBitIDGoesLowByteFirst) {
    NetKit::BitStream stream;
    // 0x2A5 is 10 10100101 in binary. The low byte straddles the byte boundary: its top two bits
    // end byte 0 and its other six open byte 1.
    WriteNetworkViewID(stream, NetworkViewID::Scene(0, 0x2A5));
    // 00, prefix 0000, then 0xA5 and the two low bits of 0x02.
    const uint8_t* bytes = stream.GetData();
    EXPECT_EQ(bytes[0], 0x02);  // 00 0000 10
    EXPECT_EQ(bytes[1], 0x96);  // 100101 10
}

TEST(NetworkViewID, ShortOrUndefinedFormsFailWithTheZeroID) {
    // One bit short of the smallest form. The ID starts as 7, so the zero check proves that a
    // failed read resets it.
    const uint8_t fifteen[2] = {0x40, 0x02};
    NetKit::BitStream shortStream(fifteen, 15, true);
    NetworkViewID id = NetworkViewID::Allocated(7);
    EXPECT_FALSE(ReadNetworkViewID(shortStream, id));
    EXPECT_TRUE(id.IsZero());

    // Leading 1 1: the 64-bit form, whose fields nobody defined, is refused unread.
    const uint8_t wide[8] = {0xC0, 1, 2, 3, 4, 5, 6, 7};
    NetKit::BitStream wideStream(wide, sizeof(wide));
    EXPECT_FALSE(ReadNetworkViewID(wideStream, id));
    EXPECT_EQ(wideStream.GetReadOffset(), 0u);

    // A long form with fewer than 32 bits present.
    const uint8_t cut[3] = {0xA0, 0, 0};
    NetKit::BitStream cutStream(cut, sizeof(cut));
    EXPECT_FALSE(ReadNetworkViewID(cutStream, id));
}

TEST(ViewIDAllocator, ServerBatchesAnswerTheirOwners) {
    ViewIDAllocator server;
    server.Initialize(50, 100, 0, 0);
    EXPECT_EQ(NetworkMessages::BatchCountFor(100, 50), 2u);
    // Batches go out in order, 50 IDs each: 0-49 and 50-99 to player 1, 100-149 to player 2. ID
    // 175 lies in the fourth batch, which has no owner until player 3 takes it.
    for (int player : {1, 1, 2}) server.AllocateBatch(player);
    EXPECT_EQ(server.FindOwner(NetworkViewID::Allocated(175)), -1);
    server.AllocateBatch(3);
    EXPECT_EQ(server.FindOwner(NetworkViewID::Allocated(175)), 3);
    EXPECT_EQ(server.FindOwner(NetworkViewID::Allocated(60)), 1);
    // The number 175 belongs to player 3 as an allocated ID, but a scene ID does not look at the
    // batches and answers 0.
    EXPECT_EQ(server.FindOwner(NetworkViewID::Scene(0, 175)), 0);

    ViewIDAllocator client;
    client.Initialize(50, 100, 0, 4);
    // Batch 2 starts at 2 * 50 = 100. The client answers with its own player, 4, for IDs in a
    // batch it was fed and with 0 for others, where the server gave -1 for an unowned batch.
    client.FeedBatch(2);
    ASSERT_EQ(client.GetAvailableRanges().size(), 1u);
    EXPECT_EQ(client.GetAvailableRanges()[0].first, 100u);
    EXPECT_EQ(client.GetAvailableRanges()[0].count, 50u);
    EXPECT_EQ(client.FindOwner(NetworkViewID::Allocated(120)), 4);
    EXPECT_EQ(client.FindOwner(NetworkViewID::Allocated(175)), 0);
}

TEST(NetworkMessages, ClientInitRefusesBatchCountsBeyondThePacket) {
    NetworkMessages::ClientInitMessage init;
    init.serverPlayerID = 0;
    init.clientPlayerID = 1;
    init.batchSize = 50;
    init.batches = {0, 1};
    NetKit::BitStream stream;
    NetworkMessages::WriteClientInit(stream, init);
    NetworkMessages::ClientInitMessage back;
    ASSERT_TRUE(NetworkMessages::ReadClientInit(stream.GetData(), stream.GetNumberOfBytesUsed(), back));
    EXPECT_EQ(back.batches, init.batches);
    EXPECT_EQ(back.clientPlayerID, 1u);

    std::vector<uint8_t> bytes(stream.GetData(), stream.GetData() + stream.GetNumberOfBytesUsed());
    bytes[20] = 0x7F;  // the count's high byte: far more batches than the packet holds
    EXPECT_FALSE(NetworkMessages::ReadClientInit(bytes.data(), bytes.size(), back));
    // Ten bytes end before the batch count is reached, so the fixed fields need their own length
    // check.
    bytes.resize(10);
    EXPECT_FALSE(NetworkMessages::ReadClientInit(bytes.data(), bytes.size(), back));
}

// A batch whose IDs run past the last encodable ID (or wrap around 32 bits) would hand out IDs that
// no message can carry: the client init holding one is refused.
TEST(NetworkMessages, ClientInitRefusesBatchesPastTheEncodableIDs) {
    struct Case {
        uint32_t batchSize;
        uint32_t batch;
        bool fits;
    };
    // The last encodable ID is 536870911. A single batch of 536870912 IDs ends exactly there, and
    // one ID more is refused.
    const Case cases[] = {
        {50, 10737417, true},        // its last ID is 536870899
        {50, 10737418, false},       // IDs from 536870900 to 536870949
        {0x80000000u, 1, false},     // its first ID wraps to 0
        {536870912u, 0, true},
        {536870913u, 0, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.batch);
        NetworkMessages::ClientInitMessage init;
        init.batchSize = each.batchSize;
        // Batch 0 is listed in each case, so one bad batch is enough to refuse the message, while
        // the same batch listed twice is accepted.
        init.batches = {0, each.batch};
        NetKit::BitStream stream;
        NetworkMessages::WriteClientInit(stream, init);
        NetworkMessages::ClientInitMessage back;
        EXPECT_EQ(NetworkMessages::ReadClientInit(stream.GetData(), stream.GetNumberOfBytesUsed(), back), each.fits);
    }
}

TEST(NetworkMessages, InstantiateReadsAsWrittenAndRefusesCountsBeyondTheBits) {
    NetworkMessages::InstantiateMessage call;
    call.group = 3;
    call.guid = {{1u, 0xFFFFFFFFu, 7u, 9u}};
    call.componentIndex = 2;
    call.position = Vector3f(1.f, -2.f, 3.f);
    call.viewIDs = {NetworkViewID::Allocated(101), NetworkViewID::Allocated(20000)};
    NetKit::BitStream stream;
    NetworkMessages::WriteInstantiate(stream, call);
    // Group, GUID, index, place, count, then a 16- and a 32-bit view ID.
    EXPECT_EQ(stream.GetNumberOfBitsUsed(), 5u * 32 + 8 + 7 * 32 + 32 + 16 + 32);
    NetworkMessages::InstantiateMessage back;
    ASSERT_TRUE(NetworkMessages::ReadInstantiate(stream, back));
    EXPECT_EQ(back.group, 3u);
    EXPECT_TRUE(back.guid == call.guid);
    EXPECT_EQ(back.componentIndex, 2);
    EXPECT_EQ(back.position.y, -2.f);
    EXPECT_EQ(back.viewIDs, call.viewIDs);

    std::vector<uint8_t> bytes(stream.GetData(), stream.GetData() + stream.GetNumberOfBytesUsed());
    // Group and GUID take 20 bytes, the index 1 and the place 28, so the count starts at byte 49.
    // It becomes 0x10000002, while the 48 bits after it hold at most three IDs of the 16-bit form.
    bytes[49] = 0x10;  // the count's high byte: more IDs than the bits left could hold
    NetKit::BitStream cut(bytes.data(), bytes.size());
    EXPECT_FALSE(NetworkMessages::ReadInstantiate(cut, back));
}

TEST(BitVector, GrowsWithTheFillAndKeepsTailBitsClear) {
    BitVector bits;
    bits.Resize(5, false);
    bits.Set(1, true);
    // Bits 0-4 hold 00010 and the fill starts at bit 5, which gives 0xFFFFFFE2. Bits 32-39 fill
    // the low byte of the second word, and the 24 bits past the size stay 0.
    bits.Resize(40, true);
    EXPECT_EQ(bits.WordCount(), 2u);
    EXPECT_EQ(bits.Word(0), 0xFFFFFFE2u);
    EXPECT_EQ(bits.Word(1), 0xFFu);
    bits.Resize(5, false);
    EXPECT_EQ(bits.WordCount(), 1u);
    EXPECT_EQ(bits.Word(0), 0x2u);
    // Growing again after the cut shows that bits dropped by a shrink do not come back: only bit
    // 32 is set in the second word.
    bits.Resize(33, true);
    EXPECT_EQ(bits.Word(1), 0x1u);
    bits.Resize(0, true);
    EXPECT_EQ(bits.WordCount(), 0u);
    EXPECT_FALSE(bits.Test(0));
}

}  // namespace
