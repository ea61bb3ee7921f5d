// The texts of the engine's own shaders, which the data builder writes as shader assets: the
// error shader into the builtin resources, "Diffuse" (lit in forward passes) into the shared
// assets and the script mapper.
#pragma once
#include <string>

struct BuiltinShaderText {
    const char* resourceName;  // the asset's file name
    const char* text;
};

constexpr const char* kErrorShaderResourceName = "Internal-ErrorShader.shader";
constexpr const char* kDiffuseShaderResourceName = "Normal-Diffuse.shader";

// Any built-in shader, those of the forward render loop included; null for a name that is not one.
const char* FindBuiltinShaderText(const std::string& resourceName);
