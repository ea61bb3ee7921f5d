// The texts of the built-in shaders of screen GUI drawing, which the data builder writes into the
// builtin resources: GUI textures (tinted, doubled), their clipped and text forms for the
// immediate-mode GUI, the untinted blit, and the default font's text shader.
#pragma once
#include <string>

constexpr const char* kGUITextureClipShaderResourceName = "Internal-GUITextureClip.shader";
constexpr const char* kGUITextureClipTextShaderResourceName = "Internal-GUITextureClipText.shader";
constexpr const char* kGUITextureShaderResourceName = "Internal-GUITexture.shader";
constexpr const char* kGUITextureBlitShaderResourceName = "Internal-GUITextureBlit.shader";
constexpr const char* kFontShaderResourceName = "Font.shader";

// Null for a name that is not one of these shaders.
const char* FindBuiltinGUIShaderText(const std::string& resourceName);
