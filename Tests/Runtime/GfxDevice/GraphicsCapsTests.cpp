/*
 * Checks the GraphicsCaps record in two ways: by what a real probe of Mesa's software renderer
 * puts into it, and by what the helpers around it return for made-up strings and numbers. The
 * first test reads the global gGraphicsCaps, while the later probing tests fill a local record
 * from the running context. Expectations that differ between ES 2.0 and ES 3.0 compare against
 * IsES3Device, so the same tests serve a run on either device. The tests of driver detail, vendor
 * flags, clamps, defaults and derived caps feed in their own values and need no answer from the
 * driver.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/GfxDevice/GLES20/GLES20Caps.h"
#include "Runtime/GfxDevice/GLES30/GLES30Caps.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

// Prints the record before the checks run, so a failing run shows every probed value together and
// not just the one that differed.
void PrintProbe(const GraphicsCaps& caps) {
    std::printf("probe: renderer \"%s\" vendor \"%s\" version \"%s\" driver \"%s\"\n", caps.glRenderer.c_str(),
                caps.glVendor.c_str(), caps.glVersion.c_str(), caps.glDriverDetail.c_str());
    std::printf("probe: shaderLevel %d textureUnits %d textureSize %d cubeMapSize %d renderBufferSize %d "
                "vertexAttribs %d varyings %d anisotropy %d\n",
                caps.shaderLevel, caps.textureUnitLimit, caps.textureSizeLimit, caps.cubeMapSizeLimit,
                caps.renderBufferSizeLimit, caps.vertexAttribLimit, caps.varyingVectorLimit, caps.anisotropyLimit);
    // The three dxt flags print as one run of digits: 110 would mean that formats 10 and 11 are
    // present and 12 is absent.
    std::printf("probe: dxt %d%d%d etc1 %d pvrtc %d atc %d depthTextures %d packedDepthStencil %d discard %d "
                "mapBuffer %d multisample %d srgb %d lodBias %d debugMarkers %d khrDebug %d\n",
                caps.textureFormats[10], caps.textureFormats[11], caps.textureFormats[12], caps.textureFormats[34],
                caps.textureFormats[30], caps.textureFormats[35], caps.depthTextures, caps.stencilAvailable,
                caps.framebufferDiscard, caps.bufferMapping, caps.multisampleAvailable, caps.srgbTextures,
                caps.lodBiasExt, caps.debugMarkers, caps.khrDebug);
    // Each pair is index:flag, with the index being the render texture format.
    std::printf("probe: renderable");
    for (int i = 0; i < kRenderTextureFormatFlagCount; ++i) std::printf(" %d:%d", i, caps.renderableFormats[i]);
    std::printf("\n");
}

// What Mesa's software renderer offers the device under test; a Mesa update that changes it fails here.
TEST(GraphicsCaps, ProbeOnMesaMatchesWhatMesaOffers) {
    const GraphicsCaps& caps = gGraphicsCaps;
    const bool es3 = OrvexTest::IsES3Device();
    PrintProbe(caps);
    EXPECT_NE(caps.glRenderer.find("llvmpipe"), std::string::npos) << caps.glRenderer;
    // rfind with position 0 can match at the start alone, so a result of 0 means the version
    // begins with this text.
    EXPECT_EQ(caps.glVersion.rfind("OpenGL ES 3.2 Mesa", 0), 0u) << caps.glVersion;
    // The detail is the part of the version string behind the number, so a version of "OpenGL ES
    // 3.2 Mesa 22.3.6" leaves "Mesa 22.3.6".
    EXPECT_EQ(caps.glDriverDetail.rfind("Mesa", 0), 0u);
    EXPECT_EQ(caps.glVersionCopy, caps.glVersion);
    EXPECT_EQ(caps.shaderLevel, 30);
    EXPECT_EQ(caps.vertexLightLimit, 4);
    EXPECT_EQ(caps.textureUnitLimit, 16);

    // Present.
    EXPECT_TRUE(caps.anisotropicFiltering);
    EXPECT_GT(caps.anisotropyLimit, 1);
    EXPECT_TRUE(caps.textureFormats[10] && caps.textureFormats[11] && caps.textureFormats[12]);  // S3TC
    EXPECT_TRUE(caps.textureFormats[34]);                                                        // ETC1
    EXPECT_TRUE(caps.depthTextures);
    EXPECT_TRUE(caps.stencilAvailable);
    EXPECT_TRUE(caps.twoSidedStencil);
    // The ES 3.0 probe reads none of these ES 2.0 extensions: the record keeps its defaults.
    EXPECT_EQ(caps.framebufferDiscard, !es3);
    EXPECT_EQ(caps.bufferMapping, !es3);
    EXPECT_EQ(caps.bufferRangeMapping, !es3);
    EXPECT_EQ(caps.nvDrawBuffersExt, !es3);
    // This is a level and not a yes or no: 2 here, and 0 when the device profile turns any-size
    // textures off.
    EXPECT_EQ(caps.npotTextures, 2);
    EXPECT_TRUE(caps.renderableFormats[kRTFormatARGB32]);
    EXPECT_TRUE(caps.renderableFormats[kRTFormatDepth]);
    EXPECT_TRUE(caps.renderableFormats[kRTFormatRGB565]);
    EXPECT_TRUE(caps.renderableFormats[kRTFormatARGB4444]);
    EXPECT_TRUE(caps.renderableFormats[kRTFormatARGB1555]);
    // Float and half-float textures render in one and two channels; unsized four-channel ones only
    // on ES 3.0 (sized formats with GL_EXT_color_buffer_float).
    EXPECT_TRUE(caps.renderableFormats[kRTFormatRFloat] && caps.renderableFormats[kRTFormatRGFloat]);
    EXPECT_TRUE(caps.renderableFormats[kRTFormatRHalf] && caps.renderableFormats[kRTFormatRGHalf]);
    EXPECT_EQ(caps.renderableFormats[kRTFormatARGBFloat], es3);
    EXPECT_EQ(caps.renderableFormats[kRTFormatARGBHalf], es3);
    EXPECT_TRUE(caps.renderableFormats[kRTFormatR8]);  // GL_EXT_texture_rg
    EXPECT_EQ(caps.renderTargetLimit, 4);
    EXPECT_TRUE(caps.khrDebug);
    EXPECT_TRUE(caps.renderToTexture);

    // Absent.
    for (int format = 30; format <= 33; ++format) EXPECT_FALSE(caps.textureFormats[format]) << format;  // PVRTC
    EXPECT_FALSE(caps.textureFormats[35] || caps.textureFormats[36]);                                     // ATC
    EXPECT_FALSE(caps.appleMultisample);
    EXPECT_FALSE(caps.multisampledRenderToTexture);
    EXPECT_FALSE(caps.srgbTextures);
    EXPECT_FALSE(caps.debugMarkers);
    // Core in ES 3.0: multisample renderbuffers (with blit resolve), lod bias, ETC2/EAC, uniform
    // blocks, transform feedback; ASTC from its extension.
    EXPECT_EQ(caps.multisampleAvailable, es3);
    EXPECT_EQ(caps.lodBiasExt, es3);
    EXPECT_EQ(caps.uniformBuffers, es3);
    EXPECT_EQ(caps.gpuSkinningTransformFeedback, es3);
    EXPECT_EQ(caps.has3DTextures, es3);
    // The 19 indexes from 41 to 59 stand or fall together: all set on ES 3.0, all clear on ES 2.0.
    for (int format = 41; format <= 59; ++format) EXPECT_EQ(caps.textureFormats[format], es3) << format;
    if (es3) {
        EXPECT_EQ(caps.sampleLimit, 4);
        EXPECT_TRUE(caps.mappedBufferWrites && caps.uniformBufferSkinning);
        EXPECT_FALSE(caps.adrenoBufferQuirk || caps.maliEmulator);
        // 16384 bytes is the smallest uniform block limit that ES 3.0 allows, so a lower value
        // would mean the query was not read properly.
        EXPECT_GE(caps.uniformBlockSizeLimit, 16384);
        EXPECT_GT(caps.vertexUniformComponentLimit, 0);
    }

    // No GPU family is named by the renderer, so no family flag and no quirk.
    EXPECT_FALSE(caps.gpuPowerVR || caps.gpuMali || caps.gpuAdreno || caps.gpuTegra);
    EXPECT_FALSE(caps.alphaTestNearZeroQuirk);
    EXPECT_FALSE(caps.finishBeforeReuploadQuirk);
}

// A device file can describe a GPU that samples only power-of-two textures; render targets keep
// what the GPU offers.
TEST(GraphicsCaps, ADeviceWithoutAnySizeTexturesProbesNone) {
    DeviceProfile profile;
    profile.anySizeTextures = false;
    // The profile has to be in force before the probe, which runs against the device as it stands
    // at that moment.
    GetDevice().Start(profile, true, 0, 0);
    GraphicsCaps caps;
    OrvexTest::ConsoleCapture console;
    if (OrvexTest::IsES3Device())
        InitGLES30Caps(caps);
    else
        InitGLES20Caps(caps);
    // The default profile goes back as soon as the probe is done, so that the tests that follow do
    // not run on the restricted device. The checks below need just the local record.
    GetDevice().Start(DeviceProfile(), true, 0, 0);
    EXPECT_EQ(caps.npotTextures, 0);
    // Render targets have their own level, which stays at 2 although the one for sampled textures
    // dropped to 0.
    EXPECT_EQ(caps.npotRenderTextures, 2);
}

TEST(GraphicsCaps, SharedProbeLogsRendererVendorVersionAndExtensions) {
    GraphicsCaps caps;
    // The capture is in place before the probe, because the lines are printed during that call.
    OrvexTest::ConsoleCapture console;
    InitGLCommonCaps(caps);
    const std::string text = console.Text();
    // The labels are padded to one width, so the spaces are part of the expected text. The newline
    // at the end makes sure that the whole name was printed and not cut.
    EXPECT_NE(text.find("Renderer: " + caps.glRenderer + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Vendor:   " + caps.glVendor + "\n"), std::string::npos);
    EXPECT_NE(text.find("Version:  " + caps.glVersion + "\n"), std::string::npos);
    EXPECT_NE(text.find("GL_OES_depth24"), std::string::npos);
    // A second probe of the same context has to give the name that the global record already
    // holds.
    EXPECT_EQ(caps.glRenderer, gGraphicsCaps.glRenderer);
    EXPECT_TRUE(caps.clearDiscardedSurfaces);
}

TEST(GraphicsCaps, ExtensionMatchesOnlyWholeWords) {
    EXPECT_TRUE(IsGLExtensionSupported("GL_OES_depth24"));
    EXPECT_TRUE(IsGLExtensionSupported("GL_OES_depth_texture"));
    // This is the beginning of both names above, so a plain substring search of the extension list
    // would wrongly find it.
    EXPECT_FALSE(IsGLExtensionSupported("GL_OES_depth"));
    // Two real names joined by a space are not one extension, even if the driver's list happens to
    // hold them side by side.
    EXPECT_FALSE(IsGLExtensionSupported("GL_OES_depth24 GL_OES_depth_texture"));
    // Empty and null names count as unsupported, so callers need no check of their own.
    EXPECT_FALSE(IsGLExtensionSupported(""));
    EXPECT_FALSE(IsGLExtensionSupported(nullptr));
    EXPECT_FALSE(IsGLExtensionSupported("GL_IMG_texture_compression_pvrtc"));
}

TEST(GraphicsCaps, DriverDetailIsTheTextAfterTheVersionNumber) {
    struct Case {
        const char* version;
        const char* detail;
    };
    // The space behind the number decides between two empty-looking results. "OpenGL ES 2.0" has
    // none and gives "n/a", while "OpenGL ES 2.0 " has one and gives the empty text behind it. A
    // wrong prefix or a version that does not start with a digit also gives "n/a".
    const Case cases[] = {
        {"OpenGL ES 2.0 IMGSGX543-73.16", "IMGSGX543-73.16"},
        {"OpenGL ES 3.2 Mesa 22.3.6", "Mesa 22.3.6"},
        {"OpenGL ES 2.0", "n/a"},
        {"OpenGL ES 2.0 ", ""},
        {"WebGL ES 2.0 driver", "n/a"},
        {"OpenGL XS 2.0 driver", "n/a"},
        {"OpenGL ES x.0 driver", "n/a"},
        {"", "n/a"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseGLDriverDetail(c.version), c.detail) << c.version;
}

TEST(GraphicsCaps, VendorFlagsOnlyForTheFamilyTheRendererNames) {
    struct Case {
        const char* renderer;
        const char* version;
        bool powerVR, mali, adreno, tegra;
        bool nearZeroQuirk, dynamicInClient, finishQuirk;
    };
    // The two Adreno rows differ in the finish quirk, wanted for V@14 but not for V@145. As the
    // second contains the first, the driver number has to be compared whole. Tegra sets its family
    // flag but none of the three quirk columns, so a known family does not by itself imply a
    // quirk.
    const Case cases[] = {
        {"PowerVR SGX 543", "OpenGL ES 2.0", true, false, false, false, true, true, false},
        {"Mali-400 MP", "OpenGL ES 2.0", false, true, false, false, false, true, false},
        {"Adreno (TM) 320", "OpenGL ES 2.0 V@14", false, false, true, false, true, true, true},
        {"Adreno (TM) 530", "OpenGL ES 3.2 V@145", false, false, true, false, true, true, false},
        {"NVIDIA Tegra 3", "OpenGL ES 2.0", false, false, false, true, false, false, false},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "OpenGL ES 3.2 Mesa", false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // A new record for each row keeps the flags of one renderer from leaking into the next.
        GraphicsCaps caps;
        // Flags come before quirks: SetGLVendorQuirks is given no renderer, so the family has to
        // be in the record by then.
        SetGLVendorFlags(caps, c.renderer);
        SetGLVendorQuirks(caps, c.version);
        EXPECT_EQ(caps.gpuPowerVR, c.powerVR) << c.renderer;
        EXPECT_EQ(caps.gpuMali, c.mali) << c.renderer;
        EXPECT_EQ(caps.gpuAdreno, c.adreno) << c.renderer;
        EXPECT_EQ(caps.gpuTegra, c.tegra) << c.renderer;
        EXPECT_EQ(caps.alphaTestNearZeroQuirk, c.nearZeroQuirk) << c.renderer;
        EXPECT_EQ(caps.dynamicDataInClientMemory, c.dynamicInClient) << c.renderer;
        // Expected for every row, unlike dynamic data, which Tegra and llvmpipe do not keep in
        // client memory.
        EXPECT_TRUE(caps.customIndicesInClientMemory) << c.renderer;
        EXPECT_EQ(caps.finishBeforeReuploadQuirk, c.finishQuirk) << c.renderer;
        EXPECT_EQ(caps.maliFlagCopy, c.mali) << c.renderer;
    }
}

TEST(GraphicsCaps, LimitsAreClamped) {
    // Texture units are held between 1 and 16 and render targets between 1 and 4. A driver answer
    // of 0 is raised to 1, and a value inside the range, such as 8 units, passes unchanged.
    EXPECT_EQ(ClampTextureUnitLimit(32), 16);
    EXPECT_EQ(ClampTextureUnitLimit(0), 1);
    EXPECT_EQ(ClampTextureUnitLimit(8), 8);
    EXPECT_EQ(ClampRenderTargetLimit(8), 4);
    EXPECT_EQ(ClampRenderTargetLimit(0), 1);
}

TEST(GraphicsCaps, DefaultsBeforeAnyProbe) {
    GraphicsCaps caps;
    EXPECT_EQ(caps.shaderLevel, 20);
    EXPECT_EQ(caps.renderBufferSizeLimit, 128);
    // Formats 0 to 14, with the S3TC ones at 10 to 12 among them, start as available; from 15 on
    // they start as unavailable.
    for (int i = 0; i < kTexFormatFlagCount; ++i) EXPECT_EQ(caps.textureFormats[i], i <= 14) << i;
    for (int i = 0; i < kRenderTextureFormatFlagCount; ++i) EXPECT_EQ(caps.renderableFormats[i], i == 7 || i == 9) << i;
}

// Runs ComputeDerivedCaps several times on one record. The result goes from false to true and back
// to false, so each call has to assign the flag afresh and may not just switch it on.
TEST(GraphicsCaps, LightPrePassNeedsEveryFeatureAndEnoughMemory) {
    GraphicsCaps caps;
    caps.shaderLevel = 30;
    caps.renderToTexture = caps.cubemapDepthRendering = caps.twoSidedStencil = true;
    caps.renderableFormats[kRTFormatDepth] = true;
    // 256 is too little memory and 512 is enough, while 0 does not count as too little.
    caps.ComputeDerivedCaps(256);
    EXPECT_FALSE(caps.lightPrePassSupported);
    caps.ComputeDerivedCaps(0);
    EXPECT_TRUE(caps.lightPrePassSupported);
    caps.ComputeDerivedCaps(512);
    EXPECT_TRUE(caps.lightPrePassSupported);
    // One feature is taken away with the memory left at 512, so the missing feature alone must
    // turn the result off.
    caps.twoSidedStencil = false;
    caps.ComputeDerivedCaps(512);
    EXPECT_FALSE(caps.lightPrePassSupported);
}

}}  // namespace ::ORVEX_FILE_ID
