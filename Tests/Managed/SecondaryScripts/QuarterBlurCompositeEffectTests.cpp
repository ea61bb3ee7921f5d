// The quarter blur composite: a full, a half and two quarter targets truncated from the frame's
// size and all returned, and an edge spread by the blurred quarter copy in a 64x64 frame.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/SecondaryScripts/QuarterBlurCompositeEffect.h"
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
using SecondaryGame::QuarterBlurCompositeEffect;
using SecondaryGame::ScreenQuadDrawing;

class QuarterBlurComposite : public EffectDrawingTest {
protected:
    ScriptRef<QuarterBlurCompositeEffect> MakeEffect() {
        // Static, so the three shaders are built on the first call and shared by the later tests
        // in the process.
        static Shader* composite = MakeShader(BlurCompositeShaderText());
        static Shader* blur = MakeShader(SimpleBlurShaderText());
        static Shader* prepass = MakeShader(QuarterPrepassShaderText());
        EXPECT_NE(ProduceBuiltinShader("Internal-BlitCopy.shader"), nullptr) << "the plain copy's shader";
        // Inactive while the shaders are assigned, because start-up runs on the first frame after
        // activation and needs to find them.
        GameObject& object = scene.Make("Quarter Camera", false);
        auto effect = ScriptRef<QuarterBlurCompositeEffect>::FromObject(
            scene.Add(object, QuarterBlurCompositeEffect::StaticClass()).GetInstance());
        effect->compositeShader = Managed<OrvexEngine::Shader>(composite);
        effect->blurShader = Managed<OrvexEngine::Shader>(blur);
        effect->prepassShader = Managed<OrvexEngine::Shader>(prepass);
        object.Activate();
        scene.RunFrame();   // its start-up
        return effect;
    }
};

TEST_F(QuarterBlurComposite, TheBlurredQuarterCopySpreadsAnEdge) {
    ScriptRef<QuarterBlurCompositeEffect> effect = MakeEffect();
    ASSERT_TRUE(effect->get_enabled());
    effect->compositeIntensity = 1;
    effect->compositeThreshold = 0;
    effect->finalMix = 0;
    effect->blurSpread = 32;   // a sixteenth of the frame: one texel of its quarter copy
    RenderTexture& source = MakeSizedTarget(64, 64);
    ScriptRef<OrvexEngine::Material> white = MaterialOf(flatShader);
    white->SetColor(ScriptString::FromUtf8("_Color"), OrvexEngine::Color{1, 1, 1, 1});
    DrawInto(source, [&] {
        // Whitens the left half, columns 0 to 31, and leaves a hard edge at 32.
        ScreenQuadDrawing::drawOrthoQuad(0, 0.5f, 0, 1, Managed<OrvexEngine::Texture>(&source), Managed<OrvexEngine::RenderTexture>(&source), white);
    });
    EndRead();
    RenderTexture& dest = MakeSizedTarget(64, 64);
    RunEffect(effect, source, dest);
    // One texel of the quarter copy covers 4 pixels, so white fills texels 0 to 7 and pixel 34
    // lies in texel 8, the first dark one. Pixel 62 is in texel 15, too far for the blur to reach,
    // and pixel 10 is well inside the white and must not lose brightness.
    EXPECT_GT(ReadPixel(34, 32)[0], 20) << "glow past the edge";
    EXPECT_EQ(ReadPixel(62, 32)[0], 0);
    EXPECT_EQ(ReadPixel(10, 32)[0], 255);
    EndRead();
    // Nothing may still be handed out: each temporary target of the run has gone back to the pool.
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

TEST_F(QuarterBlurComposite, TargetSidesAreTruncated) {
    ScriptRef<QuarterBlurCompositeEffect> effect = MakeEffect();
    RenderBufferManager& pool = GetRenderBufferManager();
    // Odd sides tell truncation from rounding: 1023 / 2 = 511.5 becomes 511 and 767 / 4 = 191.75
    // becomes 191, where rounding would give 512 and 192.
    RenderTexture& source = MakeSizedTarget(1023, 767);
    RenderTexture& dest = MakeSizedTarget(1023, 767);
    RunEffect(effect, source, dest);
    EndRead();
    EXPECT_EQ(pool.GetHandedOutCount(), 0u);
    // Counted after the run, when the effect's own targets are back in the pool.
    const size_t free = pool.GetFreeCount();
    std::vector<ScriptRef<OrvexEngine::RenderTexture>> taken;
    // Asks for the four expected sizes and holds them all at once, so the two quarter targets must
    // be separate textures. A size that the pool lacks would need a new texture, and the free
    // count would then fall by less than 4.
    for (const auto& [width, height] : {std::tuple{1023, 767}, {511, 383}, {255, 191}, {255, 191}})
        taken.push_back(OrvexEngine::RenderTexture::GetTemporary(width, height, 0));
    EXPECT_EQ(pool.GetFreeCount(), free - 4);
    // Given back so that later checks for a handed-out count of zero still hold.
    for (const auto& texture : taken) OrvexEngine::RenderTexture::ReleaseTemporary(texture);
}

}}  // namespace ::ORVEX_FILE_ID
