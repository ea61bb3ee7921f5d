/*
 * Checks the GL context layer against a live driver: creating, sharing, dropping and destroying
 * contexts, renderbuffer storage from layers, and the function table gGL that the GL calls here go
 * through. The fixture makes a level 2 context current before a test body runs, and the calls
 * through gGL act on whichever context is current at that moment. The table is process-wide state
 * that some tests switch to recording or to no-op entries, so the fixture puts it back before it
 * destroys the context.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Platform/GL/GLLayer.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// A current context for one test; released and destroyed at its end.
class GLContextTest : public testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body but still run TearDown, so m_Context may
    // be null there.
    void SetUp() override {
        m_Context = OrvexCreateGLContext(2, nullptr);
        ASSERT_NE(m_Context, nullptr);
        ASSERT_TRUE(OrvexMakeContextCurrent(m_Context));
    }
    void TearDown() override {
        // Both resets run after every test because a failed ASSERT returns early from a body,
        // possibly while calls are being recorded or the no-op table is installed. The next test
        // would otherwise start with that table.
        StopGLCallRecording();
        LoadGLFunctions();
        OrvexDestroyGLContext(m_Context);
    }
    OrvexGLContext* m_Context = nullptr;
};

TEST_F(GLContextTest, ContextIsOpenGLESAndCurrentWithoutSurface) {
    EXPECT_EQ(OrvexGetCurrentContext(), m_Context);
    EXPECT_EQ(OrvexGetContextAPILevel(m_Context), 2);
    const std::string version = reinterpret_cast<const char*>(gGL.GetString(GL_VERSION));
    EXPECT_EQ(version.rfind("OpenGL ES ", 0), 0u) << version;
    // Starting at -1 tells a query that wrote 0 from one that wrote nothing.
    GLint framebuffer = -1;
    gGL.GetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    EXPECT_EQ(framebuffer, 0);
}

TEST_F(GLContextTest, SharedContextSeesTheSameTextures) {
    GLuint texture = 0;
    gGL.GenTextures(1, &texture);
    // GenTextures only reserves a name. IsTexture answers true once the name has been bound, so
    // without this bind the sharing check would fail.
    gGL.BindTexture(GL_TEXTURE_2D, texture);
    OrvexGLContext* shared = OrvexCreateGLContext(2, m_Context);
    OrvexGLContext* separate = OrvexCreateGLContext(2, nullptr);
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(separate, nullptr);
    ASSERT_TRUE(OrvexMakeContextCurrent(shared));
    EXPECT_EQ(gGL.IsTexture(texture), GL_TRUE);
    ASSERT_TRUE(OrvexMakeContextCurrent(separate));
    EXPECT_EQ(gGL.IsTexture(texture), GL_FALSE);
    // Texture names belong to a share group, so m_Context must be current again before
    // DeleteTextures, or the name would be looked up in the separate context. It also means
    // neither context is current when destroyed.
    ASSERT_TRUE(OrvexMakeContextCurrent(m_Context));
    OrvexDestroyGLContext(shared);
    OrvexDestroyGLContext(separate);
    gGL.DeleteTextures(1, &texture);
}

// The test hook loses what the context held, as a device loses it; the same record goes on as a
// fresh, current context of its level.
TEST_F(GLContextTest, ADroppedContextComesBackEmptyAndCurrent) {
    GLuint texture = 0;
    gGL.GenTextures(1, &texture);
    gGL.BindTexture(GL_TEXTURE_2D, texture);
    ASSERT_EQ(gGL.IsTexture(texture), GL_TRUE);
    ASSERT_TRUE(OrvexDropGLContext(m_Context));
    EXPECT_EQ(OrvexGetCurrentContext(), m_Context);
    EXPECT_EQ(OrvexGetContextAPILevel(m_Context), 2);
    EXPECT_EQ(gGL.IsTexture(texture), GL_FALSE);
    GLint bound = -1;
    gGL.GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    // Drawing state works as in any new context.
    gGL.ClearColor(0, 1, 0, 1);
    EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    EXPECT_FALSE(OrvexDropGLContext(nullptr));
}

TEST_F(GLContextTest, UnknownAPILevelIsRefusedWithAnError) {
    OrvexTest::LogCapture log;
    EXPECT_EQ(OrvexCreateGLContext(4, nullptr), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("level 4"), std::string::npos);
}

TEST_F(GLContextTest, LayerGivesTheBoundRenderbufferItsSizeAndFormat) {
    struct Case {
        OrvexGLLayerFormat format;
        GLint redBits, greenBits;
    };
    // The two formats differ in their channel sizes: RGBA8 must report 8 red and 8 green bits,
    // RGB565 must report 5 and 6, so a fixed format for both would fail one case.
    for (const Case& c : {Case{kOrvexGLLayerRGBA8, 8, 8}, Case{kOrvexGLLayerRGB565, 5, 6}}) {
        GLuint renderbuffer = 0;
        gGL.GenRenderbuffers(1, &renderbuffer);
        gGL.BindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        OrvexGLLayer layer;
        layer.width = 64;
        layer.height = 32;
        layer.format = c.format;
        // The storage goes to the renderbuffer bound at this point; no name is passed, so the bind
        // has to come first.
        ASSERT_TRUE(OrvexRenderbufferStorageFromLayer(m_Context, layer));
        GLuint framebuffer = 0;
        gGL.GenFramebuffers(1, &framebuffer);
        gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
        EXPECT_EQ(gGL.CheckFramebufferStatus(GL_FRAMEBUFFER), (GLenum)GL_FRAMEBUFFER_COMPLETE);
        GLint red = 0, green = 0;
        gGL.GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                                GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
        gGL.GetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                                GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE, &green);
        EXPECT_EQ(red, c.redBits);
        EXPECT_EQ(green, c.greenBits);
        gGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gGL.DeleteFramebuffers(1, &framebuffer);
        gGL.DeleteRenderbuffers(1, &renderbuffer);
    }
}

TEST_F(GLContextTest, EmptyLayerOrMissingContextGivesNoStorage) {
    OrvexTest::LogCapture log;
    OrvexGLLayer empty;
    EXPECT_FALSE(OrvexRenderbufferStorageFromLayer(m_Context, empty));
    OrvexGLLayer huge;
    // 1 << 20 is 1048576 texels wide, so the width alone is out of range while the height of 4 is
    // ordinary.
    huge.width = 1 << 20;
    huge.height = 4;
    EXPECT_FALSE(OrvexRenderbufferStorageFromLayer(m_Context, huge));
    OrvexGLLayer fine;
    fine.width = fine.height = 4;
    EXPECT_FALSE(OrvexRenderbufferStorageFromLayer(nullptr, fine));
    // Three refusals, one message each: the empty layer, the huge one and the null context.
    EXPECT_EQ(log.Get().size(), 3u);
}

TEST_F(GLContextTest, RecorderCountsCallsWithTheirArguments) {
    StartGLCallRecording();
    gGL.Enable(GL_BLEND);
    gGL.Disable(GL_BLEND);
    gGL.Disable(GL_DEPTH_TEST);
    GLint units = 0;
    gGL.GetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    StopGLCallRecording();
    EXPECT_GT(units, 0);  // recorded calls still reach GL
    const std::vector<RecordedGLCall>& calls = GetRecordedGLCalls();
    // The list holds Enable, Disable, Disable and GetIntegerv in call order, so index 2 is the
    // second Disable. Arguments are kept as doubles, hence the casts below.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_STREQ(calls[0].name, "Enable");
    EXPECT_EQ(calls[0].args[0], (double)GL_BLEND);
    EXPECT_EQ(CountRecordedGLCalls("Disable"), 2u);
    EXPECT_EQ(calls[2].args[0], (double)GL_DEPTH_TEST);
    gGL.Enable(GL_BLEND);  // after stopping nothing more is recorded
    EXPECT_EQ(GetRecordedGLCalls().size(), 4u);
    gGL.Disable(GL_BLEND);
}

TEST_F(GLContextTest, NoopTableAnswersZeroAndFindsNoEntryPoints) {
    UseNoopGLFunctions();
    EXPECT_TRUE(IsUsingNoopGLFunctions());
    EXPECT_EQ(gGL.GetString(GL_RENDERER), nullptr);
    EXPECT_EQ(gGL.GetError(), 0u);
    // The no-op entry leaves output parameters untouched, so 123 must survive. Callers that pass
    // an uninitialised variable would read garbage.
    GLint value = 123;
    gGL.GetIntegerv(GL_MAX_TEXTURE_SIZE, &value);
    EXPECT_EQ(value, 123);
    EXPECT_EQ(OrvexGetGLProcAddress("glDiscardFramebufferEXT"), nullptr);
    ASSERT_TRUE(LoadGLFunctions());
    EXPECT_FALSE(IsUsingNoopGLFunctions());
    EXPECT_NE(gGL.GetString(GL_RENDERER), nullptr);
}

// The software driver draws on the calling thread: its threaded rasterizer frees fences that
// its rasterizer thread is still signalling. A cleared and finished frame leaves no rasterizer
// thread in the process, whatever the environment asked for.
TEST_F(GLContextTest, TheDriverRasterizesOnTheDrawingThread) {
    gGL.ClearColor(0, 0, 1, 1);
    gGL.Clear(GL_COLOR_BUFFER_BIT);
    gGL.Finish();
    std::vector<std::string> rasterizers;
    // Linux lists each thread of the process as a directory here, with the thread's name in its
    // comm file.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("llvmpipe-", 0) == 0) rasterizers.push_back(name);
    }
    // The streamed text is evaluated only when the check fails, and then the list has at least one
    // entry, so rasterizers[0] is valid.
    EXPECT_TRUE(rasterizers.empty()) << rasterizers.size() << " rasterizer threads, the first " << rasterizers[0];
}

#if ORVEX_CHECKED
TEST_F(GLContextTest, DebugOutputLogsGLErrors) {
    OrvexTest::LogCapture log;
    gGL.Enable(0x1234);  // not a capability
    ASSERT_GE(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("OpenGL ES error"), std::string::npos);
    EXPECT_EQ(log.Get()[0].mode & kLogModeError, kLogModeError);
    // Each GetError call returns and clears one recorded error, so the loop runs until none is
    // left.
    while (gGL.GetError() != GL_NO_ERROR) {
    }
}
#endif

}}  // namespace ::ORVEX_FILE_ID
