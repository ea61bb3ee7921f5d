// The texts of the light pre-pass's own built-in shaders: the lighting of one light into the light
// buffer, read from the normals buffer.
#pragma once
#include <string>

constexpr const char* kPrePassLightingShaderResourceName = "Internal-PrePassLighting.shader";

// Null for a name that is not one of these shaders.
const char* FindBuiltinPrePassShaderText(const std::string& resourceName);
