// The texts of the engine's own shaders, which the data builder writes as shader assets: the
// error shader into the builtin resources, "Diffuse" into the shared assets and the script mapper.
#pragma once
#include <string>

struct BuiltinShaderText {
    const char* resourceName;  // the asset's file name
    const char* text;
};

constexpr const char* kErrorShaderResourceName = "Internal-ErrorShader.shader";
constexpr const char* kDiffuseShaderResourceName = "Normal-Diffuse.shader";

// Null for a name that is not one of the built-in shaders.
const char* FindBuiltinShaderText(const std::string& resourceName);
