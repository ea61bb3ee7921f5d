// The texts of the built-in shaders that cameras and the forward render loop need, which the data
// builder writes as shader assets: the six-sided skybox, "Diffuse", lit in forward base and
// additive passes, the replacement shaders of the cameras' depth and depth-normals textures, and the
// plain copy that blits without a material use.
#pragma once
#include <string>

#include "Runtime/Shaders/BuiltinShaderTexts.h"

constexpr const char* kSkyboxShaderResourceName = "Skybox.shader";
constexpr const char* kDepthTextureShaderResourceName = "Camera-DepthTexture.shader";
constexpr const char* kDepthNormalsTextureShaderResourceName = "Camera-DepthNormalTexture.shader";
constexpr const char* kBlitCopyShaderResourceName = "Internal-BlitCopy.shader";

// Null for a name that is not one of these shaders.
const char* FindBuiltinForwardShaderText(const std::string& resourceName);
