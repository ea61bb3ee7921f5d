/*
 * Checks how attributes named in a vertex shader's text get fixed locations and matching shader
 * channels. BindVertexAttributes works from the text, binds the names on a program object that is
 * not linked yet, and records the channels in a ChannelBindingSet. One test links a real program
 * and asks GL for the locations; the other lowers the device limit in the shared caps to provoke a
 * refusal.
 */
#include <gtest/gtest.h>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GLES/GlslVertexAttributes.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kVertexText =
    "#define TANGENT _glesTANGENT\n"
    "attribute vec4 _glesVertex; attribute vec3 _glesNormal; attribute vec4 _glesMultiTexCoord0;\n"
    "attribute vec4 TANGENT; varying vec4 c;\n"
    "void main() { c = _glesMultiTexCoord0 + vec4(_glesNormal, 1) + TANGENT; gl_Position = _glesVertex; }\n";

TEST(GlslVertexAttributes, NamedAttributesGetFixedLocationsAndChannels) {
    OrvexTest::TestDevice();
    const GLuint program = gGL.CreateProgram();
    const char* fragment = "precision mediump float; varying vec4 c; void main() { gl_FragColor = c; }\n";
    const char* texts[2] = {kVertexText, fragment};
    const GLenum kinds[2] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER};
    for (int i = 0; i < 2; ++i) {
        const GLuint shader = gGL.CreateShader(kinds[i]);
        gGL.ShaderSource(shader, 1, &texts[i], nullptr);
        gGL.CompileShader(shader);
        gGL.AttachShader(program, shader);
        gGL.DeleteShader(shader);
    }
    ChannelBindingSet channels;
    // Has to come before LinkProgram, since GL applies bound attribute locations at the next link.
    ASSERT_TRUE(BindVertexAttributes(kVertexText, channels, program));
    gGL.LinkProgram(program);
    EXPECT_EQ(gGL.GetAttribLocation(program, "_glesVertex"), 0);
    EXPECT_EQ(gGL.GetAttribLocation(program, "_glesNormal"), 2);
    EXPECT_EQ(gGL.GetAttribLocation(program, "_glesMultiTexCoord0"), 3);
    EXPECT_EQ(gGL.GetAttribLocation(program, "_glesTANGENT"), 5);  // first free input 7, minus 2
    // inputSources is indexed by input, not by GL location: the normal is input 3 at location 2,
    // the first texture coordinate input 5 at location 3.
    EXPECT_EQ(channels.inputSources[1], kShaderChannelVertex);
    EXPECT_EQ(channels.inputSources[3], kShaderChannelNormal);
    EXPECT_EQ(channels.inputSources[5], kShaderChannelTexCoord0);
    EXPECT_EQ(channels.inputSources[7], kShaderChannelTangent);
    gGL.DeleteProgram(program);
}

TEST(GlslVertexAttributes, LocationsBeyondTheDeviceLimitAreRefused) {
    OrvexTest::TestDevice();
    GraphicsCaps& caps = gGraphicsCaps;
    const int saved = caps.vertexAttribLimit;
    // Leaves locations 0 to 2, so the texture coordinate at 3 and the tangent at 5 no longer fit,
    // yet one message is expected.
    caps.vertexAttribLimit = 3;
    ChannelBindingSet channels;
    OrvexTest::LogCapture log;
    const GLuint program = gGL.CreateProgram();
    EXPECT_FALSE(BindVertexAttributes(kVertexText, channels, program));
    // Restored before the ASSERT, which returns from the test on failure and would leave the
    // lowered limit to later tests.
    caps.vertexAttribLimit = saved;
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Shader uses too many vertex attributes for this platform");
    gGL.DeleteProgram(program);
}

}}  // namespace ::ORVEX_FILE_ID
