// The texts of the light pre-pass's own built-in shaders: the lighting of one light into the light
// buffer, read from the normals buffer, and the camera's depth-normals texture made of the normals
// and depth.
#pragma once
#include <string>

constexpr const char* kPrePassLightingShaderResourceName = "Internal-PrePassLighting.shader";
constexpr const char* kCombineDepthNormalsShaderResourceName = "Internal-CombineDepthNormals.shader";

// Null for a name that is not one of these shaders.
const char* FindBuiltinPrePassShaderText(const std::string& resourceName);
