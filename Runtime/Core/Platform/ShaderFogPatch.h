// Fog for GLSL programs, which have no fixed-function fog: copies of a program's texts get the fog
// uniforms, varyings and the computation of one fog mode inserted as text.
#pragma once
#include <string>

// True when the vertex text leaves two varying vectors free for the pre-multiplied form.
bool FogVaryingsFit(const std::string& vertex, int varyingVectorLimit);
// Patches fog mode 1-3 into both texts (in place); false when a text lacks what the patch needs,
// leaving them partly changed.
bool PatchShaderFog(std::string& vertex, std::string& fragment, int fogMode, bool premultiplied);
// The "#version" number at the start of a GLSL text, 0 without one.
int GetGLSLVersion(const std::string& source);
// A uniform is an array when the program reports more than one element or its name (of
// `length` characters) ends with "[0]"; `isArray` tells which names do.
bool IsArrayUniformName(const char* name, int length, int arraySize, bool& isArray);
