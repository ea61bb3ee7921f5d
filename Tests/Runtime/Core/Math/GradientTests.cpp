/*
 * Checks a colour gradient through its setters, its evaluation, the merged lookup table built from
 * it and its serialized form. Colour keys and alpha keys have separate counts and times but share
 * the eight colour slots, so a slot read back mixes the RGB of one kind with the alpha of the
 * other. Most expectations are in stored units, bytes for channels and 16-bit words for times,
 * with 65535 as the end of the range. The tests build their own gradients and depend on no order;
 * the one on repaired counts patches serialized bytes at fixed offsets.
 */
#include "Runtime/Core/Math/Gradient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

// The fourth field, the colour's own alpha, is fixed at 1, so a lower alpha read back from a slot
// can only have come from the alpha keys.
GradientColorKey ColorKey(float r, float g, float b, float time) { return {r, g, b, 1.0f, time}; }

struct ByteCase {
    float value;
    uint8_t byte;
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

TEST(GradientTest, DefaultIsOpaqueWhiteOverTheFullRange) {
    Gradient gradient;
    EXPECT_EQ(gradient.GetNumColorKeys(), 2);
    EXPECT_EQ(gradient.GetNumAlphaKeys(), 2);
    EXPECT_EQ(gradient.GetKey(0), ColorRGBA32(255, 255, 255, 255));
    EXPECT_EQ(gradient.GetKey(1), ColorRGBA32(255, 255, 255, 255));
    // Slot 2 lies past both key counts and reads as transparent black, not as a copy of the last
    // key.
    EXPECT_EQ(gradient.GetKey(2), ColorRGBA32(0, 0, 0, 0));
    EXPECT_EQ(gradient.GetColorTime(1), 65535);
    EXPECT_EQ(gradient.GetAlphaTime(1), 65535);
    EXPECT_EQ(gradient.Evaluate(0.5f), ColorRGBA32(255, 255, 255, 255));
}

TEST(GradientTest, FloatsBecomeBytesAndWordsClampedAndRounded) {
    // 0.5 * 255 is 127.5 and gives 128, so halves round up rather than being cut off; values
    // outside 0 to 1 are clamped first, which keeps -0.2 and 7 from wrapping round in a byte.
    const ByteCase cases[] = {{1.0f, 255}, {0.5f, 128}, {-0.2f, 0}, {7.0f, 255}, {0.0f, 0}};
    for (const ByteCase& c : cases) EXPECT_EQ(NormalizedToByte(c.value), c.byte) << c.value;
    EXPECT_EQ(NormalizedToWord(0.5f), 32768);
    EXPECT_EQ(NormalizedToWord(2.0f), 65535);
}

TEST(GradientTest, OneColorKeyFillsTheRangeAndLeavesAlphaAlone) {
    Gradient gradient;
    const GradientAlphaKey alpha[] = {{0.2f, 0.0f}, {0.6f, 1.0f}};
    gradient.SetAlphaKeys(alpha, 2);
    const GradientColorKey red = ColorKey(1.0f, 0.0f, 0.0f, 0.3f);
    // A lone key loses its time: 0.3 is replaced by two copies of the colour at 0 and 65535.
    gradient.SetColorKeys(&red, 1);
    EXPECT_EQ(gradient.GetNumColorKeys(), 2);
    EXPECT_EQ(gradient.GetColorTime(0), 0);
    EXPECT_EQ(gradient.GetColorTime(1), 65535);
    // Slot 0 pairs the new red with the alpha set earlier: 0.2 * 255 = 51, and 0.6 * 255 = 153 in
    // slot 1.
    EXPECT_EQ(gradient.GetKey(0), ColorRGBA32(255, 0, 0, 51));
    EXPECT_EQ(gradient.GetKey(1), ColorRGBA32(255, 0, 0, 153));
}

TEST(GradientTest, KeysAreSortedByTimeWithoutMovingTheOtherKind) {
    Gradient gradient;
    const GradientAlphaKey alpha[] = {{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
    gradient.SetAlphaKeys(alpha, 3);
    const GradientColorKey colors[] = {ColorKey(1, 0, 0, 0.8f), ColorKey(0, 1, 0, 0.2f), ColorKey(0, 0, 1, 0.5f)};
    gradient.SetColorKeys(colors, 3);
    EXPECT_EQ(gradient.GetColorTime(0), NormalizedToWord(0.2f));
    EXPECT_EQ(gradient.GetColorTime(1), NormalizedToWord(0.5f));
    EXPECT_EQ(gradient.GetColorTime(2), NormalizedToWord(0.8f));
    // Sorting moved green, at 0.2, into slot 0, while the alphas stay at 0, 128 and 255 by slot;
    // moving whole slots would have carried green's old alpha along.
    EXPECT_EQ(gradient.GetKey(0), ColorRGBA32(0, 255, 0, 0));
    EXPECT_EQ(gradient.GetKey(1), ColorRGBA32(0, 0, 255, 128));
    EXPECT_EQ(gradient.GetKey(2), ColorRGBA32(255, 0, 0, 255));
}

TEST(GradientTest, KeysBeyondTheEighthAreIgnored) {
    std::vector<GradientColorKey> keys;
    for (int i = 0; i < 10; ++i) keys.push_back(ColorKey(0.0f, 0.0f, float(i) / 10.0f, float(i) / 10.0f));
    Gradient gradient;
    gradient.SetColorKeys(keys.data(), int(keys.size()));
    EXPECT_EQ(gradient.GetNumColorKeys(), 8);
    // The input is already in time order, so the last key kept is the one with index 7, at 0.7;
    // those at 0.8 and 0.9 are dropped.
    EXPECT_EQ(gradient.GetColorTime(7), NormalizedToWord(0.7f));
}

TEST(GradientTest, EvaluateInterpolatesAndClampsToTheEndKeys) {
    Gradient gradient;
    const GradientColorKey colors[] = {ColorKey(0, 0, 0, 0.25f), ColorKey(1, 0, 0, 0.75f)};
    const GradientAlphaKey alpha[] = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    gradient.SetKeys(colors, 2, alpha, 2);
    // Time 0 lies before the first colour key at 0.25 and time 1 after the last at 0.75, so red
    // takes the end keys' values.
    EXPECT_EQ(gradient.Evaluate(0.0f).r, 0);
    EXPECT_EQ(gradient.Evaluate(1.0f).r, 255);
    EXPECT_EQ(gradient.Evaluate(0.0f).a, 255);
    EXPECT_EQ(gradient.Evaluate(1.0f).a, 0);
    // 0.5 is halfway for both kinds, giving about 127.5 in each channel; the tolerance of 1 allows
    // either rounding.
    const ColorRGBA32 middle = gradient.Evaluate(0.5f);
    EXPECT_NEAR(middle.r, 127, 1);
    EXPECT_NEAR(middle.a, 128, 1);
}

TEST(GradientTest, SharedEndTimesGiveATwoEntryTable) {
    Gradient gradient;
    OptimizedGradient table;
    BuildOptimizedGradient(gradient, table);
    ASSERT_EQ(table.count, 2u);
    EXPECT_EQ(table.times[0], 0u);
    EXPECT_EQ(table.times[1], 65535u);
    // The reciprocal is 2^24 divided by the gap to the previous time, plus one: 16777216 / 65535
    // is 256 in whole numbers, hence 257.
    EXPECT_EQ(table.reciprocals[1], 257u);
    EXPECT_EQ(table.colors[1], ColorRGBA32(255, 255, 255, 255));
}

TEST(GradientTest, TableMergesColourAndAlphaTimesInOrder) {
    Gradient gradient;
    const GradientColorKey colors[] = {ColorKey(0, 0, 0, 0.0f), ColorKey(1, 1, 1, 0.5f), ColorKey(0, 0, 0, 1.0f)};
    const GradientAlphaKey alpha[] = {{1.0f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.5f}, {0.0f, 1.0f}};
    gradient.SetKeys(colors, 3, alpha, 4);
    OptimizedGradient table;
    BuildOptimizedGradient(gradient, table);
    // Three colour times and four alpha times share 0, 0.5 and 1, which leaves four distinct
    // entries.
    ASSERT_EQ(table.count, 4u);
    const uint32_t expected[] = {0, NormalizedToWord(0.25f), NormalizedToWord(0.5f), 65535};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(table.times[i], expected[i]);
    // With times 16384 and 32768 the gap is 16384, so the value is 1024 + 1 = 1025.
    EXPECT_EQ(table.reciprocals[2], (1u << 24) / (expected[2] - expected[1]) + 1);
    // Sampling at the stored word turned back into a float, 32768 / 65535, rather than at 0.5,
    // compares both sides at the same time.
    EXPECT_EQ(table.colors[2], gradient.Evaluate(float(expected[2]) / 65535.0f));
}

TEST(GradientTest, RoundTripsThroughTheBinaryTransfer) {
    Gradient gradient;
    const GradientColorKey colors[] = {ColorKey(1, 0, 0, 0.1f), ColorKey(0, 1, 0, 0.6f), ColorKey(0, 0, 1, 0.9f)};
    const GradientAlphaKey alpha[] = {{0.5f, 0.0f}, {1.0f, 1.0f}};
    gradient.SetKeys(colors, 3, alpha, 2);
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(gradient);
    EXPECT_EQ(bytes.size(), 8u * 4 + 8 * 2 + 8 * 2 + 2 + 2);  // aligned to 4
    Gradient loaded;
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(loaded, bytes);
    EXPECT_FALSE(result.corrupt);
    EXPECT_EQ(result.end, bytes.size());
    EXPECT_EQ(loaded.GetNumColorKeys(), 3);
    // The loop covers all eight slots, not just the used ones, because unused slots are written
    // and read as well.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(loaded.GetKey(i), gradient.GetKey(i));
        EXPECT_EQ(loaded.GetColorTime(i), gradient.GetColorTime(i));
        EXPECT_EQ(loaded.GetAlphaTime(i), gradient.GetAlphaTime(i));
    }
}

TEST(GradientTest, StoredKeyCountsAreRepairedWhenRead) {
    Gradient gradient;
    dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(gradient);
    const size_t countsAt = 8 * 4 + 8 * 2 + 8 * 2;
    // No alpha keys: two keys at 0 and 65535 with key 0's alpha.
    bytes[0 * 4 + 3] = 77;
    // The alpha count is the byte after the colour count, at offset 65.
    bytes[countsAt + 1] = 0;
    Gradient noAlpha;
    SerializeTest::ReadFromBytes(noAlpha, bytes);
    EXPECT_EQ(noAlpha.GetNumAlphaKeys(), 2);
    // Key 1 was stored with alpha 255, so 77 here shows that the repair copied key 0's alpha.
    EXPECT_EQ(noAlpha.GetKey(1).a, 77);
    EXPECT_EQ(noAlpha.GetAlphaTime(1), 65535);
    // More keys than the layout holds are cut to eight, so evaluation stays inside the arrays.
    bytes[countsAt] = 200;
    bytes[countsAt + 1] = 9;
    Gradient tooMany;
    SerializeTest::ReadFromBytes(tooMany, bytes);
    EXPECT_EQ(tooMany.GetNumColorKeys(), 8);
    EXPECT_EQ(tooMany.GetNumAlphaKeys(), 8);
    tooMany.Evaluate(0.5f);
    OptimizedGradient table;
    BuildOptimizedGradient(tooMany, table);
    // Eight colour times and eight alpha times with none in common give at most 16 entries.
    EXPECT_LE(table.count, 16u);
}

TEST(GradientTest, TypeTreeNamesEveryField) {
    Gradient gradient;
    TypeTree tree;
    SerializeTest::BuildTree(gradient, tree);
    EXPECT_EQ(std::string(tree.m_Type.c_str()), "GradientNEW");
    // Eight colours, eight colour times, eight alpha times and two counts make 26. The check is
    // fatal because the iterator steps below would otherwise run past the end of a shorter list.
    ASSERT_EQ(tree.m_Children.size(), 26u);
    auto child = tree.m_Children.begin();
    EXPECT_EQ(std::string(child->m_Name.c_str()), "key0");
    EXPECT_EQ(std::string(child->m_Type.c_str()), "ColorRGBA");
    EXPECT_EQ(child->m_Version, 2);
    EXPECT_EQ(child->m_MetaFlag & 1u, 1u);
    ASSERT_EQ(child->m_Children.size(), 1u);
    EXPECT_EQ(std::string(child->m_Children.front().m_Name.c_str()), "rgba");
    EXPECT_EQ(std::string(child->m_Children.front().m_Type.c_str()), "unsigned int");
    std::advance(child, 8);
    EXPECT_EQ(std::string(child->m_Name.c_str()), "ctime0");
    EXPECT_EQ(std::string(child->m_Type.c_str()), "UInt16");
    std::advance(child, 8);
    EXPECT_EQ(std::string(child->m_Name.c_str()), "atime0");
    std::advance(child, 8);
    EXPECT_EQ(std::string(child->m_Name.c_str()), "m_NumColorKeys");
    EXPECT_EQ(std::string(child->m_Type.c_str()), "UInt8");
    EXPECT_EQ(std::string(tree.m_Children.back().m_Name.c_str()), "m_NumAlphaKeys");
    EXPECT_NE(tree.m_Children.back().m_MetaFlag & 0x4000u, 0u);
}
