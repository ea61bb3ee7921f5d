// GLSL texts for a fixed-function key: lighting, texture stages with their combiners, texture
// coordinate generation, fog and the alpha test. Every uniform is an engine built-in name, so
// the device's built-in values feed the program without a material.
#pragma once
#include <string>

struct FixedFunctionStateGLES;

// `version` is the GLSL version: 200 for the ES 2.0 device, 300 and up write in/out forms.
std::string GenerateFixedFunctionVertexShader(const FixedFunctionStateGLES& state, int version);
std::string GenerateFixedFunctionFragmentShader(const FixedFunctionStateGLES& state, int version);
