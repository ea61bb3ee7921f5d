// The toolkit's pure functions and text helpers: wrapping, colour packing, atlas rectangles,
// rectangle constraint, millisecond springs, quad distances, colour codes, type names and the
// liveness test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioListener.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/UIToolkit/BMGlyph.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Support/FilledScriptMemory.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexEngine::Rect;
using OrvexEngine::Vector2;
using UIToolkit::UIMath;
using UIToolkit::UITools;

using UIMathTest = UIToolkitTests::UIToolkitTest;
using UIToolsTest = UIToolkitTests::UIToolkitTest;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

void ExpectRect(Rect r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

TEST_F(UIMathTest, WrappingAndClamping) {
    EXPECT_EQ(UIMath::WrapAngle(190), -170);
    EXPECT_EQ(UIMath::WrapAngle(-540), -180);
    EXPECT_EQ(UIMath::WrapIndex(-1, 4), 3);
    EXPECT_EQ(UIMath::WrapIndex(5, 0), 0);
    EXPECT_EQ(UIMath::ClampIndex(7, 4), 3);
    EXPECT_EQ(UIMath::ClampIndex(-2, 4), 0);
    EXPECT_FLOAT_EQ(UIMath::Wrap01(-0.25f), 0.75f);
    EXPECT_FLOAT_EQ(UIMath::RotateTowards(170, -170, 5), 175);
}

// An angle so large that a turn of 360 degrees is below its precision is wrapped by the
// remainder, as a turn at a time would never change it; an endless angle has no wrapped value.
TEST_F(UIMathTest, WrappingAHugeAngleEnds) {
    // 1e10 is 27777777 turns and 280 degrees.
    EXPECT_EQ(UIMath::WrapAngle(1e10f), -80.0f);
    EXPECT_TRUE(std::isnan(UIMath::WrapAngle(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(UIMath::WrapAngle(-std::numeric_limits<float>::infinity())));
}

// Past 2^27 a turn subtracted rounds to another multiple of the angle's precision, so turns at a
// time walked millions of steps to a wrong angle; the remainder is exact. Below that the two agree,
// a whole number of turns included.
TEST_F(UIMathTest, WrappingALargeAngleTakesItsExactRemainder) {
    // 4e9 is 11111111 turns and 40 degrees.
    EXPECT_EQ(UIMath::WrapAngle(4e9f), 40.0f);
    EXPECT_EQ(UIMath::WrapAngle(-4e9f), -40.0f);
    EXPECT_EQ(UIMath::WrapAngle(540.5f), -179.5f);
    EXPECT_FALSE(std::signbit(UIMath::WrapAngle(-720.0f)));
    EXPECT_TRUE(std::signbit(UIMath::WrapAngle(-0.0f)));
}

// Indices near the integer limits wrap at once, as a step of the count at a time took billions.
TEST_F(UIMathTest, WrappingAnIndexNearTheIntegerLimits) {
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(UIMath::WrapIndex(kLowest, 1), 0);
    EXPECT_EQ(UIMath::WrapIndex(kHighest, 1), 0);
    EXPECT_EQ(UIMath::WrapIndex(kLowest, 3), 1);
    EXPECT_EQ(UIMath::WrapIndex(kHighest, 3), 1);
    EXPECT_EQ(UIMath::WrapIndex(kLowest, kHighest), kHighest - 1);
    EXPECT_EQ(UIMath::WrapIndex(kHighest, kHighest), 0);
    EXPECT_EQ(UIMath::WrapIndex(-4, 4), 0);
}

TEST_F(UIMathTest, HexadecimalAndColourPacking) {
    EXPECT_EQ(UIMath::HexDigitValue(u'g'), 15);
    EXPECT_EQ(UIMath::HexDigitValue(u':'), 15);
    EXPECT_EQ(UIMath::HexDigitValue(u'b'), 11);
    EXPECT_EQ(UIMath::HexDigitChar(16), u'F');
    // round(127.5) is 128: halves go to the even neighbour.
    EXPECT_EQ(static_cast<uint32_t>(UIMath::PackColor(Color(1, 0.5f, 0, 1))), 0xFF8000FFu);
    const Color unpacked = UIMath::UnpackColorUnsigned(0xFF8000FFu);
    EXPECT_FLOAT_EQ(unpacked.g, 128.0f / 255.0f);
    EXPECT_EQ(ToUtf8(UIMath::ToHexString24(0x12ABCDEF)), "ABCDEF");
    EXPECT_EQ(ToUtf8(UIMath::ToBinaryString(0x800001, 24)), " 10000000 00000000 00000001");
    EXPECT_EQ(ToUtf8(UIMath::ToBinaryString(5, 7)), "0000101");
    // A shift takes its distance modulo 32, so bits past the 32nd repeat the value's low bits.
    EXPECT_EQ(ToUtf8(UIMath::ToBinaryString(1, 33)), "100000000 00000000 00000000 00000001");
}

TEST_F(UIMathTest, AtlasRectanglesConvertBothWays) {
    ExpectRect(UIMath::ToTextureRect(Rect(0, 0, 32, 32), 128, 64), 0, 0.5f, 0.25f, 0.5f);
    ExpectRect(UIMath::ToTextureRect(Rect(1, 2, 3, 4), 0, 64), 1, 2, 3, 4);
    ExpectRect(UIMath::ToPixelRect(Rect(0, 0.5f, 0.25f, 0.5f), 128, 64, false), 0, 0, 32, 32);
    ExpectRect(UIMath::SnapRectToPixels(Rect(0.4f, 1.6f, 2.2f, 2.0f)), 0, 2, 3, 2);
}

TEST_F(UIMathTest, ConstrainingARectangleIntoAnArea) {
    const Vector2 inside = UIMath::ConstrainRect(Vector2(0, 0), Vector2(10, 10), Vector2(5, 0), Vector2(20, 10));
    EXPECT_EQ(inside, Vector2(5, 0));
    // Wider than the area: both corrections add up.
    const Vector2 wide = UIMath::ConstrainRect(Vector2(0, 0), Vector2(30, 10), Vector2(5, 0), Vector2(20, 10));
    EXPECT_EQ(wide, Vector2(0, 0));
    EXPECT_EQ(UIMath::ConstrainRect(Vector2(1, 1), Vector2(2, 2), Vector2(0, 0), Vector2(5, 5)), Vector2(0, 0));
}

TEST_F(UIMathTest, SpringsStepInWholeMillisecondsUpToASecond) {
    EXPECT_EQ(UIMath::SpringFactor(8, 0), 0.0f);
    EXPECT_EQ(UIMath::SpringFactor(8, 5), UIMath::SpringFactor(8, 1));
    EXPECT_GT(UIMath::SpringFactor(8, 1), 0.99f);
    EXPECT_FLOAT_EQ(UIMath::SpringLerp(0, 10, 1000, 0.001f), 10);
    OrvexEngine::Vector3 velocity(1, 0, 0);
    const OrvexEngine::Vector3 offset = UIMath::SpringDampen(velocity, 10, 0.1f);
    EXPECT_LT(velocity.x, 1.0f);
    EXPECT_GT(offset.x, 0.0f);
}

// Without damping the velocity is kept and carries the offset of every millisecond; past full
// damping nothing is left to carry. Both ends were no number (ln 1 is 0, ln of a negative).
TEST_F(UIMathTest, DampingAtNoStrengthOrBeyondFullKeepsItsNumbers) {
    OrvexEngine::Vector3 kept(1, -2, 0);
    const OrvexEngine::Vector3 free = UIMath::SpringDampen(kept, 0, 0.1f);
    EXPECT_EQ(kept, OrvexEngine::Vector3(1, -2, 0));
    EXPECT_FLOAT_EQ(free.x, 100 * 0.06f);
    EXPECT_FLOAT_EQ(free.y, -200 * 0.06f);
    OrvexEngine::Vector2 flat(3, 0);
    EXPECT_FLOAT_EQ(UIMath::SpringDampen(flat, 0, 0.01f).x, 30 * 0.06f);
    for (float strength : {1000.0f, 2500.0f}) {
        OrvexEngine::Vector3 stopped(1, 1, 1);
        const OrvexEngine::Vector3 none = UIMath::SpringDampen(stopped, strength, 0.1f);
        EXPECT_EQ(none, OrvexEngine::Vector3(0, 0, 0)) << strength;
        EXPECT_EQ(stopped, OrvexEngine::Vector3(0, 0, 0)) << strength;
    }
}

TEST_F(UIMathTest, DistanceToAQuadIsZeroInsideAndToTheNearestEdgeOutside) {
    const std::array<Vector2, 4> quad = {Vector2(0, 0), Vector2(0, 10), Vector2(10, 10), Vector2(10, 0)};
    EXPECT_EQ(UIMath::DistanceToQuad(quad, Vector2(5, 5)), 0.0f);
    EXPECT_FLOAT_EQ(UIMath::DistanceToQuad(quad, Vector2(13, 5)), 3.0f);
    EXPECT_FLOAT_EQ(UIMath::DistanceToQuad(quad, Vector2(13, 14)), 5.0f);
    EXPECT_FLOAT_EQ(UIMath::DistanceToSegment(Vector2(1, 1), Vector2(1, 1), Vector2(1, 1)), 0.0f);
}

TEST_F(UIMathTest, NoHalfPixelShiftOnThisPlatform) {
    const OrvexEngine::Vector3 p(3.25f, 4.5f, 1);
    EXPECT_EQ(UIMath::HalfPixelOffset(p), p);
    EXPECT_EQ(UIMath::HalfPixelOffset(p, OrvexEngine::Vector3(10, 10, 1)), p);
}

TEST_F(UIToolsTest, ColourCodesPushAndPopTheStack) {
    auto stack = NewList<Color>();
    stack->Add(Color(1, 1, 1, 0.5f));
    auto text = Text("[ff8000]abc[-]");
    EXPECT_EQ(UITools::ParseColorCode(text, 0, stack, false), 8);
    ASSERT_EQ(stack->get_Count(), 2);
    const Color pushed = stack->get_Item(1);
    EXPECT_FLOAT_EQ(pushed.r, 1);
    EXPECT_NEAR(pushed.g, 0.502f, 0.001f);
    EXPECT_FLOAT_EQ(pushed.a, 0.5f);   // the alpha of the colour below
    EXPECT_EQ(UITools::ParseColorCode(text, 11, stack, false), 3);
    EXPECT_EQ(stack->get_Count(), 1);
    // The last colour stays.
    EXPECT_EQ(UITools::ParseColorCode(text, 11, stack, false), 3);
    EXPECT_EQ(stack->get_Count(), 1);
    // Premultiplied, all four channels scale by the alpha.
    EXPECT_EQ(UITools::ParseColorCode(text, 0, stack, true), 8);
    EXPECT_FLOAT_EQ(stack->get_Item(1).r, 0.5f);
    EXPECT_FLOAT_EQ(stack->get_Item(1).a, 0.25f);
}

TEST_F(UIToolsTest, MalformedCodesAndStripping) {
    auto stack = NewList<Color>();
    stack->Add(Color(1, 1, 1, 1));
    struct Case {
        const char* text;
        int32_t withStack;
        int32_t withoutStack;
    };
    for (const Case& c : {Case{"[xyz123]", 0, 8}, Case{"[-x", 0, 0}, Case{"[ff", 0, 0}, Case{"[ff8000", 0, 0}, Case{"[FFFFFF]", 8, 8}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UITools::ParseColorCode(Text(c.text), 0, stack, false), c.withStack);
        EXPECT_EQ(UITools::ParseColorCode(Text(c.text), 0, nullptr, false), c.withoutStack);
    }
    EXPECT_EQ(ToUtf8(UITools::StripColorCodes(Text("a[xyz123]b[-]c[ff]"))), "abc[ff]");
    EXPECT_FALSE(UITools::StripColorCodes(nullptr));
    EXPECT_EQ(ToUtf8(UITools::ColorToHex(Color(1, 0.5f, 0, 1))), "FF8000");
}

// A code is read where it stands: a text of a million brackets is walked once, where a copy of
// the whole text for each bracket never ended.
TEST_F(UIToolsTest, ALongTextOfBracketsIsReadInOnePass) {
    const std::string brackets(size_t(1) << 20, '[');
    const ScriptRef<ScriptString> text = Text((brackets + "[ff8000]x[-]").c_str());
    EXPECT_EQ(ToUtf8(UITools::StripColorCodes(text)), brackets + "x");

    auto stack = NewList<Color>();
    stack->Add(Color(1, 1, 1, 1));
    int32_t codes = 0;
    for (int32_t i = 0; i < text->GetLength(); ++i)
        if (UITools::ParseColorCode(text, i, stack, false) > 0) ++codes;
    EXPECT_EQ(codes, 2);
    EXPECT_EQ(stack->get_Count(), 1);
    EXPECT_EQ(ToUtf8(UITools::ColorToHex(UITools::ParseHexColor(text, int32_t(brackets.size()) + 1))), "FF8000");
}

// The next free depth is one above the widgets' largest; above the largest integer there is
// none, and a new widget shares it rather than overflow.
TEST_F(UIToolsTest, TheNextFreeDepthStopsAtTheLargestInteger) {
    ScriptRef<OrvexEngine::GameObject> root = MakeObject("root");
    EXPECT_EQ(UITools::NextFreeDepth(root), 0);
    ScriptRef<OrvexEngine::Material> material = MakeUIMaterial("ui");
    ScriptRef<UIToolkitTests::UITestQuad> quad = AddQuad(root, material, 4, OrvexEngine::Vector3(0, 0, 0), OrvexEngine::Vector3(10, 10, 1));
    EXPECT_EQ(UITools::NextFreeDepth(root), 5);
    quad->set_depth(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(UITools::NextFreeDepth(root), std::numeric_limits<int32_t>::max());
}

// Two objects that each close the other when told: whichever hears the broadcast first destroys
// the other, which the broadcast passes over, where sending to it threw.
TEST_F(UIToolsTest, ABroadcastPassesOverObjectsAnEarlierReceiverDestroyed) {
    ScriptRef<OrvexEngine::GameObject> a = MakeObject("a");
    ScriptRef<OrvexEngine::GameObject> b = MakeObject("b");
    a->AddComponent<UIToolkitTests::UITestCloser>()->window = b;
    b->AddComponent<UIToolkitTests::UITestCloser>()->window = a;
    UITools::Broadcast(Text("Close"));
    EXPECT_NE(UIToolkit::IsAlive(a), UIToolkit::IsAlive(b));
}

// A volume that is no number is not above the audible threshold: it played, at the full volume
// the engine gives a one-shot of no finite scale.
TEST_F(UIToolsTest, ASoundOfNoVolumeIsNotPlayed) {
    MakeObject("listener")->AddComponent<OrvexEngine::AudioListener>();
    const ScriptRef<OrvexEngine::AudioClip> clip = OrvexEngine::AudioClip::CreateUserClip("click"_s, 441, 1, 44100, false, false);
    EXPECT_TRUE(UIToolkit::IsAlive(UITools::PlaySound(clip, 0.5f)));
    EXPECT_FALSE(UITools::PlaySound(clip, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(UITools::PlaySound(clip, 0.01f));
    OrvexEngine::Object::DestroyImmediate(clip);
}

TEST_F(UIToolsTest, TypeNamesLoseTheToolkitPrefix) {
    EXPECT_EQ(ToUtf8(UITools::GetTypeName<UIToolkitTests::UITestQuad>()), "TestQuad");
    EXPECT_EQ(ToUtf8(UITools::GetTypeName<OrvexEngine::GameObject>()), "GameObject");
    EXPECT_EQ(UITools::RandomRange(3, 3), 3);
    for (int32_t i = 0; i < 20; ++i) {
        const int32_t r = UITools::RandomRange(1, 2);
        EXPECT_TRUE(r == 1 || r == 2) << r;
    }
}

// The liveness test reads only the fields the tested object's class has, whatever the memory past
// the object holds: a handle to engine state is live while it names some, a plain script object
// while it is there, an engine object while its native object exists.
TEST_F(UIToolsTest, LivenessReadsOnlyTheTestedObjectsOwnFieldsWhateverFollowsIt) {
    using OrvexEngine::AnimationState;
    int named = 0;
    for (uint8_t fill : {uint8_t(0x00), uint8_t(0xFF)}) {
        SCOPED_TRACE(int(fill));
        ScriptRef<AnimationState> naming, namingNone;
        ScriptRef<UIToolkit::BMGlyph> glyph;
        ScriptRef<OrvexEngine::GameObject> live, gone;
        {
            OrvexTest::FilledScriptMemory filled(fill);
            naming = script_cast<AnimationState>(CreateScriptObject(AnimationState::StaticClass()));
            namingNone = script_cast<AnimationState>(CreateScriptObject(AnimationState::StaticClass()));
            glyph = script_cast<UIToolkit::BMGlyph>(CreateScriptObject(UIToolkit::BMGlyph::StaticClass()));
            live = MakeObject("Live");
            gone = MakeObject("Gone");
        }
        naming->m_Ptr = &named;
        namingNone->m_Ptr = nullptr;
        OrvexEngine::Object::DestroyImmediate(gone);
        EXPECT_TRUE(UIToolkit::IsAlive(naming));
        EXPECT_FALSE(UIToolkit::IsAlive(namingNone));
        EXPECT_TRUE(UIToolkit::IsAlive(glyph));
        EXPECT_TRUE(UIToolkit::IsAlive(live));
        EXPECT_FALSE(UIToolkit::IsAlive(gone));
        EXPECT_FALSE(UIToolkit::IsAlive(ScriptRef<UIToolkit::BMGlyph>()));
    }
}

}}  // namespace ::ORVEX_FILE_ID
