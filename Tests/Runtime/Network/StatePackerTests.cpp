/*
 * Checks how StatePacker packs values against a previous state and reads them back, mostly by
 * counting the bits each call adds to the stream. A delta packer reads the old state through a
 * pointer and fills a separate vector with the new one, and that vector serves as the old state of
 * the next packer. A plain packer takes only a stream and a direction. In both modes the reader
 * must make the same Serialize calls in the same order as the writer.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Platform/NetKit/BitStream.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Network/StatePacker.h"

namespace {

TEST(StatePacker, SmallFloatDriftKeepsTheLastValueSent) {
    std::vector<uint8_t> state;
    {
        NetKit::BitStream stream;
        StatePacker packer(stream, &state, nullptr, 0, false);
        float value = 1.0f;
        packer.Serialize(value, 0.0001f);
        // One bit says the value changed and 32 carry the float: 1 + 32 = 33.
        EXPECT_EQ(stream.GetNumberOfBitsUsed(), 33u);
    }
    std::vector<uint8_t> next;
    NetKit::BitStream stream;
    StatePacker packer(stream, &next, state.data(), int(state.size()), false);
    // Off by 0.00001, within the 0.0001 tolerance, so only the "unchanged" bit goes out.
    float drifted = 1.00001f;
    packer.Serialize(drifted, 0.0001f);
    EXPECT_EQ(stream.GetNumberOfBitsUsed(), 1u);
    EXPECT_FALSE(packer.HasChanged());
    // The new state must hold what the other end has, 1.0, and not the drifted 1.00001. Otherwise
    // small steps could add up unsent and leave the two ends apart.
    float stored = 0;
    std::memcpy(&stored, next.data(), 4);
    EXPECT_EQ(stored, 1.0f);

    std::vector<uint8_t> third;
    NetKit::BitStream moved;
    StatePacker again(moved, &third, next.data(), int(next.size()), false);
    // Compared with the stored 1.0 the difference is 0.0002, above the tolerance, so the value is
    // sent in full.
    float further = 1.0002f;
    again.Serialize(further, 0.0001f);
    EXPECT_EQ(moved.GetNumberOfBitsUsed(), 33u);
    EXPECT_TRUE(again.HasChanged());
}

TEST(StatePacker, DeltaAgainstNothingComparesWithZero) {
    std::vector<uint8_t> state;
    NetKit::BitStream stream;
    StatePacker packer(stream, &state, nullptr, 0, false);
    int32_t zero = 0, seven = 7;
    bool flag = false;
    packer.Serialize(zero);
    EXPECT_EQ(stream.GetNumberOfBitsUsed(), 1u);
    packer.Serialize(flag);
    EXPECT_EQ(stream.GetNumberOfBitsUsed(), 2u);
    EXPECT_FALSE(packer.HasChanged());
    packer.Serialize(seven);
    // The two unchanged values took 1 bit each and the changed int takes 1 + 32, so 2 + 33 = 35.
    EXPECT_EQ(stream.GetNumberOfBitsUsed(), 35u);
    EXPECT_TRUE(packer.HasChanged());
    // Unchanged values are stored too: 4 bytes for each int and 1 for the bool, 4 + 1 + 4 = 9.
    EXPECT_EQ(state.size(), 9u);

    // Read back against the same empty previous state.
    NetKit::BitStream reading(stream.GetData(), stream.GetNumberOfBitsUsed(), true);
    std::vector<uint8_t> received;
    StatePacker reader(reading, &received, nullptr, 0, true);
    // The starting values differ from the expected ones, so a reader that left an unchanged value
    // untouched would fail here.
    int32_t a = 5, b = 0;
    bool f = true;
    reader.Serialize(a);
    reader.Serialize(f);
    reader.Serialize(b);
    EXPECT_TRUE(reader.ReadSucceeded());
    EXPECT_EQ(a, 0);
    EXPECT_FALSE(f);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(received, state);
}

TEST(StatePacker, ShortStreamKeepsTheOldValueAndFails) {
    const int32_t old = 42;
    std::vector<uint8_t> previous(4);
    std::memcpy(previous.data(), &old, 4);
    NetKit::BitStream empty;
    std::vector<uint8_t> received;
    // The stream has not even the changed bit, so the reader falls back on the previous state's 42
    // and reports the failure.
    StatePacker reader(empty, &received, previous.data(), 4, true);
    int32_t value = 0;
    reader.Serialize(value);
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(reader.ReadSucceeded());

    NetKit::BitStream plain;
    // Without a previous state there is no old value to fall back on, so only the failure is
    // checked.
    StatePacker plainReader(plain, true);
    float f = 0;
    plainReader.Serialize(f, 0.f);
    EXPECT_FALSE(plainReader.ReadSucceeded());
}

TEST(StatePacker, QuaternionCostsBetweenFourAndOneHundredThirtyTwoBits) {
    Quaternionf rotation(0.f, 0.f, 0.f, 1.f);
    std::vector<uint8_t> state;
    NetKit::BitStream first;
    StatePacker packer(first, &state, nullptr, 0, false);
    packer.Serialize(rotation, 0.001f);
    // Each component has its own changed bit. Against zeros only the 1 differs, so one float
    // follows the four bits.
    EXPECT_EQ(first.GetNumberOfBitsUsed(), 4u + 32u);

    std::vector<uint8_t> same;
    NetKit::BitStream second;
    StatePacker unchanged(second, &same, state.data(), int(state.size()), false);
    unchanged.Serialize(rotation, 0.001f);
    EXPECT_EQ(second.GetNumberOfBitsUsed(), 4u);

    // Every component differs from the stored 0, 0, 0, 1, which gives the largest cost: 4 * (1 +
    // 32) = 132.
    Quaternionf all(0.5f, 0.5f, 0.5f, -0.5f);
    std::vector<uint8_t> moved;
    NetKit::BitStream third;
    StatePacker changed(third, &moved, state.data(), int(state.size()), false);
    changed.Serialize(all, 0.001f);
    EXPECT_EQ(third.GetNumberOfBitsUsed(), 132u);
}

TEST(StatePacker, PlainRoundTripOfEveryKind) {
    NetKit::BitStream stream;
    {
        StatePacker writer(stream, false);
        bool b = true;
        char c = 'q';
        int32_t i = -5;
        float f = 2.5f;
        Vector3f v(1.f, 2.f, 3.f);
        NetworkViewID id = NetworkViewID::Allocated(300);
        uint8_t block[3] = {1, 2, 3};
        writer.Serialize(b);
        writer.Serialize(c);
        writer.Serialize(i);
        writer.Serialize(f, 0.f);
        writer.Serialize(v, 0.f);
        writer.Serialize(id);
        writer.Serialize(block, 3);
        EXPECT_TRUE(writer.HasChanged());
    }
    NetKit::BitStream reading(stream.GetData(), stream.GetNumberOfBitsUsed(), true);
    StatePacker reader(reading, true);
    bool b = false;
    char c = 0;
    int32_t i = 0;
    float f = 0;
    Vector3f v(0.f, 0.f, 0.f);
    NetworkViewID id;
    uint8_t block[3] = {};
    // Same order and types as the writer's calls, since the reader takes the bits in sequence.
    reader.Serialize(b);
    reader.Serialize(c);
    reader.Serialize(i);
    reader.Serialize(f, 0.f);
    reader.Serialize(v, 0.f);
    reader.Serialize(id);
    reader.Serialize(block, 3);
    EXPECT_TRUE(reader.ReadSucceeded());
    EXPECT_TRUE(b);
    EXPECT_EQ(c, 'q');
    EXPECT_EQ(i, -5);
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(v.z, 3.f);
    EXPECT_EQ(id, NetworkViewID::Allocated(300));
    EXPECT_EQ(block[2], 3);
}

}  // namespace
