// The parse tree of a shader definition: the root with its properties, sub-shaders and their
// passes (plain passes with state, texture stages and programs; use-passes; grab passes).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Shaders/Quillet/ParserChannelBindings.h"
#include "Runtime/Shaders/Quillet/ParserProperty.h"
#include "Runtime/Shaders/Quillet/ParserState.h"
#include "Runtime/Shaders/Quillet/ParserSubProgram.h"
#include "Runtime/GfxDevice/Quillet/ParserTextureStage.h"

namespace Quillet {

// Tag-name id to tag-value id, both from the tag registry.
using ParserTagMap = std::map<int, int>;

// Program slots by kind: 1 "vp", 2 "fp", 3 "gp", 4 "hp", 5 "dp"; slot 0 is never used.
enum { kParserProgramSlotCount = 6 };

// One block of the parser's state stack: what a category, sub-shader, pass or sub-block inherits.
struct ParserStateBlock {
    ParserState state;
    ParserChannelBindings channels;
    ParserTagMap tags;
};

enum ParserPassType { kParserPassNormal = 0, kParserPassUse = 1, kParserPassGrab = 2 };

class ParserBasePass {
public:
    explicit ParserBasePass(int32_t passType) : type(passType) {}
    virtual ~ParserBasePass() = default;
    ParserBasePass(const ParserBasePass&) = delete;
    ParserBasePass& operator=(const ParserBasePass&) = delete;

    int32_t type;
};

class ParserPass : public ParserBasePass {
public:
    ParserPass() : ParserBasePass(kParserPassNormal) {}

    ParserState state;  // name, render state and level of detail as they stood at the closing brace
    ParserChannelBindings channels;
    ParserTagMap tags;
    std::vector<ParserTextureStage> textureStages;
    std::unique_ptr<ParserProgram> programs[kParserProgramSlotCount];
};

class ParserUsePass : public ParserBasePass {
public:
    explicit ParserUsePass(const std::string& name) : ParserBasePass(kParserPassUse), passName(name) {}

    std::string passName;  // "shader name/pass name", as written
};

class ParserGrabPass : public ParserBasePass {
public:
    ParserGrabPass() : ParserBasePass(kParserPassGrab) {}

    std::string name;         // upper-cased
    std::string textureName;  // empty: the build uses "_GrabTexture"
    ParserTagMap tags;
};

struct ParserSubShader {
    std::vector<std::unique_ptr<ParserBasePass>> passes;
    ParserTagMap tags;
    int32_t lod = 0;
};

struct ParserShader {
    ParserProperties properties;
    std::vector<std::unique_ptr<ParserSubShader>> subShaders;
    std::string name;
    std::string customEditor;
    std::string fallback;
    std::vector<std::pair<std::string, std::string>> dependencies;  // (name, shader name)
    bool fallbackOff = false;
};

// Destroys a parse root with everything it owns.
void DestroyParsedShader(ParserShader* root);

}  // namespace Quillet
