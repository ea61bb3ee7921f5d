/*
 * Drives the managed Gradient through its setters, getters and Evaluate, and checks what becomes
 * of the keys on the way. Keys come back ordered by time, colours blend as bytes, times are
 * rounded to sixteen-bit steps, and a lone colour key is spread over the whole range. Key arrays
 * that are refused leave a log message and the earlier keys stay in force. Each test makes its own
 * Gradient, so none depends on another.
 */
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Gradient.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexEngine::Gradient;
using OrvexEngine::GradientAlphaKey;
using OrvexEngine::GradientColorKey;

ScriptRef<ScriptArrayOf<GradientColorKey>> ColorKeys(std::initializer_list<GradientColorKey> keys) {
    // An empty list gives an array of length zero, not a null reference; the refusal test needs
    // the two to differ.
    auto array = ScriptArrayOf<GradientColorKey>::Create(int32_t(keys.size()));
    int32_t i = 0;
    for (const GradientColorKey& key : keys) (*array)[i++] = key;
    return array;
}

void ExpectColor(Color c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

TEST(Gradients, ANewGradientIsOpaqueWhite) {
    auto gradient = New<Gradient>();
    // Times below 0 and above 1 are included because Evaluate has to hold the end colours there.
    for (float t : {-3.0f, 0.0f, 0.4f, 1.0f, 7.0f}) ExpectColor(gradient->Evaluate(t), 1, 1, 1, 1);
    EXPECT_EQ(gradient->get_colorKeys()->GetLength(), 2);
    EXPECT_EQ(gradient->get_alphaKeys()->GetLength(), 2);
}

TEST(Gradients, ColourKeysBlendOnBytes) {
    auto gradient = New<Gradient>();
    // The later key is given first, so the reads below also prove the ordering by time. Halfway,
    // 255 * 0.5 = 127.5 is cut to 127, hence 127/255 instead of 0.5. The key's alpha of 0.2 has no
    // effect: alpha comes from the untouched alpha keys and stays 1.
    gradient->set_colorKeys(ColorKeys({{Color(0, 0, 1, 0.2f), 1}, {Color(1, 0, 0, 1), 0}}));
    ExpectColor(gradient->Evaluate(0.5f), 127 / 255.0f, 0, 127 / 255.0f, 1);
    ExpectColor(gradient->Evaluate(-3), 1, 0, 0, 1);
    auto keys = gradient->get_colorKeys();
    ASSERT_EQ(keys->GetLength(), 2);
    EXPECT_EQ((*keys)[0].time, 0.0f);
    EXPECT_EQ((*keys)[0].color.r, 1.0f);
    // A colour key's alpha reads back as 255, whatever was given.
    EXPECT_EQ((*keys)[0].color.a, 255.0f);
    EXPECT_EQ((*keys)[1].color.a, 255.0f);
}

TEST(Gradients, ShortKeyListsArePaddedToTheWholeRange) {
    auto gradient = New<Gradient>();
    // One key at 0.3 becomes two of the same green, at 0 and at 1; its own time is not kept.
    gradient->set_colorKeys(ColorKeys({{Color(0, 1, 0, 1), 0.3f}}));
    auto keys = gradient->get_colorKeys();
    ASSERT_EQ(keys->GetLength(), 2);
    EXPECT_EQ((*keys)[0].time, 0.0f);
    EXPECT_EQ((*keys)[1].time, 1.0f);
    EXPECT_EQ((*keys)[1].color.g, 1.0f);
    gradient->set_colorKeys(ColorKeys({{Color(0, 0, 1, 1), 0.1f}, {Color(0, 0, 1, 1), 1}}));
    // 0.1 * 65535 = 6553.5 is stored as 6554, so the time reads back slightly above 0.1.
    EXPECT_FLOAT_EQ((*gradient->get_colorKeys())[0].time, 6554 / 65535.0f);
    auto alphas = ScriptArrayOf<GradientAlphaKey>::Create(2);
    (*alphas)[0] = GradientAlphaKey(0, 0);
    (*alphas)[1] = GradientAlphaKey(1, 1);
    gradient->set_alphaKeys(alphas);
    // Alpha is allowed to miss 0.5 by one byte step.
    EXPECT_NEAR(gradient->Evaluate(0.5f).a, 0.5f, 1 / 255.0f);
    EXPECT_EQ((*gradient->get_alphaKeys())[0].alpha, 0.0f);
}

TEST(Gradients, RefusedKeyArraysAreLoggedAndChangeNothing) {
    auto gradient = New<Gradient>();
    // Red to blue is set before the refused calls, so the two Evaluate checks at the end can tell
    // these keys from the white defaults.
    gradient->set_colorKeys(ColorKeys({{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}}));
    OrvexTest::LogCapture log;
    auto nine = ScriptArrayOf<GradientColorKey>::Create(9);
    gradient->set_colorKeys(nine);
    gradient->set_colorKeys(nullptr);
    gradient->set_alphaKeys(nullptr);
    // The colour array is empty but not null, so the one message concerns the alpha array. The
    // colours stay too: one bad array refuses the whole call.
    gradient->SetKeys(ColorKeys({}), nullptr);
    ASSERT_EQ(log.Get().size(), 4u);
    EXPECT_EQ(log.Get()[0].message, "Max number of color keys is 8 (given 9)");
    EXPECT_EQ(log.Get()[1].message, "SetKeys: Invalid input ColorKey array");
    EXPECT_EQ(log.Get()[2].message, "SetKeys: Invalid input AlphaKey array");
    EXPECT_EQ(log.Get()[3].message, "SetKeys: Invalid input AlphaKey array");
    ExpectColor(gradient->Evaluate(0), 1, 0, 0, 1);
    ExpectColor(gradient->Evaluate(1), 0, 0, 1, 1);
}

TEST(Gradients, CleanupClearsTheHandleSoASecondCleanupIsHarmless) {
    auto gradient = New<Gradient>();
    ASSERT_NE(gradient->m_Ptr, nullptr);
    // The first Finalize leaves m_Ptr null, so the second finds no handle to release. Later calls
    // on the object raise instead of using a dead pointer.
    gradient->Finalize();
    EXPECT_EQ(gradient->m_Ptr, nullptr);
    gradient->Finalize();
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { gradient->Evaluate(0.5f); }), "NullReferenceException: GetRef");
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { gradient->get_colorKeys(); }), "NullReferenceException: GetRef");
}

}}  // namespace ::ORVEX_FILE_ID
