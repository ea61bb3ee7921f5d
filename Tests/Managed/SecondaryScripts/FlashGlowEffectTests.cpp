// The flash glow drawn into 64x64 frames: a bright patch spreads its glow, a flash strengthens it
// for its first ten frames at 60 fps, the work targets are a quarter of the frame and go back to
// the pool within the event, and the quality level picks the composite.
#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/SecondaryScripts/FlashGlowEffect.h"
#include "Managed/SecondaryScripts/QualityLevelManager.h"
#include "Managed/SecondaryScripts/ScreenQuadDrawing.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/SecondaryEffectShaders.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using SecondaryGame::FlashGlowEffect;
using SecondaryGame::QualityLevel;
using SecondaryGame::QualityLevelManager;
using SecondaryGame::ScreenQuadDrawing;

// Adds to the drawing fixture the glow shader, a camera carrying the effect and a frame with a
// bright patch. The quality level is a static shared by all tests in the process, so both SetUp
// and TearDown put it back to Full.
class FlashGlow : public EffectDrawingTest {
protected:
    void SetUp() override {
        EffectDrawingTest::SetUp();
        // Made and registered once per process, at the first test's set-up, and shared by the
        // later ones. The effect is given no shader by these tests, so the shader has to be
        // registered under its name before an effect starts up.
        static Shader* glow = [] {
            Shader* shader = MakeShader(FlashGlowShaderText());
            TestScriptMapper().AddShader(shader, "SecondaryGame/Flash Glow");
            return shader;
        }();
        ASSERT_TRUE(glow->IsSupported());
        QualityLevelManager::currentLevel = QualityLevel::Full;
    }
    void TearDown() override {
        // A test may leave another level behind, as the tinted composite one does, and a test that
        // stops early has no other place to restore it.
        QualityLevelManager::currentLevel = QualityLevel::Full;
        EffectDrawingTest::TearDown();
    }
    // Makes a new camera object with the effect and runs one frame, so the glow material exists
    // when the caller gets the reference. The intensity is set after that frame, so start-up
    // cannot replace it.
    ScriptRef<FlashGlowEffect> MakeGlow() {
        GameObject& object = scene.Make("Glow Camera");
        auto glow = ScriptRef<FlashGlowEffect>::FromObject(scene.Add(object, FlashGlowEffect::StaticClass()).GetInstance());
        scene.RunFrame();   // its start-up
        glow->intensity = 2;   // strong enough to show a few pixels from the patch
        return glow;
    }
    // A dark frame with a white square in the middle (24 to 40 on both axes).
    RenderTexture& PatchFrame() {
        // The quad's corners are fractions of the frame: 0.375 * 64 = 24 and 0.625 * 64 = 40. Only
        // the patch is drawn, in white through the flat shader's _Color.
        RenderTexture& frame = MakeSizedTarget(64, 64);
        ScriptRef<OrvexEngine::Material> white = MaterialOf(flatShader);
        white->SetColor(ScriptString::FromUtf8("_Color"), OrvexEngine::Color{1, 1, 1, 1});
        DrawInto(frame, [&] {
            ScreenQuadDrawing::drawOrthoQuad(0.375f, 0.625f, 0.375f, 0.625f, Managed<OrvexEngine::Texture>(&frame),
                                             Managed<OrvexEngine::RenderTexture>(&frame), white);
        });
        // Each DrawInto in these tests is paired with an EndRead, even here where no pixel is read
        // in between.
        EndRead();
        return frame;
    }
    // The red channel at a point just outside the patch, after one glow frame.
    int GlowBeside(const ScriptRef<FlashGlowEffect>& glow, RenderTexture& source, RenderTexture& dest) {
        DrawInto(dest, [&] { glow->OnRenderImage(Managed<OrvexEngine::RenderTexture>(&source), Managed<OrvexEngine::RenderTexture>(&dest)); });
        // Column 21 is three pixels left of the patch's edge at 24, and row 32 is at its middle
        // height. The source is dark there, so red at this point comes from the glow.
        const int red = ReadPixel(21, 32)[0];
        EndRead();
        return red;
    }
};

TEST_F(FlashGlow, StartUpFindsItsShaderAndABrightPatchBlooms) {
    ScriptRef<FlashGlowEffect> glow = MakeGlow();
    ASSERT_TRUE(glow->get_enabled());
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(glow->glowMaterial));
    // Format 4 is used where the device supports it and 7 otherwise. Asking the device here lets
    // the test hold on both kinds.
    EXPECT_EQ(glow->textureFormat, OrvexEngine::SystemInfo::SupportsRenderTextureFormat(4) ? 4 : 7);
    RenderTexture& source = PatchFrame();
    RenderTexture& dest = MakeSizedTarget(64, 64);
    DrawInto(dest, [&] { glow->OnRenderImage(Managed<OrvexEngine::RenderTexture>(&source), Managed<OrvexEngine::RenderTexture>(&dest)); });
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 255, 255, 255, 255)) << "the patch itself";
    EXPECT_GT(ReadPixel(21, 32)[0], 10) << "glow beside the patch";
    // This pixel is 22 pixels from the patch on both axes, so the blur must not reach it and the
    // frame has to stay black there.
    EXPECT_TRUE(PixelNear(ReadPixel(2, 2), 0, 0, 0, 255)) << "far from the patch";
    EndRead();
    // Counts what is still handed out after the event. A work target that was not released would
    // leave this above zero.
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u) << "the work targets went back within the event";
}

TEST_F(FlashGlow, AFlashStrengthensTheGlowForItsFirstTenFrames) {
    ScriptRef<FlashGlowEffect> glow = MakeGlow();
    RenderTexture& source = PatchFrame();
    RenderTexture& dest = MakeSizedTarget(64, 64);
    scene.RunFrame();   // the clock at its steady 1/60 s a frame
    // The baseline without a flash, taken with the same source, target and pixel as the flashed
    // frames.
    const int calm = GlowBeside(glow, source, dest);
    glow->triggerFlash();
    int strong = 0;
    // The expected values fit a straight fall from 1 at 2.75 per second: after 10 frames 1 - 10 *
    // 2.75 / 60 = 0.542, after 11 frames 1 - 11 * 2.75 / 60 = 0.496. Frame 10 must still show the
    // stronger glow and frame 11 the plain one, so the loop has to cross exactly that step.
    for (int frame = 1; frame <= 11; ++frame) {
        scene.RunFrame();
        const int red = GlowBeside(glow, source, dest);
        // The first flashed frame is kept for two comparisons: frame 11 must be weaker than it,
        // and it must be stronger than the calm frame.
        if (frame == 1) strong = red;
        if (frame == 10) {
            EXPECT_NEAR(glow->flash, 0.542f, 0.001f);
            EXPECT_GT(red, calm + 10) << "still the flash's extraction";
        }
        if (frame == 11) {
            EXPECT_NEAR(glow->flash, 0.496f, 0.001f);
            EXPECT_LT(red, strong) << "back to the plain extraction";
        }
    }
    EXPECT_GT(strong, calm);
}

TEST_F(FlashGlow, TheWorkTargetsAreAQuarterOfTheFrame) {
    ScriptRef<FlashGlowEffect> glow = MakeGlow();
    RenderBufferManager& pool = GetRenderBufferManager();
    const auto format = static_cast<OrvexEngine::RenderTextureFormat>(glow->textureFormat);
    // The second size shows that the division drops the remainder: 1023 / 4 = 255.75 becomes 255
    // and 767 / 4 = 191.75 becomes 191.
    for (const auto& [width, height, workWidth, workHeight] : {std::tuple{1024, 768, 256, 192}, {1023, 767, 255, 191}}) {
        RenderTexture& source = MakeSizedTarget(width, height);
        RenderTexture& dest = MakeSizedTarget(width, height);
        DrawInto(dest, [&] { glow->OnRenderImage(Managed<OrvexEngine::RenderTexture>(&source), Managed<OrvexEngine::RenderTexture>(&dest)); });
        EndRead();
        EXPECT_EQ(pool.GetHandedOutCount(), 0u);
        // The work size is not readable from the effect, so the pool is probed for it. A request
        // of the expected size and format takes a free texture and lowers the free count by one.
        // Had the effect worked at another size, no free texture would match and the count would
        // not drop.
        const size_t free = pool.GetFreeCount();
        ScriptRef<OrvexEngine::RenderTexture> reused = OrvexEngine::RenderTexture::GetTemporary(workWidth, workHeight, 0, format, OrvexEngine::RenderTextureReadWrite::Default, 1);
        EXPECT_EQ(pool.GetFreeCount(), free - 1) << width << " x " << height << " worked at " << workWidth << " x " << workHeight;
        // Handed back so that the next round's check for zero handed-out textures still holds.
        OrvexEngine::RenderTexture::ReleaseTemporary(reused);
    }
}

TEST_F(FlashGlow, TheTintedCompositeNeedsAQualityAboveTheBasicLevel) {
    ScriptRef<FlashGlowEffect> glow = MakeGlow();
    // A pure blue tint takes the red out of the glow and leaves its blue. Red beside the patch
    // therefore tells the tinted composite from the plain one, while blue shows that a glow was
    // drawn at all.
    glow->tint = OrvexEngine::Color{0, 0, 1, 1};
    RenderTexture& source = PatchFrame();
    RenderTexture& dest = MakeSizedTarget(64, 64);
    const struct { QualityLevel level; bool tinted; } cases[] = {
        {QualityLevel::Basic, false}, {QualityLevel::Detail, true}, {QualityLevel::Full, true}};
    for (const auto& c : cases) {
        QualityLevelManager::currentLevel = c.level;
        DrawInto(dest, [&] { glow->OnRenderImage(Managed<OrvexEngine::RenderTexture>(&source), Managed<OrvexEngine::RenderTexture>(&dest)); });
        const std::array<int, 4> beside = ReadPixel(21, 32);
        EndRead();
        // Comparing the two truth values checks both directions: red must be below 3 at Detail and
        // Full, and at least 3 at Basic.
        EXPECT_EQ(beside[0] < 3, c.tinted) << static_cast<int>(c.level);
        EXPECT_GT(beside[2], 10) << static_cast<int>(c.level);
    }
}

TEST_F(FlashGlow, DisablingDestroysTheMaterialAndADeviceWithoutRenderTexturesSwitchesItOff) {
    ScriptRef<FlashGlowEffect> glow = MakeGlow();
    // A second reference to the material, because the effect clears its own field when disabled.
    // It lets the test see that the object itself was destroyed and not merely let go.
    ScriptRef<OrvexEngine::Material> material = glow->glowMaterial;
    glow->set_enabled(false);
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(material));
    EXPECT_EQ(glow->glowMaterial.Object(), nullptr);

    const bool renderToTexture = gGraphicsCaps.renderToTexture;
    // The capability is global to the process. It is switched off only around enabling and
    // start-up, and restored before the expectations.
    gGraphicsCaps.renderToTexture = false;
    glow->set_enabled(true);
    // Start-up is called directly while the capability is off, instead of waiting for a frame to
    // run it.
    glow->setUp();
    gGraphicsCaps.renderToTexture = renderToTexture;
    EXPECT_FALSE(glow->get_enabled());
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(glow->glowMaterial)) << "start-up still makes the material";
}

}}  // namespace ::ORVEX_FILE_ID
