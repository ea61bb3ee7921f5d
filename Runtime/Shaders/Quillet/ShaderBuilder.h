// From a parse tree to a runtime shader: the default-property sheet, sub-shaders, passes borrowed
// through UsePass, grab passes, and per pass the programs of its slots with the keyword variants
// the device keeps.
#pragma once
#include "Runtime/Shaders/Quillet/RuntimeShader.h"

class Shader;
class ShaderErrors;
struct PropertyNamesSet;

namespace Quillet {

class ParserGrabPass;
class ParserPass;
class ParserSubProgram;
class Program;
class SubProgram;
struct ParserProgram;
struct ParserShader;
struct ParserSubShader;

// Never null; sub-shaders the device cannot run are already removed.
RuntimeShader* BuildRuntimeShader(const ParserShader& parsed, ShaderDependencies& dependencies,
                                  bool useStoredDependencies, ShaderErrors& errors, Shader* shader);
// Null when a UsePass of it found nothing.
SubShader* BuildSubShader(const ParserSubShader& parsed, const ShaderBuildContext& context, ShaderErrors& errors,
                          Shader* shader);
Pass* BuildPass(const ParserPass& parsed, ShaderErrors& errors, PropertyIdList& subShaderProperties, Shader* shader);
Pass* BuildGrabPass(const ParserGrabPass& parsed);
// One reference, held by the caller.
Program* BuildProgram(const ParserProgram& parsed, int slot, int gpuProgramID, ShaderErrors& errors,
                      PropertyNamesSet& passProperties);
SubProgram* BuildProgramVariant(const ParserSubProgram& parsed, ShaderErrors& errors, PropertyNamesSet& passProperties);

}  // namespace Quillet
