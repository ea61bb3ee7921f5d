/*
 * Links two shaders into a program for fixed-function drawing, prepares its uniforms once and
 * sends the built-in values on each Apply. A failed link prints the errors and returns before any
 * uniform work, and the destructor treats a program of 0 as nothing to delete.
 */
#include "Runtime/GfxDevice/GLES/FixedFunctionProgramGLES.h"

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES/ConstantBuffersGLES.h"
#include "Runtime/GfxDevice/GLES/FixedFunctionStateGLES.h"
#include "Runtime/GfxDevice/GLES/GlslProgramSupport.h"
#include "Runtime/GfxDevice/GLES/GlslProgramUniforms.h"
#include "Runtime/GfxDevice/GLES/GlslVertexAttributes.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

FixedFunctionProgramGLES::FixedFunctionProgramGLES(GLuint vertexShader, GLuint fragmentShader) {
    const GLuint program = gGL.CreateProgram();
    // Attribute locations take effect at link time, so they are bound before LinkProgram.
    BindFixedAttributeLocations(program);
    gGL.AttachShader(program, vertexShader);
    gGL.AttachShader(program, fragmentShader);
    gGL.LinkProgram(program);
    GLint linked = 0;
    gGL.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        PrintGlslErrors(program, kGlslProgram, nullptr);
        gGL.DeleteProgram(program);
        return;
    }
    m_Program = program;
    // Uniform1i writes to the program in use, so this precedes the sampler loop.
    UseProgram(program);
    GatherProgramUniforms(program, m_Params, nullptr, false);
    for (int unit = 0; unit < kMaxFixedFunctionStages; ++unit) {
        const GLint location = gGL.GetUniformLocation(program, FormatString("u_sampler%d", unit).c_str());
        // A location of -1 means the program has no such active sampler.
        if (location != -1) gGL.Uniform1i(location, unit);
    }
    RegisterConstantBuffers(m_Params);
    m_UniformCache.Create(&m_Params, -1, -1);
}

FixedFunctionProgramGLES::~FixedFunctionProgramGLES() {
    if (m_Program == 0) return;
    // GL may give the deleted name to a later program, so it must not remain recorded as current.
    if (GetCurrentProgram() == m_Program) InvalidateCurrentProgram();
    gGL.DeleteProgram(m_Program);
}

void FixedFunctionProgramGLES::Apply(const BuiltinShaderParamValues& builtins, ConstantBuffersGLES& constantBuffers) {
    UseProgram(m_Program);
    // Drops the points kept for the previous program before this one's values are set.
    if (gGraphicsCaps.uniformBuffers) constantBuffers.ResetBinds();
    SetValuesFromBuffer(m_UniformCache, m_Params, builtins, nullptr);
}
