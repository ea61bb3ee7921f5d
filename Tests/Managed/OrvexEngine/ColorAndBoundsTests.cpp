/*
 * Tests the value types Color, Color32, Bounds and BoneWeight: conversions, arithmetic, equality,
 * hash codes and text. Static assertions first tie their memory layout to fixed offsets and to the
 * native colour and box types, so a layout change stops the build before any test runs. Equals
 * takes an object, so the tests wrap values with Boxed, which also lets them pass a value of
 * another type and expect inequality.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "Managed/OrvexEngine/BoneWeight.h"
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Color32.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/ColorRGBA.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::BoneWeight;
using OrvexEngine::Bounds;
using OrvexEngine::Color;
using OrvexEngine::Color32;
using OrvexEngine::Vector3;

static_assert(std::is_standard_layout_v<Color> && sizeof(Color) == sizeof(ColorRGBAf) && offsetof(Color, a) == offsetof(ColorRGBAf, a));
static_assert(std::is_standard_layout_v<Bounds> && sizeof(Bounds) == sizeof(AABB));
// Four float weights of 4 bytes each come before the indices, which puts the first index at byte
// 16.
static_assert(std::is_standard_layout_v<BoneWeight> && offsetof(BoneWeight, m_BoneIndex0) == 16);

// The class of the box follows from the argument's static type, so a Vector4 is boxed as a Vector4
// even when its four floats equal those of a colour.
template <class T> ScriptRef<ScriptObject> Boxed(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }

TEST(Colors, ToBytesTruncatesAfterClamping) {
    // Scaling by 255 gives 127.5 for 0.5 and 254.745 for 0.999, and the fraction is cut off, not
    // rounded. Values outside 0 to 1 are clamped first, so 7 gives 255 instead of wrapping around.
    struct Case { float value; uint8_t byte; } cases[] = {{0.5f, 127}, {0.999f, 254}, {1, 255}, {-2, 0}, {7, 255}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(Color32::FromColor(Color(c.value, 0, 0, 1)).r, c.byte) << c.value;
    const Color32 grey = Color32::FromColor(Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(grey.g, 127);
    EXPECT_EQ(grey.a, 255);
    // Because the conversion truncates, a product just under a whole number would lose one step.
    // All 256 bytes are tried for that reason, with an int counter, since a uint8_t would wrap
    // before reaching 256.
    for (int value = 0; value < 256; ++value) {
        const uint8_t b = uint8_t(value);
        ASSERT_EQ(Color32::FromColor(Color32::ToColor(Color32(b, b, b, b))).b, b);
    }
}

TEST(Colors, OperatorsScaleAlphaAndLerpClamps) {
    const Color half = Color(1, 1, 1, 1) * 0.5f;
    EXPECT_EQ(half.a, 0.5f);
    EXPECT_EQ((half + half).a, 1.0f);
    EXPECT_EQ((Color(1, 1, 1, 1) / 4).g, 0.25f);
    EXPECT_EQ(Color::Lerp(Color::get_black(), Color::get_white(), 2).r, 1.0f);
    EXPECT_EQ(Color::Lerp(Color::get_black(), Color::get_white(), -1).r, 0.0f);
    EXPECT_EQ(Color(1, 2, 3).a, 1.0f);
    EXPECT_TRUE(Color::get_grey().Equals(Boxed(Color::get_gray())));
    EXPECT_EQ(Color::get_yellow().g, 235 / 255.0f);
}

TEST(Colors, EqualityAndHashFollowTheVectorRules) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Equals treats two NaN components as equal, unlike the float operator ==, which is false for
    // NaN.
    EXPECT_TRUE(Color(nan, 0, 0, 1).Equals(Boxed(Color(nan, 0, 0, 1))));
    EXPECT_TRUE(Color(0, 0, 0, 1).Equals(Boxed(Color(-0.0f, 0, 0, 1))));
    EXPECT_FALSE(Color(0, 0, 0, 1).Equals(Boxed(OrvexEngine::Vector4(0, 0, 0, 1))));
    EXPECT_EQ(Color(1, 2, 3, 4).GetHashCode(), OrvexEngine::Vector4(1, 2, 3, 4).GetHashCode());
    EXPECT_EQ(ToUtf8(Color(1, 0.5f, 0, 1).ToString()), "RGBA(1.000, 0.500, 0.000, 1.000)");
    EXPECT_EQ(ToUtf8(Color32(1, 2, 3, 255).ToString()), "RGBA(1, 2, 3, 255)");
}

TEST(BoundsBoxes, CornersAndSettersKeepTheOtherCorner) {
    Bounds box(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_TRUE(box.get_min() == Vector3(0, 0, 0));
    EXPECT_TRUE(box.get_max() == Vector3(2, 4, 6));
    // The new minimum of 5 lies beyond the maximum of 2. The corners are not swapped: the maximum
    // stays put and the size becomes 2 - 5 = -3.
    box.set_min(Vector3(5, 0, 0));
    EXPECT_EQ(box.get_size().x, -3.0f);
    EXPECT_EQ(box.get_max().x, 2.0f);
    Bounds grown(Vector3(0, 0, 0), Vector3(2, 2, 2));
    grown.Encapsulate(Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(grown.get_min() == Vector3(-1, -1, -1));
    grown.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(grown.get_max().x, 3.0f);
    EXPECT_EQ(grown.get_min().x, -1.0f);
    // The added box reaches from -5.5 to -4.5 in y, so its lower face, not its centre, sets the
    // new minimum.
    grown.Encapsulate(Bounds(Vector3(0, -5, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(grown.get_min().y, -5.5f);
}

// Corners farther apart than the float range: the span was rounded to infinity, and the centre
// and the corners came back as no number.
TEST(BoundsBoxes, ABoxWiderThanTheFloatRangeKeepsItsCorners) {
    // In x the corners are 6e38 apart, more than a float can hold, yet half of that, the extent of
    // 3e38, still fits.
    const Vector3 low(-3e38f, -1, -3.4e38f), high(3e38f, 1, 3.4e38f);
    Bounds set;
    set.SetMinMax(low, high);
    Bounds grown(Vector3(0, 0, 0), Vector3(2, 2, 2));
    grown.Encapsulate(low);
    grown.Encapsulate(high);
    Bounds moved(Vector3(0, 0, 0), Vector3(2, 2, 2));
    // Between these two calls the box has one far corner and one near one, so the intermediate
    // centre and extents must also be precise enough to give the corners back.
    moved.set_min(low);
    moved.set_max(high);
    for (const Bounds& box : {set, grown, moved}) {
        EXPECT_EQ(box.get_center().x, 0.0f);
        EXPECT_EQ(box.get_extents().x, 3e38f);
        EXPECT_EQ(box.get_extents().z, 3.4e38f);
        EXPECT_EQ(box.get_min().x, low.x);
        EXPECT_EQ(box.get_max().z, high.z);
        EXPECT_EQ(box.get_min().y, -1.0f);
        EXPECT_TRUE(box.Intersects(Bounds(Vector3(1e38f, 0, 0), Vector3(1, 1, 1))));
    }
}

TEST(BoundsBoxes, TouchingBoxesIntersectAndNaNNever) {
    const Bounds a(Vector3(0, 0, 0), Vector3(2, 2, 2));
    // The first box ends at x = 1 and the second begins at 2 - 1 = 1, so a shared face counts as
    // intersecting. At 2.5 the second begins at 1.5 and misses.
    EXPECT_TRUE(a.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(2.5f, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(0, 0, std::numeric_limits<float>::quiet_NaN()), Vector3(2, 2, 2))));
    EXPECT_TRUE(a.Equals(Boxed(Bounds(Vector3(-0.0f, 0, 0), Vector3(2, 2, 2)))));
    EXPECT_FALSE(a.Equals(Boxed(Bounds(Vector3(0, 0, 0), Vector3(2, 2, 2.0001f)))));
    // The shift is done on an unsigned value so that bits leaving the top are simply dropped.
    EXPECT_EQ(a.GetHashCode(), a.m_Center.GetHashCode() ^ int32_t(uint32_t(a.m_Extents.GetHashCode()) << 2));
}

TEST(BoneWeights, EveryIndexAndWeightTakesPartInEquality) {
    BoneWeight base{0.5f, 0.25f, 0.125f, 0.125f, 1, 2, 3, 4};
    EXPECT_TRUE(base.Equals(Boxed(base)));
    BoneWeight index = base;
    index.m_BoneIndex2 = 9;
    EXPECT_FALSE(base.Equals(Boxed(index)));
    BoneWeight weight = base;
    weight.m_Weight3 = 0.2f;
    EXPECT_FALSE(base.Equals(Boxed(weight)));
    EXPECT_FALSE(base.Equals(Boxed(Vector3(1, 2, 3))));
    auto bits = [](float f) { return std::bit_cast<int32_t>(f); };
    // The expected hash is spelled out term by term: the indices give 1 ^ 8 ^ 0 ^ 2 = 11, and the
    // bit patterns of the weights are shifted by different amounts before being mixed in. Right
    // shifts work on signed values.
    const int32_t expected = 1 ^ (2 << 2) ^ (3 >> 2) ^ (4 >> 1) ^ int32_t(uint32_t(bits(0.5f)) << 5) ^ int32_t(uint32_t(bits(0.25f)) << 4) ^
                             (bits(0.125f) >> 4) ^ (bits(0.125f) >> 3);
    EXPECT_EQ(base.GetHashCode(), expected);
    base.set_weight0(0.75f);
    base.set_boneIndex0(7);
    EXPECT_EQ(base.get_weight0(), 0.75f);
    EXPECT_EQ(base.get_boneIndex0(), 7);
}

}}  // namespace ::ORVEX_FILE_ID
