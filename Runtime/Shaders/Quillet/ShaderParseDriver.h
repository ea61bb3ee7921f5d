// From a shader definition's text to a parse tree and on to a runtime shader. One parse runs at a
// time: the scanner and the grammar read the process-wide parse state kept here.
#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class Shader;
class ShaderErrors;
template <class T>
class PPtr;

namespace Quillet {

class RuntimeShader;
struct ParserShader;
struct ParserStateBlock;

// The shader asset's list of shaders it depends on (fallbacks and named dependencies).
using ShaderDependencies = std::vector<PPtr<Shader>>;

// Parses and builds; `outParsed` receives the parse root whenever the parse succeeded (destroy it
// with DestroyParsedShader). Null when the parse failed, the list holds an error, or no sub-shader
// can run.
RuntimeShader* BuildShaderFromText(const char* text, size_t length, ShaderDependencies& dependencies,
                                   bool useStoredDependencies, ParserShader*& outParsed, ShaderErrors& errors,
                                   int rendererCode, Shader* shader);
// The parse root, or null when the grammar failed. The text need not end in a zero byte.
ParserShader* ParseShader(const char* text, size_t length, int rendererCode, ShaderErrors& errors);
// True when the renderer has a platform name and the list does not contain it.
bool PlatformListExcludes(int rendererCode, const char* platformList);

// The process-wide parse state, valid while ParseShader runs.
ParserShader* GetCurrentParsedShader();
ShaderErrors* GetCurrentShaderErrors();
int GetCurrentParseRenderer();
std::deque<std::unique_ptr<ParserStateBlock>>& GetParserStateStack();

}  // namespace Quillet
