// The texts of the engine's own shaders, which the data builder writes as shader assets: the
// error shader into the builtin resources, "Diffuse" (lit in forward passes) into the shared
// assets and the script mapper.
#pragma once
#include <string>
#include <vector>

struct BuiltinShaderText {
    const char* resourceName;  // the asset's file name
    const char* text;
};

constexpr const char* kErrorShaderResourceName = "Internal-ErrorShader.shader";
constexpr const char* kDiffuseShaderResourceName = "Normal-Diffuse.shader";

// One pass's programs for both devices, written once in ES 2.0 style: the ES 3.0 variant renames
// attributes, varyings, texture lookups and the fragment output. Each keyword set gets its own
// variant.
std::string BuiltinPassPrograms(const std::string& varyings, const std::string& vertex, const std::string& fragment,
                                const std::vector<std::vector<std::string>>& keywordSets = {{}});

// Any built-in shader, those of the forward render loop and the GUI included; null for a name that
// is not one.
const char* FindBuiltinShaderText(const std::string& resourceName);
