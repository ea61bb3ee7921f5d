// Keyword variants of shader programs; the variants are device programs, so these run with the device.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/Shaders/Quillet/Program.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/SubProgram.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"

namespace { namespace ORVEX_FILE_ID {

// Creates the keywords by name on each call, so the lookups below work because a name gives the
// same keyword each time. An empty list gives the empty set.
ShaderKeywordSet Keywords(std::initializer_list<const char*> names) {
    ShaderKeywordSet set;
    for (const char* name : names) set.Enable(ShaderKeywords::Create(name));
    return set;
}

class ShaderProgramVariantTest : public testing::Test {
protected:
    // Called for its effect, with the result dropped: the device is needed before a variant can be
    // made.
    void SetUp() override { OrvexTest::TestDevice(); }
    // A variant without GL objects: an empty GLSL text is a supported program. Texts are given in
    // their ES 2.0 form and made for the device under test.
    Quillet::SubProgram* Variant(const std::string& text = "!!GLES") {
        // The tests hand this pointer to a Program and don't delete it; they keep it to compare
        // with what a lookup returns.
        return new Quillet::SubProgram(OrvexTest::DeviceProgramText(text), m_Errors, nullptr);
    }
    ShaderErrors m_Errors;
};

TEST_F(ShaderProgramVariantTest, TheBestScoringVariantWinsAndTheFirstOfEqualsIsKept) {
    {
        Quillet::Program program(2, 0);
        Quillet::SubProgram* none = Variant();
        Quillet::SubProgram* a = Variant();
        program.AddSubProgram(none, Keywords({}));
        program.AddSubProgram(a, Keywords({"KW_A"}));
        EXPECT_EQ(program.GetMatchingSubProgram(Keywords({"KW_A"})), a);
        EXPECT_EQ(program.GetMatchingSubProgram(Keywords({})), none);
        // KW_B matches neither variant; the one without keywords wins over the one that brings
        // KW_A, which was not asked for.
        EXPECT_EQ(program.GetMatchingSubProgram(Keywords({"KW_B"})), none);
        EXPECT_TRUE(program.IsValid());
    }
    {
        Quillet::Program program(3, 0);
        Quillet::SubProgram* ab = Variant();
        Quillet::SubProgram* a = Variant();
        Quillet::SubProgram* again = Variant();
        // The two-keyword variant goes in first to show that order alone does not decide: for KW_A
        // it loses to the exact match behind it. Order settles the tie between the two equal KW_A
        // variants, where the earlier one stays.
        program.AddSubProgram(ab, Keywords({"KW_A", "KW_B"}));
        program.AddSubProgram(a, Keywords({"KW_A"}));
        program.AddSubProgram(again, Keywords({"KW_A"}));
        EXPECT_EQ(program.GetMatchingSubProgram(Keywords({"KW_A"})), a);
        EXPECT_EQ(program.GetMatchingSubProgram(Keywords({"KW_A", "KW_B", "KW_C"})), ab);
        EXPECT_EQ(program.FindBestMatchingSubProgram(Keywords({"KW_A"})), a);
    }
}

TEST_F(ShaderProgramVariantTest, ARequestIsAnsweredFromTheCacheAlsoWhenTheAnswerIsNone) {
    Quillet::Program program(1, 0);
    EXPECT_EQ(program.GetMatchingSubProgram(Keywords({"KW_A"})), nullptr);  // empty: none, uncached
    // With an id set, the program still has no variants, but the next request's null answer is now
    // remembered.
    program.SetGpuProgramID(7);
    EXPECT_EQ(program.GetMatchingSubProgram(Keywords({"KW_A"})), nullptr);
    Quillet::SubProgram* a = Variant();
    program.AddSubProgram(a, Keywords({"KW_A"}));
    EXPECT_EQ(program.GetMatchingSubProgram(Keywords({"KW_A"})), nullptr);  // the remembered choice
    // This set was not asked for before, so it is searched for anew and finds the variant that the
    // remembered answer hides.
    EXPECT_EQ(program.GetMatchingSubProgram(Keywords({"KW_A", "KW_B"})), a);
}

TEST_F(ShaderProgramVariantTest, UnusableVariantsAreDroppedAndFailTheProgram) {
    Quillet::Program program(2, 1);
    EXPECT_FALSE(program.IsValid());
    program.AddSubProgram(nullptr, Keywords({}));
    EXPECT_FALSE(program.HasVariants());
    // The other device's kind: no program on this one.
    const char* other = OrvexTest::IsES3Device() ? "!!GLES" : "!!GLES3";
    // Built directly, since Variant() would turn the text into the form this device accepts.
    program.AddSubProgram(new Quillet::SubProgram(other, m_Errors, nullptr), Keywords({}));
    // A variant that was offered and dropped still counts here, though the count of kept ones is
    // 0; the null one above did not.
    EXPECT_TRUE(program.HasVariants());
    EXPECT_TRUE(program.HasFailed());
    EXPECT_EQ(program.GetVariantCount(), 0u);
    EXPECT_FALSE(program.IsValid());

    Quillet::Program broken(1, 1);
    OrvexTest::LogCapture log;
    // The text goes through Variant() so that its header suits the device and the failure comes
    // from the vertex stage; the fragment stage is valid.
    broken.AddSubProgram(Variant("!!GLES\n#ifdef VERTEX\nnot glsl\n#endif\n#ifdef FRAGMENT\nvoid main(){}\n#endif\n"), Keywords({}));
    EXPECT_TRUE(broken.HasFailed());
    EXPECT_EQ(broken.GetVariantCount(), 0u);
}

TEST_F(ShaderProgramVariantTest, ShadowKeywordsAndChannelsComeFromTheVariants) {
    Quillet::Program program(2, 0);
    Quillet::SubProgram* plain = Variant();
    // The source mask takes its bits from the first argument of Bind; the second, 1 here and 3
    // below, does not show in it.
    plain->GetChannels().Bind(kShaderChannelVertex, 1);
    Quillet::SubProgram* shadowed = Variant();
    shadowed->GetChannels().Bind(kShaderChannelNormal, 3);
    program.AddSubProgram(plain, Keywords({"KW_A"}));
    EXPECT_EQ(program.GetChannelSourceMask(), 1u << kShaderChannelVertex);
    EXPECT_FALSE(program.UsesShadowKeywords());
    program.AddSubProgram(shadowed, Keywords({"SHADOWS_SCREEN"}));
    // Adding the variant does not change this answer yet. It turns true after the
    // GetChannelSourceMask call that follows, so the order of these three checks matters.
    EXPECT_FALSE(program.UsesShadowKeywords());
    EXPECT_EQ(program.GetChannelSourceMask(), (1u << kShaderChannelVertex) | (1u << kShaderChannelNormal));
    EXPECT_TRUE(program.UsesShadowKeywords());
}

TEST_F(ShaderProgramVariantTest, TextureChannelsFollowEachTexturesTexGen) {
    Quillet::InitQuillet();
    Quillet::Program program(1, 1);
    Quillet::SubProgram* variant =
        Variant("!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nvoid main() { gl_Position = _glesVertex; }\n#endif\n"
                "#ifdef FRAGMENT\nuniform sampler2D _Reflection; uniform sampler2D _Detail;\n"
                "void main() { gl_FragColor = texture2D(_Reflection, vec2(0.5)) + texture2D(_Detail, vec2(0.5)); }\n#endif\n");
    program.AddSubProgram(variant, Keywords({}));
    ASSERT_EQ(program.GetVariantCount(), 1u);
    const int32_t reflection = Quillet::FastPropertyName("_Reflection").index;
    const int32_t detail = Quillet::FastPropertyName("_Detail").index;
    const auto& textures = variant->GetParams(0)->GetTextureParams();
    ASSERT_EQ(textures.size(), 2u);
    // The order of the two textures is not assumed; the one that isn't _Detail must be
    // _Reflection, as there are exactly two.
    const int detailIndex = textures[0].name == detail ? 0 : 1;
    Quillet::PropertySheet sheet;
    sheet.GetOrCreateTextureEntry(reflection).texEnv->SetTexGen(kTexGenSphereMap);
    // Creates the entry with its default texgen, which is expected to read the first texture
    // coordinate.
    sheet.GetOrCreateTextureEntry(detail);
    ChannelBindingSet channels;
    program.BindTextureChannels(channels, &sheet);
    // Sphere mapping needs normals and no coordinates of its own. If _Detail is texture 0, slot 5
    // gets TexCoord0 and slot 6, for _Reflection, stays unbound; if it is texture 1, the two slots
    // swap.
    EXPECT_EQ(channels.inputSources[3], kShaderChannelNormal);
    EXPECT_EQ(channels.inputSources[5 + detailIndex], kShaderChannelTexCoord0);
    EXPECT_FALSE(channels.boundInputs & (1u << (5 + (1 - detailIndex))));
}

TEST_F(ShaderProgramVariantTest, KeywordSetsHashAsTheCacheSays) {
    const Quillet::ShaderKeywordSetHash hash;
    // k = 0: a = 0x7ED55D16; b = a ^ (a >> 19) ^ 0xC761C23C; hash = b + (b << 5) + 0x165667B1.
    const uint32_t a = 0x7ED55D16u;
    // Worked through: a >> 19 is 0xFDA, b is 0xB9B490F0 and b + (b << 5) wraps to 0xF046AEF0, so
    // the hash is 0x069D16A1. The arithmetic must stay in 32 bits; widening to size_t before the
    // sum would keep the carries.
    const uint32_t b = a ^ (a >> 19) ^ 0xC761C23Cu;
    EXPECT_EQ(hash(ShaderKeywordSet()), (size_t)(uint32_t)(b + (b << 5) + 0x165667B1u));
    EXPECT_NE(hash(ShaderKeywordSet::FromBits(1)), hash(ShaderKeywordSet::FromBits(2)));
}

}}  // namespace ::ORVEX_FILE_ID
