// Render textures (lazy surfaces, setters refused once created, load clamps, the active target)
// and the temporary pool (reuse by description, release checks, collection after 15 frames).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/TextureIdMap.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

bool Logged(const LogCapture& log, const std::string& text) {
    for (const LoggedMessage& message : log.Get())
        if (message.message.find(text) != std::string::npos) return true;
    return false;
}

class RenderTextureTest : public DrawingTest {
protected:
    RenderTexture& Make(int width, int height) {
        RenderTexture& texture = *static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
        texture.Reset();
        texture.SetWidth(width);
        texture.SetHeight(height);
        KeepForCleanup(texture);
        return texture;
    }
};

TEST_F(RenderTextureTest, SurfacesAreMadeAtFirstUseAndSettersWaitForARelease) {
    RenderTexture& texture = Make(32, 32);
    texture.FinishLoad(kAwakeFromInstantiate);
    EXPECT_FALSE(texture.IsCreated());
    EXPECT_EQ(RenderTexture::GetCreated(&texture), &texture);
    EXPECT_TRUE(texture.IsCreated());
    EXPECT_EQ(texture.GetMemorySize(), 32 * 32 * 4 + 32 * 32 * 4);
    {
        LogCapture log;
        texture.SetWidth(64);
        EXPECT_TRUE(Logged(log, "Resizing of render texture that is loaded not supported!"));
    }
    EXPECT_EQ(texture.GetDataWidth(), 32);
    texture.Release();
    texture.SetWidth(64);
    EXPECT_EQ(texture.GetDataWidth(), 64);
    EXPECT_FLOAT_EQ(texture.GetTexelSizeX(), 1.0f / 64.0f);
}

TEST_F(RenderTextureTest, LoadingClampsTheDescription) {
    struct Case {
        int side;
        int wrapBefore;
        int wrapAfter;
    };
    const Case cases[] = {{100, kTexWrapRepeat, kTexWrapClamp}, {128, kTexWrapRepeat, kTexWrapRepeat}};
    for (const Case& c : cases) {
        RenderTexture& texture = Make(c.side, c.side);
        texture.GetSettings().m_WrapMode = c.wrapBefore;
        texture.FinishLoad(kAwakeFromInstantiate);
        EXPECT_EQ(texture.GetWrapMode(), c.wrapAfter) << c.side;
    }
    RenderTexture& zero = Make(0, -5);
    zero.FinishLoad(kAwakeFromInstantiate);
    EXPECT_EQ(zero.GetDataWidth(), 1);
    EXPECT_EQ(zero.GetDataHeight(), 1);
    LogCapture log;
    zero.SetAntiAliasing(3);
    EXPECT_TRUE(Logged(log, "Invalid antiAliasing value (must be 1, 2, 4 or 8)"));
    EXPECT_EQ(zero.GetAntiAliasing(), 1);
}

// Written, read into a fresh texture and written again: the same bytes.
TEST_F(RenderTextureTest, TheSerializedFormRoundTripsByteForByte) {
    RenderTexture& source = Make(32, 16);
    source.SetName("Target");
    source.SetAntiAliasing(2);
    source.SetDepthFormat(2);
    source.SetMipMap(true);
    source.SetFilterMode(1);
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source);
    RenderTexture& copy = Make(1, 1);
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(copy, bytes);
    EXPECT_FALSE(result.corrupt);
    EXPECT_EQ(result.end, bytes.size());
    EXPECT_EQ(copy.GetDataWidth(), 32);
    EXPECT_EQ(copy.GetDataHeight(), 16);
    EXPECT_EQ(copy.GetAntiAliasing(), 2);
    const dynamic_array<uint8_t> again = SerializeTest::WriteToBytes(copy);
    ASSERT_EQ(again.size(), bytes.size());
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), again.begin()));
}

TEST_F(RenderTextureTest, TooLargeSizesHalveWhenPowerOfTwoAndFailOtherwise) {
    const int limit = gGraphicsCaps.renderBufferSizeLimit;
    gGraphicsCaps.renderBufferSizeLimit = 256;
    RenderTexture& pot = Make(512, 512);
    pot.FinishLoad(kAwakeFromInstantiate);
    EXPECT_TRUE(pot.Create());
    EXPECT_EQ(pot.GetDataWidth(), 256);
    RenderTexture& npot = Make(300, 200);
    npot.FinishLoad(kAwakeFromInstantiate);
    LogCapture log;
    EXPECT_FALSE(npot.Create());
    EXPECT_TRUE(Logged(log, "RenderTexture.Create failed: requested size is too large."));
    EXPECT_FALSE(npot.IsCreated());
    // A target that cannot be made leaves the back buffer active.
    GetGfxDevice().BeginFrame();
    RenderTexture::SetActive(&npot);
    EXPECT_EQ(RenderTexture::GetActive(), nullptr);
    GetGfxDevice().EndFrame();
    gGraphicsCaps.renderBufferSizeLimit = limit;
}

TEST_F(RenderTextureTest, ReleasingTheActiveTargetWarnsAndLeavesTheBackBuffer) {
    RenderTexture& texture = Make(16, 16);
    texture.FinishLoad(kAwakeFromInstantiate);
    GetGfxDevice().BeginFrame();
    RenderTexture::SetActive(&texture);
    EXPECT_EQ(RenderTexture::GetActive(), &texture);
    {
        LogCapture log;
        texture.Release();
        size_t warnings = 0;
        for (const LoggedMessage& message : log.Get())
            warnings += message.message == "Releasing render texture that is set to be RenderTexture.active!";
        EXPECT_EQ(warnings, 1u);
    }
    EXPECT_EQ(RenderTexture::GetActive(), nullptr);
    RenderTexture::SetActive(nullptr);
    GetGfxDevice().EndFrame();
}

// The object a script's log handler destroys when told of a line.
int s_DestroyedOnLog = 0;

void DestroyOnLog(const char*, const char*, int) {
    if (s_DestroyedOnLog != 0) Object::DestroySingleObject(Object::IDToPointer(std::exchange(s_DestroyedOnLog, 0)));
}

// A script told that the active target is released destroys it: the release stops there, and
// the back buffer is the target.
TEST_F(RenderTextureTest, AnActiveTargetALogHandlerDestroysAsItIsReleasedIsLeft) {
    auto& texture = *static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
    texture.Reset();
    texture.SetWidth(16);
    texture.SetHeight(16);
    texture.FinishLoad(kAwakeFromInstantiate);
    GetGfxDevice().BeginFrame();
    RenderTexture::SetActive(&texture);
    ASSERT_EQ(RenderTexture::GetActive(), &texture);
    s_DestroyedOnLog = texture.GetInstanceID();
    {
        LogCapture log;
        SetScriptLogCallback(&DestroyOnLog, false);
        texture.Release();
        SetScriptLogCallback(nullptr, false);
    }
    EXPECT_EQ(s_DestroyedOnLog, 0);
    EXPECT_EQ(RenderTexture::GetActive(), nullptr);
    RenderTexture::SetActive(nullptr);
    GetGfxDevice().EndFrame();
}

// Released and made again within one frame, a texture becomes the target again and takes the
// drawing; a released texture given as the target is made again on the spot.
TEST_F(RenderTextureTest, ATextureReleasedAndMadeAgainInAFrameIsTheTargetAgain) {
    RenderTexture& texture = Make(16, 16);
    texture.FinishLoad(kAwakeFromInstantiate);
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    for (int round = 0; round < 3; ++round) {
        RenderTexture::SetActive(&texture);
        ASSERT_EQ(RenderTexture::GetActive(), &texture) << round;
        const float colour[4] = {0.0f, round / 2.0f, 1.0f, 1.0f};
        device.Clear(kGfxClearAll, colour, 1.0f, 0);
        EXPECT_TRUE(PixelNear(ReadPixel(15, 15), 0, round * 255 / 2, 255, 255)) << round;
        RenderTexture::SetActive(nullptr);
        texture.Release();
        EXPECT_FALSE(texture.IsCreated());
        if (round == 1) {
            EXPECT_TRUE(texture.Create());
        }
    }
    device.EndFrame();
}

// A texture read from a file whose bytes were edited: `edit` gets the stored width, followed by the
// height, anti-aliasing, depth and colour format (int32 each) and the mip, mip generation and sRGB
// flags (a byte each).
template <class Edit>
RenderTexture& ReadEdited(RenderTexture& source, RenderTexture& copy, Edit edit) {
    source.SetColorFormat(kRTFormatRGHalf);
    dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(source);
    const int32_t fields[5] = {source.GetDataWidth(), source.GetDataHeight(), 1, source.GetDepthFormat(), kRTFormatRGHalf};
    auto at = std::search(bytes.begin(), bytes.end(), reinterpret_cast<const uint8_t*>(fields),
                          reinterpret_cast<const uint8_t*>(fields + 5));
    EXPECT_NE(at, bytes.end());
    if (at != bytes.end()) edit(&*at);
    EXPECT_FALSE(SerializeTest::ReadFromBytes(copy, bytes).corrupt);
    return copy;
}

// The same with the depth and colour format fields holding the given codes.
RenderTexture& ReadWithFormatCodes(RenderTexture& source, RenderTexture& copy, int depthCode, int colorCode) {
    const int32_t codes[2] = {depthCode, colorCode};
    return ReadEdited(source, copy, [&](uint8_t* stored) { std::memcpy(stored + 3 * sizeof(int32_t), codes, sizeof(codes)); });
}

RenderTexture& ReadWithFormatCode(RenderTexture& source, RenderTexture& copy, int code) {
    return ReadWithFormatCodes(source, copy, source.GetDepthFormat(), code);
}

// Draws into the texture (a clear) and back: GL reports nothing for a texture the device could make.
void ExpectDrawnIntoWithoutGLErrors(RenderTexture& texture) {
    LogCapture log;
    RenderTexture::SetActive(&texture);
    ASSERT_EQ(RenderTexture::GetActive(), &texture);
    const float colour[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    GetGfxDevice().Clear(kGfxClearAll, colour, 1.0f, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
}

// Runs `check` in a frame for each depth format the device draws into.
template <class Check>
void ForEachDrawnDepthFormat(Check&& check) {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    for (int format : {int(kRTFormatDepth), int(kRTFormatShadowMap)}) {
        if (!gGraphicsCaps.renderableFormats[format]) continue;
        SCOPED_TRACE(testing::Message() << "format " << format);
        check(format);
    }
    device.EndFrame();
}

// Whether GL samples the texture through its mip levels.
bool SampledThroughMips(const RenderTexture& texture) {
    gGL.BindTexture(GL_TEXTURE_2D, TextureIdMap::QueryNativeTexture(texture.GetTextureID()));
    GLint filter = 0;
    gGL.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    gGL.BindTexture(GL_TEXTURE_2D, 0);
    return filter != GL_LINEAR && filter != GL_NEAREST;
}

// The default and default HDR codes a script or a file gives take the device's formats, so the
// texture is made in a format the device draws into: on the ES 2.0 device they made a texture of
// no GL format, which drew nothing and raised GL errors.
TEST_F(RenderTextureTest, TheDefaultFormatCodesTakeTheDevicesFormats) {
    GfxDevice& device = GetGfxDevice();
    const int cases[][2] = {{kRTFormatDefault, device.GetDefaultRenderTextureFormat()},
                            {kRTFormatDefaultHDR, device.GetDefaultHDRRenderTextureFormat()}};
    device.BeginFrame();
    for (const auto& c : cases)
        for (bool fromFile : {false, true}) {
            SCOPED_TRACE(testing::Message() << c[0] << (fromFile ? " from a file" : " from a script"));
            RenderTexture* texture = &Make(16, 16);
            if (fromFile)
                texture = &ReadWithFormatCode(*texture, Make(1, 1), c[0]);
            else
                texture->SetColorFormat(c[0]);
            texture->FinishLoad(kAwakeFromInstantiate);
            EXPECT_EQ(texture->GetColorFormat(), c[1]);
            LogCapture log;
            RenderTexture::SetActive(texture);
            ASSERT_EQ(RenderTexture::GetActive(), texture);
            const float colour[4] = {0.0f, 1.0f, 0.0f, 1.0f};
            device.Clear(kGfxClearAll, colour, 1.0f, 0);
            RenderTexture::SetActive(nullptr);
            // GL reports a texture of no format, and a clear of a framebuffer that is incomplete.
            EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
        }
    device.EndFrame();
}

// A depth format code outside none, 16 and 24 bits, read from a file, is brought to the nearest
// of them, as anti-aliasing is: the ES 3.0 device made a depth buffer of no GL format for it, and
// every draw into the texture went to an incomplete framebuffer.
TEST_F(RenderTextureTest, ADepthFormatCodeOutOfRangeFromAFileTakesTheNearestDepth) {
    GfxDevice& device = GetGfxDevice();
    const int cases[][2] = {{-1, kRTDepthNone}, {3, kRTDepth24}, {7, kRTDepth24}, {INT32_MAX, kRTDepth24}};
    device.BeginFrame();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "depth code " << c[0]);
        RenderTexture& texture = ReadWithFormatCodes(Make(16, 16), Make(1, 1), c[0], kRTFormatARGB32);
        texture.FinishLoad(kAwakeFromInstantiate);
        EXPECT_EQ(texture.GetDepthFormat(), c[1]);
        ExpectDrawnIntoWithoutGLErrors(texture);
    }
    device.EndFrame();
}

// A texture read with its sRGB flag set is made with plain storage on a device without sRGB
// textures: the ES 2.0 device asked GL for sRGB storage it does not have, which drew nothing.
TEST_F(RenderTextureTest, AnSRGBTextureFromAFileDrawsOnADeviceWithoutSRGBTextures) {
    if (gGraphicsCaps.srgbTextures) GTEST_SKIP() << "the device has sRGB textures";
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    RenderTexture& texture = ReadEdited(Make(16, 16), Make(1, 1), [](uint8_t* stored) {
        const int32_t argb = kRTFormatARGB32;
        std::memcpy(stored + 4 * sizeof(int32_t), &argb, sizeof(argb));
        stored[5 * sizeof(int32_t) + 2] = 1;
    });
    texture.FinishLoad(kAwakeFromInstantiate);
    ASSERT_TRUE(texture.GetSRGBReadWrite());
    ExpectDrawnIntoWithoutGLErrors(texture);
    device.EndFrame();
}

// A depth texture asked for with anti-aliasing renders single-sampled into a depth texture that
// can be sampled: on the ES 3.0 device its depth went into a multisampled renderbuffer, the texture
// never got storage, and every change of target tried to resolve a colour surface it has not,
// through a framebuffer with nothing attached.
TEST_F(RenderTextureTest, AnAntiAliasedDepthTextureIsMadeSingleSampled) {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    for (int format : {int(kRTFormatDepth), int(kRTFormatShadowMap)}) {
        if (!gGraphicsCaps.renderableFormats[format]) continue;
        RenderTexture& texture = Make(16, 16);
        texture.SetColorFormat(format);
        texture.SetDepthFormat(kRTDepth24);
        texture.SetAntiAliasing(4);
        texture.FinishLoad(kAwakeFromInstantiate);
        LogCapture log;
        RenderTexture::SetActive(&texture);
        ASSERT_EQ(RenderTexture::GetActive(), &texture) << format;
        const float colour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        device.Clear(kGfxClearDepth, colour, 0.5f, 0);
        RenderTexture::SetActive(nullptr);
        EXPECT_TRUE(log.Get().empty()) << format << ": " << log.Get().front().message;
    }
    device.EndFrame();
}

// A depth texture a script asks for with no depth bits (as new RenderTexture(w, h, 0, Depth)) still
// has a depth surface, which is the texture: on the ES 3.0 device it had none, its framebuffer had
// nothing attached, and every draw into it went nowhere.
TEST_F(RenderTextureTest, ADepthTextureAskedForWithoutDepthBitsIsDrawnInto) {
    ForEachDrawnDepthFormat([this](int format) {
        RenderTexture& texture = Make(16, 16);
        texture.SetColorFormat(format);
        texture.SetDepthFormat(kRTDepthNone);
        texture.FinishLoad(kAwakeFromInstantiate);
        ExpectDrawnIntoWithoutGLErrors(texture);
        EXPECT_EQ(texture.GetDepthFormat(), kRTDepthNone);
    });
}

// A texture asked for with mip maps that its surface cannot have (a side other than a power of two,
// or multisampling) is sampled without mip filtering: with it, GL took the one-level texture for
// incomplete and every draw that sampled it read black.
TEST_F(RenderTextureTest, ATargetMadeWithoutMipsIsNotSampledThroughThem) {
    struct Case {
        int side, samples;
        bool mips;
    } cases[] = {{32, 1, true}, {33, 1, false}, {32, 4, !gGraphicsCaps.multisampleAvailable}};
    for (const Case& c : cases) {
        RenderTexture& texture = Make(c.side, c.side);
        texture.SetMipMap(true);
        texture.SetAntiAliasing(c.samples);
        texture.FinishLoad(kAwakeFromInstantiate);
        ASSERT_TRUE(texture.Create());
        EXPECT_EQ(SampledThroughMips(texture), c.mips) << c.side << " x " << c.samples;
    }
}

// A texture loaded with mip maps that a script then turns into a depth texture has none, as one
// loaded with a depth format has: the ES 2.0 device made mip maps of a colour texture the target
// does not have each time it was left (a GL error), and both devices sampled the depth texture
// through mip maps it never had, so it read as nothing.
TEST_F(RenderTextureTest, AMipmappedTextureTurnedIntoADepthTextureHasNoMips) {
    ForEachDrawnDepthFormat([this](int format) {
        RenderTexture& texture = Make(16, 16);
        texture.SetMipMap(true);
        texture.FinishLoad(kAwakeFromInstantiate);
        texture.SetColorFormat(format);
        EXPECT_FALSE(texture.HasMipMap());
        ExpectDrawnIntoWithoutGLErrors(texture);
        // The back buffer is bound at its first use, and the target left then.
        LogCapture log;
        const float colour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        GetGfxDevice().Clear(kGfxClearDepth, colour, 1.0f, 0);
        EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
        EXPECT_FALSE(SampledThroughMips(texture));
    });
}

// A texture of one of the integer formats with mip maps (as a file may give) is drawn into and left
// without a GL error: GL makes no mip maps of integer pixels, and the ES 3.0 device asked it to at
// the texture's creation and each time it was left.
TEST_F(RenderTextureTest, AnIntegerTextureWithMipsIsDrawnIntoWithoutGLErrors) {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    // The four-, two- and one-channel 32-bit integer formats.
    for (int format : {17, 18, 19}) {
        if (!gGraphicsCaps.renderableFormats[format]) continue;
        SCOPED_TRACE(testing::Message() << "format " << format);
        RenderTexture& texture = Make(16, 16);
        texture.SetColorFormat(format);
        texture.SetMipMap(true);
        texture.FinishLoad(kAwakeFromInstantiate);
        LogCapture log;
        ASSERT_TRUE(texture.Create());
        EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
        ExpectDrawnIntoWithoutGLErrors(texture);
    }
    device.EndFrame();
}

class TemporaryPoolTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        CreateRenderBufferManager();
    }
    void TearDown() override {
        DestroyRenderBufferManager();
        DrawingTest::TearDown();
    }
    RenderTexture* Get(int width, int height, int flags = 0, int readWrite = kTempBufferLinear, int samples = 1) {
        return GetRenderBufferManager().GetTempBuffer(width, height, kRTDepth24, kRTFormatARGB32, flags, readWrite, samples);
    }
};

TEST_F(TemporaryPoolTest, AReleasedTextureIsGivenAgainForTheSameDescription) {
    RenderBufferManager& pool = GetRenderBufferManager();
    RenderTexture* first = Get(64, 64);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->GetName(), "TempBuffer 1");
    EXPECT_EQ(first->GetWrapMode(), kTexWrapClamp);
    pool.ReleaseTempBuffer(first);
    EXPECT_EQ(Get(64, 64), first);
    RenderTexture* second = Get(64, 64);
    EXPECT_STREQ(second->GetName(), "TempBuffer 2");
    pool.ReleaseTempBuffer(first);
    pool.ReleaseTempBuffer(second);
    // Differing only in anti-aliasing, the depth variant or sRGB makes a new texture.
    RenderTexture* antiAliased = Get(64, 64, 0, kTempBufferLinear, 2);
    RenderTexture* variant = Get(64, 64, kTempBufferDepthVariant);
    EXPECT_NE(antiAliased, first);
    EXPECT_NE(antiAliased, second);
    EXPECT_NE(variant, first);
    EXPECT_NE(variant, second);
    EXPECT_EQ(pool.GetFreeCount(), 2u);
}

// The same from the pool (GetTemporary(w, h, 0, Depth)): drawn into, and given again for the
// depth it was asked with.
TEST_F(TemporaryPoolTest, ADepthTextureAskedForWithoutDepthBitsIsDrawnIntoAndGivenAgain) {
    RenderBufferManager& pool = GetRenderBufferManager();
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    for (int format : {int(kRTFormatDepth), int(kRTFormatShadowMap)}) {
        if (!gGraphicsCaps.renderableFormats[format]) continue;
        SCOPED_TRACE(testing::Message() << "format " << format);
        RenderTexture* texture = pool.GetTempBuffer(16, 16, kRTDepthNone, format, 0, kTempBufferLinear, 1);
        ASSERT_NE(texture, nullptr);
        ExpectDrawnIntoWithoutGLErrors(*texture);
        pool.ReleaseTempBuffer(texture);
        EXPECT_EQ(pool.GetTempBuffer(16, 16, kRTDepthNone, format, 0, kTempBufferLinear, 1), texture);
        pool.ReleaseTempBuffer(texture);
    }
    device.EndFrame();
}

TEST_F(TemporaryPoolTest, FreeTexturesLiveFifteenCollectionsAndLoadingDropsThemAll) {
    RenderBufferManager& pool = GetRenderBufferManager();
    RenderTexture* texture = Get(32, 32);
    const int id = texture->GetInstanceID();
    pool.ReleaseTempBuffer(texture);
    for (int frame = 0; frame < 15; ++frame) pool.GarbageCollect(15);
    ASSERT_NE(Object::IDToPointer(id), nullptr);
    EXPECT_EQ(Get(32, 32), texture);
    pool.ReleaseTempBuffer(texture);
    for (int frame = 0; frame < 16; ++frame) pool.GarbageCollect(15);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_EQ(pool.GetFreeCount(), 0u);

    pool.ReleaseTempBuffer(Get(16, 16));
    pool.ReleaseTempBuffer(Get(8, 8));
    pool.GarbageCollect(0);
    EXPECT_EQ(pool.GetFreeCount(), 0u);
}

TEST_F(TemporaryPoolTest, InvalidRequestsGiveNothingAndADoubleReleaseIsReported) {
    RenderBufferManager& pool = GetRenderBufferManager();
    EXPECT_EQ(Get(64, 32, kTempBufferCube), nullptr);
    EXPECT_EQ(Get(64, 64, 0, kTempBufferLinear, 3), nullptr);
    EXPECT_EQ(Get(0, 0), nullptr);  // no camera is current
    RenderTexture* texture = Get(16, 16);
    pool.ReleaseTempBuffer(texture);
    LogCapture log;
    pool.ReleaseTempBuffer(texture);
    EXPECT_TRUE(Logged(log, "Attempting to release RenderTexture that were not gotten as a temp buffer"));
}

TEST_F(TemporaryPoolTest, ASizeBelowOneTakesTheCurrentCamerasSize) {
    SetCurrentCameraPixelSizeQuery([](int& width, int& height) {
        width = 64;
        height = 48;
        return true;
    });
    RenderTexture* half = Get(-2, -2);
    SetCurrentCameraPixelSizeQuery(nullptr);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->GetDataWidth(), 32);
    EXPECT_EQ(half->GetDataHeight(), 24);
}

// A fraction of the camera too small for a pixel, or the smallest int, asks for one pixel: the
// texture was 1 x 1 once loaded, so it never matched the request again and each frame made another.
TEST_F(TemporaryPoolTest, ACameraFractionBelowOnePixelGivesOnePixelAndIsPooled) {
    RenderBufferManager& pool = GetRenderBufferManager();
    SetCurrentCameraPixelSizeQuery([](int& width, int& height) {
        width = 64;
        height = 48;
        return true;
    });
    RenderTexture* tiny = Get(-1000, std::numeric_limits<int>::min());
    ASSERT_NE(tiny, nullptr);
    EXPECT_EQ(tiny->GetDataWidth(), 1);
    EXPECT_EQ(tiny->GetDataHeight(), 1);
    pool.ReleaseTempBuffer(tiny);
    EXPECT_EQ(Get(-1000, std::numeric_limits<int>::min()), tiny);
    SetCurrentCameraPixelSizeQuery(nullptr);
}

// The byte count of a huge target reaches the 64-bit statistic whole; a side not yet clamped by
// loading counts nothing.
TEST(RenderTextureMemory, SizesPastTwoGigabytesAndNegativeSidesAreCountedSoundly) {
    const int64_t side = 16384;
    EXPECT_EQ(RenderTexture::ComputeMemorySize(16384, 16384, 1, kRTFormatARGBFloat, kRTDepth24, kTexDim2D, false, 8),
              side * side * (16 + 4) * 8);
    EXPECT_EQ(RenderTexture::ComputeMemorySize(8192, 8192, 1, kRTFormatARGB32, kRTDepth16, kTexDimCUBE, true, 1),
              8192LL * 8192 * 4 * 6 + 8192LL * 8192 * 4 * 6 / 3 + 8192LL * 8192 * 2);
    for (const int width : {-5, 0})
        EXPECT_EQ(RenderTexture::ComputeMemorySize(width, -7, 1, kRTFormatARGB32, kRTDepth24, kTexDim2D, false, 1), 0)
            << width;
    EXPECT_EQ(RenderTexture::ComputeMemorySize(4, 4, -3, kRTFormatARGB32, 0, kTexDim3D, false, 1), 0);
    EXPECT_EQ(RenderTexture::ComputeMemorySize(4, 4, 1, kRTFormatARGB32, 0, kTexDim2D, false, -2), 0);
}

// A depth texture is made single-sampled with at least 16 bits, and the statistic the shadows
// take their free video memory from counts it so; a plain target counts every sample.
TEST_F(RenderTextureTest, TheMemoryStatisticCountsTheSurfacesAsMade) {
    struct Case {
        int colorFormat, depthFormat, antiAliasing;
        int64_t bytesPerPixel;
        bool sampled;
    };
    const Case cases[] = {
        {kRTFormatDepth, kRTDepthNone, 1, 2, gGraphicsCaps.depthTextures},
        {kRTFormatDepth, kRTDepthNone, 4, 2, gGraphicsCaps.depthTextures},
        {kRTFormatDepth, kRTDepth24, 4, 4, gGraphicsCaps.depthTextures},
        {kRTFormatShadowMap, kRTDepthNone, 2, 2, gGraphicsCaps.shadowSamplers},
        {kRTFormatARGB32, kRTDepthNone, 1, 4, true},
        {kRTFormatARGB32, kRTDepth16, 1, 4 + 2, true},
    };
    for (const Case& c : cases) {
        if (!c.sampled) continue;
        RenderTexture& texture = Make(32, 16);
        texture.SetColorFormat(c.colorFormat);
        texture.SetDepthFormat(c.depthFormat);
        texture.SetAntiAliasing(c.antiAliasing);
        texture.FinishLoad(kAwakeFromInstantiate);
        const int64_t before = RenderTexture::GetTotalMemory();
        ASSERT_TRUE(texture.Create()) << c.colorFormat;
        EXPECT_EQ(RenderTexture::GetTotalMemory() - before, 32 * 16 * c.bytesPerPixel)
            << c.colorFormat << " " << c.depthFormat << " " << c.antiAliasing;
        EXPECT_EQ(texture.GetMemorySize(), 32 * 16 * c.bytesPerPixel);
        texture.Release();
        EXPECT_EQ(RenderTexture::GetTotalMemory(), before);
    }
}

// Outside linear rendering an sRGB request never matches the texture it made.
TEST_F(TemporaryPoolTest, SRGBRequestsOutsideLinearRenderingEachMakeANewTexture) {
    RenderBufferManager& pool = GetRenderBufferManager();
    // Not the device's HDR format, which never counts as sRGB.
    auto get = [&pool] { return pool.GetTempBuffer(16, 16, kRTDepth24, kRTFormatRGB565, 0, kTempBufferSRGB, 1); };
    RenderTexture* first = get();
    EXPECT_FALSE(first->GetSRGBReadWrite());
    pool.ReleaseTempBuffer(first);
    EXPECT_NE(get(), first);
}

}}  // namespace ::ORVEX_FILE_ID
