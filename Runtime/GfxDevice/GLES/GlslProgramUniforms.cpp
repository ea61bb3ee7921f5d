/*
 * Turns the active uniforms of a linked program into entries of GpuProgramParameters. Where
 * uniform buffers exist the blocks are listed first; then each uniform is renamed, classified by
 * GL type, located, and added as a texture, a single value or one value for each array element. GL
 * is queried by the raw name, while the parameters get the engine name. The index stored with an
 * entry is a location, a byte offset in a block or a texture unit, depending on the entry.
 */
#include "Runtime/GfxDevice/GLES/GlslProgramUniforms.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES/GlesExtensionFuncs.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMaxUniformName = 1024;
constexpr int kMaxArraySize = 99;

enum UniformKind { kKindSkip, kKindVector, kKindMatrix, kKindTexture };

struct UniformShape {
    UniformKind kind;
    int type;     // vectors: 0 float, 1 integer, 2 boolean; textures: dimension
    int columns;  // vectors; matrices: rows and columns
};

// Shadow samplers share the dimension of their plain counterparts. Types not listed, such as 2x2
// matrices, become kKindSkip and never reach the parameters.
UniformShape ShapeOf(GLenum type) {
    switch (type) {
        case GL_FLOAT: return {kKindVector, 0, 1};
        case GL_FLOAT_VEC2: return {kKindVector, 0, 2};
        case GL_FLOAT_VEC3: return {kKindVector, 0, 3};
        case GL_FLOAT_VEC4: return {kKindVector, 0, 4};
        case GL_INT: return {kKindVector, 1, 1};
        case GL_INT_VEC2: return {kKindVector, 1, 2};
        case GL_INT_VEC3: return {kKindVector, 1, 3};
        case GL_INT_VEC4: return {kKindVector, 1, 4};
        case GL_BOOL: return {kKindVector, 2, 1};
        case GL_BOOL_VEC2: return {kKindVector, 2, 2};
        case GL_BOOL_VEC3: return {kKindVector, 2, 3};
        case GL_BOOL_VEC4: return {kKindVector, 2, 4};
        case GL_FLOAT_MAT3: return {kKindMatrix, 0, 3};
        case GL_FLOAT_MAT4: return {kKindMatrix, 0, 4};
        case GL_SAMPLER_2D: return {kKindTexture, 2, 1};
        case GL_SAMPLER_2D_SHADOW_EXT: return {kKindTexture, 2, 1};
        case GL_SAMPLER_3D_OES: return {kKindTexture, 3, 1};
        case GL_SAMPLER_CUBE: return {kKindTexture, 4, 1};
        case GL_SAMPLER_CUBE_SHADOW: return {kKindTexture, 4, 1};
        default: return {kKindSkip, 0, 0};
    }
}

// GLSL names of the light uniforms and the engine properties they stand for.
std::string EngineName(const char* glslName) {
    static const struct {
        const char* field;
        const char* property;
    } kLightFields[] = {{"diffuse", "orvex_LightColor"}, {"position", "orvex_LightPosition"},
                        {"spotDirection", "orvex_SpotDirection"}, {"atten", "orvex_LightAtten"}};
    if (std::strcmp(glslName, "_glesLightModel.ambient") == 0) return "glstate_lightmodel_ambient";
    const char* prefix = "_glesLightSource[";
    const size_t prefixLength = std::strlen(prefix);
    // Accepts one digit from 0 to 3 followed by "].", so the field name starts three characters
    // after the prefix: "_glesLightSource[2].diffuse" becomes "orvex_LightColor2". An unknown
    // field or a higher index keeps its GLSL name.
    if (std::strncmp(glslName, prefix, prefixLength) == 0 && glslName[prefixLength] >= '0' &&
        glslName[prefixLength] <= '3' && std::strncmp(glslName + prefixLength + 1, "].", 2) == 0) {
        for (const auto& light : kLightFields)
            if (std::strcmp(glslName + prefixLength + 3, light.field) == 0)
                return std::string(light.property) + glslName[prefixLength];
    }
    return glslName;
}

bool EndsWithFirstElement(const std::string& name) {
    // At least one character must precede "[0]", so the name left after cutting the suffix is not
    // empty.
    return name.size() >= 4 && name.compare(name.size() - 3, 3, "[0]") == 0;
}

// Where a uniform lives: its location, or (location -1) its byte offset in a uniform block.
struct UniformPlace {
    GLint index = -1;
    int block = -1;
    GLint arrayStride = 0;
};

UniformPlace PlaceOf(GLuint program, GLuint uniform, GLint location) {
    UniformPlace place;
    place.index = location;
    // A location of -1 can mean a member of a uniform block. Without uniform buffers there are no
    // blocks to ask about, so index stays -1 and the caller skips the uniform.
    if (location != -1 || !gGraphicsCaps.uniformBuffers) return place;
    GLint block = -1, offset = -1, stride = 0;
    gGlesExtFuncs->glGetActiveUniformsiv(program, 1, &uniform, GL_UNIFORM_BLOCK_INDEX, &block);
    gGlesExtFuncs->glGetActiveUniformsiv(program, 1, &uniform, GL_UNIFORM_OFFSET, &offset);
    gGlesExtFuncs->glGetActiveUniformsiv(program, 1, &uniform, GL_UNIFORM_ARRAY_STRIDE, &stride);
    if (block < 0) return place;
    place.index = offset;
    place.block = block;
    place.arrayStride = stride;
    return place;
}

void AddValue(GpuProgramParameters& params, const UniformShape& shape, int index, int block, const char* name,
              PropertyNamesSet* names) {
    if (shape.kind == kKindVector) params.AddVectorParam(index, shape.type, shape.columns, name, block, names);
    else params.AddMatrixParam(index, name, shape.columns, shape.columns, block, names);
}

// Every block gets its binding point: block i reads point i.
void GatherUniformBlocks(GLuint program, GpuProgramParameters& params) {
    std::vector<GpuProgramParameters::ConstantBuffer>& blocks = params.GetConstantBuffers();
    // The list may still hold the blocks of another program, whose indices and sizes need not
    // match this one.
    blocks.clear();
    GLint count = 0;
    gGL.GetProgramiv(program, GL_ACTIVE_UNIFORM_BLOCKS, &count);
    blocks.reserve((size_t)std::max(count, 0));
    for (GLint i = 0; i < count; ++i) {
        char name[kMaxUniformName];
        GLsizei length = 0;
        gGlesExtFuncs->glGetActiveUniformBlockName(program, (GLuint)i, kMaxUniformName, &length, name);
        name[length >= 0 && length < kMaxUniformName ? length : kMaxUniformName - 1] = '\0';
        GLint size = 0;
        gGlesExtFuncs->glGetActiveUniformBlockiv(program, (GLuint)i, GL_UNIFORM_BLOCK_DATA_SIZE, &size);
        params.AddConstantBuffer(Quillet::FastPropertyName(name).index, size, i);
        // Blocks sit on binding point 0 by default, so without this call they would all read the
        // same buffer.
        gGlesExtFuncs->glUniformBlockBinding(program, (GLuint)i, (GLuint)i);
    }
}

}}  // namespace ::ORVEX_FILE_ID

void GatherProgramUniforms(GLuint program, GpuProgramParameters& params, PropertyNamesSet* names, bool assignUnits) {
    using namespace ORVEX_FILE_ID;
    if (gGraphicsCaps.uniformBuffers) GatherUniformBlocks(program, params);
    GLint count = 0;
    gGL.GetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char rawName[kMaxUniformName];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        gGL.GetActiveUniform(program, (GLuint)i, kMaxUniformName, &length, &size, &type, rawName);
        rawName[length >= 0 && length < kMaxUniformName ? length : kMaxUniformName - 1] = '\0';
        // These values come from the device's fog state. As parameters they would be expected in
        // the value buffer.
        if (std::strcmp(rawName, "_orvex_FogParams") == 0 || std::strcmp(rawName, "_orvex_FogColor") == 0) continue;
        std::string name = EngineName(rawName);
        if (name.compare(0, 3, "gl_") == 0) continue;
        const UniformShape shape = ShapeOf(type);
        if (shape.kind == kKindSkip) continue;
        // GL knows only rawName; a renamed light uniform would not be found under `name`.
        const UniformPlace place = PlaceOf(program, (GLuint)i, gGL.GetUniformLocation(program, rawName));
        if (place.index == -1) continue;

        std::string base = name;
        // A one-element array reports size 1 and is recognised only by its ending: "_Weights[0]"
        // is added as "_Weights0".
        const bool isArray = size > 1 || EndsWithFirstElement(name);
        if (isArray) {
            // The cut also bounds the element loop below: of 120 elements, 0 to 98 become
            // parameters.
            if (size > kMaxArraySize) {
                ErrorString("GLSL: array sizes larger than 99 not supported");
                size = kMaxArraySize;
            }
            if (EndsWithFirstElement(name)) {
                base = name.substr(0, name.size() - 3);
                name = base + "0";
            }
        }
        if (shape.kind == kKindTexture) {
            if (!assignUnits || place.block != -1) continue;
            // The number of textures already in params is the next free unit: with two present,
            // this sampler gets unit 2. ApplyParameters later binds the texture to the stored
            // unit.
            const int unit = (int)params.GetTextureParams().size();
            gGL.Uniform1i(place.index, unit);
            params.AddTextureParam(unit, -1, name.c_str(), shape.type, names);
            continue;
        }
        if (size > 1) {
            // The suffix comes off the raw name as well, since GL is asked for "_Bones[2]" while
            // the parameter is called "_Bones2".
            const std::string rawBase = EndsWithFirstElement(rawName) ? std::string(rawName, std::strlen(rawName) - 3) : rawName;
            for (int k = 0; k < size; ++k) {
                // Block elements are one stride apart: offset 32 and stride 16 give 32, 48 and 64
                // for three elements. Outside a block, consecutive locations are not guaranteed,
                // so each element is looked up by name.
                const GLint element = place.block != -1 ? place.index + k * place.arrayStride
                                                        : gGL.GetUniformLocation(program, FormatString("%s[%i]", rawBase.c_str(), k).c_str());
                AddValue(params, shape, element, place.block, FormatString("%s%i", base.c_str(), k).c_str(), names);
            }
        } else {
            AddValue(params, shape, place.index, place.block, name.c_str(), names);
        }
    }
}
