/*
 * Links raw GL programs and checks how GatherProgramUniforms turns their active uniforms into
 * parameters. The first test follows types, array elements, built-in matrices and texture units
 * from the shader to the parameter lists, comparing locations with GL's own answers. The second
 * checks that light uniforms are renamed and GL's own names left out. Each test needs the device
 * and the property names set up before it links, and deletes its program at the end.
 */
#include <gtest/gtest.h>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES/GlslProgramUniforms.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

int32_t Id(const char* name) { return Quillet::FastPropertyName(name).index; }

// Compile results are not checked here: a stage that fails to compile also makes the link fail,
// and callers test the link status. The caller owns the returned program.
GLuint Link(const char* vertex, const char* fragment) {
    const char* texts[2] = {vertex, fragment};
    const GLenum kinds[2] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER};
    const GLuint program = gGL.CreateProgram();
    for (int i = 0; i < 2; ++i) {
        const GLuint shader = gGL.CreateShader(kinds[i]);
        gGL.ShaderSource(shader, 1, &texts[i], nullptr);
        gGL.CompileShader(shader);
        gGL.AttachShader(program, shader);
        // GL just marks an attached shader for deletion, so it stays usable for the link and goes
        // away with the program.
        gGL.DeleteShader(shader);
    }
    gGL.LinkProgram(program);
    return program;
}

TEST(GlslProgramUniforms, UniformsBecomeParametersByType) {
    OrvexTest::TestDevice();
    Quillet::InitQuillet();
    // The uniforms are used in the result because the linker may drop idle ones. _UHuge is indexed
    // by a vertex value, so the compiler can't tell which elements are needed, and gl_DepthRange
    // brings in a uniform of GL's own.
    const GLuint program = Link(
        "attribute vec4 _glesVertex;\n"
        "uniform mat4 glstate_matrix_mvp; uniform mat4 _UMatrix; uniform mat3 _UNormal;\n"
        "uniform vec4 _UArray[3]; uniform vec3 _UDir; uniform float _UScalar; uniform ivec2 _UInts;\n"
        "uniform vec4 _UHuge[120];\n"
        "varying vec4 c;\n"
        "void main() {\n"
        "  c = _UArray[0] + _UArray[1] + _UArray[2] + vec4(_UNormal * _UDir, _UScalar) + vec4(_UInts, 0, 0)\n"
        "      + _UHuge[int(_glesVertex.w)] + vec4(gl_DepthRange.near);\n"
        "  gl_Position = glstate_matrix_mvp * _UMatrix * _glesVertex;\n"
        "}\n",
        "precision mediump float; varying vec4 c; uniform sampler2D _UTex; uniform samplerCube _UCube;\n"
        "void main() { gl_FragColor = c * texture2D(_UTex, c.xy) * textureCube(_UCube, c.xyz); }\n");
    GLint linked = 0;
    gGL.GetProgramiv(program, GL_LINK_STATUS, &linked);
    ASSERT_TRUE(linked);
    // Setting a sampler's unit acts on the current program, so this one is bound before its
    // uniforms are gathered.
    gGL.UseProgram(program);

    GpuProgramParameters params;
    PropertyNamesSet names;
    OrvexTest::LogCapture log;
    GatherProgramUniforms(program, params, &names, true);
    // One message for the whole 120-element array, not one for each element left out.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "GLSL: array sizes larger than 99 not supported");

    EXPECT_EQ(params.GetBuiltinParams().entries[0].location, gGL.GetUniformLocation(program, "glstate_matrix_mvp"));
    params.MakeReady();
    struct Expect {
        const char* name;
        const char* glsl;
        int rows, columns, type;
    };
    // Array elements become separate parameters with the index joined to the name, so _UArray[2]
    // is found as _UArray2. A vector counts as one row, and the integer vector differs from the
    // float ones in its type.
    const Expect expects[] = {
        {"_UMatrix", "_UMatrix", 4, 4, 0}, {"_UNormal", "_UNormal", 3, 3, 0}, {"_UArray0", "_UArray[0]", 1, 4, 0},
        {"_UArray2", "_UArray[2]", 1, 4, 0}, {"_UDir", "_UDir", 1, 3, 0}, {"_UScalar", "_UScalar", 1, 1, 0},
        {"_UInts", "_UInts", 1, 2, 1}, {"_UHuge98", "_UHuge[98]", 1, 4, 0},
    };
    for (const Expect& e : expects) {
        int block = 0;
        const GpuProgramParameters::ValueParameter* param = params.FindParam(Id(e.name), block);
        ASSERT_NE(param, nullptr) << e.name;
        EXPECT_EQ(block, -1);
        EXPECT_EQ(param->index, gGL.GetUniformLocation(program, e.glsl)) << e.name;
        EXPECT_EQ(param->rows, e.rows) << e.name;
        EXPECT_EQ(param->columns, e.columns) << e.name;
        EXPECT_EQ(param->type, e.type) << e.name;
    }
    int block = 0;
    // Names stop at two digits: elements 0 to 98 make 99 parameters, and the rest of the array is
    // dropped.
    EXPECT_EQ(params.FindParam(Id("_UHuge99"), block), nullptr);
    // Two matrices, three array elements, three single uniforms and 99 elements of the large array
    // make 107.
    EXPECT_EQ(params.GetValueParams().size(), 2u + 3u + 3u + 99u);  // the mvp is a built-in slot

    ASSERT_EQ(params.GetTextureParams().size(), 2u);
    const GpuProgramParameters::TextureParameter* tex = params.FindTextureParam(Id("_UTex"), 2);
    const GpuProgramParameters::TextureParameter* cube = params.FindTextureParam(Id("_UCube"), 4);
    ASSERT_TRUE(tex && cube);
    // Samplers of different types can't share a unit in one draw. Reading the value back from GL
    // shows that the unit was stored in the program and not just in the parameter.
    EXPECT_NE(tex->index, cube->index);
    GLint unit = -1;
    gGL.GetUniformiv(program, gGL.GetUniformLocation(program, "_UCube"), &unit);
    EXPECT_EQ(unit, cube->index);
    // The name set covers the 107 values and both textures, 109 in total; the built-in matrix is
    // not in it.
    EXPECT_EQ(names.names.size(), params.GetValueParams().size() + 2u);

    // Unbound first, as GL puts off deleting a program that is still current.
    gGL.UseProgram(0);
    gGL.DeleteProgram(program);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

TEST(GlslProgramUniforms, LightUniformsTakeEngineNamesAndGlNamesAreSkipped) {
    OrvexTest::TestDevice();
    Quillet::InitQuillet();
    const GLuint program = Link(
        "attribute vec4 v; struct Light { vec4 diffuse; vec4 position; };\n"
        "uniform Light _glesLightSource[4];\n"
        "struct Model { vec4 ambient; }; uniform Model _glesLightModel;\n"
        "varying vec4 c;\n"
        "void main() { c = _glesLightSource[1].diffuse + _glesLightSource[3].position + _glesLightModel.ambient\n"
        "  + vec4(gl_DepthRange.far); gl_Position = v; }\n",
        "precision mediump float; varying vec4 c; void main() { gl_FragColor = c; }\n");
    GLint linked = 0;
    gGL.GetProgramiv(program, GL_LINK_STATUS, &linked);
    ASSERT_TRUE(linked);
    GpuProgramParameters params;
    // The name set is optional, and null is passed here.
    GatherProgramUniforms(program, params, nullptr, false);
    params.MakeReady();
    // The array index moves to the end of the engine name: the diffuse member of light 1 becomes
    // orvex_LightColor1.
    const char* engineNames[] = {"orvex_LightColor1", "orvex_LightPosition3", "glstate_lightmodel_ambient"};
    for (const char* name : engineNames) {
        int block = 0;
        EXPECT_NE(params.FindParam(Id(name), block), nullptr) << name;
    }
    for (const GpuProgramParameters::ValueParameter& param : params.GetValueParams()) {
        Quillet::FastPropertyName name;
        // The index is put straight into the name object to get the string back from a parameter.
        name.index = param.name;
        // This tests for the prefix with its underscore, so glstate_ names pass. The dot check
        // below catches struct members that kept their GLSL spelling.
        EXPECT_NE(std::string(name.GetName()).rfind("gl_", 0), 0u) << name.GetName();
        EXPECT_EQ(std::string(name.GetName()).find('.'), std::string::npos) << name.GetName();
    }
    gGL.DeleteProgram(program);
}

}}  // namespace ::ORVEX_FILE_ID
