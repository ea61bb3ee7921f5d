/*
 * Takes shader text through parsing to a runtime shader and holds the state both steps of a parse
 * share. ParseShader fills one process-wide state, runs the scanner and grammar over it and clears
 * its pointers again; the accessors at the end expose it to the grammar. BuildShaderFromText adds
 * the build step and decides when a parsed shader counts as failed.
 */
#include "Runtime/Shaders/Quillet/ShaderParseDriver.h"

#include <cstring>

#include "Runtime/Shaders/Quillet/ParserShader.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Quillet/ShaderBuilder.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/Quillet/ShaderParser.h"
#include "Runtime/Shaders/Quillet/ShaderScanner.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

struct ParseState {
    // Borrowed: ParseShader owns the tree until it returns it.
    ParserShader* root = nullptr;
    ShaderErrors* errors = nullptr;
    int renderer = 0;
    std::deque<std::unique_ptr<ParserStateBlock>> stack;
};

ParseState& GetParseState() {
    // One instance for the process, so a second parse started inside or beside a running one would
    // overwrite its state.
    static ParseState s_State;
    return s_State;
}

// The name a renderer's platform list must contain, by renderer code; null for none.
const char* RendererPlatformName(int renderer) {
    switch (renderer) {
        case 0: return "opengl";
        case 1: return "d3d9";
        case 2: return "d3d11";
        case 3: return "ps3";
        case 6: return "xbox360";
        // The trailing space matters: the search is for a substring, and "gles " does not match
        // inside "glesdesktop ".
        case 8: return "gles ";
        case 9: return "flash";
        case 10: return "glesdesktop ";
        case 12: return "psp2";
        case 13: return "ps4";
        case 14: return "xboxone";
        default: return nullptr;
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

RuntimeShader* BuildShaderFromText(const char* text, size_t length, ShaderDependencies& dependencies,
                                   bool useStoredDependencies, ParserShader*& outParsed, ShaderErrors& errors,
                                   int rendererCode, Shader* shader) {
    ClearNonPersistentShaderErrors(errors);
    outParsed = ParseShader(text, length, rendererCode, errors);
    // The tree is already in outParsed here, so a caller may hold one to destroy even though the
    // result is null. Errors that did not stop the parse still stop the build.
    if (outParsed == nullptr || HasShaderErrors(errors)) return nullptr;
    RuntimeShader* runtime = BuildRuntimeShader(*outParsed, dependencies, useStoredDependencies, errors, shader);
    if (runtime->GetSubShaderCount() > 0) return runtime;
    // With the fallback switched off, having nothing to run is not reported.
    if (!outParsed->fallbackOff) AddShaderError(errors, "No subshaders can run on this graphics card", -1, true, false);
    delete runtime;
    return nullptr;
}

ParserShader* ParseShader(const char* text, size_t length, int rendererCode, ShaderErrors& errors) {
    using namespace ORVEX_FILE_ID;
    if (text == nullptr) length = 0;
    // Skips a UTF-8 byte order mark; the length test keeps the comparison inside the text.
    if (length > 2 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) {
        text += 3;
        length -= 3;
    }
    ParseState& state = GetParseState();
    state.renderer = rendererCode;
    state.stack.clear();
    // The bottom block carries the default state that everything in the shader inherits;
    // ParseTokens refuses to start without it.
    std::unique_ptr<ParserStateBlock> defaults(new ParserStateBlock());
    SetDefaultPassState(defaults->state);
    state.stack.push_back(std::move(defaults));
    CurrentShaderName.clear();
    state.errors = &errors;
    std::unique_ptr<ParserShader> root(new ParserShader());
    state.root = root.get();

    SetParseErrorList(&errors);
    BeginScanning(text ? text : "", length);
    const int result = ParseTokens();
    EndScanning();
    SetParseErrorList(nullptr);

    state.root = nullptr;
    state.errors = nullptr;
    // A stopped parse leaves its open blocks behind, so the stack is emptied here on success and
    // failure alike.
    std::deque<std::unique_ptr<ParserStateBlock>>().swap(state.stack);
    // On failure the unique_ptr destroys the partial tree.
    return result == kParseSucceeded ? root.release() : nullptr;
}

bool PlatformListExcludes(int rendererCode, const char* platformList) {
    const char* name = ORVEX_FILE_ID::RendererPlatformName(rendererCode);
    // A renderer without a name, such as code 4, is excluded by no list. Code 2 with "d3d9 d3d11"
    // is found and kept; with "opengl" it is excluded.
    if (platformList == nullptr || name == nullptr) return false;
    return std::strstr(platformList, name) == nullptr;
}

ParserShader* GetCurrentParsedShader() { return ORVEX_FILE_ID::GetParseState().root; }
ShaderErrors* GetCurrentShaderErrors() { return ORVEX_FILE_ID::GetParseState().errors; }
int GetCurrentParseRenderer() { return ORVEX_FILE_ID::GetParseState().renderer; }
std::deque<std::unique_ptr<ParserStateBlock>>& GetParserStateStack() { return ORVEX_FILE_ID::GetParseState().stack; }

}  // namespace Quillet
