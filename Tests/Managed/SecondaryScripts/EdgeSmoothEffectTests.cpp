// Edge smoothing: each mode draws through its own material and passes (a material tinted per
// field, whose passes shade by their index, tells which), modes 1, 3 and 5 leave the source
// without anisotropic filtering, and every method softens a one-pixel staircase.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/SecondaryScripts/EdgeSmoothEffect.h"
#include "Managed/SecondaryScripts/ScreenQuadDrawing.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/SecondaryEffectShaders.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using SecondaryGame::EdgeSmoothEffect;

using Fields = ScriptRef<OrvexEngine::Shader> EdgeSmoothEffect::*;

// Can give the effect either one marker shader for all its fields or the real shader of each
// method, so the choice of pass and the look of the result are tested separately.
class EdgeSmooth : public EffectDrawingTest {
protected:
    // Three passes that output 1/4, 2/4 and 3/4 of the material's colour without blending. A full
    // tint then reads 64, 128 or 191, which tells the index of the last pass drawn.
    static Shader* PassShades() {
        static Shader* shades = MakeShader(FlatShader("Test/PassShades", 3, true));
        EXPECT_TRUE(shades->IsSupported());
        return shades;
    }
    // The list must not be empty, since the index is taken modulo its size. A single shader fills
    // all six fields, and six shaders go in one each, in the order of the fields table.
    ScriptRef<EdgeSmoothEffect> MakeEffect(const std::vector<Shader*>& shaders) {
        EXPECT_NE(ProduceBuiltinShader("Internal-BlitCopy.shader"), nullptr) << "the plain copy's shader";
        GameObject& object = scene.Make("Smooth Camera", false);
        auto effect = ScriptRef<EdgeSmoothEffect>::FromObject(scene.Add(object, EdgeSmoothEffect::StaticClass()).GetInstance());
        const Fields fields[] = {&EdgeSmoothEffect::defaultShader, &EdgeSmoothEffect::anisoShader, &EdgeSmoothEffect::secondShader,
                                 &EdgeSmoothEffect::tunedShader, &EdgeSmoothEffect::directShader, &EdgeSmoothEffect::twoPassShader};
        for (size_t i = 0; i < 6; ++i) (*effect).*fields[i] = Managed<OrvexEngine::Shader>(shaders[i % shaders.size()]);
        object.Activate();
        scene.RunFrame();   // its start-up
        return effect;
    }
};

TEST_F(EdgeSmooth, EachModeDrawsThroughItsMaterialAndPasses) {
    ScriptRef<EdgeSmoothEffect> effect = MakeEffect({PassShades()});
    ASSERT_TRUE(effect->get_enabled());
    const auto tint = [](const ScriptRef<OrvexEngine::Material>& m, float r, float g, float b) {
        m->SetColor(ScriptString::FromUtf8("_Color"), OrvexEngine::Color{r, g, b, 1});
    };
    // One tint per material: the channels that light up tell which material drew, and their
    // brightness tells which pass came last.
    tint(effect->anisoMaterial, 1, 0, 0);
    tint(effect->secondMaterial, 0, 1, 0);
    tint(effect->defaultMaterial, 0, 0, 1);
    tint(effect->tunedMaterial, 1, 1, 0);
    tint(effect->directMaterial, 0, 1, 1);
    tint(effect->twoPassMaterial, 1, 0, 1);
    // The 0.25 grey differs from every tint, so 64 in all three channels, as in the case of mode
    // 7, can only be a plain copy of the source.
    RenderTexture& source = PaintedFrame(64, 64, {{0, 1, 0, 1, 0.25f, 0.25f, 0.25f}});
    // All passes of a material: the last one's shade stays.
    const struct { int32_t mode; bool alternate; int r, g, b; } cases[] = {
        {-1, false, 0, 0, 191}, {0, false, 0, 0, 191},  {1, false, 191, 0, 0},   {2, false, 0, 191, 0},
        {3, false, 64, 64, 0},  {3, true, 128, 128, 0}, {4, false, 0, 191, 191}, {5, false, 128, 0, 128},
        {5, true, 191, 0, 191}, {7, false, 64, 64, 64}};
    for (const auto& c : cases) {
        effect->mode = c.mode;
        // Both flags follow the case, and modes 3 and 5 are run with each value. The flag moves
        // the last pass on by one: from 64 to 128 in mode 3, and from 128 to 191 in mode 5.
        effect->tunedAlternatePass = c.alternate;
        effect->twoPassAlternate = c.alternate;
        EXPECT_TRUE(PixelNear(PixelAfterEffect(effect, source, 32, 32), c.r, c.g, c.b, 255)) << c.mode << " " << c.alternate;
        // Checked after each case, so a mode that kept a work target is named by the failure just
        // above or below it in the table.
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
    }
}

TEST_F(EdgeSmooth, ModesOneThreeAndFiveLeaveTheSourceWithoutAnisotropicFiltering) {
    ScriptRef<EdgeSmoothEffect> effect = MakeEffect({PassShades()});
    RenderTexture& source = PaintedFrame(64, 64, {});
    const struct { int32_t mode; int aniso; } cases[] = {{1, 0}, {3, 0}, {5, 0}, {0, 9}, {4, 9}, {7, 9}};
    for (const auto& c : cases) {
        // Set again for each case, because modes 1, 3 and 5 change it on the shared source. The
        // nonzero start tells a level left alone from one that was cleared.
        source.SetAnisoLevel(9);
        effect->mode = c.mode;
        PixelAfterEffect(effect, source, 0, 0);
        EXPECT_EQ(source.GetAnisoLevel(), c.aniso) << c.mode;
    }
}

TEST_F(EdgeSmooth, EveryMethodSoftensAStaircaseAndLeavesFlatAreas) {
    // The order must match the fields table in MakeEffect, or a method would run with the shader
    // of another.
    static const std::vector<Shader*> shaders = {
        MakeShader(EdgeSmoothDefaultShaderText()), MakeShader(EdgeSmoothAnisoShaderText()), MakeShader(EdgeSmoothSecondShaderText()),
        MakeShader(EdgeSmoothTunedShaderText()),   MakeShader(EdgeSmoothDirectShaderText()), MakeShader(EdgeSmoothTwoPassShaderText())};
    for (Shader* shader : shaders) ASSERT_TRUE(shader->IsSupported()) << shader->GetName();
    ScriptRef<EdgeSmoothEffect> effect = MakeEffect(shaders);
    // White from the diagonal rightwards, in one-pixel steps.
    RenderTexture& source = MakeSizedTarget(64, 64);
    ScriptRef<OrvexEngine::Material> white = MaterialOf(flatShader);
    white->SetColor(ScriptString::FromUtf8("_Color"), OrvexEngine::Color{1, 1, 1, 1});
    // Row r is white from column r to the right edge. In row 32, column 32 is the first white
    // pixel and column 31 the last black one. The flat shader adds to what is there, which does no
    // harm since the rows do not overlap and DrawInto starts from black.
    DrawInto(source, [&] {
        for (int row = 0; row < 64; ++row)
            SecondaryGame::ScreenQuadDrawing::drawOrthoQuad(row / 64.0f, 1, row / 64.0f, (row + 1) / 64.0f, Managed<OrvexEngine::Texture>(&source),
                                                            Managed<OrvexEngine::RenderTexture>(&source), white);
    });
    EndRead();
    // Modes 0 to 5 take in all six shaders, one per mode.
    for (int32_t mode = 0; mode <= 5; ++mode) {
        effect->mode = mode;
        const int stepWhite = PixelAfterEffect(effect, source, 32, 32)[0];
        EXPECT_GE(stepWhite, 30) << mode;
        EXPECT_LE(stepWhite, 240) << mode << ": the step's white softened";
        EXPECT_GE(PixelAfterEffect(effect, source, 31, 32)[0], 15) << mode << ": the step's black softened";
        // Both samples lie 40 pixels from the diagonal along their row, so smoothing must leave
        // them at exactly 0 and 255.
        EXPECT_EQ(PixelAfterEffect(effect, source, 10, 50)[0], 0) << mode;
        EXPECT_EQ(PixelAfterEffect(effect, source, 50, 10)[0], 255) << mode;
    }
    // Read after the loop, because mode 3 has to have drawn before its settings are in the
    // material. The test leaves the effect's own values untouched.
    EXPECT_FLOAT_EQ(effect->tunedMaterial->GetFloat(ScriptString::FromUtf8("_EdgeThreshold")), 0.2f);
    EXPECT_FLOAT_EQ(effect->tunedMaterial->GetFloat(ScriptString::FromUtf8("_EdgeSharpness")), 18);
    effect->mode = 7;
    EXPECT_EQ(PixelAfterEffect(effect, source, 32, 32)[0], 255) << "a plain copy";
}

}}  // namespace ::ORVEX_FILE_ID
