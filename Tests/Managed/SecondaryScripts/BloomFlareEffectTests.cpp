// Bloom and lens flares drawn into small frames: a bright patch blooms into its surroundings,
// blur iterations below 1 are stored as 1, a flare threshold of 1 sends an infinite scale, the
// streaks run across and the ghosts mirror the patch, and the half and three quarter-size work
// targets all go back to the pool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/SecondaryScripts/BloomFlareEffect.h"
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
using SecondaryGame::BloomFlareEffect;

class BloomFlare : public EffectDrawingTest {
protected:
    ScriptRef<BloomFlareEffect> MakeEffect() {
        // Static, so the shaders are built by the first test that asks and shared by the later
        // ones.
        static Shader* ghost = MakeShader(BloomGhostShaderText());
        static Shader* vignette = MakeShader(BloomVignetteShaderText());
        static Shader* blur = MakeShader(SimpleBlurShaderText());
        static Shader* add = MakeShader(BloomAddShaderText());
        static Shader* composite = MakeShader(BloomCompositeShaderText());
        static Shader* stretch = MakeShader(BloomStretchShaderText());
        static Shader* bright = MakeShader(BloomBrightPassShaderText());
        for (Shader* shader : {ghost, vignette, blur, add, composite, stretch, bright}) EXPECT_TRUE(shader->IsSupported()) << shader->GetName();
        // Inactive until every shader is set: the effect must find them all when its start-up
        // runs, or it could not build its materials from them.
        GameObject& object = scene.Make("Bloom Camera", false);
        auto effect = ScriptRef<BloomFlareEffect>::FromObject(scene.Add(object, BloomFlareEffect::StaticClass()).GetInstance());
        effect->ghostShader = Managed<OrvexEngine::Shader>(ghost);
        effect->vignetteShader = Managed<OrvexEngine::Shader>(vignette);
        effect->blurShader = Managed<OrvexEngine::Shader>(blur);
        effect->addShader = Managed<OrvexEngine::Shader>(add);
        effect->compositeShader = Managed<OrvexEngine::Shader>(composite);
        effect->stretchShader = Managed<OrvexEngine::Shader>(stretch);
        effect->brightPassShader = Managed<OrvexEngine::Shader>(bright);
        object.Activate();
        scene.RunFrame();   // its start-up
        return effect;
    }
    int RedAfterFrame(const ScriptRef<BloomFlareEffect>& effect, RenderTexture& source, int x, int y) {
        // The target has the source's size, so x and y name the same pixel in both.
        RenderTexture& dest = MakeSizedTarget(source.GetDataWidth(), source.GetDataHeight());
        RunEffect(effect, source, dest);
        const int red = ReadPixel(x, y)[0];
        EndRead();
        // Checked after each frame drawn through this helper, so a work target that is not given
        // back fails at the frame that kept it.
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        return red;
    }
    // A white square of 12 pixels around the centre.
    RenderTexture& PatchFrame() { return PaintedFrame(64, 64, {{0.40625f, 0.59375f, 0.40625f, 0.59375f, 1, 1, 1}}); }
};

TEST_F(BloomFlare, ABrightPatchBloomsIntoItsSurroundings) {
    ScriptRef<BloomFlareEffect> effect = MakeEffect();
    ASSERT_TRUE(effect->get_enabled());
    RenderTexture& source = PatchFrame();
    // Spread for a small frame: the offsets are fractions of a 512-texel one.
    effect->blurSpread = 16;
    EXPECT_GE(RedAfterFrame(effect, source, 32, 32), 250);
    // The patch covers pixels 26 to 38 across, so x 22 lies 4 pixels outside it and is black in
    // the source; light found here was spread by the blur.
    const int beside = RedAfterFrame(effect, source, 22, 32);
    EXPECT_GT(beside, 8) << "light beside the patch";
    EXPECT_LE(RedAfterFrame(effect, source, 4, 4), 2) << "far corner";
    effect->intensity = 0;
    // The same pixel goes dark at zero intensity, which shows that the light came from the bloom.
    EXPECT_LE(RedAfterFrame(effect, source, 22, 32), 2) << "no strength, no bloom";
    // Back to full strength, so that the comparison with the first reading depends on the
    // threshold alone.
    effect->intensity = 1;
    effect->threshold = 0.99f;
    EXPECT_LT(RedAfterFrame(effect, source, 22, 32), beside) << "a higher threshold keeps less";
}

TEST_F(BloomFlare, BlurIterationsBelowOneAreStoredAsOneAndSpreadByTheAspect) {
    ScriptRef<BloomFlareEffect> effect = MakeEffect();
    // Twice as wide as high, so the aspect of 2 shows up in the offsets.
    RenderTexture& wide = PaintedFrame(128, 64, {});
    for (const int32_t asked : {0, -3}) {
        effect->blurIterations = asked;
        RedAfterFrame(effect, wide, 0, 0);
        // The effect writes the corrected count back to its own field, so it is read after the
        // frame and not after the assignment.
        EXPECT_EQ(effect->blurIterations, 1) << asked;
        // A vector is kept as a colour: the last one, across, by the spread over the aspect.
        const OrvexEngine::Color offsets = effect->blurMaterial->GetColor(ScriptString::FromUtf8("_Offsets"));
        // The spread was never set here, so 1.5 is its default: 1.5 / 2 / 512 is about 0.00146.
        EXPECT_FLOAT_EQ(offsets.r, 1.5f / 2 * 0.001953125f);
        EXPECT_FLOAT_EQ(offsets.g, 0);
    }
    effect->blurIterations = 3;
    RedAfterFrame(effect, wide, 0, 0);
    // The offset grows with the iteration, and the material keeps the last one set: the third is
    // three times the single one above.
    EXPECT_FLOAT_EQ(effect->blurMaterial->GetColor(ScriptString::FromUtf8("_Offsets")).r, 3 * 1.5f / 2 * 0.001953125f);
}

TEST_F(BloomFlare, WorkTargetsAreAHalfAndThreeQuartersOfTheFrame) {
    ScriptRef<BloomFlareEffect> effect = MakeEffect();
    effect->lensFlares = true;
    // Mode 2 draws both streaks and ghosts, so the flare passes take their work targets as well.
    effect->flareMode = 2;
    RenderBufferManager& pool = GetRenderBufferManager();
    // Neither side divides evenly, which pins the rounding: 130 x 66 halves to 65 x 33, and a
    // quarter, 32.5 x 16.5, is cut to 32 x 16.
    RedAfterFrame(effect, PaintedFrame(130, 66, {}), 0, 0);
    // All four came back: taking them again finds them free.
    const size_t free = pool.GetFreeCount();
    std::vector<ScriptRef<OrvexEngine::RenderTexture>> taken;
    for (const auto& [w, h] : {std::pair{65, 33}, {32, 16}, {32, 16}, {32, 16}})
        taken.push_back(OrvexEngine::RenderTexture::GetTemporary(w, h, 0));
    // The free count falls by four only if each request is met by a target already in the pool; a
    // wrong size would need a new one and leave the count higher.
    EXPECT_EQ(pool.GetFreeCount(), free - 4);
    for (const auto& texture : taken) OrvexEngine::RenderTexture::ReleaseTemporary(texture);
    pool.GarbageCollect(0);
}

TEST_F(BloomFlare, AFlareThresholdOfOneSendsAnInfiniteScale) {
    ScriptRef<BloomFlareEffect> effect = MakeEffect();
    effect->lensFlares = true;
    effect->flareThreshold = 1;
    RenderTexture& source = PatchFrame();
    RedAfterFrame(effect, source, 0, 0);
    // The stretch material gets the cut-off in its first component and the scale in its second.
    const OrvexEngine::Color cut = effect->stretchMaterial->GetColor(ScriptString::FromUtf8("_Threshold"));
    EXPECT_FLOAT_EQ(cut.r, 1);
    // Pins that the scale is sent as it comes out, with no clamp for a threshold of 1.
    EXPECT_TRUE(std::isinf(cut.g));
}

TEST_F(BloomFlare, StreaksRunAcrossAndGhostsMirrorThePatch) {
    ScriptRef<BloomFlareEffect> effect = MakeEffect();
    effect->flareThreshold = 0.1f;
    effect->flareIntensity = 4;
    effect->stretchWidth = 40;
    // A patch in the upper right; its mirror image lies in the lower left.
    RenderTexture& source = PaintedFrame(64, 64, {{0.625f, 0.875f, 0.625f, 0.875f, 1, 1, 1}});
    // The patch covers pixels 40 to 56 both ways. The first probe lies on its middle row, 20
    // pixels to the left of it; the second lies inside the mirror image, which covers 8 to 24.
    const struct { int x, y; } across = {20, 48}, mirrored = {12, 12};
    // These two readings, taken with the flares off, are the base that the flare modes are
    // measured against.
    const int plainAcross = RedAfterFrame(effect, source, across.x, across.y);
    const int plainMirrored = RedAfterFrame(effect, source, mirrored.x, mirrored.y);
    // Flares off: their mode, width and colours do nothing.
    effect->flareMode = 0;
    effect->stretchWidth = 1;
    effect->flareColorB = OrvexEngine::Color{1, 0, 0, 1};
    // Exact equality is meant: with the flares off, no flare setting may change even one level.
    EXPECT_EQ(RedAfterFrame(effect, source, mirrored.x, mirrored.y), plainMirrored);
    EXPECT_EQ(RedAfterFrame(effect, source, across.x, across.y), plainAcross);
    // The wide streak and the mixed colour come back before the flares go on, so the three cases
    // differ only in their mode.
    effect->stretchWidth = 40;
    effect->flareColorB = OrvexEngine::Color{0.4f, 0.8f, 0.8f, 0.75f};
    effect->lensFlares = true;
    const struct { int32_t mode; bool streaks, ghosts; } cases[] = {{1, true, false}, {0, false, true}, {2, true, true}};
    for (const auto& c : cases) {
        effect->flareMode = c.mode;
        const int streak = RedAfterFrame(effect, source, across.x, across.y);
        const int ghost = RedAfterFrame(effect, source, mirrored.x, mirrored.y);
        // Only the modes with streaks are checked on this row; for the ghosts alone, no limit is
        // set here.
        if (c.streaks) {
            EXPECT_GT(streak, plainAcross + 5) << c.mode;
        }
        if (c.ghosts) {
            // More than 5 levels above the base counts as a ghost, and up to 2 as none, which
            // leaves room for rounding.
            EXPECT_GT(ghost, plainMirrored + 5) << c.mode;
        } else {
            EXPECT_LE(ghost, plainMirrored + 2) << c.mode;
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
