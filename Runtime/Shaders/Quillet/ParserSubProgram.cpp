/*
 * Collects what the shader parser reads for one sub-program: keywords, parameters and bindings.
 * The Add methods append in call order and check neither duplicates nor ranges. The order matters,
 * because adding a constant buffer changes where later value and matrix parameters are stored.
 */
#include "Runtime/Shaders/Quillet/ParserSubProgram.h"

#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"

namespace Quillet {

ParserSubProgram::ParserSubProgram() {
    values.reserve(8);
    matrices.reserve(4);
    textures.reserve(4);
}

void ParserSubProgram::SetKeywords(const std::vector<std::string>& names) {
    keywordMask = ShaderKeywordSet();
    for (const std::string& name : names) keywordMask.Enable(ShaderKeywords::Create(name));
}

void ParserSubProgram::AddConstantBuffer(const std::string& name, int32_t size) {
    ParserConstantBuffer buffer;
    buffer.name = name;
    buffer.size = size;
    constantBuffers.push_back(std::move(buffer));
}

void ParserSubProgram::AddConstantBufferBinding(const std::string& name, int32_t index) {
    constantBufferBindings.push_back({name, index});
}

void ParserSubProgram::AddValueParameter(int32_t type, int32_t index, int32_t dimension, const std::string& name) {
    // Parameters outside any buffer must be added before the first AddConstantBuffer, and a
    // buffer's own parameters before the next one. Adding value A, buffer B, then value C leaves A
    // in values and C in B.
    std::vector<ParserValueParameter>& list = constantBuffers.empty() ? values : constantBuffers.back().values;
    list.push_back({name, type, index, dimension});
}

void ParserSubProgram::AddMatrixParameter(int32_t index, const std::string& name, int32_t rows) {
    std::vector<ParserMatrixParameter>& list = constantBuffers.empty() ? matrices : constantBuffers.back().matrices;
    list.push_back({name, index, rows});
}

void ParserSubProgram::AddTextureParameter(int32_t index, const std::string& name, int32_t samplerIndex,
                                           int32_t dimension) {
    textures.push_back({name, index, samplerIndex, dimension});
}

void ParserSubProgram::AddBufferBinding(const std::string& name, int32_t index) { buffers.push_back({name, index}); }

}  // namespace Quillet
