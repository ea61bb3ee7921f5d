// Parses a shader-definition text (scanner, grammar and driver up to the parse tree): no parse
// state may stay current afterwards, and a parse root holds no empty records.
#include <cstdlib>

#include "Runtime/Shaders/Quillet/ParserShader.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/Quillet/ShaderParseDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ShaderErrors errors;
    // The OpenGL ES 2.0 renderer's code: its platform name decides which sub-programs are kept.
    Quillet::ParserShader* root = Quillet::ParseShader(reinterpret_cast<const char*>(data), size, 8, errors);
    if (Quillet::GetCurrentParsedShader() || Quillet::GetCurrentShaderErrors() || !Quillet::GetParserStateStack().empty())
        std::abort();
    if (root == nullptr) return 0;
    for (const auto& subShader : root->subShaders) {
        if (!subShader || subShader->passes.empty()) std::abort();
        for (const auto& pass : subShader->passes)
            if (!pass) std::abort();
    }
    Quillet::DestroyParsedShader(root);
    return 0;
}
