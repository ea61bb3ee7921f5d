// The depth blur composite drawn into 64x64 frames: far parts take the blurred half-size copy,
// near ones keep the frame, no iterations leave the half-size copy sharp, and every work target
// goes back to the pool.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/SecondaryScripts/DepthBlurCompositeEffect.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/SecondaryEffectShaders.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using SecondaryGame::DepthBlurCompositeEffect;

// Runs the effect on small frames and judges it by the red value of single pixels in row 32, which
// is enough for the black and white sources used here.
class DepthBlurComposite : public EffectDrawingTest {
protected:
    ScriptRef<DepthBlurCompositeEffect> MakeEffect() {
        static Shader* blur = MakeShader(SimpleBlurShaderText());
        static Shader* depth = MakeShader(DepthBlurDepthShaderText());
        static Shader* composite = MakeShader(DepthBlurCompositeShaderText());
        EXPECT_TRUE(blur->IsSupported() && depth->IsSupported() && composite->IsSupported());
        EXPECT_NE(ProduceBuiltinShader("Internal-BlitCopy.shader"), nullptr) << "the plain copy's shader";
        return MakeCameraEffect<DepthBlurCompositeEffect>("Depth Blur Camera", [&](DepthBlurCompositeEffect& effect) {
            effect.blurShader = Managed<OrvexEngine::Shader>(blur);
            effect.depthShader = Managed<OrvexEngine::Shader>(depth);
            effect.compositeShader = Managed<OrvexEngine::Shader>(composite);
        });
    }
    // Each call draws into a new target, so no result carries over from an earlier run. The pixel
    // has to be read before EndRead clears the active target.
    int RedAfterFrame(const ScriptRef<DepthBlurCompositeEffect>& effect, RenderTexture& source, int x) {
        RenderTexture& dest = MakeSizedTarget(64, 64);
        RunEffect(effect, source, dest);
        const int red = ReadPixel(x, 32)[0];
        EndRead();
        return red;
    }
};

TEST_F(DepthBlurComposite, EnablingAsksForDepth) {
    ScriptRef<DepthBlurCompositeEffect> effect = MakeEffect();
    EXPECT_TRUE(effect->get_enabled());
    EXPECT_EQ(camera->GetDepthTextureMode(), 1u);
}

TEST_F(DepthBlurComposite, FarPartsTakeTheBlurredCopyByTheIntensity) {
    ScriptRef<DepthBlurCompositeEffect> effect = MakeEffect();
    effect->intensity = 1;
    effect->blurSpread = 32;   // two texels of the half-size copy
    // Columns 0 to 31 are white and the rest black. Column 35 is the fourth black one, close
    // enough for the blur to reach, while column 10 has only white around it.
    RenderTexture& source = EdgeFrame(64, 64);
    FlatDepthTexture(1);
    const int far = RedAfterFrame(effect, source, 35);
    EXPECT_GT(far, 20) << "the edge spreads where everything is far";
    EXPECT_EQ(RedAfterFrame(effect, source, 10), 255);
    // A distance of 0.1 is stored as raw depth 0, the nearest value this depth setup can express.
    // The result is compared with the far one rather than with zero, so a small share of blur is
    // allowed.
    FlatDepthTexture(0.1f);
    EXPECT_LT(RedAfterFrame(effect, source, 35), far / 4) << "near parts keep the frame";
    // The depth goes back to fully far, where the blur showed before, so only the intensity can
    // account for the black pixel.
    effect->intensity = 0;
    FlatDepthTexture(1);
    EXPECT_EQ(RedAfterFrame(effect, source, 35), 0) << "no intensity, no blur";
    EXPECT_FLOAT_EQ(effect->compositeMaterial->GetFloat(ScriptString::FromUtf8("_Strength")), 0.0f);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

// Intensity and spread match the far case above, which leaves the iteration count as the
// difference. Column 35 falls in half-size texel 17, and its filtered neighbour 18 is black too,
// so the sharp copy gives nearly 0. The limit of 2 leaves room for rounding.
TEST_F(DepthBlurComposite, NoIterationsCompositeTheSharpHalfSizeCopy) {
    ScriptRef<DepthBlurCompositeEffect> effect = MakeEffect();
    effect->intensity = 1;
    effect->blurSpread = 32;
    effect->blurIterations = 0;
    RenderTexture& source = EdgeFrame(64, 64);
    FlatDepthTexture(1);
    EXPECT_LE(RedAfterFrame(effect, source, 35), 2);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

TEST_F(DepthBlurComposite, TakesAFullAndTwoHalfSizeTargets) {
    ScriptRef<DepthBlurCompositeEffect> effect = MakeEffect();
    // The odd width pins down the rounding: half of 301 is taken as 150, not 151.
    RenderTexture& source = MakeSizedTarget(301, 200);
    RunEffect(effect, source, MakeSizedTarget(301, 200));
    EndRead();
    // The half size is listed twice because the effect needs two such targets at once, and one
    // buffer reused would not satisfy the check.
    ExpectPooled({{301, 200}, {150, 100}, {150, 100}});
}

}}  // namespace ::ORVEX_FILE_ID
