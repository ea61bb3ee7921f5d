/*
 * Checks on a linked GL program how often the uniform cache lets an upload through, by recording
 * GL calls and counting them by name. The fixture builds a small program, makes it current and
 * looks up its uniform locations; each test then creates a cache, sets values between the start
 * and stop of a recording, and compares the counts. The program has to stay current while values
 * are set, because GL uniform uploads act on the current program.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES20/UniformCacheGLES20.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

GLuint CompileStage(GLenum kind, const char* text) {
    const GLuint shader = gGL.CreateShader(kind);
    gGL.ShaderSource(shader, 1, &text, nullptr);
    gGL.CompileShader(shader);
    return shader;
}

// A program with one vec4 and one int uniform, current while the test runs.
class UniformCacheTest : public testing::Test {
protected:
    void SetUp() override {
        OrvexTest::TestDevice();
        Quillet::InitQuillet();
        // All three uniforms feed the varying that becomes the pixel colour, so the linker cannot
        // drop one as inactive and report its location as -1.
        const GLuint vs = CompileStage(GL_VERTEX_SHADER,
                                       "attribute vec4 v; uniform vec4 _Tint; uniform vec4 _Far; uniform int _Mode;\n"
                                       "varying vec4 c; void main() { c = _Tint * _Far * float(_Mode); gl_Position = v; }\n");
        const GLuint fs = CompileStage(GL_FRAGMENT_SHADER,
                                       "precision mediump float; varying vec4 c; void main() { gl_FragColor = c; }\n");
        m_Program = gGL.CreateProgram();
        gGL.AttachShader(m_Program, vs);
        gGL.AttachShader(m_Program, fs);
        gGL.LinkProgram(m_Program);
        // A shader that is still attached is only marked for deletion; GL frees it when the
        // program itself goes in TearDown.
        gGL.DeleteShader(vs);
        gGL.DeleteShader(fs);
        GLint linked = 0;
        gGL.GetProgramiv(m_Program, GL_LINK_STATUS, &linked);
        ASSERT_TRUE(linked);
        gGL.UseProgram(m_Program);
        m_Tint = gGL.GetUniformLocation(m_Program, "_Tint");
        m_Mode = gGL.GetUniformLocation(m_Program, "_Mode");
        m_Far = gGL.GetUniformLocation(m_Program, "_Far");
    }
    void TearDown() override {
        StopGLCallRecording();
        gGL.UseProgram(0);
        gGL.DeleteProgram(m_Program);
    }
    GLuint m_Program = 0;
    GLint m_Tint = -1, m_Mode = -1, m_Far = -1;
};

TEST_F(UniformCacheTest, RepeatedValuesUploadOnceAndAnyFirstValueUploads) {
    GpuProgramParameters params;
    ASSERT_TRUE(params.AddVectorParam(m_Tint, 0, 4, "_Tint", -1, nullptr));
    ASSERT_TRUE(params.AddVectorParam(m_Mode, 1, 1, "_Mode", -1, nullptr));
    UniformCacheGLES20 cache;
    cache.Create(&params, 0, 0);
    // The count must exceed the highest registered location so that both uniforms have an entry:
    // for locations 0 and 2 it is at least 3.
    EXPECT_GT(cache.GetCount(), std::max(m_Tint, m_Mode));

    StartGLCallRecording();
    const float tint[4] = {1, 0.5f, 0.25f, 1};
    cache.Set4(false, m_Tint, tint);
    cache.Set4(false, m_Tint, tint);
    const int minusOne = -1;  // the bytes of the fill pattern: still sent the first time
    cache.Set1(true, m_Mode, &minusOne);
    cache.Set1(true, m_Mode, &minusOne);
    const float other[4] = {0, 0, 0, 1};
    cache.Set4(false, m_Tint, other);
    // Location -1 is what GL reports for an absent uniform. It must add no upload, so the vec4
    // count stays at two: tint once, other once.
    cache.Set4(false, -1, other);
    StopGLCallRecording();
    EXPECT_EQ(CountRecordedGLCalls("Uniform4fv"), 2u);
    EXPECT_EQ(CountRecordedGLCalls("Uniform1iv"), 1u);

    cache.Destroy();
    EXPECT_EQ(cache.GetCount(), 0);
}

TEST_F(UniformCacheTest, LocationsBeyondTheCacheUploadUncached) {
    UniformCacheGLES20 cache;
    cache.Create(nullptr, 0, 0);
    // With a count of 1 just location 0 falls inside the cache, and locations from 1 up lie beyond
    // it.
    ASSERT_EQ(cache.GetCount(), 1);
    const GLint beyond = std::max(m_Tint, m_Far);  // two vec4 locations: one is at least 1
    ASSERT_GE(beyond, 1);
    StartGLCallRecording();
    const float tint[4] = {1, 1, 1, 1};
    cache.Set4(false, beyond, tint);
    cache.Set4(false, beyond, tint);
    StopGLCallRecording();
    EXPECT_EQ(CountRecordedGLCalls("Uniform4fv"), 2u);
}

}}  // namespace ::ORVEX_FILE_ID
