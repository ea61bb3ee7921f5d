/*
 * Builds the main display's rendering surface on a headless device and checks which framebuffer
 * the engine draws into, which parts a parameter change rebuilds, and what is presented.
 * RecreateSurface compares the new parameters with the surface it has and reports the rebuilt
 * parts in a SurfaceRebuild. At full size the engine draws into the system framebuffer; a smaller
 * size or a texture cache request adds a target, and multisampling adds a framebuffer of its own.
 * The tests query GL directly, so the display's context must be current.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/Orvex/CVTextureCache.h"
#include "Classes/Orvex/DisplayManager.h"
#include "Classes/Orvex/FrameCapture.h"
#include "Classes/OrvexAppControllerRendering.h"
#include "Classes/ShellEngine.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Platform/GL/GLLayer.h"
#include "Tests/Classes/ReadPNG.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// A 32x32-point screen at scale 2: a 64x64-pixel back buffer on a level-2 context.
class DisplayManagerTest : public testing::Test {
protected:
    void SetUp() override { Start("6.0"); }
    // Kept apart from SetUp so that a test can start again on another OS version, which decides
    // the context level and whether the texture cache exists. It also replaces m_Main, as the
    // earlier display goes with its manager.
    void Start(const char* osVersion) {
        DeviceProfile profile;
        profile.osVersion = osVersion;
        profile.screenWidth = 32;
        profile.screenHeight = 32;
        profile.scale = 2.0f;
        GetDevice().Start(profile, true, 0, 1);
        m_Main = DisplayManager::Initialize().MainDisplay();
        ASSERT_NE(m_Main, nullptr);
        m_Main->CreateView(true);
        ASSERT_TRUE(m_Main->CreateContext(nullptr));
        ASSERT_TRUE(OrvexMakeContextCurrent(m_Main->surface.context));
        // Extensions can only be queried on a current context, and RecreateSurface relies on the
        // result, for instance to drop a sample count the context cannot provide.
        OrvexCheckGLExtensions(OrvexGetContextAPILevel(m_Main->surface.context));
    }
    void TearDown() override {
        // Capture settings are global, so they go back to their defaults before the next test
        // presents anything.
        SetPresentCapture(PresentCaptureSettings());
        DisplayManager::Shutdown();
        GetDevice().Stop();
    }

    // Leaves the framebuffer bound; callers that care about the binding must set it again.
    GLenum Status(uint32_t framebuffer) {
        gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return gGL.CheckFramebufferStatus(GL_FRAMEBUFFER);
    }

    // Returns the name of the object attached as depth, or 0 when there is none, so it can be
    // compared with depthRB.
    uint32_t DepthAttachment(uint32_t framebuffer) {
        GLint name = 0;
        gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gGL.GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
        return static_cast<uint32_t>(name);
    }

    DisplayConnection* m_Main = nullptr;
};

TEST_F(DisplayManagerTest, FullSizeSurfaceRendersStraightIntoTheSystemFramebuffer) {
    EXPECT_EQ(DisplayManager::Instance().DisplayCount(), 1);
    EXPECT_EQ(OrvexGetContextAPILevel(m_Main->surface.context), 2);  // OS 6.0 offers only level 2
    const SurfaceRebuild first = m_Main->RecreateSurface(RenderingSurfaceParams());
    EXPECT_TRUE(first.systemBuffers && first.depthBuffer && first.engineSurfaces);
    const OrvexRenderingSurface& s = m_Main->surface;
    EXPECT_EQ(s.systemW, 64u);
    EXPECT_EQ(s.systemH, 64u);
    EXPECT_NE(s.systemFB, 0u);
    // No separate target is needed, because the rendering size equals the 64x64 back buffer.
    EXPECT_EQ(s.targetFB, 0u);
    EXPECT_EQ(s.colorFormat, 0x8058u);
    EXPECT_EQ(RenderingFramebuffer(s), s.systemFB);
    EXPECT_EQ(Status(s.systemFB), (GLenum)GL_FRAMEBUFFER_COMPLETE);

    // The same parameters a second time must leave the existing buffers alone.
    const SurfaceRebuild again = m_Main->RecreateSurface(RenderingSurfaceParams());
    EXPECT_FALSE(again.systemBuffers || again.targetBuffers || again.depthBuffer || again.engineSurfaces);
}

TEST_F(DisplayManagerTest, SmallerRenderingSizeUsesAnOffscreenTarget) {
    m_Main->RecreateSurface(RenderingSurfaceParams());
    RenderingSurfaceParams params;
    params.renderW = 32;
    params.renderH = 16;
    params.msaaSamples = 4;  // no multisample extension on level 2: stored as none
    const SurfaceRebuild r = m_Main->RecreateSurface(params);
    // The back buffer keeps its size and colour format, so only the target and the depth buffer,
    // which follows the rendering size, are built.
    EXPECT_FALSE(r.systemBuffers);
    EXPECT_TRUE(r.targetBuffers && r.depthBuffer);
    const OrvexRenderingSurface& s = m_Main->surface;
    EXPECT_EQ(s.msaaSamples, 0);
    EXPECT_NE(s.targetFB, 0u);
    EXPECT_NE(s.targetColorRT, 0u);
    EXPECT_EQ(s.targetW, 32u);
    EXPECT_EQ(s.targetH, 16u);
    // With a target present, the engine draws there and the system framebuffer only receives the
    // result.
    EXPECT_EQ(RenderingFramebuffer(s), s.targetFB);
    EXPECT_EQ(Status(s.targetFB), (GLenum)GL_FRAMEBUFFER_COMPLETE);
    EXPECT_EQ(Status(s.systemFB), (GLenum)GL_FRAMEBUFFER_COMPLETE);
}

TEST_F(DisplayManagerTest, RequestedResolutionTakesEffectAfterTheNextPresent) {
    m_Main->RecreateSurface(RenderingSurfaceParams());
    // The request does not touch the surface, so a frame in progress keeps its 64-pixel target.
    // Present then rebuilds it at 16 and clears needRecreateSurface, while the requested size
    // stays stored.
    m_Main->RequestRenderingResolution(16, 16);
    EXPECT_EQ(m_Main->surface.targetW, 64u);
    m_Main->Present();
    EXPECT_EQ(m_Main->surface.targetW, 16u);
    EXPECT_FALSE(m_Main->needRecreateSurface);
    EXPECT_EQ(m_Main->requestedRenderingSize[0], 16.0f);
}

// The presented renderbuffer gives its storage back to the layer before it is deleted, and the
// depth buffer that hung on the old framebuffer comes back on the new one.
TEST_F(DisplayManagerTest, AColourChangeReleasesTheLayerAndKeepsADepthBuffer) {
    m_Main->RecreateSurface(RenderingSurfaceParams());
    const uint32_t old = m_Main->surface.systemColorRB;
    RenderingSurfaceParams colour16;
    colour16.use32bitColor = false;
    // Recording covers just this one rebuild, so the calls below belong to the colour change.
    StartGLCallRecording();
    const SurfaceRebuild r = m_Main->RecreateSurface(colour16);
    StopGLCallRecording();
    std::vector<std::string> storage;  // what the old renderbuffer was given while bound
    uint32_t bound = 0;
    // Replays the calls while tracking the bound renderbuffer. The second argument of
    // BindRenderbuffer is its name, and the last two of RenderbufferStorage are width and height,
    // so a 0x0 call on the old name counts as "none".
    for (const RecordedGLCall& call : GetRecordedGLCalls()) {
        const std::string name = call.name;
        if (name == "BindRenderbuffer") bound = static_cast<uint32_t>(call.args[1]);
        if (name == "RenderbufferStorage" && bound == old) storage.push_back(call.args[2] == 0 && call.args[3] == 0 ? "none" : "some");
    }
    ClearRecordedGLCalls();
    // Exactly one entry means the old renderbuffer was emptied once and not given a real size
    // again.
    EXPECT_EQ(storage, std::vector<std::string>{"none"});
    EXPECT_TRUE(r.systemBuffers && r.depthBuffer);
    const OrvexRenderingSurface& s = m_Main->surface;
    EXPECT_EQ(s.colorFormat, 0x8D62u);
    // A new framebuffer starts without attachments, so the depth buffer must be attached again or
    // depth testing would have nothing to work on.
    EXPECT_EQ(DepthAttachment(s.systemFB), s.depthRB);
    EXPECT_NE(s.depthRB, 0u);

    // At a lower resolution the target framebuffer is rebuilt, and gets the depth buffer too.
    RenderingSurfaceParams lower = colour16;
    lower.renderW = 32;
    lower.renderH = 32;
    m_Main->RecreateSurface(lower);
    // Only the colour format differs from the call before, so the target is rebuilt because of the
    // format and not the size.
    lower.use32bitColor = true;
    EXPECT_TRUE(m_Main->RecreateSurface(lower).targetBuffers);
    EXPECT_NE(s.depthRB, 0u);
    EXPECT_EQ(DepthAttachment(s.targetFB), s.depthRB);

    OrvexTest::LogCapture log;
    // Without a surface there is no context to release from; the call fails and logs one message.
    EXPECT_FALSE(OrvexRenderbufferReleaseLayer(nullptr));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("no context"), std::string::npos);
}

// A system before the texture cache: a target asked of the cache is a plain texture, and the
// engine still renders into it.
TEST_F(DisplayManagerTest, BeforeTheTextureCacheACacheTargetIsAPlainTexture) {
    // SetUp has already started a 6.0 device, so it is taken down before the 4.3 one starts.
    TearDown();
    Start("4.3");
    // The shell's recorded versions must match the new device before the cache is asked whether it
    // can be used.
    RecordShellOSVersions();
    ASSERT_FALSE(CanUseCVTextureCache());
    EXPECT_EQ(CreateCVTextureCache(), nullptr);
    RenderingSurfaceParams params;
    params.useCVTextureCache = true;
    OrvexTest::LogCapture log;
    // The rendering size is left at its default, so the request for the cache alone is what calls
    // for a target.
    EXPECT_TRUE(m_Main->RecreateSurface(params).targetBuffers);
    const OrvexRenderingSurface& s = m_Main->surface;
    EXPECT_EQ(s.cvTextureCache, nullptr);
    EXPECT_EQ(s.cvTextureCacheTexture, nullptr);
    EXPECT_EQ(s.cvPixelBuffer, nullptr);
    EXPECT_NE(s.targetColorRT, 0u);
    EXPECT_EQ(RenderingFramebuffer(s), s.targetFB);
    EXPECT_EQ(Status(s.targetFB), (GLenum)GL_FRAMEBUFFER_COMPLETE);
    EXPECT_TRUE(log.Get().empty());
    // Asked again, nothing changed: nothing is rebuilt.
    EXPECT_FALSE(m_Main->RecreateSurface(params).targetBuffers);
}

using OrvexTest::Pixel;
using OrvexTest::ReadPNG;

// Runs the whole frame path: a device tick fires the display link, which runs
// ShellDisplayLinkTick, the player loop and Present, and the capture writes the presented frame as
// a PNG named after its tick.
TEST_F(DisplayManagerTest, ThreeHeadlessTicksSaveThreeClearedFrames) {
    OrvexTest::TemporaryFolder folder;
    m_Main->RecreateSurface(RenderingSurfaceParams());
    PresentCaptureSettings capture;
    capture.folder = folder.Path();
    capture.ticks = {0, 1, 2};
    SetPresentCapture(capture);
    const uint8_t reds[3] = {255, 0, 0};
    const uint8_t greens[3] = {0, 255, 0};
    ShellRenderingState state;
    ShellFrameSteps steps;
    DisplayConnection* main = m_Main;
    int frame = 0;
    // The stand-in frame: clear the back buffer to a colour of its own, then present. The last is
    // nearly transparent, which the screen does not show: its frame is saved opaque all the same.
    steps.playerLoop = [&] {
        gGL.BindFramebuffer(GL_FRAMEBUFFER, RenderingFramebuffer(main->surface));
        gGL.Viewport(0, 0, 64, 64);
        // Frame 0 is red, frame 1 green and frame 2 blue. The last has alpha 0.02, about 5 of 255,
        // yet its file must read 255.
        gGL.ClearColor(reds[frame] / 255.0f, greens[frame] / 255.0f, frame == 2 ? 1.0f : 0.0f, frame == 2 ? 0.02f : 1.0f);
        gGL.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (ShellShouldPresent(state)) main->Present();
        // Counted after the present, so the colours above are indexed by the frame being drawn.
        ++frame;
    };
    steps.presentOtherDisplays = [] { DisplayManager::Instance().PresentAllButMain(); };
    GetDevice().CreateDisplayLink([&] { ShellDisplayLinkTick(state, steps); }, DisplayLinkIntervalAtCreation(60));
    for (int i = 0; i < 3; ++i) GetDevice().Tick();
    // Fatal on purpose: the pixel checks make sense only if one frame was drawn for each tick.
    ASSERT_EQ(frame, 3);
    const Pixel expected[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int tick = 0; tick < 3; ++tick) {
        int width = 0, height = 0;
        const std::vector<Pixel> pixels = ReadPNG(folder.Join("frame-" + std::to_string(tick) + ".png"), width, height);
        ASSERT_EQ(pixels.size(), 64u * 64u) << tick;
        EXPECT_EQ(width, 64);
        EXPECT_EQ(height, 64);
        // Samples the first pixel, one at row 32 and column 32 (index 2080), and the last (index
        // 4095), which is enough to notice a partly cleared frame.
        for (size_t at : {size_t(0), size_t(64 * 32 + 32), pixels.size() - 1}) {
            // A difference of 2 allows for rounding in the colour conversion; alpha has to match
            // exactly.
            EXPECT_NEAR(pixels[at].r, expected[tick].r, 2) << tick;
            EXPECT_NEAR(pixels[at].g, expected[tick].g, 2) << tick;
            EXPECT_NEAR(pixels[at].b, expected[tick].b, 2) << tick;
            EXPECT_EQ(pixels[at].a, 255) << tick;
        }
    }
}

// The resolve itself is not run here: llvmpipe keeps memory of the multisample blit past
// context destruction, which the leak checker of the sanitizer build reports.
TEST_F(DisplayManagerTest, MultisampledLevel3SurfaceRendersIntoTheMultisampleFramebuffer) {
    // The display manager from SetUp is shut down first, as Start initializes a new one for the
    // 7.0 device.
    DisplayManager::Shutdown();
    Start("7.0");  // OS 7.0 and later try level 3 first
    ASSERT_EQ(OrvexGetContextAPILevel(m_Main->surface.context), 3);
    RenderingSurfaceParams params;
    params.msaaSamples = 4;
    m_Main->RecreateSurface(params);
    const OrvexRenderingSurface& s = m_Main->surface;
    // The same request for 4 samples was stored as 0 on a level-2 context.
    EXPECT_EQ(s.msaaSamples, 4);
    ASSERT_NE(s.msaaFB, 0u);
    EXPECT_NE(s.msaaColorRB, 0u);
    // At full size the multisample framebuffer stands in front of the system one, with no target
    // between them.
    EXPECT_EQ(s.targetFB, 0u);
    EXPECT_EQ(s.depthFormat, 0x88F0u);  // packed depth-stencil on level 3
    EXPECT_EQ(RenderingFramebuffer(s), s.msaaFB);
    EXPECT_EQ(Status(s.msaaFB), (GLenum)GL_FRAMEBUFFER_COMPLETE);
    EXPECT_EQ(Status(s.systemFB), (GLenum)GL_FRAMEBUFFER_COMPLETE);
    GLint samples = 0;
    gGL.BindFramebuffer(GL_FRAMEBUFFER, s.msaaFB);
    // GL_SAMPLES describes the bound framebuffer, hence the bind before it. This asks GL itself
    // instead of trusting the stored count.
    gGL.GetIntegerv(GL_SAMPLES, &samples);
    EXPECT_EQ(samples, 4);
}

// The result is a set, so "3,1,10" comes out ordered as 1, 3, 10.
TEST(CaptureTicks, ParsesCommaListsAndRefusesTheRest) {
    std::set<int64_t> ticks;
    ASSERT_TRUE(ParseCaptureTicks("3,1,10", ticks));
    EXPECT_EQ(ticks, (std::set<int64_t>{1, 3, 10}));
    // Refused are an empty list, an empty item in the middle or at the end, a letter and a
    // negative number.
    for (const char* bad : {"", "1,,2", "a", "-1", "1,"}) {
        OrvexTest::LogCapture log;
        // The 7 is there to show that a refused list leaves the caller's set as it was.
        std::set<int64_t> kept = {7};
        EXPECT_FALSE(ParseCaptureTicks(bad, kept)) << bad;
        EXPECT_EQ(kept, (std::set<int64_t>{7}));
        EXPECT_EQ(log.Get().size(), 1u);
    }
}

}}  // namespace ::ORVEX_FILE_ID
