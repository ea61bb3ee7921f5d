// What GLSL programs and generated fixed-function programs share: compiling with error reports,
// copying attribute locations, switching programs and setting uniform values.
#pragma once
#include <cstdint>

#include "Platform/GL/GLIncludes.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"

class BuiltinShaderParamValues;
class UniformCacheGLES20;

enum GlslObjectKind { kGlslVertexShader = 0, kGlslFragmentShader = 1, kGlslProgram = 2 };

// Compiles one source; on failure reports the text and the info log.
bool CompileGlslShader(GLuint shader, int kind, const char* text);
// Reports the info log of a shader or program; with a text, the text too.
void PrintGlslErrors(GLuint object, int kind, const char* text);
// Binds every active attribute of the linked `from` to the same location in `to`.
void CopyAttributeBindings(GLuint to, GLuint from);
// Switches programs only when the device uses another one.
void UseProgram(GLuint program);
// Forgets which program is in use (after outside code may have changed it).
void InvalidateCurrentProgram();
GLuint GetCurrentProgram();

// Sets the plain value parameters: from the cursor of a value buffer (which advances), or without
// one from the device's built-in values.
void SetValuesFromBuffer(UniformCacheGLES20& cache, const GpuProgramParameters& params,
                         const BuiltinShaderParamValues& builtins, const uint8_t** cursor);
// A value parameter's 1-4 components through the uniform cache (converted for integer uniforms).
void SetVectorUniform(UniformCacheGLES20& cache, const GpuProgramParameters::ValueParameter& param, const float value[4]);
// A 3x3 or 4x4 matrix uniform (one, not transposed) from a 4x4 column-major matrix.
void SetMatrixUniform(GLint location, int rows, const float matrix[16]);
