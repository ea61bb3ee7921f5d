// The texts of the built-in shaders that cameras and the forward render loop need, which the data
// builder writes as shader assets: the six-sided skybox, "Diffuse" (lit in forward base and
// additive passes that receive shadows, and casting them), the replacement shaders of the
// cameras' depth and depth-normals textures, the plain copy that blits without a material use,
// the two blurs of screen-space shadows and the light pre-pass's collection of them, and the lens
// flares' and halos' own.
#pragma once
#include <string>

#include "Runtime/Shaders/BuiltinShaderTexts.h"

constexpr const char* kSkyboxShaderResourceName = "Skybox.shader";
constexpr const char* kDepthTextureShaderResourceName = "Camera-DepthTexture.shader";
constexpr const char* kDepthNormalsTextureShaderResourceName = "Camera-DepthNormalTexture.shader";
constexpr const char* kBlitCopyShaderResourceName = "Internal-BlitCopy.shader";
constexpr const char* kShadowBlurShaderResourceName = "Shadow-ScreenBlur.shader";
constexpr const char* kShadowBlurRotatedShaderResourceName = "Shadow-ScreenBlurRotated.shader";
constexpr const char* kFlareShaderResourceName = "Internal-Flare.shader";
constexpr const char* kHaloShaderResourceName = "Internal-Halo.shader";
constexpr const char* kPrePassCollectShadowsShaderResourceName = "Internal-PrePassCollectShadows.shader";

// Null for a name that is not one of these shaders.
const char* FindBuiltinForwardShaderText(const std::string& resourceName);
// The receivers' `SampleShadow(coord, worldPos)` for the shadow keywords of the variant (1 without
// any), for fragment programs of other built-in shaders.
const char* BuiltinShadowReceivingProgram();
