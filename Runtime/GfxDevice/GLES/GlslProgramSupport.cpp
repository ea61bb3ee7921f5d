/*
 * Does the GL work around a program: compiling a source and reporting its log, carrying attribute
 * locations over before a link, and setting uniforms for a draw. SetValuesFromBuffer walks the
 * parameters in order, sending vectors through the uniform cache and matrices straight to GL.
 * Uniform calls write to the current program, so UseProgram must come first. It skips repeated
 * switches by means of one remembered program name, which InvalidateCurrentProgram resets.
 */
#include "Runtime/GfxDevice/GLES/GlslProgramSupport.h"

#include <algorithm>
#include <cstring>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/BuiltinShaderParamValues.h"
#include "Runtime/GfxDevice/GLES20/UniformCacheGLES20.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"

namespace { namespace ORVEX_FILE_ID {

constexpr GLsizei kInfoLogSize = 4096;
constexpr GLsizei kMaxAttributeName = 256;
// Not 0, because 0 is a valid argument to glUseProgram: after an invalidation even UseProgram(0)
// has to reach GL.
constexpr GLuint kUnknownProgram = 0xFFFFFFFFu;

GLuint s_CurrentProgram = kUnknownProgram;

// The built-in index of a tagged property id, -1 when the id carries another tag.
int BuiltinIndex(int32_t name, uint32_t tag) {
    // -1 has every bit set, so its tag bits alone could pass for a real tag; it is ruled out
    // separately.
    if (((uint32_t)name & Quillet::kPropertyTagMask) != tag || name == -1) return -1;
    return (int)((uint32_t)name & Quillet::kPropertyIndexMask);
}

}}  // namespace ::ORVEX_FILE_ID

void SetVectorUniform(UniformCacheGLES20& cache, const GpuProgramParameters::ValueParameter& param, const float value[4]) {
    if (param.type == 0) {
        cache.Set(false, param.index, value, param.columns);
        return;
    }
    // Integer and boolean uniforms take integers; the values are floats.
    GLint ints[4] = {};
    // The cast drops the fraction: 2.9 becomes 2 and -0.5 becomes 0.
    for (int i = 0; i < param.columns && i < 4; ++i) ints[i] = (GLint)value[i];
    cache.Set(true, param.index, ints, param.columns);
}

bool CompileGlslShader(GLuint shader, int kind, const char* text) {
    gGL.ShaderSource(shader, 1, &text, nullptr);
    gGL.CompileShader(shader);
    GLint status = 0;
    gGL.GetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (!status) PrintGlslErrors(shader, kind, text);
    return status != 0;
}

void PrintGlslErrors(GLuint object, int kind, const char* text) {
    using namespace ORVEX_FILE_ID;
    char log[kInfoLogSize];
    GLsizei length = 0;
    if (kind == kGlslProgram) gGL.GetProgramInfoLog(object, kInfoLogSize, &length, log);
    else gGL.GetShaderInfoLog(object, kInfoLogSize, &length, log);
    if (length <= 0) return;
    // The clamp keeps the terminator inside the buffer, at index 4095 at the latest.
    log[std::min(length, kInfoLogSize - 1)] = '\0';
    if (text) {
        ErrorString(FormatString("-------- %s\n", Quillet::CurrentShaderName.c_str()));
        ErrorString(FormatString("-------- failed compiling %s:\n",
                                 kind == kGlslVertexShader ? "vertex program" : "fragment shader"));
        ErrorString(text);
    }
    ErrorString(FormatString("-------- GLSL error: %s\n\n", log));
}

// `from` must already be linked, and `to` must be linked afterwards, since a binding takes effect
// only at the next link. Attributes the linker dropped are not active and so are not copied.
void CopyAttributeBindings(GLuint to, GLuint from) {
    using namespace ORVEX_FILE_ID;
    GLint count = 0;
    gGL.GetProgramiv(from, GL_ACTIVE_ATTRIBUTES, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[kMaxAttributeName];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        gGL.GetActiveAttrib(from, (GLuint)i, kMaxAttributeName, &length, &size, &type, name);
        name[std::clamp<GLsizei>(length, 0, kMaxAttributeName - 1)] = '\0';
        const GLint location = gGL.GetAttribLocation(from, name);
        if (location >= 0) gGL.BindAttribLocation(to, (GLuint)location, name);
    }
}

void UseProgram(GLuint program) {
    using namespace ORVEX_FILE_ID;
    if (program == s_CurrentProgram) return;
    gGL.UseProgram(program);
    s_CurrentProgram = program;
}

void InvalidateCurrentProgram() { ORVEX_FILE_ID::s_CurrentProgram = ORVEX_FILE_ID::kUnknownProgram; }

GLuint GetCurrentProgram() { return ORVEX_FILE_ID::s_CurrentProgram; }

void SetMatrixUniform(GLint location, int rows, const float matrix[16]) {
    if (location < 0) return;
    // Element (row, column) sits at column * 4 + row, so the upper 3x3 leaves out indices 3, 7 and
    // 11 and the whole last column.
    if (rows == 3) {
        const float upper[9] = {matrix[0], matrix[1], matrix[2], matrix[4], matrix[5], matrix[6],
                                matrix[8], matrix[9], matrix[10]};
        gGL.UniformMatrix3fv(location, 1, GL_FALSE, upper);
    } else {
        gGL.UniformMatrix4fv(location, 1, GL_FALSE, matrix);
    }
}

void SetValuesFromBuffer(UniformCacheGLES20& cache, const GpuProgramParameters& params,
                         const BuiltinShaderParamValues& builtins, const uint8_t** cursor) {
    using namespace ORVEX_FILE_ID;
    for (const GpuProgramParameters::ValueParameter& param : params.GetValueParams()) {
        // A vector takes 16 bytes in the buffer whatever its columns, so the cursor moves by four
        // floats even for a single-component uniform.
        if (param.rows == 1 && param.arraySize == 1) {
            float value[4];
            if (cursor) {
                std::memcpy(value, *cursor, sizeof(value));
                *cursor += sizeof(value);
            } else {
                const int index = BuiltinIndex(param.name, Quillet::kPropertyTagVector);
                // Without a matching built-in the uniform keeps the value it has.
                if (index < 0 || index >= kShaderVecCount) continue;
                std::memcpy(value, &builtins.GetVectorParam(index).x, sizeof(value));
            }
            SetVectorUniform(cache, param, value);
            continue;
        }
        float matrix[16] = {};
        if (cursor) {
            // A matrix record is an int32 count followed by that many floats. A count of 9 fills
            // matrix[0] to matrix[8] and moves the cursor 40 bytes; a count of 20 copies 16 floats
            // but still moves it 84, so the next parameter is read from its own start.
            int32_t count = 0;
            std::memcpy(&count, *cursor, sizeof(count));
            // The sheet may hold fewer floats than a matrix; what is missing reads as zero.
            std::memcpy(matrix, *cursor + sizeof(count), (size_t)std::clamp(count, 0, 16) * sizeof(float));
            *cursor += sizeof(count) + (size_t)std::max(count, 0) * sizeof(float);
        } else {
            const int index = BuiltinIndex(param.name, Quillet::kPropertyTagMatrix);
            if (index < 0 || index >= kShaderMatCount) continue;
            std::memcpy(matrix, &builtins.GetMatrixParam(index)[0], sizeof(matrix));
        }
        SetMatrixUniform(param.index, param.rows, matrix);
    }
}
