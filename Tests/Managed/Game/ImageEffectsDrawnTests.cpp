// The camera image effects on a 64x64 camera frame: each draws the camera's image through the
// data builder's shader texts as the effect says, keeps its own objects hidden, hands its scratch
// textures back within the frame, and switches itself off quietly on a shader it cannot run.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "Managed/Game/AccumulationBlurEffect.h"
#include "Managed/Game/AdaptiveContrastEffect.h"
#include "Managed/Game/BloomGlowEffect.h"
#include "Managed/Game/DepthOcclusionEffect.h"
#include "Managed/Game/EmbeddedShaderBlurEffect.h"
#include "Managed/Game/FilmGrainEffect.h"
#include "Managed/Game/ImageEffectUtility.h"
#include "Managed/Game/LookupTextureEffect.h"
#include "Managed/Game/OffsetLookupTextureEffect.h"
#include "Managed/Game/PlainShaderEffect.h"
#include "Managed/Game/SquaredStrengthEffect.h"
#include "Managed/Game/SwirlDistortionEffect.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/UIToolkit/UIDrawnTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/CubeMesh.h"
#include "Tools/DataBuilder/ImageEffectShaders.h"
#include "Tools/DataBuilder/ImageEffectTextures.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Color;
using Pixel = std::array<int, 4>;

// The builder's shader of that name, made once for every test.
ScriptRef<OrvexEngine::Shader> EffectShader(const std::string& name) {
    // Indexing the map creates a null slot for a new name, and the reference points into the map,
    // so filling the slot below is what makes the next call with that name reuse the shader.
    static std::map<std::string, ::Shader*> made;
    ::Shader*& shader = made[name];
    if (shader == nullptr) shader = OrvexTest::MakeShader(FindImageEffectShaderText(name));
    return ScriptRef<OrvexEngine::Shader>::FromObject(ObjectToScriptingObject(shader));
}

// A shader that no device runs; parsing it is logged, so it is made before a test listens.
ScriptRef<OrvexEngine::Shader> UnsupportedShader() {
    // The initialiser runs on the first call only, and its capture ends with the lambda. Callers
    // therefore have to ask for this shader before they start their own capture, or the order of
    // tests would decide what they hear.
    static ::Shader* shader = [] {
        OrvexTest::LogCapture quiet;
        return OrvexTest::MakeShader("Shader \"Test/Unsupported\" { SubShader { Pass { BlendOp LogicalCopy } } }");
    }();
    return ScriptRef<OrvexEngine::Shader>::FromObject(ObjectToScriptingObject(shader));
}

// Takes channels from 0 to 1 and rounds them to bytes, so 0.2, 0.4, 0.6 is compared as 51, 102,
// 153 with a margin of 3. Alpha must be close to 255 as well. A failure prints the pixel that was
// read.
testing::AssertionResult Near(const Pixel& pixel, float r, float g, float b) {
    if (OrvexTest::PixelNear(pixel, int(r * 255 + 0.5f), int(g * 255 + 0.5f), int(b * 255 + 0.5f), 255, 3))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel " << pixel[0] << " " << pixel[1] << " " << pixel[2] << " " << pixel[3];
}

// Shared ground of the effect tests. A test sets a background, adds effects to the one camera and
// compares the middle pixel that Frame() returns. Effects on the camera work on each other's
// output, so a test that wants a second effect alone disables the first.
class ImageEffectsDrawnTest : public UIToolkitTests::UIDrawnTest {
protected:
    void SetUp() override {
        UIDrawnTest::SetUp();
        // Creates the pool only where none exists, because Frame() reads its count after each draw
        // and TearDown destroys it every time.
        if (GetRenderBufferManagerPtr() == nullptr) CreateRenderBufferManager();
        OrvexTest::ProduceBuiltinShader(kBlitCopyShaderResourceName);
    }
    // The pool's textures go with the test.
    void TearDown() override {
        // The base class tears down first, so anything it releases can still reach the pool.
        UIDrawnTest::TearDown();
        DestroyRenderBufferManager();
    }
    // The camera's image is its background colour.
    void Background(Color color) { camera->set_backgroundColor(color); }
    template <class T> ScriptRef<T> AddEffect() { return camera->get_gameObject()->AddComponent<T>(); }
    // One frame of the camera at 64 x 64 (or the size given), its middle pixel, no scratch texture kept.
    Pixel Frame(int width = 64, int height = 64) {
        Draw(width, height);
        // Checked after every draw, so a scratch texture that is not handed back fails whichever
        // test drew the frame. A failure is recorded here and the test goes on.
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        return Probe(0, 0);
    }
    // A 2 x 2 texture of one colour, gone with the test.
    ScriptRef<OrvexEngine::Texture2D> Plain(Color color) {
        ScriptRef<OrvexEngine::Texture2D> texture = New<OrvexEngine::Texture2D>(2, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, color);
        // The pixels have to be written before Apply, which passes them on to the texture that is
        // drawn with.
        texture->Apply();
        KeepForCleanup(*ScriptingObjectToObject<::Object>(texture.Get()));
        return texture;
    }
    // Reads the flags from the native object behind the script reference, so the object must still
    // be alive. After a disable, test the reference with op_Implicit instead.
    static int HideFlagsOf(const ScriptRef<OrvexEngine::Object>& object) {
        return ScriptingObjectToObject<::Object>(object.Get())->GetHideFlags();
    }
    // The first pixel of a render texture of the effect's own, read back as a script would.
    Color PixelOf(const ScriptRef<OrvexEngine::RenderTexture>& texture) {
        ScriptRef<OrvexEngine::Texture2D> copy = New<OrvexEngine::Texture2D>(1, 1);
        KeepForCleanup(*ScriptingObjectToObject<::Object>(copy.Get()));
        // ReadPixels names no source: it reads whichever render texture is active. The active
        // texture is shared state, so it is set just for the read and cleared afterwards, or later
        // drawing could end up in the effect's own texture.
        OrvexEngine::RenderTexture::set_active(texture);
        copy->ReadPixels(OrvexEngine::Rect(0, 0, 1, 1), 0, 0);
        OrvexEngine::RenderTexture::set_active(nullptr);
        return copy->GetPixel(0, 0);
    }
    // A strip of colours, one texel each, gone with the test.
    ScriptRef<OrvexEngine::Texture2D> Strip(std::initializer_list<Color> colors) {
        // The width is the number of colours, so four colours cover a quarter of the strip each,
        // with their centres at 0.125, 0.375, 0.625 and 0.875.
        ScriptRef<OrvexEngine::Texture2D> texture = New<OrvexEngine::Texture2D>(int32_t(colors.size()), 1);
        int x = 0;
        for (const Color& color : colors) texture->SetPixel(x++, 0, color);
        // Clamping keeps the filtering at one end of the strip from mixing in the colour of the
        // other end.
        texture->set_wrapMode(OrvexEngine::TextureWrapMode::Clamp);
        texture->Apply();
        KeepForCleanup(*ScriptingObjectToObject<::Object>(texture.Get()));
        return texture;
    }
};

// Inverting gives 1 minus each channel: 0.2, 0.4, 0.6 becomes 0.8, 0.6, 0.4. The frames while
// disabled and after enabling again show that the effect leaves the image alone when off and can
// rebuild what it destroyed.
TEST_F(ImageEffectsDrawnTest, APlainEffectDrawsThroughItsHiddenMaterialAndAFreshOneAfterReEnabling) {
    Background(Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_TRUE(Near(Frame(), 0.2f, 0.4f, 0.6f));
    ScriptRef<PlainShaderEffect> invert = AddEffect<PlainShaderEffect>();
    invert->shader = EffectShader("Hidden/Invert Effect");
    EXPECT_TRUE(Near(Frame(), 0.8f, 0.6f, 0.4f));
    ScriptRef<OrvexEngine::Material> material = invert->get_material();
    EXPECT_EQ(HideFlagsOf(material), 13);
    invert->set_enabled(false);
    // The script reference is still held and is not null. op_Implicit asks whether the object
    // behind it is alive, which is how the test sees that disabling destroyed the material.
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(material));
    EXPECT_TRUE(Near(Frame(), 0.2f, 0.4f, 0.6f));
    invert->set_enabled(true);
    EXPECT_TRUE(Near(Frame(), 0.8f, 0.6f, 0.4f));
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(invert->get_material()));
    EXPECT_NE(invert->get_material().Object(), material.Object());
}

TEST_F(ImageEffectsDrawnTest, AMissingOrUnsupportedShaderSwitchesTheEffectOffWithoutALogLine) {
    Background(Color(0.2f, 0.4f, 0.6f, 1));
    ScriptRef<PlainShaderEffect> missing = AddEffect<PlainShaderEffect>();
    ScriptRef<SquaredStrengthEffect> unsupported = AddEffect<SquaredStrengthEffect>();
    unsupported->shader = UnsupportedShader();
    // Listening starts after both effects and the unsupported shader are made, so only lines from
    // the frame itself count. Both effects have to let the image through unchanged in the frame
    // that switches them off.
    OrvexTest::LogCapture log;
    EXPECT_TRUE(Near(Frame(), 0.2f, 0.4f, 0.6f));
    EXPECT_FALSE(missing->get_enabled());
    EXPECT_FALSE(unsupported->get_enabled());
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(ImageEffectsDrawnTest, TheSquaredStrengthGreysTheImageBySquareOfTheStrength) {
    Background(Color(1, 0, 0, 1));
    ScriptRef<SquaredStrengthEffect> grey = AddEffect<SquaredStrengthEffect>();
    grey->shader = EffectShader("Hidden/Desaturate Effect");
    EXPECT_FLOAT_EQ(grey->strength, 0.2f);
    grey->strength = 0.5f;   // a quarter of the way to the red's grey of 0.299
    // Strength 0.5 squares to 0.25. Red goes from 1 to 0.75 + 0.25 * 0.299 = 0.825, and green and
    // blue rise from 0 to 0.075, which is about 210, 19, 19 in bytes.
    const float grey25 = 0.75f + 0.25f * 0.299f, other = 0.25f * 0.299f;
    EXPECT_TRUE(Near(Frame(), grey25, other, other));
    // The material already holds the square, so the squaring happens before the shader runs and
    // the shader takes its value as a plain blend.
    EXPECT_FLOAT_EQ(grey->get_material()->GetFloat("_Strength"_s), 0.25f);
}

TEST_F(ImageEffectsDrawnTest, AnUpsideDownSourceMirrorsTheSwirlCentreAndTurnsTheOtherWay) {
    ScriptRef<SwirlDistortionEffect> swirl = AddEffect<SwirlDistortionEffect>();
    swirl->shader = EffectShader("Hidden/Swirl Effect");
    ScriptRef<OrvexEngine::RenderTexture> source = New<OrvexEngine::RenderTexture>(64, 64, 0);
    ScriptRef<OrvexEngine::RenderTexture> destination = New<OrvexEngine::RenderTexture>(64, 64, 0);
    const OrvexEngine::Vector2 centre(0.5f, 0.3f), radius(0.3f, 0.2f);
    // Calls the helper directly with textures of the test's own, since the interest is in the
    // values it leaves on the material and not in the drawn pixels.
    ImageEffectUtility::BlitRotationalDistortion(swirl->get_material(), source, destination, 50.0f, centre, radius);
    // One colour carries both vectors: the centre in red and green, the radius in blue and alpha.
    Color placed = swirl->get_material()->GetColor("_CenterRadius"_s);
    EXPECT_FLOAT_EQ(placed.g, 0.3f);
    EXPECT_NEAR(swirl->get_material()->GetFloat("_Angle"_s), 50.0f * 0.0174532924f, 1e-6f);
    // A negative texel height is the mark of an upside-down image. With it the same call must
    // place the centre at 1 - 0.3 = 0.7 and negate the angle, while the centre's x and the radius
    // stay as they were.
    ScriptingObjectToObject<RenderTexture>(source.Get())->SetTexelSize(1.0f / 64, -1.0f / 64);
    ImageEffectUtility::BlitRotationalDistortion(swirl->get_material(), source, destination, 50.0f, centre, radius);
    placed = swirl->get_material()->GetColor("_CenterRadius"_s);
    EXPECT_FLOAT_EQ(placed.r, 0.5f);
    EXPECT_FLOAT_EQ(placed.g, 0.7f);
    EXPECT_FLOAT_EQ(placed.b, 0.3f);
    EXPECT_FLOAT_EQ(placed.a, 0.2f);
    EXPECT_NEAR(swirl->get_material()->GetFloat("_Angle"_s), -50.0f * 0.0174532924f, 1e-6f);
    // The test made these two textures without registering them for cleanup, so it destroys them
    // itself.
    OrvexEngine::Object::DestroyImmediate(source);
    OrvexEngine::Object::DestroyImmediate(destination);
}

TEST_F(ImageEffectsDrawnTest, ASwirlLeavesAUniformImageAsItIs) {
    Background(Color(0.2f, 0.4f, 0.6f, 1));
    // A swirl only moves pixels about, which a single colour cannot show. Any difference in this
    // frame would mean that the effect changes colours or samples outside the image.
    AddEffect<SwirlDistortionEffect>()->shader = EffectShader("Hidden/Swirl Effect");
    EXPECT_TRUE(Near(Frame(), 0.2f, 0.4f, 0.6f));
}

TEST_F(ImageEffectsDrawnTest, AFullTrailIsStoredAsItsLimitAndBlendsTheNewFrameByWhatIsLeft) {
    Background(Color(0, 0, 0, 1));
    ScriptRef<AccumulationBlurEffect> trail = AddEffect<AccumulationBlurEffect>();
    trail->shader = EffectShader("Hidden/Accumulation Blur");
    trail->trailAmount = 1.0f;
    EXPECT_TRUE(Near(Frame(), 0, 0, 0));   // seeded with the first frame
    // The limit is written back to the public field, so a script reads 0.92 after asking for 1.
    // The new frame's share is the rest, 1 - 0.92 = 0.08.
    EXPECT_FLOAT_EQ(trail->trailAmount, 0.92f);
    EXPECT_NEAR(trail->get_material()->GetFloat("_AccumOrig"_s), 0.08f, 1e-6f);
    Background(Color(1, 1, 1, 1));
    // Two frames of white over black: 1 - 0.92 squared of the way.
    const float kept = 1.0f - 0.92f * 0.92f;
    // The expected value counts two blends for this one call: 0.08 after the first, then 0.08 +
    // 0.92 * 0.08 = 0.1536 after the second, about 39 of 255. A change in how many frames a draw
    // renders would break it.
    EXPECT_TRUE(Near(Frame(), kept, kept, kept));
    // A new size starts again from the current frame.
    EXPECT_TRUE(Near(Frame(32, 32), 1, 1, 1));
    trail->set_enabled(false);
}

TEST_F(ImageEffectsDrawnTest, TheEmbeddedBlurKeepsAUniformImageAndTakesScratchTexturesOfAtLeastOnePixel) {
    Background(Color(0.2f, 0.4f, 0.6f, 1));
    // No shader is assigned here, because this effect brings its own. The checks below therefore
    // cover the hide flags of both the material and the shader it was made from.
    ScriptRef<EmbeddedShaderBlurEffect> blur = AddEffect<EmbeddedShaderBlurEffect>();
    EXPECT_TRUE(Near(Frame(), 0.2f, 0.4f, 0.6f));
    EXPECT_TRUE(blur->get_enabled());
    EXPECT_EQ(HideFlagsOf(EmbeddedShaderBlurEffect::sharedMaterial), 13);
    EXPECT_EQ(HideFlagsOf(EmbeddedShaderBlurEffect::sharedMaterial->get_shader()), 13);
    // With no passes and only 3 x 3 pixels, scaling the frame down could round a scratch texture's
    // size to zero. The image must still come through.
    blur->passCount = 0;
    EXPECT_TRUE(Near(Frame(3, 3), 0.2f, 0.4f, 0.6f));
    blur->set_enabled(false);
    // The material is a static of the class, so it is read without an instance. Disabling the
    // effect destroys it all the same.
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(EmbeddedShaderBlurEffect::sharedMaterial));
}

TEST_F(ImageEffectsDrawnTest, TheGlowAddsTheBlurredImageAndKeepsItsSettingsInRange) {
    Background(Color(0.25f, 0.25f, 0.25f, 1));
    ScriptRef<BloomGlowEffect> glow = AddEffect<BloomGlowEffect>();
    glow->glowDownsampleShader = EffectShader("Hidden/Glow Downsample");
    glow->glowBlurShader = EffectShader("Hidden/Glow Blur");
    glow->glowCompositeShader = EffectShader("Hidden/Glow Compose");
    glow->tintColor = Color(1, 1, 1, 1);
    glow->glowStrength = 1.0f;
    glow->glowPassCount = 1;
    // One pass of the four-tap blur at 0.25 gives the image's mean; added at strength 1.
    EXPECT_TRUE(Near(Frame(), 0.5f, 0.5f, 0.5f));
    // The materials receive a quarter of the strength as their alpha, one share for each of the
    // four taps: strength 1 gives 0.25. The taps of a uniform 0.25 image then sum to 0.25 again,
    // and adding that to the image gives 0.5.
    EXPECT_FLOAT_EQ(glow->get_blurMaterial()->get_color().a, 0.25f);
    EXPECT_FLOAT_EQ(glow->get_downsampleMaterial()->get_color().a, 0.25f);
    EXPECT_EQ(HideFlagsOf(glow->get_compositeMaterial()), 13);
    // The settings are put out of range and corrected by the next frame, which writes them back to
    // the fields: 40 passes become 30 and a spread of 0.2 becomes 0.5. Strength 5 is within range
    // and gives 5 / 4 = 1.25 as alpha.
    glow->glowStrength = 5.0f;
    glow->glowPassCount = 40;
    glow->spreadPerPass = 0.2f;
    Frame();
    EXPECT_FLOAT_EQ(glow->get_blurMaterial()->get_color().a, 1.25f);
    EXPECT_EQ(glow->glowPassCount, 30);
    EXPECT_FLOAT_EQ(glow->spreadPerPass, 0.5f);
    // Strength has an upper limit of its own, so 12 comes back as 10.
    glow->glowStrength = 12.0f;
    Frame();
    EXPECT_FLOAT_EQ(glow->glowStrength, 10.0f);
    glow->set_enabled(false);
}

TEST_F(ImageEffectsDrawnTest, AGlowWithoutADownsampleShaderIsLoggedAndSwitchedOff) {
    ScriptRef<BloomGlowEffect> glow = AddEffect<BloomGlowEffect>();
    OrvexTest::LogCapture log;
    Frame();
    EXPECT_FALSE(glow->get_enabled());
    // Unlike the other effects, this one reports the missing shader. Exactly one line is expected,
    // so the message must not repeat.
    EXPECT_EQ(log.Get().size(), 1u);
}

TEST_F(ImageEffectsDrawnTest, FilmGrainKeepsItsSettingsUsableAndDrawsThroughTheGreyMaterialUnlessInColour) {
    Background(Color(0.2f, 0.4f, 0.6f, 1));
    ScriptRef<FilmGrainEffect> grain = AddEffect<FilmGrainEffect>();
    grain->basicNoiseShader = EffectShader("Hidden/Film Grain");
    grain->colorNoiseShader = EffectShader("Hidden/Film Grain Color");
    grain->grainPattern = Plain(Color(0.5f, 0.5f, 0.5f, 1));     // no grain around mid-grey
    grain->scratchPattern = Plain(Color(1, 1, 1, 1));            // and no scratches
    // Zero is below the least value of both settings. The frame has to raise them in the fields
    // themselves, to 0.1 and 1, before it draws.
    grain->grainScale = 0.0f;
    grain->scratchRate = 0.0f;
    EXPECT_TRUE(Near(Frame(), 0.2f, 0.4f, 0.6f));
    EXPECT_FLOAT_EQ(grain->grainScale, 0.1f);
    EXPECT_FLOAT_EQ(grain->scratchRate, 1.0f);
    ScriptRef<OrvexEngine::Material> grey = grain->get_material();
    EXPECT_EQ(HideFlagsOf(grey), 13);
    grain->grayscale = false;
    // The getter follows the grayscale switch, so turning it off yields a second material while
    // the grey one stays alive.
    EXPECT_NE(grain->get_material().Object(), grey.Object());
    EXPECT_TRUE(Near(Frame(), 0.2f, 0.4f, 0.6f));
    grain->set_enabled(false);
    // The colour material was the one in use last, yet disabling has to destroy the grey one too.
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(grey));
}

// Patterns the scene left unset: the grain and scratch tiling read their sizes, and the effect
// raised a null reference in every frame. Script exceptions reach the console, not the log hook.
TEST_F(ImageEffectsDrawnTest, FilmGrainWithoutItsPatternsTilesThemAsOnePixelAndRaisesNothing) {
    // A member function of a local struct cannot reach the test's ordinary local variables, so the
    // counter is static. It keeps its value between runs of the test, hence the reset on the next
    // line.
    static int exceptions;
    exceptions = 0;
    struct Console {
        static int Print(int, const char* format, va_list args) {
            char line[512];
            vsnprintf(line, sizeof line, format, args);
            // The comparison adds 0 or 1, so a printed line counts once however often the word
            // occurs in it.
            exceptions += std::strstr(line, "Exception") != nullptr;
            return 0;
        }
    };
    Background(Color(0.2f, 0.4f, 0.6f, 1));
    ScriptRef<FilmGrainEffect> grain = AddEffect<FilmGrainEffect>();
    grain->basicNoiseShader = EffectShader("Hidden/Film Grain");
    grain->colorNoiseShader = EffectShader("Hidden/Film Grain Color");
    // With every intensity at zero, the absent patterns cannot tint the image, so the background
    // colour is the expected result and only the tiling is put to the test.
    grain->grainMinimum = grain->grainMaximum = grain->scratchMinimum = grain->scratchMaximum = 0.0f;
    SetConsolePrintHook(&Console::Print);
    // The result is kept and checked after the hook is removed, so the hook is in place for the
    // drawn frame alone.
    const bool near = Near(Frame(), 0.2f, 0.4f, 0.6f);
    SetConsolePrintHook(nullptr);
    EXPECT_TRUE(near);
    EXPECT_EQ(exceptions, 0);
    EXPECT_TRUE(grain->get_enabled());
    grain->set_enabled(false);
}

TEST_F(ImageEffectsDrawnTest, OcclusionAsksForDepthAndNormalsAndNeedsAShaderOfExactlyFivePasses) {
    Background(Color(0.2f, 0.4f, 0.6f, 1));
    ScriptRef<DepthOcclusionEffect> occlusion = AddEffect<DepthOcclusionEffect>();
    // The request is there as soon as the component is added, before any frame. Only this bit is
    // tested, as the camera may have others set.
    EXPECT_EQ(int32_t(camera->get_depthTextureMode()) & 2, 2);
    occlusion->occlusionShader = EffectShader("Hidden/Invert Effect");   // one pass only
    OrvexTest::LogCapture log;
    EXPECT_TRUE(Near(Frame(), 0.2f, 0.4f, 0.6f));
    EXPECT_FALSE(occlusion->get_enabled());
    EXPECT_TRUE(log.Get().empty());
    // Five passes: a flat background occludes nothing, whatever the quality asked for.
    ScriptRef<DepthOcclusionEffect> flat = AddEffect<DepthOcclusionEffect>();
    flat->occlusionShader = EffectShader("Hidden/Depth Occlusion");
    flat->sampleQuality = DepthOcclusionEffect::SampleQuality(4);   // past the occlusion passes
    flat->downsampleFactor = 0;
    flat->distanceFalloff = 0.0f;
    EXPECT_TRUE(Near(Frame(), 0.2f, 0.4f, 0.6f));
    EXPECT_TRUE(flat->get_enabled());
    // The frame corrects both zeros in the fields, to 1 and 0.2, and the effect stays enabled.
    // Unusable settings are mended, while an unusable shader turns the effect off.
    EXPECT_EQ(flat->downsampleFactor, 1);
    EXPECT_FLOAT_EQ(flat->distanceFalloff, 0.2f);
    flat->set_enabled(false);
}

TEST_F(ImageEffectsDrawnTest, TheLookupEffectsPickTheStripsColourByBrightnessAndItsOffset) {
    // Four colours make a texel's centre (n + 0.5) / 4, so brightness 0.125 picks red and 0.875
    // picks yellow. An offset of 0.5 moves 0.125 to 0.625, the centre of the third texel, which is
    // blue.
    const ScriptRef<OrvexEngine::Texture2D> strip = Strip({Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 0, 1)});
    // Brightnesses at texels' centres, where the filtering takes one colour.
    Background(Color(0.125f, 0.125f, 0.125f, 1));
    ScriptRef<LookupTextureEffect> lookup = AddEffect<LookupTextureEffect>();
    lookup->shader = EffectShader("Hidden/Lookup Effect");
    lookup->lookupTexture = strip;
    EXPECT_TRUE(Near(Frame(), 1, 0, 0));   // dark: the strip's first quarter
    Background(Color(0.875f, 0.875f, 0.875f, 1));
    EXPECT_TRUE(Near(Frame(), 1, 1, 0));   // bright: its last
    // Were this effect left on, the next one would look up the brightness of a strip colour and
    // not of the background.
    lookup->set_enabled(false);
    ScriptRef<OffsetLookupTextureEffect> shifted = AddEffect<OffsetLookupTextureEffect>();
    shifted->shader = EffectShader("Hidden/Offset Lookup Effect");
    shifted->lookupTexture = strip;
    Background(Color(0.125f, 0.125f, 0.125f, 1));
    EXPECT_TRUE(Near(Frame(), 1, 0, 0));   // no offset by default
    shifted->lookupOffset = 0.5f;
    EXPECT_TRUE(Near(Frame(), 0, 0, 1));   // half the strip on: the third quarter
    EXPECT_FLOAT_EQ(shifted->get_material()->GetFloat("_LookupOffset"_s), 0.5f);
    EXPECT_EQ(HideFlagsOf(shifted->get_material()), 13);
    shifted->set_enabled(false);
}

// Adds the helpers for the effect that remembers the image's brightness from frame to frame. Tests
// draw with Frame() and then read the remembered value back from the effect's own texture.
class AdaptiveContrastDrawnTest : public ImageEffectsDrawnTest {
protected:
    // Fills in all four shaders, so a test of a faulty setup can start from a working effect and
    // spoil just one of them.
    ScriptRef<AdaptiveContrastEffect> AddContrast() {
        ScriptRef<AdaptiveContrastEffect> contrast = AddEffect<AdaptiveContrastEffect>();
        contrast->luminanceShader = EffectShader("Hidden/Contrast Luminance");
        contrast->reduceShader = EffectShader("Hidden/Contrast Reduce");
        contrast->adaptShader = EffectShader("Hidden/Contrast Adapt");
        contrast->applyShader = EffectShader("Hidden/Contrast Apply");
        return contrast;
    }
    // The remembered brightness, from its two bytes.
    float Remembered(const ScriptRef<AdaptiveContrastEffect>& contrast) {
        // There are two of these textures, and the active index tells which one holds the current
        // value.
        const Color pixel = PixelOf(contrast->AdaptationTexture(contrast->get_activeAdaptIndex()));
        // Red holds the coarse value and green the fraction of one red step. For 0.399 that is 101
        // of 255 in red and about 0.745 in green: 0.396 + 0.745 / 255 = 0.399.
        return pixel.r + pixel.g / 255.0f;
    }
};

TEST_F(AdaptiveContrastDrawnTest, AtFullRateTheRememberedBrightnessIsTheFramesMeanWithinTheLimits) {
    ScriptRef<AdaptiveContrastEffect> contrast = AddContrast();
    contrast->adaptationRate = 1.0f;
    // Each frame's mean is remembered at once and scaled to mid-grey.
    for (const auto& [grey, remembered] : {std::pair{0.4f, 0.4f}, {0.1f, 0.2f}, {0.9f, 0.6f}}) {
        // The remembered value is the mean held between 0.2 and 0.6, and the output is the grey
        // times 0.5 over that value. So 0.4 gives 0.5, 0.1 is remembered as 0.2 and gives 0.25,
        // and 0.9 is remembered as 0.6 and gives 0.75.
        Background(Color(grey, grey, grey, 1));
        EXPECT_TRUE(Near(Frame(), grey * 0.5f / remembered, grey * 0.5f / remembered, grey * 0.5f / remembered)) << grey;
        EXPECT_NEAR(Remembered(contrast), remembered, 1.0f / 255) << grey;
    }
    Background(Color(0.4f, 0.4f, 0.4f, 1));
    // A 3 x 1 frame reaches one pixel in a single halving.
    EXPECT_TRUE(Near(Frame(3, 1), 0.5f, 0.5f, 0.5f));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(HideFlagsOf(contrast->AdaptationTexture(i)), 13);
        EXPECT_EQ(contrast->AdaptationTexture(i)->get_width(), 1);
        EXPECT_EQ(contrast->AdaptationTexture(i)->get_height(), 1);
    }
    EXPECT_EQ(HideFlagsOf(contrast->get_applyMaterial()), 13);
    contrast->set_enabled(false);
}

TEST_F(AdaptiveContrastDrawnTest, AtTheDefaultRateTheRememberedBrightnessMovesALittleEachFrameAndDisablingDropsIt) {
    ScriptRef<AdaptiveContrastEffect> contrast = AddContrast();
    EXPECT_FLOAT_EQ(contrast->adaptationRate, 0.02f);
    // One frame at full rate sets the remembered value to 0.4, a known start for the slow steps
    // that follow.
    contrast->adaptationRate = 1.0f;
    Background(Color(0.4f, 0.4f, 0.4f, 1));
    Frame();
    contrast->adaptationRate = 0.02f;
    Background(Color(0.3f, 0.3f, 0.3f, 1));
    Frame();
    // Two frames of a sixtieth of a second each follow about a hundredth of the difference.
    const float remembered = Remembered(contrast);
    // From 0.4 towards 0.3, a hundredth of the gap per step gives 0.399 and then about 0.398. The
    // whole move is smaller than one step of an 8-bit channel, 0.0039, so it shows only because
    // the value is kept in two bytes.
    EXPECT_LT(remembered, 0.3996f);
    EXPECT_GT(remembered, 0.39f);
    // No rate at all still moves the value by the least blend.
    contrast->adaptationRate = 0.0f;
    Frame();
    // Red is the blend, raised from 0 to its least value of 0.01. Green and blue are the lower and
    // upper limits for the brightness.
    const Color params = contrast->get_adaptMaterial()->GetColor("_AdaptParams"_s);
    EXPECT_FLOAT_EQ(params.r, 0.01f);
    EXPECT_FLOAT_EQ(params.g, 0.2f);
    EXPECT_FLOAT_EQ(params.b, 0.6f);
    EXPECT_LT(Remembered(contrast), remembered);
    // Both references are taken before disabling, since afterwards the effect no longer gives out
    // the old objects and their destruction could not be checked.
    ScriptRef<OrvexEngine::RenderTexture> first = contrast->AdaptationTexture(0);
    ScriptRef<OrvexEngine::Material> apply = contrast->get_applyMaterial();
    contrast->set_enabled(false);
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(first));
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(apply));
    // Here the reference itself is empty: the effect has forgotten its texture as well as
    // destroyed it.
    EXPECT_FALSE(contrast->AdaptationTexture(0));
    contrast->set_enabled(true);
    // Enabling makes the textures at once, without waiting for a frame, and they are new objects.
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(contrast->AdaptationTexture(0)));
    EXPECT_NE(contrast->AdaptationTexture(0).Object(), first.Object());
    contrast->set_enabled(false);
}

TEST_F(AdaptiveContrastDrawnTest, AMissingOrUnsupportedShaderSwitchesItOffWithoutALogLine) {
    ScriptRef<AdaptiveContrastEffect> unsupported = AddContrast();
    // Each effect has a different shader spoilt, one unsupported and one absent, and the other
    // three in place. A single bad shader must be enough to switch the whole effect off.
    unsupported->reduceShader = UnsupportedShader();
    ScriptRef<AdaptiveContrastEffect> missing = AddContrast();
    missing->adaptShader = nullptr;
    OrvexTest::LogCapture log;
    Background(Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_TRUE(Near(Frame(), 0.2f, 0.4f, 0.6f));
    EXPECT_FALSE(unsupported->get_enabled());
    EXPECT_FALSE(missing->get_enabled());
    EXPECT_TRUE(log.Get().empty());
}

// A perspective camera at the origin looking along z over white boxes that the depth-and-normals
// pass sees.
class OcclusionDrawnTest : public ImageEffectsDrawnTest {
protected:
    void SetUp() override {
        ImageEffectsDrawnTest::SetUp();
        // The script mapper is shared by the tests, so the shader is registered under its name
        // only once, when the first test of this class is set up.
        static bool mapped = [] {
            ::Shader* depthNormals = OrvexTest::ProduceBuiltinShader(kDepthNormalsTextureShaderResourceName);
            OrvexTest::TestScriptMapper().AddShader(depthNormals, depthNormals->GetName());
            return true;
        }();
        ASSERT_TRUE(mapped);
        camera->set_orthographic(false);
        camera->set_fieldOfView(60);
        camera->set_nearClipPlane(0.3f);
        camera->set_farClipPlane(10);
        // With the camera at the origin looking along z, a box's z coordinate is also its depth.
        camera->get_transform()->set_position(OrvexEngine::Vector3(0, 0, 0));
        Background(Color(0, 0, 0, 1));
    }
    // A box of the size, turned about the vertical by `yaw` degrees, its front face's centre at `front`.
    void AddBox(OrvexEngine::Vector3 front, float yaw, OrvexEngine::Vector3 size) {
        ::Mesh* cube = MakeCubeMesh(*m_Built, "Cube", 0.5f);
        // The fragment program writes plain white without any lighting, so whatever is darker in a
        // frame has been darkened by the occlusion effect.
        static ::Shader* white = OrvexTest::MakeShader(
            "Shader \"Test/Opaque White\" { SubShader { Tags { \"RenderType\" = \"Opaque\" } Pass {\n" +
            BuiltinPassPrograms("lowp float unused;", "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                                "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; unused = 0.0; }",
                                "void main() { gl_FragColor = vec4(1.0); }") + "\n} } }");
        ScriptRef<OrvexEngine::GameObject> box = MakeObject("Box");
        const OrvexEngine::Quaternion turn = OrvexEngine::Quaternion::Euler(0, yaw, 0);
        box->get_transform()->set_rotation(turn);
        // The mesh is a cube with sides of length 1, so the scale is the box's size in units.
        box->get_transform()->set_localScale(size);
        // The position is the box's centre, so it lies half the depth behind the front face, along
        // the turned axis. A front at z 4 with depth 0.5 and no turn puts the centre at 4.25.
        box->get_transform()->set_position(front + turn * OrvexEngine::Vector3(0, 0, size.z * 0.5f));
        box->AddComponent<OrvexEngine::MeshFilter>()->set_sharedMesh(ScriptRef<OrvexEngine::Mesh>::FromObject(ObjectToScriptingObject(cube)));
        box->AddComponent<OrvexEngine::MeshRenderer>()->set_sharedMaterial(New<OrvexEngine::Material>(
            ScriptRef<OrvexEngine::Shader>::FromObject(ObjectToScriptingObject(white))));
    }
    // The noise texture is picked by position, the third that the builder returns, so reordering
    // the builder's textures would hand the effect a different one. A shorter list makes at()
    // throw.
    ScriptRef<DepthOcclusionEffect> AddOcclusion() {
        ScriptRef<DepthOcclusionEffect> occlusion = AddEffect<DepthOcclusionEffect>();
        occlusion->occlusionShader = EffectShader("Hidden/Depth Occlusion");
        ::Texture2D* noise = MakeImageEffectTextures(*m_Built).at(2);
        occlusion->noiseTexture = ScriptRef<OrvexEngine::Texture>::FromObject(ObjectToScriptingObject(noise));
        return occlusion;
    }
};

TEST_F(OcclusionDrawnTest, TheMiddleOfAFlatWallFacingTheCameraStaysLit) {
    // At distance 4 a field of view of 60 degrees sees about 2.3 units to each side of the middle.
    // The wall reaches 4, so no edge or background comes into the frame.
    AddBox(OrvexEngine::Vector3(0, 0, 4), 0, OrvexEngine::Vector3(8, 8, 0.5f));
    ScriptRef<DepthOcclusionEffect> occlusion = AddOcclusion();
    EXPECT_TRUE(Near(Frame(), 1, 1, 1));
    EXPECT_TRUE(occlusion->get_enabled());
    occlusion->set_enabled(false);
}

TEST_F(OcclusionDrawnTest, TheCreaseBetweenTwoBoxesDarkens) {
    // Two walls at right angles meet 4 ahead, their join going away from the camera.
    const float s = 0.70710678f;
    // Each wall's centre lies 1.5 from the join, measured along the wall, and half its width is
    // 1.75. The walls thus overlap by 0.25 past the join, leaving no gap there for the black
    // background to show through.
    AddBox(OrvexEngine::Vector3(-1.5f * s, 0, 4 - 1.5f * s), -45, OrvexEngine::Vector3(3.5f, 8, 0.5f));
    AddBox(OrvexEngine::Vector3(1.5f * s, 0, 4 - 1.5f * s), 45, OrvexEngine::Vector3(3.5f, 8, 0.5f));
    // A frame without the effect must be pure white in the middle, which proves that the darkness
    // found later comes from the effect.
    EXPECT_TRUE(Near(Frame(), 1, 1, 1));
    ScriptRef<DepthOcclusionEffect> occlusion = AddOcclusion();
    const Pixel crease = Frame();
    EXPECT_TRUE(occlusion->get_enabled());
    // Darker than white, and than the walls away from it, which a flat wall's share of nearer
    // points darkens only a little.
    const Pixel left = Probe(-12, 0), right = Probe(12, 0);
    EXPECT_LT(crease[0], 225) << "crease " << crease[0];
    // Compared with the darker of the two walls, with 15 steps to spare, so an effect that merely
    // dims the whole image does not pass.
    EXPECT_LT(crease[0] + 15, std::min(left[0], right[0])) << "crease " << crease[0] << ", walls " << left[0] << " " << right[0];
    occlusion->set_enabled(false);
}

}  // namespace ORVEX_FILE_ID
}  // namespace
