// The simple blur composite drawn into 64x64 frames: the blurred quarter copy spreads an edge, no
// spread leaves it sharp, and the work targets are a half and two quarters of the frame, all back
// in the pool after the event.
#include <gtest/gtest.h>

#include <tuple>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/SecondaryScripts/ScreenQuadDrawing.h"
#include "Managed/SecondaryScripts/SimpleBlurCompositeEffect.h"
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
using SecondaryGame::ScreenQuadDrawing;
using SecondaryGame::SimpleBlurCompositeEffect;

// Runs the effect's image event by hand on targets of a known size and checks what it leaves
// behind. The fixture supplies the shaders, an effect that has been through its start-up and a
// half-white source. One test then reads single red values back from the result, and the other
// looks at the material's last offsets and at the buffer pool. Both expect the count of handed-out
// buffers to be zero after a draw, so a work target that the effect kept would fail them.
class SimpleBlurComposite : public EffectDrawingTest {
protected:
    void SetUp() override {
        EffectDrawingTest::SetUp();
        // Function statics build the two shaders at the first test's set-up, and later tests in
        // the same process share them. The members are assigned anew because GoogleTest makes a
        // fresh fixture for each test.
        static Shader* blur = MakeShader(SimpleBlurShaderText());
        static Shader* composite = MakeShader(BlurCompositeShaderText());
        blurShader = blur;
        compositeShader = composite;
        ASSERT_TRUE(blur->IsSupported() && composite->IsSupported());
        ASSERT_NE(ProduceBuiltinShader("Internal-BlitCopy.shader"), nullptr) << "the plain copies' shader";
    }
    ScriptRef<SimpleBlurCompositeEffect> MakeEffect() {
        // The object is made inactive so that both shaders are in place before Activate and the
        // frame that runs the effect's start-up.
        GameObject& object = scene.Make("Blur Camera", false);
        auto effect = ScriptRef<SimpleBlurCompositeEffect>::FromObject(
            scene.Add(object, SimpleBlurCompositeEffect::StaticClass()).GetInstance());
        effect->blurShader = Managed<OrvexEngine::Shader>(blurShader);
        effect->compositeShader = Managed<OrvexEngine::Shader>(compositeShader);
        object.Activate();
        scene.RunFrame();   // its start-up
        return effect;
    }
    // White on the left half, black on the right.
    RenderTexture& EdgeFrame() {
        RenderTexture& frame = MakeSizedTarget(64, 64);
        ScriptRef<OrvexEngine::Material> white = MaterialOf(flatShader);
        white->SetColor(ScriptString::FromUtf8("_Color"), OrvexEngine::Color{1, 1, 1, 1});
        DrawInto(frame, [&] {
            // The quad spans 0 to 0.5 across and the full height, which is pixels 0 to 31 of 64,
            // so the edge falls between pixels 31 and 32.
            ScreenQuadDrawing::drawOrthoQuad(0, 0.5f, 0, 1, Managed<OrvexEngine::Texture>(&frame), Managed<OrvexEngine::RenderTexture>(&frame), white);
        });
        EndRead();
        return frame;
    }
    int RedAfterFrame(const ScriptRef<SimpleBlurCompositeEffect>& effect, RenderTexture& source, RenderTexture& dest, int x) {
        DrawInto(dest, [&] { effect->OnRenderImage(Managed<OrvexEngine::RenderTexture>(&source), Managed<OrvexEngine::RenderTexture>(&dest)); });
        const int red = ReadPixel(x, 32)[0];
        EndRead();
        return red;
    }
    Shader* blurShader = nullptr;
    Shader* compositeShader = nullptr;
};

TEST_F(SimpleBlurComposite, TheBlurSpreadsAnEdgeIntoTheDarkSide) {
    ScriptRef<SimpleBlurCompositeEffect> effect = MakeEffect();
    ASSERT_TRUE(effect->get_enabled());
    effect->intensity = 1;
    RenderTexture& source = EdgeFrame();
    RenderTexture& dest = MakeSizedTarget(64, 64);
    // A quarter copy of 64 pixels has 16 texels of 4 pixels. Pixel 34 lies in texel 8 (pixels 32
    // to 35), the first dark one beside the edge. A quarter of 255 is about 64, inside the
    // accepted 44 to 68.
    EXPECT_NEAR(RedAfterFrame(effect, source, dest, 34), 56, 12) << "a quarter of the neighbouring texel";
    // Pixel 60 is in texel 15, seven texels past the first dark one, and pixel 10 is in texel 2,
    // with white on both sides.
    EXPECT_EQ(RedAfterFrame(effect, source, dest, 60), 0) << "far from the edge";
    EXPECT_EQ(RedAfterFrame(effect, source, dest, 10), 255);
    // The same effect, source and target are used again, so the drop at pixel 34 comes from the
    // spread alone.
    effect->blurSpread = 0;
    EXPECT_LE(RedAfterFrame(effect, source, dest, 34), 2) << "no spread: the quarter copy as it is";
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

TEST_F(SimpleBlurComposite, WorkTargetsAreAHalfAndTwoQuartersOfTheFrame) {
    ScriptRef<SimpleBlurCompositeEffect> effect = MakeEffect();
    RenderBufferManager& pool = GetRenderBufferManager();
    using Size = std::tuple<int, int>;
    // The odd frame pins the rounding: 1023 / 2 gives 511 and 1023 / 4 gives 255, both rounded
    // down. The expected x offset is one texel of the quarter target, 1/256 or 1/255.
    const struct { Size frame, half, quarter; OrvexEngine::Vector4 offsets; } cases[] = {
        {{1024, 768}, {512, 384}, {256, 192}, {1.0f / 256, 0, 0, 0}},
        {{1023, 767}, {511, 383}, {255, 191}, {1.0f / 255, 0, 0, 0}}};
    for (const auto& c : cases) {
        RenderTexture& source = MakeSizedTarget(std::get<0>(c.frame), std::get<1>(c.frame));
        RenderTexture& dest = MakeSizedTarget(std::get<0>(c.frame), std::get<1>(c.frame));
        DrawInto(dest, [&] { effect->OnRenderImage(Managed<OrvexEngine::RenderTexture>(&source), Managed<OrvexEngine::RenderTexture>(&dest)); });
        EndRead();
        EXPECT_EQ(pool.GetHandedOutCount(), 0u);
        // A vector is kept as a colour: the last one sent, the offsets across.
        const OrvexEngine::Color offsets = effect->blurMaterial->GetColor(ScriptString::FromUtf8("_Offsets"));
        EXPECT_FLOAT_EQ(offsets.r, c.offsets.x);
        EXPECT_FLOAT_EQ(offsets.g, 0.0f);
        // The sizes are checked through the pool. A request that matches a free buffer lowers the
        // free count by one, so three matches lower it by three, while a wrong size would find no
        // buffer to reuse. The quarter is asked for twice with no release between, which takes two
        // separate buffers.
        const size_t free = pool.GetFreeCount();
        std::vector<ScriptRef<OrvexEngine::RenderTexture>> taken;
        for (const Size& size : {c.half, c.quarter, c.quarter})
            taken.push_back(OrvexEngine::RenderTexture::GetTemporary(std::get<0>(size), std::get<1>(size), 0));
        EXPECT_EQ(pool.GetFreeCount(), free - 3) << std::get<0>(c.frame) << " x " << std::get<1>(c.frame);
        // The three must go back here, or the next case would find them still handed out and fail
        // its check for zero.
        for (const auto& texture : taken) OrvexEngine::RenderTexture::ReleaseTemporary(texture);
        pool.GarbageCollect(0);
    }
}

}}  // namespace ::ORVEX_FILE_ID
