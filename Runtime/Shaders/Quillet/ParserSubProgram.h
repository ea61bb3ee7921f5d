// The parsed records of a Program block: its sub-programs with their source text, channel
// bindings, keyword set and parameter lists, as the build reads them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Shaders/Quillet/ParserChannelBindings.h"
#include "Runtime/Shaders/Quillet/ShaderKeywordSet.h"

namespace Quillet {

enum ParserValueType { kParserValueFloat = 0, kParserValueInt = 1, kParserValueBool = 2 };

struct ParserValueParameter {
    std::string name;
    int32_t type = kParserValueFloat;
    int32_t index = 0;
    int32_t dimension = 0;
};

struct ParserMatrixParameter {
    std::string name;
    int32_t index = 0;
    int32_t rowCount = 0;
};

struct ParserTextureParameter {
    std::string name;
    int32_t index = 0;
    int32_t samplerIndex = 0;
    int32_t dimension = 0;
};

// "SETBUFFER" and "BINDCB" entries.
struct ParserBufferBinding {
    std::string name;
    int32_t index = 0;
};

struct ParserConstantBuffer {
    std::string name;
    std::vector<ParserMatrixParameter> matrices;
    std::vector<ParserValueParameter> values;
    int32_t size = 0;
};

class ParserSubProgram {
public:
    std::string source;
    ParserChannelBindings bindings;
    ShaderKeywordSet keywordMask;
    std::vector<ParserValueParameter> values;
    std::vector<ParserMatrixParameter> matrices;
    std::vector<ParserTextureParameter> textures;
    std::vector<ParserBufferBinding> buffers;
    std::vector<ParserConstantBuffer> constantBuffers;
    std::vector<ParserBufferBinding> constantBufferBindings;

    ParserSubProgram();
    // Clears the set, then sets the bit of each named keyword.
    void SetKeywords(const std::vector<std::string>& names);
    void AddConstantBuffer(const std::string& name, int32_t size);
    void AddConstantBufferBinding(const std::string& name, int32_t index);
    // Value and matrix parameters go into the last constant buffer when there is one.
    void AddValueParameter(int32_t type, int32_t index, int32_t dimension, const std::string& name);
    void AddMatrixParameter(int32_t index, const std::string& name, int32_t rows);
    void AddTextureParameter(int32_t index, const std::string& name, int32_t samplerIndex, int32_t dimension);
    void AddBufferBinding(const std::string& name, int32_t index);
};

// One Program block: the sub-programs that apply to the running renderer, in text order.
struct ParserProgram {
    std::vector<std::unique_ptr<ParserSubProgram>> subPrograms;
};

}  // namespace Quillet
