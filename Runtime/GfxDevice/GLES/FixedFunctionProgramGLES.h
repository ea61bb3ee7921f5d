// A linked program of generated fixed-function shaders. Its uniforms are all built-in names, so
// it takes every value from the device's built-in block.
#pragma once
#include "Platform/GL/GLIncludes.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/GLES20/UniformCacheGLES20.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"

class ConstantBuffersGLES;
class BuiltinShaderParamValues;

class FixedFunctionProgramGLES {
public:
    // Links the two (cached, shared) shaders; a failed link keeps program 0.
    FixedFunctionProgramGLES(GLuint vertexShader, GLuint fragmentShader);
    ~FixedFunctionProgramGLES();
    FixedFunctionProgramGLES(const FixedFunctionProgramGLES&) = delete;
    FixedFunctionProgramGLES& operator=(const FixedFunctionProgramGLES&) = delete;
    static void* operator new(size_t size) { return ORVEX_MALLOC(kMemGfxDevice, size); }
    static void operator delete(void* pointer) { ORVEX_FREE(kMemGfxDevice, pointer); }

    void Apply(const BuiltinShaderParamValues& builtins, ConstantBuffersGLES& constantBuffers);

    GLuint GetGLProgram() const { return m_Program; }
    const GpuProgramParameters& GetParams() const { return m_Params; }
    UniformCacheGLES20& GetUniformCache() { return m_UniformCache; }

private:
    UniformCacheGLES20 m_UniformCache;
    GLuint m_Program = 0;
    GpuProgramParameters m_Params;
};
