/*
 * Sends quaternion curves through compression and back, checking how many items are stored and how
 * closely keys, slopes, path and infinity modes return. It also checks that the serialized bytes
 * match their type tree and that inconsistent item counts are refused.
 */
#include <gtest/gtest.h>

#include "Runtime/Graphics/CompressedAnimationCurve.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Serialize/TypeTreeWalker.h"

namespace { namespace ORVEX_FILE_ID {

// Builds three keys with the same rotation and unevenly spaced times, so a decoder that assumed
// even spacing would fail.
AnimationCurveQuat Curve(bool sameSlopes) {
    AnimationCurveQuat curve(kMemTempAlloc);
    const float times[3] = {0.0f, 0.5f, 1.25f};
    for (int k = 0; k < 3; ++k) {
        KeyframeTpl<Quaternionf> key(times[k], Quaternionf(0, 0, 0, 1));
        key.inSlope = key.outSlope = Quaternionf(0.25f, 0, 0, 0);
        curve.AddKey(key);
    }
    // Only the middle key's out slope changes, which is enough to make the whole curve store both
    // slope sets.
    if (!sameSlopes) curve.GetKeys()[1].outSlope = Quaternionf(0, -0.5f, 0, 0);
    curve.SetPreInfinity(2);   // repeat
    curve.SetPostInfinity(4);  // ping-pong
    return curve;
}

TEST(CompressedAnimationCurve, SlopesAreStoredOncePerKeyWhenInAndOutAgree) {
    for (bool same : {true, false}) {
        const AnimationCurveQuat curve = Curve(same);
        CompressedAnimationCurve compressed;
        compressed.Compress("Hips/Spine", curve);
        // Slopes are counted per component: 3 keys * 4 components = 12, doubled to 24 with
        // separate out slopes. Values count one item per quaternion.
        EXPECT_EQ(compressed.m_Slopes.GetNumItems(), same ? 12u : 24u);
        EXPECT_EQ(compressed.m_Values.GetNumItems(), 3u);

        AnimationCurveQuat back(kMemTempAlloc);
        std::string path;
        ASSERT_TRUE(compressed.Decompress(path, back));
        EXPECT_EQ(path, "Hips/Spine");
        ASSERT_EQ(back.GetKeyCount(), 3);
        EXPECT_FLOAT_EQ(back.GetKey(1).time, 0.5f);
        EXPECT_FLOAT_EQ(back.GetKey(2).time, 1.25f);
        EXPECT_NEAR(back.GetKey(2).value.w, 1.0f, 1e-5f);
        // Slopes are stored with loss, so they get a wider tolerance than the times.
        EXPECT_NEAR(back.GetKey(0).inSlope.x, 0.25f, 0.02f);
        EXPECT_NEAR(back.GetKey(1).outSlope.y, same ? 0.0f : -0.5f, 0.02f);
        EXPECT_EQ(back.GetPreInfinityCode(), curve.GetPreInfinityCode());
        EXPECT_EQ(back.GetPostInfinityCode(), curve.GetPostInfinityCode());
    }
}

TEST(CompressedAnimationCurve, TimesBeforeZeroComeBackShiftedAndCountsMustAgree) {
    AnimationCurveQuat curve(kMemTempAlloc);
    curve.AddKey(KeyframeTpl<Quaternionf>(-0.5f, Quaternionf(0, 0, 0, 1)));
    curve.AddKey(KeyframeTpl<Quaternionf>(1.0f, Quaternionf(0, 0, 0, 1)));
    CompressedAnimationCurve compressed;
    compressed.Compress("", curve);
    AnimationCurveQuat back(kMemTempAlloc);
    std::string path;
    ASSERT_TRUE(compressed.Decompress(path, back));
    // The whole curve moves so that its first key lands on 0: -0.5 and 1.0 become 0.0 and 1.5,
    // keeping their distance.
    EXPECT_FLOAT_EQ(back.GetKey(0).time, 0.0f);
    EXPECT_FLOAT_EQ(back.GetKey(1).time, 1.5f);

    dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(compressed);
    TypeTree tree;
    SerializeTest::BuildTree(compressed, tree);
    EXPECT_TRUE(SerializeTest::TypeTreeMatchesBytes(tree, bytes.data(), bytes.size()));
    // One value fewer than the times: refused, the curve as it was.
    CompressedAnimationCurve broken;
    // Only times and slopes are copied, and m_Values stays as constructed, so the counts disagree.
    broken.m_Times = compressed.m_Times;
    broken.m_Slopes = compressed.m_Slopes;
    EXPECT_FALSE(broken.Decompress(path, back));
    // The two keys are those of the earlier successful call, since back is reused.
    EXPECT_EQ(back.GetKeyCount(), 2);
}

}}  // namespace ::ORVEX_FILE_ID
